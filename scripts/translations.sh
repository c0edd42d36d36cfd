#!/usr/bin/env bash
# Refreshes translations/helvarek_en.ts from the sources: every text given to tr(),
# QCoreApplication::translate() or QT_TRANSLATE_NOOP() appears in it, new ones unfinished,
# texts no longer in the sources dropped. Translate the unfinished ones (Qt Linguist, or by
# hand: write the English and remove type="unfinished"); see translations/README.md.
#   scripts/translations.sh          refresh the file
#   scripts/translations.sh --check  change nothing; fail when the file lacks a source text
#                                    or holds an unfinished or empty translation
set -euo pipefail
cd "$(dirname "$0")/.."
ts=translations/helvarek_en.ts
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}

obnov() {
    # No locations: the file changes only when texts change, not when lines move.
    "$lupdate" -silent -locations none -no-obsolete -source-language cs -target-language en \
        -extensions cpp,h src -ts "$1"
}

if [ "${1:-}" != --check ]; then
    obnov "$ts"
    exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/helvarek_en.ts"
obnov "$tmp/helvarek_en.ts"
if ! cmp -s "$ts" "$tmp/helvarek_en.ts"; then
    diff -u "$ts" "$tmp/helvarek_en.ts" | head -40 >&2 || true
    echo "$ts does not match the sources' texts: run scripts/translations.sh and translate the new ones" >&2
    exit 1
fi
nehotove=$(grep -B1 -E '<translation type="unfinished"|<translation></translation>|<translation/>' "$ts" |
           grep -o '<source>.*</source>' || true)
if [ -n "$nehotove" ]; then
    echo "$ts: no finished English for:" >&2
    echo "$nehotove" >&2
    exit 1
fi
echo "$ts: $(grep -c '<source>' "$ts") texts, all translated"
