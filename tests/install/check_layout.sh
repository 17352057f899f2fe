#!/usr/bin/env bash
# Installs the build into a fresh prefix (a space in its name, not on PATH) and checks what landed where: the FHS
# layout, the menu entry and the AppStream metainfo by their validators, and the installed program's command line
# on a machine without a display.
#     check_layout.sh <build folder>
set -uo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps.sh installs it)"
        exit 77
    fi
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/Lumadex prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Every file the install lays out, and nothing else.
expected="bin/lumadex
bin/lumadex-picentry
lib/lumadex/liblumadex_platform.so
lib/lumadex/lumadex-glossary.so
share/applications/lumadex.desktop
share/icons/hicolor/scalable/apps/lumadex.svg
share/lumadex/help/cobrand.html
share/lumadex/help/download.html
share/lumadex/help/fullbrand.html
share/lumadex/help/help.css
share/lumadex/help/help.html
share/lumadex/help/index.html
share/lumadex/learn.dll
share/lumadex/tarot.dll
share/lumadex/updates/sample-update.dll
share/metainfo/org.lumadex.Lumadex.metainfo.xml"
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    fail "the installed files differ from the layout:"
    diff <(echo "$expected") <(echo "$actual")
fi
for program in bin/lumadex bin/lumadex-picentry; do
    [ -x "$prefix/$program" ] || fail "$program is not executable"
done

desktop="$prefix/share/applications/lumadex.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the menu entry"
exec_line=$(grep '^Exec=' "$desktop")
[ "$exec_line" = "Exec=\"$prefix/bin/lumadex\"" ] || fail "the menu entry's $exec_line is not the installed program's path"
appstreamcli validate --no-net "$prefix/share/metainfo/org.lumadex.Lumadex.metainfo.xml" >/dev/null ||
    fail "appstreamcli refused the metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/"*.xml)"

# The installed program finds its own library in lib/lumadex, not the build's. (Not grep -q: stopping early would
# kill ldd and fail the pipe.)
ldd "$prefix/bin/lumadex" | grep "liblumadex_platform.so => $prefix/bin/../lib/lumadex/" >/dev/null ||
    fail "the installed program does not load its library from lib/lumadex: $(ldd "$prefix/bin/lumadex" | grep lumadex)"

# The command line answers without a display.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/lumadex" "$@"; }
out=$(run --version 2>&1)
status=$?
[ $status -eq 0 ] && [ "$out" = "Lumadex $(sed -n 's/^project(Lumadex VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] ||
    fail "--version said '$out' with exit status $status"
out=$(run --help 2>&1)
status=$?
[ $status -eq 0 ] && [[ "$out" == "Usage: lumadex "* ]] || fail "--help said '$out' with exit status $status"
out=$(run --no-such-option 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] && [ "$(echo "$out" | wc -l)" -eq 1 ] || fail "an unknown option said '$out' with exit status $status"

[ $failures -eq 0 ] && echo "The install into '$prefix' is laid out as it should be."
exit $((failures > 0))
