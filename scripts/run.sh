#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it in its own data directory
# (run-data/ beside the sources, or the directory given as the first argument).
# With --demo it starts in demo-data/, which the first run fills with the thirteen real
# NOAA region summaries of the tests' fixtures (tests/fixtures/srs), one day record each,
# in the polar method (so the facular grid and "Foto" can be tried), and with one of those
# days drawn by the program as a JPEG, a photographed drawing to measure.
set -euo pipefail
cd "$(dirname "$0")/.."
demo=0
if [ "${1:-}" = "--demo" ]; then
    demo=1
    shift
fi
# The desktop program needs a screen: say so before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'EOF'
scripts/run.sh starts the desktop program, which needs a graphical display, and there is none
(DISPLAY and WAYLAND_DISPLAY are not set). Run it in a desktop session, over "ssh -X", or on a
virtual screen:
    xvfb-run -a -s '-screen 0 1920x1080x24' bash scripts/run.sh --demo
helvarek-export (build/src/cli/) does the same work from a script without a display.
EOF
    exit 1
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
        build/src/cli/helvarek-export import-srs "$dir" --polar tests/fixtures/srs/*SRS.txt
    fi
    foto="$dir/Foto zakresu 2000-09-26.jpg"
    if [ ! -e "$foto" ]; then
        build/src/cli/helvarek-export render "$dir" 26.09.2000 --out "$foto" --width 1600 --quality 92
    fi
else
    dir="${1:-run-data}"
    mkdir -p "$dir"
fi
cd "$dir"
exec "$OLDPWD/build/src/helvarek"
