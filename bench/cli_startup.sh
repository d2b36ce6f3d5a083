#!/usr/bin/env bash
# Times whole-process runs of `orvane help` and `orvane status` (start-up cost): with hyperfine when it is
# installed, otherwise with a plain loop. Usage: bench/cli_startup.sh [path/to/orvane] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/orvane}
runs=${2:-200}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
"$bin" -Duser.home="$home" status >/dev/null  # the configuration directory exists from here on

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 10 --runs "$runs" -N \
    "$bin -Duser.home=$home help" \
    "$bin -Duser.home=$home status"
  exit 0
fi

for words in help status; do
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$bin" -Duser.home="$home" $words >/dev/null; done
  end=$(date +%s%N)
  echo "orvane $words: $(( (end - start) / runs / 1000 )) us per run over $runs runs"
done
