#!/usr/bin/env bash
# Installs the Debian packages Lumadex needs, only those missing; silent when all are present.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-charts-dev libqt6svg6
      libsqlite3-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation xvfb xauth imagemagick
      libxcb1-dev x11-utils
      appstream desktop-file-utils dpkg-dev file)
# The sanitizer run also fuzzes, which needs clang and its libFuzzer runtime.
if [ "${LUMADEX_ASAN:-0}" = 1 ]; then pkgs+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
