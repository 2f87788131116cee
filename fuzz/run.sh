#!/usr/bin/env bash
# Builds fuzz targets with clang's libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# through CMake (build-fuzz/, the libraries of fuzz/CMakeLists.txt), then fuzzes.
#   fuzz/run.sh [TARGET] [libFuzzer options]   one target in the foreground (formula by default)
#   fuzz/run.sh all [libFuzzer options]        every target at once, each in a process of its own;
#                                              a summary per target, a non-zero status on a finding
# The targets are fuzz/fuzz_*.cpp. For example:
#   fuzz/run.sh -max_total_time=600 -jobs=8 -workers=8
#   fuzz/run.sh help_file -max_total_time=60
#   fuzz/run.sh all -max_total_time=60                  (what CI runs)
# A target's working corpus grows in fuzz/TARGET/corpus-work/ (not in git), started from its seeds
# and regressions; a finding lands in build-fuzz/artifacts/. Minimise it with -minimize_crash=1,
# mend the fault, and save the input in fuzz/TARGET/regressions/ under a name that says what it
# found: ctest's replay keeps it. NUMORA_FUZZ_CXX names another clang++.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
for file in fuzz/fuzz_*.cpp; do
  name=${file#fuzz/fuzz_}
  targets+=("${name%.cpp}")
done
chosen=formula
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  chosen=$1
  shift
fi
if [ "$chosen" = all ]; then
  build=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $chosen "* ]]; then
  build=("$chosen")
else
  echo "no fuzz target $chosen: the targets are ${targets[*]} (or all)" >&2
  exit 2
fi

out=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Debug with -O1: the assertions stay, and the fuzzer gets a useful speed.
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER="${NUMORA_FUZZ_CXX:-clang++}" -DNUMORA_FUZZ=ON -DNUMORA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" "${launcher[@]}" >/dev/null
cmake --build "$out" -j"$(nproc 2>/dev/null || echo 2)" --target "${build[@]/#/numora_fuzz_}"
mkdir -p "$out/artifacts"

# The libFuzzer command of one target: its options, then the corpus folders (new inputs go to the first).
command_of() {
  local name=$1
  shift
  local folder=fuzz/$name options=(-max_len=65536)
  [ "$name" = formula ] && options=(-max_len=8192)
  [ -f "$folder/dict" ] && options+=(-dict="$folder/dict")
  mkdir -p "$folder/corpus-work"
  local corpora=("$folder/corpus-work" "$folder/seeds")
  [ -d "$folder/regressions" ] && corpora+=("$folder/regressions")
  fuzz_command=("$out/fuzz/numora_fuzz_$name" "${options[@]}" -timeout=10 -artifact_prefix="$out/artifacts/$name-"
                "$@" "${corpora[@]}")
}

if [ "$chosen" != all ]; then
  command_of "$chosen" "$@"
  exec "${fuzz_command[@]}"
fi

mkdir -p "$out/logs"
pids=()
for name in "${targets[@]}"; do
  command_of "$name" "$@"
  "${fuzz_command[@]}" >"$out/logs/$name.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  log=$out/logs/$name.log
  status=0
  wait "${pids[$i]}" || status=$?
  # libFuzzer's last status line (#runs, cov: edges, ft: features, corp: inputs/bytes, exec/s) and its summary
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || true)
  if [ "$status" -eq 0 ]; then
    printf '%-15s %s | %s\n' "$name" "$done_line" "$last"
  else
    failed=1
    printf '%-15s FINDING (exit %s), log %s:\n' "$name" "$status" "$log"
    tail -n 60 "$log"
  fi
done
exit "$failed"
