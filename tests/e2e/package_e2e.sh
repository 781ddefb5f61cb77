#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks its desktop files, installs it with apt-get,
# stamps with the installed program, and removes it again.
source "$(dirname "$0")/lib.sh"
: "${BUILD_DIR:?the build folder}"
: "${SOURCE_DIR:?the source folder}"

for entry in "$SOURCE_DIR"/data/*.desktop; do
    check "desktop-file-validate $(basename "$entry")" "" "$(desktop-file-validate "$entry" 2>&1)"
done
appstreamcli validate --no-net "$SOURCE_DIR/data/org.orvadel.Orvadel.metainfo.xml" >"$WORK/appstream" 2>&1
check "appstreamcli validate" 0 "$?"

if dpkg -s orvadel >/dev/null 2>&1; then
    echo "orvadel is already installed here; not touching it"
    exit 1
fi
(cd "$WORK" && cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1)
deb=$(ls "$WORK"/package/orvadel_*.deb 2>/dev/null | head -n 1)
check "cpack builds a .deb" yes "$( [ -n "$deb" ] && echo yes )"
lintian --allow-root --tag-display-limit 0 "$deb" >"$WORK/lintian" 2>&1
check "lintian finds no error" "" "$(grep '^E:' "$WORK/lintian")"
check "the copyright names the licence" yes \
    "$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/orvadel/copyright | grep -qx 'License: GPL-3.0-or-later' && echo yes)"
check "it recommends bash-completion, which loads the installed completion" yes \
    "$(dpkg-deb -f "$deb" Recommends | tr -d ' ' | tr ',' '\n' | grep -qx bash-completion && echo yes)"
removePackage() { apt-get remove -y -q orvadel >/dev/null 2>&1; }
trap 'removePackage; finish' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$WORK/apt.log" 2>&1
check "apt-get installs it" 0 "$?"

check "bin/orvadel is a relative link" "../libexec/orvadel/orvadel" "$(readlink /usr/bin/orvadel)"
check "the sound lies beside the program" yes "$( [ -s /usr/libexec/orvadel/feedback.wav ] && echo yes )"
check "the selection server lies beside the program" yes \
    "$( [ -x /usr/libexec/orvadel/orvadel-selection-server ] && echo yes )"
check "the notifier lies beside the program" yes "$( [ -x /usr/libexec/orvadel/orvadel-notify ] && echo yes )"
check "the calendar file module lies beside the program" yes \
    "$( [ -s /usr/libexec/orvadel/orvadel-calendar-file.so ] && echo yes )"
check "it depends on libical, which the module loads" yes \
    "$(dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | grep -q '^libical3' && echo yes)"
check "the installed program writes a calendar file" "BEGIN:VCALENDAR END:VCALENDAR" \
    "$(orvadel --ics=183 | tr -d '\r' | sed -n '1p;$p' | tr '\n' ' ' | sed 's/ $//')"
check "the indicator lies beside the program" yes "$( [ -x /usr/libexec/orvadel/orvadel-indicator ] && echo yes )"
check "the installed program finds its translations" "Aufruf: orvadel [OPTION]..." \
    "$(env -u LC_MESSAGES LANG=de_DE.UTF-8 orvadel --help | head -n 1)"
for entry in org.orvadel.Orvadel org.orvadel.Orvadel.Preferences org.orvadel.Orvadel.Indicator; do
    check "the desktop entry $entry is installed" yes \
        "$(cmp -s "$SOURCE_DIR/data/$entry.desktop" "/usr/share/applications/$entry.desktop" && echo yes)"
done
check "the man page is found" yes "$(man -w orvadel >/dev/null 2>&1 && echo yes)"
check "the icon is installed" yes \
    "$( [ -s /usr/share/icons/hicolor/scalable/apps/org.orvadel.Orvadel.svg ] && echo yes )"
for size in 16x16 24x24 32x32; do
    check "the icon drawn for $size is installed" yes \
        "$( cmp -s "$SOURCE_DIR/data/icons/$size/org.orvadel.Orvadel.svg" \
                   "/usr/share/icons/hicolor/$size/apps/org.orvadel.Orvadel.svg" && echo yes )"
done

start_xvfb
fresh_settings </dev/null
bells=$(bells_during 20 bash -c 'cd / && faketime "2000-03-21 12:00:00" orvadel; echo "$?" >"$0"' "$WORK/status")
check "the installed program stamps" 0 "$(cat "$WORK/status")"
check "with the installed sound, not the bell" 0 "$bells"
check "the clipboard holds the date" "1 Bahá 157 BE" "$(clipboard)"

removePackage
check "apt-get removes it" yes "$( [ ! -e /usr/bin/orvadel ] && [ ! -e /usr/libexec/orvadel ] && echo yes )"

summary
