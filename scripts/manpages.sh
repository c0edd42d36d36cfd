#!/usr/bin/env bash
# Writes the manual pages helvarek.1.gz and helvarek-export.1.gz into OUT from the built
# programs' own --help, so every command of helvarek-export is described as it is built.
# Usage: scripts/manpages.sh HELVAREK HELVAREK_EXPORT OUT
set -euo pipefail
helvarek=$1 export=$2 out=$3
here="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$out"
# No display and no runtime directory are needed; keep Qt's notes about them out of the pages.
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

# One command's --help as roff: the usage line as a subheading, the text, then its options and
# arguments as tagged paragraphs (continuation lines of a wrapped entry join it).
command_roff() {
    awk '
        function esc(s) { gsub(/\\/, "\\e", s); sub(/^[.\x27]/, "\\\\&&", s); return s }
        function flag(s) { s = esc(s); gsub(/-/, "\\-", s); return s }
        NR == 1 { sub(/^Usage: /, ""); printf ".SS \"%s\"\n", $0; next }
        /^$/ { next }
        /^[A-Z][A-Za-z ]*:$/ { printf ".PP\n%s\n", $0; next }
        /^  [^ ]/ {
            line = substr($0, 3)
            i = index(line, "  ")
            if (i == 0) { printf ".TP\n.B %s\n", flag(line); next }
            tag = substr(line, 1, i - 1); text = substr(line, i); sub(/^ +/, "", text)
            printf ".TP\n.B %s\n%s\n", flag(tag), esc(text); next
        }
        /^   / { sub(/^ +/, ""); print esc($0); next }
        { print esc($0) }
    '
}

# Every command the overview lists, with its own help.
commands=$("$export" --help | awk '/^Commands:/ { on = 1; next } on && /^$/ { exit } on { print $1 }')
include="$out/helvarek-export.h2m"
{
    echo "[OPTIONS]"
    echo ".TP"
    echo ".B \\-h, \\-\\-help"
    echo "show the overview of the commands"
    echo ".TP"
    echo ".B \\-\\-version"
    echo "show the version"
    echo "[COMMANDS]"
    for c in $commands; do
        "$export" "$c" --help | command_roff
    done
    echo "[SEE ALSO]"
    echo ".BR helvarek (1)"
} > "$include"

help2man --locale=C.UTF-8 --no-info --section 1 --name "the work of Helvarek from a script" \
    --include "$include" --output "$out/helvarek-export.1" "$export"
help2man --locale=C.UTF-8 --no-info --section 1 --name "daily drawings of the solar photosphere and their results" \
    --include "$here/desktop/helvarek.h2m" --output "$out/helvarek.1" "$helvarek"
gzip -9nf "$out/helvarek.1" "$out/helvarek-export.1"
