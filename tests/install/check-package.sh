#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Checks the binary package that dpkg-buildpackage made from debian/ (scripts/check-deb):
# its control fields, what it depends on and its file list.
# Usage: check-package.sh DEB VERSION APP_ID
set -euo pipefail
deb=$1
version=$2
id=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$deb" ] || fail "no package $deb"
arch=$(dpkg --print-architecture)

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = devel ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Homepage)" ] || fail "no Homepage"
description=$(field Description)
[ -n "${description%%$'\n'*}" ] || fail "no Description summary"

# The package names in a Depends-style field, without versions or alternatives.
names() { field "$1" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | sed '/^$/d'; }
depends=$(names Depends)
recommends=$(names Recommends)

# The libraries the binaries link (computed by dpkg-shlibdeps), and what Qt loads as a
# plug-in without linking it: the X11 platform plug-in. Its package is asked of dpkg, so
# the test follows the distribution's split of Qt into packages.
needed=(libqt6widgets6 libqscintilla2-qt6-15)
owner=$(dpkg -S "*/qt6/plugins/platforms/libqxcb.so" | head -n1 | cut -d: -f1) ||
    fail "no installed package holds the X11 platform plug-in"
needed+=("$owner")
for package in "${needed[@]}"; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
# The pictures are rendered at build time: nothing of Qt's SVG support is needed; and the
# programs draw nothing with OpenGL, which Qt's CMake targets link unless --as-needed.
if grep -qE '^(libqt6svg|libglx|libopengl|libgl1)' <<<"$depends"; then
    fail "Depends names a library the programs do not use: $(field Depends)"
fi
for package in fonts-wine fonts-liberation2; do
    grep -qx "$package" <<<"$depends"$'\n'"$recommends" ||
        fail "neither Depends nor Recommends names $package"
done

# The file list: exactly these files, all under /usr.
expected=$(sort <<EOT
./usr/bin/quorvel
./usr/bin/quorvel-gen
./usr/share/applications/$id.desktop
./usr/share/bash-completion/completions/quorvel
./usr/share/bash-completion/completions/quorvel-gen
./usr/share/doc/quorvel/changelog.gz
./usr/share/doc/quorvel/copyright
./usr/share/fish/vendor_completions.d/quorvel-gen.fish
./usr/share/fish/vendor_completions.d/quorvel.fish
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/quorvel-gen.1.gz
./usr/share/man/man1/quorvel.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/zsh/vendor-completions/_quorvel
./usr/share/zsh/vendor-completions/_quorvel-gen
EOT
)
files=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sort)
[ "$files" = "$expected" ] || fail "the package's files differ:
$(diff <(echo "$expected") <(echo "$files") || true)"

# Programs are executable by all, everything else readable by all, all owned by root.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {
    want = ($6 ~ /^\.\/usr\/bin\//) ? "-rwxr-xr-x" : "-rw-r--r--"
    if ($1 != want || $2 != "root/root") { print "bad mode or owner: " $0; bad = 1 }
} END { exit bad }' || fail "files with the wrong mode or owner"

# Hardened as Debian builds programs (dpkg-buildflags with hardening=+all): position
# independent, relocations read-only and bound at start-up, fortified library calls; and
# no library linked that the programs do not use.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in "$unpacked"/usr/bin/*; do
    name=${program##*/}
    # Read whole before grep looks: grep -q stops reading at its first match.
    header=$(readelf -hW "$program")
    segments=$(readelf -lW "$program")
    dynamic=$(readelf -dW "$program")
    symbols=$(readelf --dyn-syms -W "$program")
    grep -qE 'Type:[[:space:]]+DYN' <<<"$header" || fail "$name is not position independent"
    grep -q GNU_RELRO <<<"$segments" || fail "$name has no read-only relocations"
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$name is not bound at start-up (BIND_NOW)"
    grep -qE '__[a-z_]+_chk' <<<"$symbols" || fail "$name calls no fortified function (_FORTIFY_SOURCE)"
    if grep -qE 'NEEDED.*lib(GLX|OpenGL|GL)\.' <<<"$dynamic"; then
        fail "$name links OpenGL, which it never calls: $(grep NEEDED <<<"$dynamic")"
    fi
done
