#!/usr/bin/env bash
# Start-up cost of whole-process runs of `orvane help` and `orvane status`, beside a bare C++ program that prints
# one line with std::cout (built here by the same compiler with its default, dynamic link):
# - instructions under callgrind, one run each (the count that matters: it does not vary with the machine's load);
#   needs valgrind;
# - times with hyperfine when it is installed, otherwise with a plain loop.
# Usage: bench/cli_startup.sh [path/to/orvane] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/orvane}
runs=${2:-200}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
mkdir "$home"
"$bin" -Duser.home="$home" status >/dev/null  # the configuration directory exists from here on

cxx=${CXX:-c++}
printf '#include <iostream>\nint main() { std::cout << "Usage: orvane <command>\\n"; }\n' >"$scratch/one_line.cpp"
"$cxx" -std=c++20 -O2 -o "$scratch/one_line" "$scratch/one_line.cpp"

if command -v valgrind >/dev/null; then
  instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$scratch/callgrind.out" "$@" 2>&1 >/dev/null |
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  echo "Instructions under callgrind (whole run):"
  printf '  %-22s %10s\n' "orvane help" "$(instructions "$bin" -Duser.home="$home" help)"
  printf '  %-22s %10s\n' "orvane status" "$(instructions "$bin" -Duser.home="$home" status)"
  printf '  %-22s %10s\n' "one-line std::cout" "$(instructions "$scratch/one_line")"
else
  echo "valgrind is not installed: no instruction counts" >&2
fi

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 10 --runs "$runs" -N \
    "$bin -Duser.home=$home help" \
    "$bin -Duser.home=$home status" \
    "$scratch/one_line"
  exit 0
fi

timed() {
  local label=$1
  shift
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo "$label: $(((end - start) / runs / 1000)) us per run over $runs runs"
}
timed "orvane help" "$bin" -Duser.home="$home" help
timed "orvane status" "$bin" -Duser.home="$home" status
timed "one-line std::cout" "$scratch/one_line"
