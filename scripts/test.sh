#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test through CTest.
# HELVAREK_WERROR=ON makes compiler warnings errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHELVAREK_WERROR="${HELVAREK_WERROR:-OFF}"
cmake --build build -j"$(nproc)"
# Widget tests that need a real screen size find one here; the rest run offscreen.
xvfb-run -a -s '-screen 0 1920x1080x24' ctest --test-dir build --output-on-failure -j"$(nproc)"
