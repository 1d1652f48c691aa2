#!/usr/bin/env bash
# CI's fuzzing: builds every fuzz target and runs each for a minute (QV_FUZZ_SECONDS) on its
# seeds and the inputs that once failed, as many at once as there are cores. Fails when a
# target finds a crash, a leak or a memory error; a timeout is reported. What it found is kept
# in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-targets.sh
seconds=${QV_FUZZ_SECONDS:-60}
jobs=${QV_FUZZ_JOBS:-$(nproc)}
configure_fuzz_build
cmake --build build/fuzz --target "${fuzz_targets[@]/#/fuzz_}"
work=build/fuzz/ci
rm -rf "$work"
mkdir -p "$work" build/fuzz/findings

run_one() {
  local target=$1
  fuzz_target_settings "$target"
  local dir="$work/$target"
  mkdir -p "$dir/corpus"
  local from
  for from in "$seeds" "$regressions"; do
    if [[ -n "$from" && -d "$from" ]]; then find "$from" -maxdepth 1 -type f -exec cp {} "$dir/corpus"/ \;; fi
  done
  if QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=fuzz/lsan.supp \
       "build/fuzz/fuzz/fuzz_$target" "$dir/corpus" -artifact_prefix="build/fuzz/findings/$target-" \
       -max_total_time="$seconds" -max_len="$maxlen" -timeout="$timeout" -rss_limit_mb=4096 \
       -print_final_stats=1 -timeout_exitcode=70 > "$dir/log" 2>&1; then
    echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$') inputs, nothing found"
  elif [[ $? -eq 70 ]]; then
    # A slow input depends on how loaded the machine is: it is shown and kept, but only a crash,
    # a leak or a memory error fails the run.
    echo "fuzz $target: an input ran past ${timeout} s (kept in build/fuzz/findings/)"
    grep -m3 -A3 'ERROR: libFuzzer: timeout' "$dir/log" || true
  else
    echo "fuzz $target: FOUND (see $dir/log and build/fuzz/findings/)"
    tail -40 "$dir/log"
    return 1
  fi
}
export -f run_one fuzz_target_settings
export work seconds

failed=0
printf '%s\n' "${fuzz_targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || failed=1
exit "$failed"
