#!/usr/bin/env bash
# Builds the benches optimised in a build folder of their own and runs the ones of the speed
# table pinned to one core, then prints one table: each row's ratio to its bare baseline (the
# median of the rounds, with the quartiles) beside its goal.
#
#   bash bench/speed-table.sh            # core 2, build/speed-table
#   CORE=5 BUILD=/tmp/speed bash bench/speed-table.sh
#
# The benches run headless (QT_QPA_PLATFORM=offscreen); they are not part of the test suite.
set -euo pipefail

cd "$(dirname "$0")/.."
core=${CORE:-2}
build=${BUILD:-build/speed-table}
jobs=${JOBS:-3}
results=$build/speed-table-results
mkdir -p "$results"

# The formula bench's second baseline, the muparser library (its rows ... vs muparser), comes
# from Debian's package; without it those rows stay absent.
if ! dpkg-query -W -f='${Status}' libmuparser-dev 2>/dev/null | grep -q 'install ok installed'; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if $sudo apt-get update -q >"$results/install.log" 2>&1 &&
    $sudo apt-get install -y -q --no-install-recommends libmuparser-dev >>"$results/install.log" 2>&1; then
    if [ -f "$build/CMakeCache.txt" ]; then
      cmake "$build" >>"$results/configure.log" # a folder configured before finds it now
    fi
  else
    echo "libmuparser-dev could not be installed (see $results/install.log)" >&2
  fi
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  compiler=()
  command -v clang++ >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF \
    "${compiler[@]}" >"$results/configure.log"
fi
benches=(FormulaEvalBench CurveDrawBench DirectionFieldBench TrajectoryBench MapperBench DocumentBench)
if ! nice cmake --build "$build" -j"$jobs" --target "${benches[@]}" >"$results/build.log" 2>&1; then
  tail -n 30 "$results/build.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
# Each bench with the benchmarks of the table only, five repetitions of at least half a second.
run() {
  local bench=$1 filter=$2
  rm -f "$results/$bench.json"
  taskset -c "$core" "$build/bench/$bench" --benchmark_filter="$filter" \
    --benchmark_min_time=0.5 --benchmark_repetitions=5 \
    --benchmark_out="$results/$bench.json" \
    --benchmark_out_format=json >"$results/$bench.txt" 2>&1 ||
    echo "$bench did not run to its end" >&2
}
run FormulaEvalBench 'BM_(Walk|RawWalk|Batch)Vs(Bytecode|Muparser)|BM_MixVsPlain'
run CurveDrawBench 'BM_(Window|Explicit)Curve/(parabola|quotient)'
run DirectionFieldBench 'BM_(DirectionField40x40|ComplexDirectionField40x40|DyDxEntryWithSolutions)'
run TrajectoryBench 'BM_FieldTrajectory'
run MapperBench 'BM_Map'
run DocumentBench 'OpenDocument|OpenLargerDocument'

python3 - "$results" "$core" <<'EOF'
import json, statistics, sys
folder, core = sys.argv[1], sys.argv[2]

def runs(bench):
    with open(f"{folder}/{bench}.json") as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" or "ratio" not in b:
            continue
        out.setdefault(b["run_name"], []).append(b)
    return out

# Stand-ins of benchmarks a bench may lack: the curve through the plotter alone, without the
# window's DrawGraph around it.
fallbacks = {"BM_WindowCurve/": "BM_ExplicitCurve/"}

# The repetitions of the benchmark of that name, else of its first variant (name/...), else of
# its stand-in; and whether the stand-in was taken.
def pick(bench, name):
    found = runs(bench)
    if name in found:
        return found[name], False
    for key, reps in found.items():
        if key.startswith(name + "/"):
            return reps, False
    for prefix, other in fallbacks.items():
        if name.startswith(prefix) and other + name[len(prefix):] in found:
            return found[other + name[len(prefix):]], True
    return None, False

rows = [
    # (row, bench, benchmark, goal)
    # The samples of a curve, a field or a grid go through the batches; "per sample" is what one
    # sample alone costs through the per-sample program its callers keep (the walk where that
    # does not apply, so "walk" in the rows of the other formulas), "raw tree walk" the walk
    # itself. "fns 80-bit": the bytecode takes its library functions in 80 bits too, which
    # leaves our own overhead. "vs muparser": beside the muparser library, its Eval per sample
    # for the walk, its bulk Eval of 1,024 samples a call for the batches; it takes z^3-1 as the
    # real and imaginary parts in x and y.
    ("3*x^5-2*x^3+x-7 per sample vs bytecode", "FormulaEvalBench", "BM_WalkVsBytecode/0/0", 1.5),
    ("  the same vs muparser", "FormulaEvalBench", "BM_WalkVsMuparser/0/2", 1.5),
    ("  the same, raw tree walk", "FormulaEvalBench", "BM_RawWalkVsBytecode/0/0", 1.5),
    ("  the same, raw tree walk vs muparser", "FormulaEvalBench", "BM_RawWalkVsMuparser/0/2", 1.5),
    ("3*x^5-2*x^3+x-7 batch vs bytecode", "FormulaEvalBench", "BM_BatchVsBytecode/0/0", 1.5),
    ("  the same vs muparser", "FormulaEvalBench", "BM_BatchVsMuparser/0/3", 1.5),
    ("sin(x)*x^2+3*x-1 walk vs muparser", "FormulaEvalBench", "BM_WalkVsMuparser/1/2", 1.5),
    ("sin(x)*x^2+3*x-1 batch vs bytecode", "FormulaEvalBench", "BM_BatchVsBytecode/1/0", 1.5),
    ("  the same, fns 80-bit", "FormulaEvalBench", "BM_BatchVsBytecode/1/1", 1.5),
    ("  the same vs muparser", "FormulaEvalBench", "BM_BatchVsMuparser/1/3", 1.5),
    ("exp(-x^2/2)/sqrt(2*pi) walk vs muparser", "FormulaEvalBench", "BM_WalkVsMuparser/2/2", 1.5),
    ("exp(-x^2/2)/sqrt(2*pi) batch vs bytecode", "FormulaEvalBench", "BM_BatchVsBytecode/2/0", 1.5),
    ("  the same, fns 80-bit", "FormulaEvalBench", "BM_BatchVsBytecode/2/1", 1.5),
    ("  the same vs muparser", "FormulaEvalBench", "BM_BatchVsMuparser/2/3", 1.5),
    ("mix walk vs muparser", "FormulaEvalBench", "BM_WalkVsMuparser/3/2", 1.5),
    ("mix batch vs bytecode", "FormulaEvalBench", "BM_BatchVsBytecode/3/0", 1.5),
    ("  the same, fns 80-bit", "FormulaEvalBench", "BM_BatchVsBytecode/3/1", 1.5),
    ("  the same vs muparser", "FormulaEvalBench", "BM_BatchVsMuparser/3/3", 1.5),
    ("mix per sample vs long double", "FormulaEvalBench", "BM_MixVsPlain/1", 1.5),
    ("mix batch vs long double", "FormulaEvalBench", "BM_MixVsPlain/0", 1.5),
    ("complex z^3-1 walk vs bytecode", "FormulaEvalBench", "BM_WalkVsBytecode/4/0", 2.0),
    ("  the same vs muparser", "FormulaEvalBench", "BM_WalkVsMuparser/4/2", 2.0),
    ("complex z^3-1 batch vs bytecode", "FormulaEvalBench", "BM_BatchVsBytecode/4/0", 2.0),
    ("  the same vs muparser", "FormulaEvalBench", "BM_BatchVsMuparser/4/3", 2.0),
    ("1,000-sample curve, parabola", "CurveDrawBench", "BM_WindowCurve/parabola", 1.3),
    ("1,000-sample curve, quotient", "CurveDrawBench", "BM_WindowCurve/quotient", 1.3),
    ("direction field 40x40", "DirectionFieldBench", "BM_DirectionField40x40", 1.3),
    ("complex direction field 40x40", "DirectionFieldBench", "BM_ComplexDirectionField40x40", 1.3),
    ("field trajectory", "TrajectoryBench", "BM_FieldTrajectory", 1.3),
    ("dy/dx entry with its field", "DirectionFieldBench", "BM_DyDxEntryWithSolutions", 1.3),
    ("mapper grid and image", "MapperBench", "BM_MapGridAndDraw", 1.5),
    ("mapper grid and image, z-plane", "MapperBench", "BM_MapComplexGridAndDraw", 1.5),
    ("open 72 entries / 36", "DocumentBench", "OpenLargerDocument/72", 2.25),
    ("open 144 entries / 36", "DocumentBench", "OpenLargerDocument/144", 4.5),
    ("open 288 entries / 36", "DocumentBench", "OpenLargerDocument/288", 9.0),
]

print(f"Speed table (Release, one core: {core}; ratio to the bare baseline, median of 5 runs,"
      " each run the median of its interleaved rounds; q1-q3 of those rounds)")
print(f"{'row':42} {'ratio':>7} {'q1-q3':>13} {'goal':>7}  {'':6} {'run us':>10} {'bare us':>10}"
      f"  {'ns a sample':>13}")
met = missed = stand_ins = 0
for row, bench, name, goal in rows:
    try:
        reps, stand_in = pick(bench, name)
    except (OSError, ValueError, KeyError):
        reps, stand_in = None, False
    if stand_in:
        row += " (plotter)"
        stand_ins += 1
    if not reps:
        print(f"{row:42} {'-':>7} {'':>13} {goal:>6.2f}x  absent")
        missed += 1
        continue
    ratio = statistics.median(r["ratio"] for r in reps)
    q1 = statistics.median(r["ratio_q1"] for r in reps)
    q3 = statistics.median(r["ratio_q3"] for r in reps)
    run = statistics.median(r["run_us"] for r in reps)
    bare = statistics.median(r["bare_us"] for r in reps)
    ok = ratio <= goal
    met += ok
    missed += not ok
    # Benches whose rounds are of samples give the time a sample: run and bare.
    samples = reps[0].get("round_samples")
    per_sample = f"  {run * 1e3 / samples:>6.1f} {bare * 1e3 / samples:>6.1f}" if samples else ""
    print(f"{row:42} {ratio:>6.2f}x {q1:>5.2f}-{q3:<5.2f}x {goal:>6.2f}x  "
          f"{'met' if ok else 'MISSED':6} {run:>10.1f} {bare:>10.1f}{per_sample}")
print(f"goals met: {met} of {met + missed}")
if stand_ins:
    print("(plotter): the window's DrawGraph is not benched in this tree; the curve plotter alone stands in")
EOF
