#!/bin/sh
# usage: run.sh BUILD_FOLDER
# Installs that build as make install does, moves the installation, and uses its launcher and its CMake package from
# another folder. The build folder is left as it was.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

manifest="$1/install_manifest.txt"
before=$(cksum "$manifest" 2>/dev/null || echo none)
"$here/../../cmake/install-build" "$1" "$work/installed" >/dev/null
if [ "$(cksum "$manifest" 2>/dev/null || echo none)" != "$before" ]; then
    echo "Installing changed $manifest" >&2
    exit 1
fi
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
