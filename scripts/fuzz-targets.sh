# The fuzz targets and their settings, shared by scripts/fuzz.sh and scripts/fuzz-ci.sh.
# shellcheck shell=bash
fuzz_targets=(formula emf document document3d document2d mapper planets)

# Sets seeds, corpus, regressions, maxlen and timeout (seconds) of a target; false when unknown.
fuzz_target_settings() {
  timeout=10
  regressions=
  case "$1" in
    formula) seeds=fuzz/seeds; corpus=fuzz/corpus; maxlen=256; regressions=fuzz/regressions ;;
    emf) seeds=fuzz/seeds-emf; corpus=fuzz/corpus-emf; maxlen=16384; regressions=fuzz/regressions/emf ;;
    document) seeds=fuzz/seeds-document; corpus=fuzz/corpus-document; maxlen=32768 ;;
    document3d) seeds=fuzz/seeds-document3d; corpus=fuzz/corpus-document3d; maxlen=32768
                regressions=fuzz/regressions/document3d ;;
    # A user presses A after 1.5 s: what A cannot stop within the timeout is a finding.
    document2d|mapper|planets)
      seeds=fuzz/seeds-$1; corpus=fuzz/corpus-$1; maxlen=32768
      regressions=fuzz/regressions/$1 ;;
    *) return 1 ;;
  esac
}

# Line tables are all a finding's stack needs; lld links faster than ld.
configure_fuzz_build() {
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DQV_SANITIZE=ON -DQV_FUZZ=ON -DQV_TESTS=OFF \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
}
