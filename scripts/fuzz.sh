#!/usr/bin/env bash
# Builds a fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs it
# for the given number of seconds (default 900). Targets: formula (default), emf (the metafile
# player), document (the graph-document reader) and document3d (the 3-D document reader with
# its rebuilt entries and picture). Inputs that fail land in fuzz/artifacts/.
#   scripts/fuzz.sh [seconds] [formula|emf|document|document3d]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-900}
target=${2:-formula}
case "$target" in
  formula) seeds=fuzz/seeds; corpus=fuzz/corpus; maxlen=256 ;;
  emf) seeds=fuzz/seeds-emf; corpus=fuzz/corpus-emf; maxlen=16384 ;;
  document) seeds=fuzz/seeds-document; corpus=fuzz/corpus-document; maxlen=32768 ;;
  document3d) seeds=fuzz/seeds-document3d; corpus=fuzz/corpus-document3d; maxlen=32768 ;;
  *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DQV_SANITIZE=ON -DQV_FUZZ=ON -DQV_TESTS=OFF
cmake --build build/fuzz --target "fuzz_$target"
mkdir -p "$corpus" fuzz/artifacts
cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=fuzz/lsan.supp "build/fuzz/fuzz/fuzz_$target" "$corpus" -artifact_prefix=fuzz/artifacts/ \
      -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1
