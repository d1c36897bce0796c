#!/bin/sh
# Regenerates the pictures of the main window and the settings sheet in German and Japanese
# (docs/screenshots/main-de.png, settings-ja.png, ...), taken by the texts-fit test at 11 pt with
# stand-in tools and private settings. Japanese needs fonts-noto-cjk.
#
#   scripts/screenshots-languages.sh [path/to/tst_textsfit]   (default: build/tests/ui/tst_textsfit)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/tests/ui/tst_textsfit}
out=$root/docs/screenshots

if [ ! -x "$program" ]; then
    echo "screenshots-languages.sh: no program at $program; build the 'tst_textsfit' target first" >&2
    exit 1
fi
mkdir -p "$out"
VANTOREL_LANGUAGE_SCREENSHOTS="$out" QT_QPA_PLATFORM=offscreen "$program" everyWindowFits:"de 11 pt" \
    everyWindowFits:"ja 11 pt" >/dev/null
for language in de ja; do
    echo "docs/screenshots/main-$language.png"
    echo "docs/screenshots/settings-$language.png"
done
