#!/usr/bin/env bash
# Fails when a text of the program has no finished translation in a shipped language, when a
# translation's placeholders (%1, %n) differ from its source text, or when a .ts file holds texts
# the code no longer has. lupdate runs on a temporary copy, so the checked-in files stay as they are.
# LUPDATE names the lupdate program (default: Qt 6's, then the one on the PATH).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    if [ -x /usr/lib/qt6/bin/lupdate ]; then
        lupdate=/usr/lib/qt6/bin/lupdate
    else
        lupdate="$(command -v lupdate)"
    fi
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/vantorel_*.ts "$work"/

# The same texts the build collects: every layer that shows something to the user.
sources=("$root/src/core" "$root/src/update" "$root/src/ondemand" "$root/src/ui" "$root/src/app")
for ts in "$work"/vantorel_*.ts; do
    options=(-locations none -no-obsolete -silent)
    # English carries only its plural forms; every other English text is its own source.
    if [ "$(basename "$ts")" = vantorel_en.ts ]; then
        options+=(-pluralonly)
    fi
    "$lupdate" "${options[@]}" -extensions cpp,h "${sources[@]}" -ts "$ts" >/dev/null
done

python3 - "$work" "$root/translations" <<'PY'
import pathlib, re, sys
import xml.etree.ElementTree as ET

def keys(ts):
    return {(c.findtext("name"), m.findtext("source"), m.findtext("comment"))
            for c in ET.parse(ts).getroot().iter("context") for m in c.iter("message")}

placeholder = re.compile(r"%(?:L?\d{1,2}|n)")
problems = []
for ts in sorted(pathlib.Path(sys.argv[1]).glob("vantorel_*.ts")):
    count = 0
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts.name}: {name}: {source!r}"
            count += 1
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                problems.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                if not form.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                want = sorted(set(placeholder.findall(source.replace("%L", "%"))))
                have = sorted(set(placeholder.findall(form.replace("%L", "%"))))
                # A plural form may leave out the number where the language says "one" in words.
                if message.get("numerus") == "yes" and "%n" not in have and len(forms) > 1:
                    have = sorted(set(have) | {"%n"})
                if want != have:
                    problems.append(f"{where}: placeholders {' '.join(want)} became {' '.join(have)} in {form!r}")
    shipped = pathlib.Path(sys.argv[2]) / ts.name
    for name, source, _ in sorted(keys(shipped) - keys(ts), key=str):
        problems.append(f"{ts.name}: {name}: {source!r}: no longer in the code (run update_translations)")
    print(f"{ts.name}: {count} texts")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
