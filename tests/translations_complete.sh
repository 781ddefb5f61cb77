#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# translations_complete.sh LRELEASE FILE.ts...: every entry of each translation
# finished, as lrelease itself counts them: no entry marked unfinished and no
# source text left untranslated.
set -u
lrelease=$1
shift
qm=$(mktemp)
trap 'rm -f "$qm"' EXIT
status=0
for ts in "$@"; do
    report=$("$lrelease" -verbose "$ts" -qm "$qm" 2>&1) || { echo "$ts: lrelease failed"; echo "$report"; status=1; continue; }
    generated=$(grep -o 'Generated [0-9]* translation(s) ([0-9]* finished and [0-9]* unfinished)' <<<"$report")
    ignored=$(grep -o 'Ignored [0-9]* untranslated' <<<"$report" | grep -o '[0-9]*')
    unfinished=$(grep -o '[0-9]* unfinished' <<<"$generated" | grep -o '[0-9]*')
    if [ -z "$generated" ]; then
        echo "$ts: lrelease gave no count"; echo "$report"; status=1
    elif [ "${unfinished:-0}" -ne 0 ] || [ "${ignored:-0}" -ne 0 ]; then
        echo "$ts: ${unfinished:-0} unfinished and ${ignored:-0} untranslated entries"; status=1
    else
        echo "$ts: $generated"
    fi
done
exit "$status"
