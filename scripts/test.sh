#!/usr/bin/env bash
# Installs what is missing, builds Quorvil with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Every source keeps one style; a drifting file fails before anything is built.
bash scripts/check-format.sh
# clang compiles the project in about two thirds of the time g++ takes. A warning fails the build.
# Line tables are all the sanitizers' reports need, and lld links the large test programs faster
# than ld.
cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DQV_SANITIZE=ON \
      -DQV_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
      -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
cmake --build build/check
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Instrumented frames are several times larger than the program's own: the deepest formulas the
# parser accepts need more than the default 8 MiB of stack here.
ulimit -s 32768
# g++ builds the program and its libraries optimised as scripts/run.sh does, and the test
# programs and the benches beside them, a warning failing the build, so that a warning of either
# compiler fails CI (some g++ warnings come only from its optimiser). The tests and benches are
# only checked, not run, so they compile without optimisation, which takes half the time. It
# builds while the fuzzers run, which run for their fixed time however busy the machine is.
mkdir -p build
(cmake -S . -B build/release-gcc -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
       -DQV_WERROR=ON -DQV_TESTS=ON -DQV_BENCH=ON -DQV_CHECK_TESTS_ONLY=ON &&
   cmake --build build/release-gcc) > build/release-gcc.log 2>&1 &
gcc_build=$!
# Every fuzz target for a minute on its seeds and the inputs that once failed.
fuzzed=0
bash scripts/fuzz-ci.sh || fuzzed=$?
if ! wait "$gcc_build"; then
  grep -B2 -A12 -m5 -E 'warning:|error:' build/release-gcc.log || tail -40 build/release-gcc.log
  echo "g++ failed to build the program, its tests or its benches (build/release-gcc.log)"
  exit 1
fi
((fuzzed == 0)) || exit "$fuzzed"
# The live tests that need a window manager (LiveOnX0 to LiveOnX3) start a virtual X server and openbox of
# their own for their run (scripts/live-x.sh).
ctest --test-dir build/check --output-on-failure -j "$(nproc)"
