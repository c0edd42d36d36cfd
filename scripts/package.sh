#!/usr/bin/env bash
# Builds the Debian package helvarek_<version>_<arch>.deb with CPack.
#   bash scripts/package.sh [BUILD_DIR [OUT_DIR]]          set up, configure and build, then package
#   bash scripts/package.sh --built BUILD_DIR [OUT_DIR]    package an already built tree as it is
# BUILD_DIR is build/ by default, OUT_DIR BUILD_DIR/packages.
set -euo pipefail
cd "$(dirname "$0")/.."
built=""
if [ "${1:-}" = "--built" ]; then
    built=1
    shift
fi
build="${1:-build}"
out="${2:-$build/packages}"
if [ -z "$built" ]; then
    bash scripts/setup.sh
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" -j"$(nproc)" --target helvarek helvarek-export
fi
# The manual pages come from the programs as built; a no-op when they are current.
cmake --build "$build" --target package_docs
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
