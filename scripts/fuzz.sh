#!/usr/bin/env bash
# Builds a fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs it
# for the given number of seconds (default 900). Targets: formula (default), emf (the metafile
# player), document (the graph-document reader), document3d (the 3-D document reader with its
# rebuilt entries and picture), document2d (a 2-D document read and its graphs and overlays
# painted), mapper (a mapper document read and both windows painted) and planets (a planets
# system read and integrated while its orbits are painted). In the last three a user presses A
# after a second and a half, so that a loop A cannot stop runs into the timeout. Inputs that
# fail land in fuzz/artifacts/.
#   scripts/fuzz.sh [seconds] [formula|emf|document|document3d|document2d|mapper|planets]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-targets.sh
seconds=${1:-900}
target=${2:-formula}
fuzz_target_settings "$target" || { echo "unknown fuzz target: $target" >&2; exit 2; }
bash scripts/install-deps.sh
configure_fuzz_build
cmake --build build/fuzz --target "fuzz_$target"
mkdir -p "$corpus" fuzz/artifacts
cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=fuzz/lsan.supp "build/fuzz/fuzz/fuzz_$target" "$corpus" -artifact_prefix=fuzz/artifacts/ \
      -max_total_time="$seconds" -max_len="$maxlen" -timeout="$timeout" -rss_limit_mb=4096 \
      -print_final_stats=1
