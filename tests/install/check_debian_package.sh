#!/usr/bin/env bash
# Builds the Debian package from the build and checks it: the files under /usr, the menu entry's Exec, and the
# dependencies, found by dpkg-shlibdeps from what the files link, plus the SVG icon engine that nothing links.
#     check_debian_package.sh <build folder>
set -uo pipefail
build=$1
for tool in dpkg-shlibdeps dpkg-deb file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps.sh installs it)"
        exit 77
    fi
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
(cd "$root" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$root/out" >"$root/cpack.log" 2>&1) || {
    cat "$root/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
}
deb=$(ls "$root"/out/lumadex_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "FAIL: no lumadex_*.deb was made"; ls "$root/out"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/lumadex ./usr/bin/lumadex-picentry ./usr/lib/lumadex/liblumadex_platform.so \
    ./usr/lib/lumadex/lumadex-glossary.so ./usr/share/lumadex/tarot.dll ./usr/share/lumadex/learn.dll \
    ./usr/share/lumadex/help/help.html ./usr/share/lumadex/updates/sample-update.dll \
    ./usr/share/applications/lumadex.desktop ./usr/share/icons/hicolor/scalable/apps/lumadex.svg \
    ./usr/share/metainfo/org.lumadex.Lumadex.metainfo.xml; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6svg6 libqt6widgets6 libqt6webenginewidgets6 libqt6network6 libsqlite3-0 fonts-liberation; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$root/unpacked"
grep -qx 'Exec=/usr/bin/lumadex' "$root/unpacked/usr/share/applications/lumadex.desktop" ||
    fail "the packaged menu entry's Exec is $(grep '^Exec=' "$root/unpacked/usr/share/applications/lumadex.desktop")"

[ $failures -eq 0 ] && echo "$(basename "$deb") holds the program and declares: $depends"
exit $((failures > 0))
