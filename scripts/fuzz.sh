#!/usr/bin/env bash
# Builds the formula fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs it for the given number of seconds (default 900). Inputs that fail land in fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-900}
bash scripts/install-deps.sh
command -v clang++ >/dev/null || apt-get install -y -q clang
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DQV_SANITIZE=ON -DQV_FUZZ=ON -DQV_TESTS=OFF
cmake --build build/fuzz --target fuzz_formula
mkdir -p fuzz/corpus fuzz/artifacts
cp -n fuzz/seeds/* fuzz/corpus/ 2>/dev/null || true
build/fuzz/fuzz/fuzz_formula fuzz/corpus -artifact_prefix=fuzz/artifacts/ -max_total_time="$seconds" \
      -max_len=256 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
