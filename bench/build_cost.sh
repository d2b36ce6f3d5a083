#!/usr/bin/env bash
# Measures what building the `orvane` binary (Release unless told otherwise) costs, from a clean build directory:
# the CPU time of the whole build (user + system of every compiler and linker run), its wall time, and per unit the
# time and the peak memory of the compiler, through a compiler launcher that records each run. The compiler cache
# is not used.
# Usage: bench/build_cost.sh [build-dir] [jobs] [target] [cmake options...]
#   (defaults: a temporary directory, nproc, orvane; options such as -DORVANE_PCH=OFF go to the configuration)
# Run it under `taskset -c 0-7` (say) to pin the build to a fixed number of cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-}
jobs=${2:-$(nproc)}
target=${3:-orvane}
shift $(($# < 3 ? $# : 3))
if [ -z "$dir" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
elif [ -e "$dir" ]; then
  echo "build_cost: $dir exists; give a new directory so that the build starts clean" >&2
  exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
log=$dir/unit-cost.log
: >"$log"

# The launcher runs the compiler (or linker) under GNU time and appends one line per run:
# wall seconds, user seconds, system seconds, peak resident kB, and the output file.
launcher=$dir/cost-launcher.sh
cat >"$launcher" <<LAUNCHER
#!/usr/bin/env bash
out=link
prev=
for a in "\$@"; do
  [ "\$prev" = "-o" ] && out=\$a
  prev=\$a
done
stats=\$(mktemp)
status=0
/usr/bin/time -f '%e %U %S %M' -o "\$stats" "\$@" || status=\$?
printf '%s %s\n' "\$(tail -n 1 "\$stats")" "\$out" >>"$log"
rm -f "\$stats"
exit \$status
LAUNCHER
chmod +x "$launcher"

CCACHE_DISABLE=1 cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" "$@" >/dev/null

total=$dir/build-time.txt
load=$(cut -d' ' -f1-3 /proc/loadavg)
/usr/bin/time -f '%e %U %S' -o "$total" cmake --build "$dir" -j "$jobs" --target "$target" >/dev/null

read -r wall user sys <"$total"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt")
echo "target:            $target ($build_type, -j$jobs, $(nproc) cores visible, load before: $load)"
awk -v wall="$wall" -v user="$user" -v sys="$sys" 'BEGIN {
  printf "wall:              %.1f s\n", wall
  printf "CPU (user+sys):    %.1f min (user %.1f s, sys %.1f s)\n", (user + sys) / 60, user, sys
}'
awk '{ n++; cpu = $2 + $3; total += cpu; if ($4 > mem) { mem = $4; memunit = $5 } }
     END { printf "compiler runs:     %d, their CPU %.1f min; largest peak memory %.0f MB (%s)\n",
                  n, total / 60, mem / 1024, memunit }' "$log"
# Sorted by CPU time: on a loaded machine a unit's wall time also counts the time it waited for a core.
echo "slowest units (CPU s, wall s, peak MB, output):"
awk '{ printf "  %6.1f %6.1f %6.0f  %s\n", $2 + $3, $1, $4 / 1024, $5 }' "$log" | sort -rn | head -n 10
echo "largest units by peak memory (peak MB, CPU s, output):"
awk '{ printf "  %6.0f %6.1f  %s\n", $4 / 1024, $2 + $3, $5 }' "$log" | sort -rn | head -n 3
echo "objects:           $(find "$dir" -name '*.o' -printf '%s\n' | awk '{ s += $1 } END { printf "%.0f MB", s / 1e6 }')"
[ -f "$dir/$target" ] && echo "binary:            $(stat -c %s "$dir/$target" | awk '{ printf "%.1f MB", $1 / 1e6 }')"
exit 0
