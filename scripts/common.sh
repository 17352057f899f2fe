# Shared by ./run and ./test: packages, configure, build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

jobs=$(nproc 2>/dev/null || echo 2)

# configure_and_build <build folder> [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    "$root/scripts/deps.sh"
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

# QtWebEngine refuses to start as root unless its sandbox is off.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
