#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build collects every text the user sees into a translation template: the
# windows' own texts and the sentences of the core's failures, each exactly as the program shows it.
# Usage: translation-template-test.sh BUILD_DIR TEMPLATE
set -euo pipefail
build=$1
template=$2
rm -f "$template"
cmake --build "$build" --target translation_template
failed=0
while IFS= read -r text; do
    if ! grep -qF "<source>$text</source>" "$template"; then
        echo "not in the template: $text"
        failed=1
    fi
done <<'TEXTS'
Search Site(s)
E&amp;xit
Tilmora - Alert!
© 2026 Tilmora developers
Tilmora - Lugnet Set Popup
To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.
Please select at least one search site.
The search query contains a character that cannot be passed to the browser.
Unable to open URL. Install browser first!
Unable to open the quick-search popup: its program %1 could not be started (%2).
Unable to open URL. The search address is longer than the system allows.
The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.
The settings could not be saved to %1: the folder %2 cannot be written to.
TEXTS
exit $failed
