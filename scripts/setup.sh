#!/usr/bin/env bash
# Installs everything needed to build, test and run Helvarek on Debian. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    libjpeg-dev zlib1g-dev
    libbenchmark-dev python3-numpy
    clang libclang-rt-dev ninja-build
    xvfb xauth
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation
    dpkg-dev file help2man desktop-file-utils appstream
    poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
