# SPDX-License-Identifier: GPL-3.0-or-later
# The settings file a save writes, for shell tests: source it.

# Prints the file: its section, then a line for each key of the file SAVER_KEYS in the order a
# save writes them, True for the keys named after it and False for the rest.
# Usage: settings_file SAVER_KEYS [KEY...]
settings_file() {
    local saver_keys=$1 key value named
    shift
    echo "[Tilmora]"
    while IFS= read -r key; do
        value=False
        for named in "$@"; do
            [[ $key != "$named" ]] || value=True
        done
        printf '%s=%s\n' "$key" "$value"
    done <"$saver_keys"
}
