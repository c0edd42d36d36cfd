#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it in its own data directory
# (run-data/ beside the sources, or the directory given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target helvarek
dir="${1:-run-data}"
mkdir -p "$dir"
cd "$dir"
exec "$OLDPWD/build/src/helvarek"
