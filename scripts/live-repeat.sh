#!/usr/bin/env bash
# Runs every live test (the headless suites of test_live, the shards of LiveOnX on virtual X servers and the
# high-density LiveAtRatio tests, as CTest registers them) several rounds in a row on two cores
# that two busy loops share, so that a test that passes only when the machine is idle shows.
# Prints each test's result per round and a summary; the full output of each round stays in
# <build dir>/live-repeat-<cores>/round-N.log.
# Usage: live-repeat.sh [build dir (build/check)] [rounds (5)]
# QV_LIVE_CORES picks two other cores (e.g. 2,3), so that rounds can run side by side.
set -uo pipefail
build=${1:-build/check}
rounds=${2:-5}
cores=${QV_LIVE_CORES:-0,1}
[ -d "$build/tests" ] || { echo "live-repeat: $build is no build directory" >&2; exit 2; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
ulimit -s 32768

# The CTest tests whose command runs test_live (directly or through live-x.sh).
mapfile -t tests < <(ctest --test-dir "$build" -N -V | awk '
  /^[0-9]+: Test command:/ { live[$1] = /test_live/ }
  /^ *Test +#[0-9]+: / { n = $2; gsub(/[#:]/, "", n); if (live[n ":"]) print $3 }')
[ ${#tests[@]} -gt 0 ] || { echo "live-repeat: no live tests in $build" >&2; exit 2; }
pattern="^($(printf '%s|' "${tests[@]}" | sed 's/|$//'))\$"

busy=()
stop_busy() { for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; }
trap stop_busy EXIT
for _ in 1 2; do
  taskset -c "$cores" sh -c 'while :; do :; done' &
  busy+=($!)
done

logs="$build/live-repeat-${cores//,/-}"
mkdir -p "$logs"
failures=0 per_round=0 times=()
for ((round = 1; round <= rounds; round++)); do
  log="$logs/round-$round.log"
  start=$(date +%s)
  taskset -c "$cores" ctest --test-dir "$build" -R "$pattern" -V -j1 >"$log" 2>&1
  seconds=$(($(date +%s) - start))
  times+=("$seconds")
  # One line per test of the programs ("[  FAILED  ] Suite.Test (12 ms)"), and one per CTest
  # test that failed without a failed test of its own (a crash, its time limit).
  report=$(awk '
    function name() { for (i = 1; i < NF; i++) if ($i == "]") { t = $(i + 1); sub(/,$/, "", t); return t } }
    /\[ +OK +\] .* \([0-9]+ ms\)$/ { print "  pass " name() }
    /\[ +FAILED +\] .* \([0-9]+ ms\)$/ { print "  FAIL " name(); failedIn[$1] = 1 }
    /Test +#[0-9]+: .*\*\*\*/ { n = $0; sub(/.*#/, "", n); sub(/:.*/, "", n)
      if (!failedIn[n ":"]) { sub(/^.*Test +#[0-9]+: /, ""); print "  FAIL " $0 } }' "$log")
  passed=$(grep -c '^  pass' <<<"$report")
  failed=$(grep -c '^  FAIL' <<<"$report")
  failures=$((failures + failed))
  per_round=$((passed + failed))
  echo "round $round:"
  echo "$report"
  echo "round $round: $passed passed, $failed failed, ${seconds} s ($log)"
done
echo "live-repeat: $rounds rounds of $per_round live tests on cores $cores with two busy loops:" \
  "$failures failed; seconds per round: ${times[*]}"
[ "$failures" -eq 0 ]
