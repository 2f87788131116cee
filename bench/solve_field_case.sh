#!/bin/bash
# The solve of BM_SolveFieldHoldingUnknown through numora-eval: Y holds X in a chain of 3,000
# characters, the formula (7,498 characters) and the target (2,999) use Y five and six times.
# Usage: bench/solve_field_case.sh NUMORA_EVAL [MORE OPTIONS]
# Y_HEAD (default X) starts the Y field instead of X, Y_PIECE (default +0*1) is the piece that
# Y's chain repeats: Y_HEAD='sqrt(X)' or Y_PIECE='+0%' give neighbours of the case.
set -eu
eval_binary=$1
shift
# a piece over and over to exactly N characters, then "+0" and zeros as in the benchmark
chain() {
  local n=$1 piece=$2 text=""
  while ((${#text} + ${#piece} <= n)); do text+=$piece; done
  if ((${#text} + 2 <= n)); then text+="+0"; fi
  while ((${#text} < n)); do text+="0"; done
  printf '%s' "$text"
}
formula="int(Y)+2+Y*0+Y*0+Y*0+Y*0"
z_options=()
if [[ -n ${Z+set} ]]; then
  formula+="+Z*0"
  z_options=(--var "Z=$Z")
fi
formula+=$(chain $((7498 - ${#formula})) "+0*1")
target="2.5+Y*0+Y*0+Y*0+Y*0+Y*0+Y*0"
target+=$(chain $((2999 - ${#target})) "+0*1")
head=${Y_HEAD:-X}
y="$head$(chain $((3000 - ${#head})) "${Y_PIECE:-+0*1}")"
exec "$eval_binary" --var "Y=$y" --var X=0 "${z_options[@]}" --solve X --target "$target" "$@" "$formula"
