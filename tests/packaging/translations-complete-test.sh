#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation file holds every text of the sources, each translated and finished (a
# text with plural forms: every form of its language), and no text that the sources no longer
# have; each translation keeps its source's placeholders, and each file names its own language.
# The check runs lupdate over the sources into copies, so the files themselves stay as they are.
# With --list it only reports, per language, what is left to do, and succeeds (the build's
# target unfinished_translations runs it so).
# Usage: translations-complete-test.sh [--list] LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
list=0
if [[ ${1:-} == --list ]]; then
    list=1
    shift
fi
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
python3 - "$list" "${copies[@]}" <<'PY'
import re, sys
import xml.etree.ElementTree as ET

list_only = sys.argv[1] == "1"
failed = False
for path in sys.argv[2:]:
    name = path.rsplit("/", 1)[-1]
    root = ET.parse(path).getroot()
    language = name.removeprefix("tilmora_").removesuffix(".ts")
    if root.get("language") != language:
        print(f"{name}: names the language {root.get('language')!r}, not {language!r}")
        failed = True
    texts = left = 0
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            texts += 1
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            problem = None
            if kind in ("obsolete", "vanished"):
                problem = "no longer in the sources"
            elif kind == "unfinished" or not all(form.strip() for form in forms):
                problem = "untranslated"
            else:
                for form in forms:
                    if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", form)):
                        problem = "placeholders differ: " + form
            if problem:
                print(f"{name}: {where}: {source!r}: {problem}")
                left += 1
                failed = True
    if list_only:
        print(f"{name}: {left} of {texts} texts to do")
sys.exit(1 if failed and not list_only else 0)
PY
