#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The programs need no SVG support when they run:
#   - none of them links Qt's SVG module;
#   - up to its window's first paint the application loads no icon engine plug-in (Qt's
#     SVG icon engine is one) and no image plug-in (Qt's SVG reader is one), as the
#     dynamic linker reports (LD_DEBUG=files);
#   - where Qt has no SVG plug-ins at all, as on a machine without libqt6svg6, the
#     pictures test passes and the application paints its window.
# Needs a display: run under tests/run-in-x. FIRST_PAINT_HOOK is the library that, preloaded,
# ends the application right after its first paint.
#   no_svg_at_run_time.sh QT_PLUGIN_DIR FIRST_PAINT_HOOK QUORVEL TST_PICTURES [OTHER-PROGRAM...]
set -euo pipefail
plugins=$1
hook=$2
app=$3
pictures=$4
shift 2

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every check reads file names and the name of the folder that holds them, never the folders
# above: a temporary folder, or the build tree, may have "svg" in its path.
# The names of the files in the lines on standard input, one path a line.
names() { sed 's|.*/||'; }
# The files the dynamic linker's report in $tmp/ld.* says it loaded, each as
# "FOLDER/NAME" with only the folder's own name ("/NAME" for a library given by name).
loaded() {
    cat "$tmp"/ld.* | sed -n 's/^[[:space:]]*[0-9]*:[[:space:]]*file=\(.*\) \[[0-9]*\];.*/\1/p' |
        sort -u | awk '{ n = split($0, part, "/"); print (n > 1 ? part[n - 1] : "") "/" part[n] }'
}

for program in "$@"; do
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | names)
    [ -n "$needed" ] || fail "readelf lists no libraries for $program"
    if grep -i svg <<<"$needed"; then
        fail "$(basename "$program") links SVG support"
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
LD_DEBUG=files LD_DEBUG_OUTPUT="$tmp/ld" timeout 60 env LD_PRELOAD="$hook" "$app" ||
    fail "the application did not paint its window and end (status $?)"
files=$(loaded)
grep -q '^platforms/libqxcb' <<<"$files" ||
    fail "the linker's report lacks the X11 platform plug-in: $(head -c 500 "$tmp"/ld.*)"
if grep '^iconengines/' <<<"$files"; then
    fail "the application loaded an icon engine before its first paint"
fi
if grep '^imageformats/' <<<"$files"; then
    fail "the application loaded an image plug-in before its first paint"
fi

# Qt's plug-ins without the SVG ones, given to copies of the programs by a qt.conf beside
# them.
[ -d "$plugins/platforms" ] || fail "$plugins holds no Qt plug-ins"
for dir in "$plugins"/*/; do
    kind=$(basename "$dir")
    mkdir -p "$tmp/plugins/$kind"
    for plugin in "$dir"*; do
        name=$(basename "$plugin")
        [[ ${name,,} == *svg* ]] || ln -s "$plugin" "$tmp/plugins/$kind/"
    done
done
mkdir "$tmp/bin"
cp "$app" "$pictures" "$tmp/bin/"
printf '[Paths]\nPlugins = %s\n' "$tmp/plugins" >"$tmp/bin/qt.conf"
QT_QPA_PLATFORM=offscreen "$tmp/bin/$(basename "$pictures")" ||
    fail "the pictures do not hold without Qt's SVG plug-ins"
rm -f "$tmp"/ld.*
LD_DEBUG=files LD_DEBUG_OUTPUT="$tmp/ld" timeout 60 env LD_PRELOAD="$hook" \
    "$tmp/bin/$(basename "$app")" ||
    fail "without Qt's SVG plug-ins the application did not paint its window (status $?)"
# Nothing of SVG was loaded (where the full plug-in folder holds the SVG image plug-in,
# Qt's own probing for its standard icons would load it: so the copy read its qt.conf).
if loaded | names | grep -i svg; then
    fail "without Qt's SVG plug-ins the application still loaded SVG support"
fi
