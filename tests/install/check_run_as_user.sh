#!/usr/bin/env bash
# Installs the build into a root-owned prefix, then runs the program's windows from it as an ordinary user with a
# fresh HOME (InstalledRun.cpp saves a goal, merges the sample update, saves a report) and checks that the user's
# files land under the user's data folder and the report where the user chose, and that nothing under the prefix
# changed. It needs root, to make the user and own the prefix; elsewhere it skips and says why.
#     check_run_as_user.sh <build folder> <driver>
set -uo pipefail
build=$1
driver=$2
user=lumadex-check

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: making an ordinary user and a root-owned prefix needs root"
    exit 77
fi
for tool in useradd runuser; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not available"; exit 77; }
done
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --no-create-home --user-group --shell /usr/sbin/nologin --comment "Lumadex install check" "$user" ||
        { echo "SKIP: the user $user could not be made"; exit 77; }
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"
prefix="$root/prefix"
home="$root/home"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install failed"; exit 1; }
mkdir "$home"
chown "$user:" "$home"
chmod 700 "$home"
# The driver runs from a copy the user can reach, with the installed libraries, not the build's.
install -m 755 "$driver" "$root/driver"

snapshot() { (cd "$prefix" && find . -printf '%p %y %m %U %s %T@\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort); }
before=$(snapshot)

runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
    LD_LIBRARY_PATH="$prefix/lib/lumadex" LUMADEX_PREFIX="$prefix" "$root/driver"
status=$?

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
[ $status -eq 0 ] || fail "the installed program's windows did not do what the user asked (exit status $status)"
for file in .local/share/lumadex/goals.txt .local/share/lumadex/merged-terms.db "My Reports/report.txt"; do
    [ -f "$home/$file" ] || fail "$file is not in the user's home"
    [ "$(stat -c %U "$home/$file" 2>/dev/null)" = "$user" ] || fail "$file is not the user's"
done
[ "$(stat -c %a "$home/.local/share/lumadex" 2>/dev/null)" = 700 ] || fail "the data folder is not the user's alone"
after=$(snapshot)
[ "$before" = "$after" ] || { fail "the prefix changed:"; diff <(echo "$before") <(echo "$after"); }

[ $failures -eq 0 ] && echo "Run as $user from $prefix: goals, merged terms and the report landed in the user's folders."
exit $((failures > 0))
