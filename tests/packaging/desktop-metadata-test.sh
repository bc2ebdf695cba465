#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the metainfo speak every shipped language, and both validators pass
# them without a remark: desktop-file-validate, and appstreamcli at its pedantic level, but
# for its hint on the capital letter of the component's ID, which the desktop entry, the
# icons and the window's application ID share.
# Usage: desktop-metadata-test.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -euo pipefail
desktop=$1
metainfo=$2
shift 2
failed=0
complain() {
    echo "$*"
    failed=1
}

desktop-file-validate "$desktop" || failed=1
remarks=$(appstreamcli validate --no-net --pedantic --explain "$metainfo") || complain "$remarks"
unexpected=$(grep -E '^[EWIP]: ' <<<"$remarks" | grep -v ': cid-contains-uppercase-letter ' || true)
[[ -z "$unexpected" ]] || complain "appstreamcli: $remarks"

for language in "$@"; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || complain "$desktop: no $key[$language]"
    done
    for element in summary developer_name caption; do
        grep -q "<$element xml:lang=\"$language\">." "$metainfo" || complain "$metainfo: no $element in $language"
    done
    [[ $(grep -c "<p xml:lang=\"$language\">." "$metainfo") -eq 2 ]] ||
        complain "$metainfo: not both paragraphs of the description in $language"
    grep -q "<lang>$language</lang>" "$metainfo" || complain "$metainfo: $language not among its languages"
done
exit $failed
