#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the sanitizers (which also checks
# the layering) and runs every test. Arguments go to CTest: ./test.sh -R Battle
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/setup.sh"
cd "$root"

install_missing_packages
find src gateway content bench tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
build test
ctest --preset test --parallel "$(nproc)" "$@"
