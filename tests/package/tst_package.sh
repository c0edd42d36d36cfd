#!/usr/bin/env bash
# The Debian package built from the built tree: the files it holds, the desktop entry and the
# AppStream entry as installed, the manual pages, and both programs run from an unpacked copy.
# Usage: tst_package.sh SOURCE_DIR BUILD_DIR WORK_DIR VERSION APPSTREAM_ID
set -euo pipefail
src=$1 build=$2 work=$3 version=$4 id=$5
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
bash "$src/scripts/package.sh" --built "$build" "$work" > "$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/helvarek_*.deb)

# Name, version and the libraries found by shlibdeps.
[ "$(dpkg-deb -f "$deb" Package)" = helvarek ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), project $version"
[ "$(dpkg-parsechangelog -l "$src/desktop/changelog" -S Version)" = "$version" ] ||
    fail "desktop/changelog names no entry for $version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libjpeg62-turbo fonts-dejavu-extra fonts-liberation; do
    grep -q "$lib" <<< "$depends" || fail "Depends lacks $lib: $depends"
done

[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
    fail "Recommends '$(dpkg-deb -f "$deb" Recommends)', not qt6-translations-l10n (Qt's Czech dialogs)"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for f in usr/bin/helvarek usr/bin/helvarek-export \
         usr/share/applications/helvarek.desktop usr/share/icons/hicolor/scalable/apps/helvarek.svg \
         usr/share/man/man1/helvarek.1.gz usr/share/man/man1/helvarek-export.1.gz \
         "usr/share/metainfo/$id.metainfo.xml" \
         usr/share/doc/helvarek/copyright usr/share/doc/helvarek/changelog.gz; do
    grep -qx "./$f" <<< "$files" || fail "the package lacks $f"
done
# Nothing outside /usr, nothing from the tests or the benchmarks.
grep -v '^\./usr/' <<< "$files" | grep -qv '^\./$' && fail "files outside /usr: $(grep -v '^\./usr/' <<< "$files")"
grep -q -e tst_ -e bench <<< "$files" && fail "test or benchmark files in the package"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for b in helvarek helvarek-export; do
    file "$root/usr/bin/$b" | grep -q ', stripped' || fail "$b is not stripped"
done
desktop-file-validate "$root/usr/share/applications/helvarek.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">helvarek.desktop</launchable>' "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream entry does not launch helvarek.desktop"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream entry names no release $version"
exec_line=$(grep '^Exec=' "$root/usr/share/applications/helvarek.desktop")
[ "$exec_line" = "Exec=helvarek --user-directory" ] || fail "menu entry runs '$exec_line'"

# Both programs from the unpacked copy: no display, no Qt platform chosen beforehand.
mkdir -m 700 "$work/runtime"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$@"; }
[ "$(run "$root/usr/bin/helvarek-export" --version)" = "helvarek-export $version" ] || fail "helvarek-export --version"
[ "$(run "$root/usr/bin/helvarek" --version)" = "helvarek $version" ] || fail "helvarek --version"
grep -q '^Keys of the drawing window:' <<< "$(run "$root/usr/bin/helvarek" --help)" || fail "helvarek --help"

# The manual pages describe every command the program lists, and the desktop program's keys.
export_page=$(zcat "$root/usr/share/man/man1/helvarek-export.1.gz")
listed=$(awk '/^Commands:/ { on = 1; next } on && /^$/ { exit } on' <<< "$(run "$root/usr/bin/helvarek-export" --help)")
commands=$(awk '{ print $1 }' <<< "$listed")
[ -n "$commands" ] || fail "no commands in helvarek-export --help"
# help2man splits a command from its line at two spaces.
grep -v -E '^  [^ ]+  +[^ ]' <<< "$listed" && fail "commands without two spaces before their line"
for c in $commands; do
    grep -q "^\.SS \"helvarek-export $c " <<< "$export_page" || fail "helvarek-export.1 lacks the command $c"
done
helvarek_page=$(zcat "$root/usr/share/man/man1/helvarek.1.gz")
grep -q 'Keys of the drawing window' <<< "$helvarek_page" || fail "helvarek.1 lacks the keys"
grep -q 'Obrázek/' <<< "$helvarek_page" || fail "helvarek.1 lost its Czech letters"
grep -q '^\.SH LANGUAGE' <<< "$helvarek_page" && grep -q 'language cs|en' <<< "$helvarek_page" ||
    fail "helvarek.1 does not say how to choose the language"
for page in helvarek helvarek-export; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done

[ $failures -eq 0 ] && echo "package $(basename "$deb"): all checks passed"
exit $((failures > 0))
