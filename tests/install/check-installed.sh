#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Checks what `cmake --install` put under a prefix: check-installed.sh CHECK PREFIX APP_ID
#   files     every file a desktop installation needs (the shells' completions too), and
#             nothing under the build tree
#   desktop   the desktop entry is valid and names the installed program and icon
#   metainfo  the AppStream metainfo is valid and launches the installed desktop entry
#   man       both manual pages render without a warning
#   gen       the installed quorvel-gen runs and generates
#   window    the installed program's window carries the entry's window class and an icon
#             (needs a display: run under tests/run-in-x)
set -euo pipefail
check=$1
prefix=$2
id=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
man1=$prefix/share/man/man1

# The value of KEY in the desktop entry's main group.
entry() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$desktop"
}

case $check in
files)
    for f in bin/quorvel bin/quorvel-gen; do
        [ -x "$prefix/$f" ] || fail "$f is missing or not executable"
    done
    for f in "$desktop" "$metainfo" "$icon" "$man1/quorvel.1.gz" "$man1/quorvel-gen.1.gz" \
             "$prefix/share/doc/quorvel/copyright" \
             "$prefix/share/bash-completion/completions/"{quorvel,quorvel-gen} \
             "$prefix/share/zsh/vendor-completions/"{_quorvel,_quorvel-gen} \
             "$prefix/share/fish/vendor_completions.d/"{quorvel,quorvel-gen}.fish; do
        [ -s "$f" ] || fail "${f#"$prefix"/} is missing or empty"
    done
    # The icon is a real SVG picture, the drawing the window's icon is rendered from.
    file -b "$icon" | grep -q 'SVG' || fail "the icon is not an SVG file: $(file -b "$icon")"
    # Beside it, pictures of fixed sizes for desktops that draw no SVG: at least the 48 px
    # one that freedesktop.org's icon theme rules ask for, each a PNG of its folder's size.
    [ -s "$prefix/share/icons/hicolor/48x48/apps/$id.png" ] || fail "no 48 x 48 icon"
    for png in "$prefix"/share/icons/hicolor/*x*/apps/"$id.png"; do
        size=$(basename "$(dirname "$(dirname "$png")")")
        file -b "$png" | grep -q "^PNG image data, ${size%x*} x ${size#*x}," ||
            fail "${png#"$prefix"/} is not a $size PNG picture: $(file -b "$png")"
    done
    ;;
desktop)
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
    [ "$(entry Exec)" = quorvel ] || fail "Exec is '$(entry Exec)', not quorvel"
    [ -x "$prefix/bin/$(entry Exec)" ] || fail "Exec names no installed program"
    [ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not $id"
    entry Categories | tr ';' '\n' | grep -qx Development || fail "not in the Development menu"
    ;;
metainfo)
    # validate-tree also checks that the launchable desktop entry is installed beside it.
    appstreamcli validate-tree --no-net --explain "$prefix" ||
        fail "appstreamcli rejects the installed metainfo"
    # Pedantic too, where every remark fails (the exit status stays 0 for them), except the
    # one a validator older than AppStream 1.0 makes of the <developer> element it predates.
    remarks=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 |
        grep -E '^[EWIP]: ' | grep -vE '^I: [^ ]+ unknown-tag developer$' || true)
    [ -z "$remarks" ] || fail "appstreamcli validate --pedantic remarks on the metainfo:
$remarks"
    for element in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
                   '<project_license>GPL-3.0-or-later</project_license>' \
                   '<content_rating type="oars-1.1"' '<screenshot type="default">' \
                   '<release version='; do
        grep -qF "$element" "$metainfo" || fail "the metainfo lacks $element"
    done
    ;;
man)
    for page in quorvel quorvel-gen; do
        # -ww: every warning; the text must name the program and carry a version.
        warnings=$(zcat "$man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "$page.1 gives groff warnings: $warnings"
        text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$man1/$page.1.gz" 2>&1)
        grep -q "^NAME" <<<"$text" || fail "$page.1 renders no NAME section"
        grep -qE "^ +$page - " <<<"$text" || fail "$page.1 does not name $page"
        if grep -q "@" <<<"$text"; then fail "$page.1 holds an unfilled @ place"; fi
    done
    text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$man1/quorvel-gen.1.gz")
    # Every option of the usage text is described.
    for option in $("$prefix/bin/quorvel-gen" --help | grep -oE -- '--[a-z-]+' | sort -u); do
        grep -qF -- "$option" <<<"$text" || fail "quorvel-gen.1 does not describe $option"
    done
    ;;
gen)
    version=$("$prefix/bin/quorvel-gen" --version)
    [[ $version =~ ^quorvel-gen\ \(Quorvel\)\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version says '$version'"
    out=$("$prefix/bin/quorvel-gen" -s message -m Hello | od -An -c | tr -s ' \n' ' ')
    [ "$out" = " M e s s a g e D l g ( ' H e l l o ' , \r \n m t I n f o r m a t i o n , [ m b O k ] , 0 ) ; " ] ||
        fail "the installed quorvel-gen wrote: $out"
    ;;
window)
    log=$(mktemp)
    "$prefix/bin/quorvel" >"$log" 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
    win=
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | head -n1) || true
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || { cat "$log" >&2; fail "the installed program showed no window"; }
    # WM_CLASS(STRING) = "instance", "class": desktops match the class to StartupWMClass.
    class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
    [ "$class" = "$(entry StartupWMClass)" ] ||
        fail "the window's class '$class' is not the entry's StartupWMClass '$(entry StartupWMClass)'"
    # The icon may follow the window's first showing.
    for _ in $(seq 100); do
        # Read whole first: grep -q would stop xprop mid-way, failing the pipeline.
        grep -q 'Icon (' <<<"$(xprop -id "$win" _NET_WM_ICON)" && exit 0
        sleep 0.1
    done
    fail "the window has no icon"
    ;;
*)
    fail "unknown check '$check'"
    ;;
esac
