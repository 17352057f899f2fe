#!/usr/bin/env bash
# How fast the program starts, beside a minimal Qt Widgets program, on a virtual X display of its own.
# Builds nothing: configure and build first (LUMADEX_BENCH=ON, the default), preferably as Release:
#     cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMADEX_TESTS=OFF && cmake --build build-rel
#     bench/startup.sh build-rel
#
# For each program, after one run that warms the caches, it runs <runs> times (default 5, or
# LUMADEX_STARTUP_RUNS), the two programs taking turns, and prints the medians of
#   - the time from starting the process to its first window mapped on the display (bench/startup_probe), and
#   - its resident memory (VmRSS) half a second after that window appeared;
# then the glossary's first opening from the launcher (bench/glossary_open): to its window on screen, to its first
# page loaded, and to the glossary's index page loaded after it.
# LUMADEX_PROGRAM=<path> measures another lumadex executable (an older build, say) with the same probe; the
# glossary's opening is always that of <build>.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${LUMADEX_STARTUP_RUNS:-5}
program=${LUMADEX_PROGRAM:-$build/bin/lumadex}
probe=$build/bench/startup_probe
minimal=$build/bench/minimal_window
glossary=$build/bench/glossary_open
settle_ms=500

for file in "$program" "$probe" "$minimal" "$glossary"; do
    if [ ! -x "$file" ]; then
        echo "Missing $file: build $build first (with LUMADEX_BENCH=ON)." >&2
        exit 2
    fi
done

# Our own virtual display, so a desktop's windows and effects never take part.
if [ -z "${LUMADEX_STARTUP_ON_XVFB:-}" ]; then
    LUMADEX_STARTUP_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# xvfb-run returns once the server is up, but the first client may still be refused for a moment.
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each run has a home of its own, as on most starts: settings that hold today's reminder date (no question asked,
# nothing written) and a runtime folder with no other instance in it.
fresh_home() {
    local home
    home=$(mktemp -d "$work/home.XXXXXX")
    mkdir -p "$home/config/lumadex" "$home/data"
    mkdir -m 700 "$home/runtime"
    printf '[Settings]\nReminderDate=%s\n' "$(date +%F)" >"$home/config/lumadex/lumadex.ini"
    echo "$home"
}

# probe <label> <program> [arguments...]: one run; appends "<ms> <kB>" to $work/<label>.
probe() {
    local label=$1 home line
    shift
    home=$(fresh_home)
    line=$(XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime \
        "$probe" "$settle_ms" "$@" 2>/dev/null)
    echo "$line" | sed -E 's/shown_ms=([0-9.]+) rss_kb=([0-9]+)/\1 \2/' >>"$work/$label"
}

median() { # median of column <n> of a file
    sort -n -k"$2","$2" "$1" | awk -v n="$2" '{ v[NR] = $n } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

probe warmup "$minimal"
probe warmup "$program"
rm -f "$work/warmup"
for _ in $(seq "$runs"); do
    probe minimal "$minimal"
    probe program "$program"
done

glossary_runs() {
    local home
    for _ in $(seq "$runs"); do
        home=$(fresh_home)
        XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime "$glossary" 2>/dev/null |
            sed -E 's/window_ms=([0-9]+) page_ms=([0-9]+) entry_ms=([0-9]+)/\1 \2 \3/'
    done
}
glossary_runs >"$work/glossary"

min_ms=$(median "$work/minimal" 1)
min_kb=$(median "$work/minimal" 2)
prog_ms=$(median "$work/program" 1)
prog_kb=$(median "$work/program" 2)
awk -v runs="$runs" -v mm="$min_ms" -v mk="$min_kb" -v pm="$prog_ms" -v pk="$prog_kb" 'BEGIN {
    printf "Start-up on a virtual X display, medians of %d runs each (warm caches)\n", runs
    printf "%-24s %12s %10s\n", "", "shown (ms)", "RSS (MB)"
    printf "%-24s %12.1f %10.1f\n", "minimal Qt Widgets", mm, mk / 1024
    printf "%-24s %12.1f %10.1f\n", "lumadex (launcher)", pm, pk / 1024
    t = pm / mm; r = pk / mk
    printf "%-24s %11.2fx %9.2fx   targets: <= 1.50x %s, <= 1.60x %s\n", "ratio", t, r,
           t <= 1.5 ? "met" : "MISSED", r <= 1.6 ? "met" : "MISSED"
}'
if [ -s "$work/glossary" ]; then
    awk -v w="$(median "$work/glossary" 1)" -v p="$(median "$work/glossary" 2)" -v e="$(median "$work/glossary" 3)" 'BEGIN {
        printf "Glossary, first opening from the launcher: window %d ms, first page %d ms (target < 1000 ms: %s), index page %d ms\n",
               w, p, p < 1000 ? "met" : "MISSED", e
    }'
else
    echo "Glossary, first opening: no measurement (bench/glossary_open failed)"
fi
