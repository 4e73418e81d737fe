#!/bin/sh
# usage: run.sh BUILD_FOLDER
# Installs that build, moves the installation, and uses its launcher and its CMake package from another folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/installed" >/dev/null
cd "$work"
mv installed moved

# Without the shipped services file this would give warnings.
moved/bin/linhost generate --ldf "$here/../../examples/door.ldf" --node Window -o module.xml 2>messages
xmllint --noout module.xml
if grep -i 'services file' messages; then
    exit 1
fi

cmake -S "$here" -B consumer -G Ninja -D CMAKE_PREFIX_PATH="$work/moved"
cmake --build consumer
consumer/consumer
