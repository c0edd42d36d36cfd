#!/usr/bin/env bash
# Builds with clang under AddressSanitizer and UndefinedBehaviorSanitizer (warnings are
# errors), runs every test once and every fuzz target once over its seed corpus (and over
# build-fuzz/corpus/<target> when scripts/fuzz.sh grew one there). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute paths: a target may change its working directory.
build=$(realpath -m "${SANITIZE_BUILD:-build-sanitize}")
rostouci=$(realpath -m build-fuzz/corpus)

bash scripts/setup.sh
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHELVAREK_FUZZ=ON -DHELVAREK_WERROR=ON -DHELVAREK_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1
xvfb-run -a -s '-screen 0 1920x1080x24' ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

rm -rf "$build/corpus"
"$build/fuzz/helvarek_fuzz_seeds" "$build/corpus"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
for t in "$build"/corpus/*/; do
    t=$(basename "$t")
    korpusy=("$build/corpus/$t")
    [ -d "$rostouci/$t" ] && korpusy+=("$rostouci/$t")
    echo "fuzz_$t: $(find "${korpusy[@]}" -type f | wc -l) inputs"
    "$build/fuzz/fuzz_$t" -runs=0 -artifact_prefix="$build/fuzz_$t-" "${korpusy[@]}" > "$build/fuzz_$t.log" 2>&1 || {
        cat "$build/fuzz_$t.log"
        exit 1
    }
done
