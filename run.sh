#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. See --help for the game's options;
# --build-only stops after the build.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/setup.sh"

install_missing_packages
build release

for option in "$@"; do
    [[ $option != --build-only ]] || exit 0
done
exec "$root/build/release/tavrenn" "$@"
