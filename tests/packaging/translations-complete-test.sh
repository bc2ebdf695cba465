#!/usr/bin/env bash
# Every translation file holds every text of the sources, each translated and finished, and
# no text that the sources no longer have; each translation keeps its source's placeholders.
# The check runs lupdate over the sources into copies, so the files themselves stay as they are.
# Usage: translations-complete-test.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for file in "$@"; do
    cp "$file" "$work/"
    copies+=("$work/$(basename "$file")")
done
"$lupdate" -silent -locations none "$sources/src" -ts "${copies[@]}"
python3 - "${copies[@]}" <<'PY'
import re, sys
import xml.etree.ElementTree as ET

failed = False
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1]
    for context in ET.parse(path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            problem = None
            if kind in ("obsolete", "vanished"):
                problem = "no longer in the sources"
            elif kind == "unfinished" or not (translation.text or "").strip():
                problem = "untranslated"
            elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation.text)):
                problem = "placeholders differ: " + translation.text
            if problem:
                print(f"{name}: {where}: {source!r}: {problem}")
                failed = True
sys.exit(1 if failed else 0)
PY
