#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/) with clang and runs each for
# FUZZ_SECONDS (10) over its seed corpus, so the targets cannot rot. A crash,
# a leak or a sanitizer report fails the run (the defaults built into every
# program: testing/sanitizer_options.cpp.in); the input that made it is kept
# in $BUILD_DIR/artifacts/. .ci/run calls this after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-10}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELORIN_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 >/dev/null
mapfile -t targets < <(sed -n '/^set(FUZZ_TARGETS/,/)/p' fuzz/CMakeLists.txt |
  sed 's/set(FUZZ_TARGETS//; s/)//' | tr ' ' '\n' | sed '/^$/d')
cmake --build "$BUILD_DIR" -j"$JOBS" --target "${targets[@]/#/fuzz_}"
python3 fuzz/make_seeds.py "$BUILD_DIR/seeds" >/dev/null
mkdir -p "$BUILD_DIR/artifacts"
for t in "${targets[@]}"; do
  corpus="$BUILD_DIR/corpus/$t"
  mkdir -p "$corpus"
  # Readers whose cost grows with the input are kept to small inputs, so the
  # few seconds exercise them thousands of times rather than dozens.
  case $t in
    localization_csv) limit=(-max_len=2048) ;;
    *) limit=() ;;
  esac
  echo "fuzz: $t for ${FUZZ_SECONDS}s"
  "$BUILD_DIR/fuzz/fuzz_$t" "$corpus" "$BUILD_DIR/seeds/$t" -max_total_time="$FUZZ_SECONDS" "${limit[@]}" \
    -artifact_prefix="$BUILD_DIR/artifacts/$t-" -print_final_stats=1 >"$BUILD_DIR/fuzz_$t.log" 2>&1 ||
    { tail -n 60 "$BUILD_DIR/fuzz_$t.log"; echo "fuzz: $t failed"; exit 1; }
  grep -E '^stat::number_of_executed_units' "$BUILD_DIR/fuzz_$t.log" || true
done
