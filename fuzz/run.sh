#!/usr/bin/env bash
# Builds the fuzz target with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# then fuzzes. Arguments go to libFuzzer, for example:
#   fuzz/run.sh -max_total_time=600 -jobs=8 -workers=8
# The working corpus grows in fuzz/corpus-work/ (not in git), started from fuzz/seeds/; a
# finding lands in build-fuzz/artifacts/. Minimise it with -minimize_crash=1, save it in
# fuzz/regressions/ under a name that says what it found, and the replay test keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz
mkdir -p "$out/artifacts" fuzz/corpus-work
# -ftrapping-math keeps the floating-point status tests of the fault guard in place, as g++ does
# by default.
clang++-14 -std=c++20 -g -O1 -I. -ftrapping-math -Wno-unknown-attributes \
  -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all \
  fuzz/fuzz_formula.cpp engine/*.cpp present/*.cpp -o "$out/fuzz_formula"
exec "$out/fuzz_formula" -dict=fuzz/formula.dict -timeout=10 -max_len=8192 \
  -artifact_prefix="$out/artifacts/" "$@" fuzz/corpus-work fuzz/seeds
