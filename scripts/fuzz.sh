#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# and runs each for SECONDS (60 when not given), up to FUZZ_JOBS at a time (default: the
# cores, at most 6). The corpora grow in build-fuzz/corpus/<target>, seeded from the tests'
# fixtures; a finding is kept as build-fuzz/findings/<target>/crash-* and makes the script fail.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
sekund=${1:-60}
jobs=${FUZZ_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
# Absolute: a target may change its working directory.
build=$(realpath -m "${FUZZ_BUILD:-build-fuzz}")

bash scripts/setup.sh
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHELVAREK_FUZZ=ON -DHELVAREK_BUILD_TESTS=OFF -DHELVAREK_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" -j"$jobs" --target fuzz_all
"$build/fuzz/helvarek_fuzz_seeds" "$build/corpus"

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
# The readers write their files into a folder of their own; in memory, saves flush at once.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
vysledky="$build/findings"
mkdir -p "$vysledky"
run_target() {
    local t=$1 build=$2 sekund=$3 vysledky=$4
    mkdir -p "$vysledky/$t"
    "$build/fuzz/fuzz_$t" -max_total_time="$sekund" -max_len=16384 -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix="$vysledky/$t/" "$build/corpus/$t" > "$vysledky/$t.log" 2>&1
    local stav=$?
    printf '%-12s %12s runs  %s\n' "$t" "$(grep -oE '^Done [0-9]+' "$vysledky/$t.log" | cut -d' ' -f2)" \
        "$([ $stav -eq 0 ] && echo ok || echo "FOUND something, see $vysledky/$t.log")"
    return $stav
}
export -f run_target
ls "$build/corpus" | xargs -P "$jobs" -I{} bash -c 'run_target "$@"' _ {} "$build" "$sekund" "$vysledky"
