#!/bin/sh
# usage: refuse.sh BUILD_FOLDER
# An installation that can't be done is refused in one line that says what to do, and nothing is installed.
set -eu
install="$(cd "$(dirname "$0")" && pwd)/../../cmake/install-build"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

# expect MESSAGE BUILD PREFIX: the installation fails with that one line alone.
expect() {
    if "$install" "$2" "$3" >"$work/out" 2>&1; then
        echo "Installing $2 under $3 succeeded" >&2
        exit 1
    fi
    if [ "$(cat "$work/out")" != "$1" ]; then
        echo "Installing $2 under $3 said:" >&2
        cat "$work/out" >&2
        exit 1
    fi
}

mkdir "$work/empty"
expect "Nothing is built yet: run make build first, then make install." "$work/empty" "$work/prefix"

# Root may write anywhere, so the missing rights are shown to other users only.
if [ "$(id -u)" -ne 0 ]; then
    mkdir "$work/locked"
    chmod a-w "$work/locked"
    expect "No rights to write under $work/locked/usr: run sudo make install, or make install PREFIX=\$HOME/.local" \
        "$1" "$work/locked/usr"
    [ -z "$(ls -A "$work/locked")" ]
fi
[ ! -e "$work/prefix" ]
