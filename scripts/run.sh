#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it in its own data directory
# (run-data/ beside the sources, or the directory given as the first argument).
# With --demo it starts in demo-data/, which the first run fills with the thirteen real
# NOAA region summaries of the tests' fixtures (tests/fixtures/srs), one day record each.
set -euo pipefail
cd "$(dirname "$0")/.."
demo=0
if [ "${1:-}" = "--demo" ]; then
    demo=1
    shift
fi
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=(helvarek)
[ "$demo" = 1 ] && targets+=(helvarek-export)
cmake --build build -j"$(nproc)" --target "${targets[@]}"
if [ "$demo" = 1 ]; then
    dir="${1:-demo-data}"
    mkdir -p "$dir"
    if [ ! -e "$dir/datax.dat" ]; then
        build/src/cli/helvarek-export import-srs "$dir" tests/fixtures/srs/*SRS.txt
    fi
else
    dir="${1:-run-data}"
    mkdir -p "$dir"
fi
cd "$dir"
exec "$OLDPWD/build/src/helvarek"
