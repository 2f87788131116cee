#!/usr/bin/env bash
# Builds a fuzz target with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# then fuzzes. The first argument may name the target: formula (the default), history_file or
# profile_record; the others go to libFuzzer, for example:
#   fuzz/run.sh -max_total_time=600 -jobs=8 -workers=8
#   fuzz/run.sh history_file -max_total_time=60
# The working corpus grows in fuzz/corpus-work/ (formula) or fuzz/<target>/corpus-work/ (not in
# git), started from the target's seeds; a finding lands in build-fuzz/artifacts/. Minimise it
# with -minimize_crash=1, save it in the target's regressions/ under a name that says what it
# found, and the replay test keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=formula
case "${1:-}" in formula | history_file | profile_record) target=$1; shift ;; esac
out=build-fuzz
sources=(engine/*.cpp present/*.cpp)
folder=fuzz
options=(-dict=fuzz/formula.dict -max_len=8192)
if [ "$target" != formula ]; then
  folder=fuzz/$target
  options=(-max_len=65536)
  sources+=(solver/*.cpp resources/*.cpp files/*.cpp window/*.cpp platform/headless/*.cpp)
  [ "$target" = profile_record ] && sources+=(frame/settings.cpp)
fi
mkdir -p "$out/artifacts" "$folder/corpus-work"
# -ftrapping-math keeps the floating-point status tests of the fault guard in place, as g++ does
# by default.
clang++-14 -std=c++20 -g -O1 -I. -ftrapping-math -Wno-unknown-attributes \
  -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all \
  "fuzz/fuzz_$target.cpp" "${sources[@]}" -o "$out/fuzz_$target"
exec "$out/fuzz_$target" "${options[@]}" -timeout=10 \
  -artifact_prefix="$out/artifacts/" "$@" "$folder/corpus-work" "$folder/seeds"
