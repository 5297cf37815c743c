# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# What the start-up benchmarks that time other builds share, sourced by each after its own
# arguments are read: each PROGRAM given must be an executable, a scratch folder stands as
# the session's runtime folder, and hook_of names the library that ends a program at its
# first paint, from the program's own build. $name names the script in its messages.

for program in "${programs[@]}"; do
    [ -x "$program" ] || { echo "$name: $program is not an executable" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp

hook_of() {
    local hook
    hook=$(cd "$(dirname "$1")" && pwd)/libquorvel_exit_after_first_paint.so
    [ -e "$hook" ] || { echo "$name: $hook is not built" >&2; exit 2; }
    echo "$hook"
}
