#!/usr/bin/env bash
# Runs clang-tidy over everything but the tests, or over the files named: scripts/tidy.sh [FILE...]
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/setup.sh"

install_missing_packages clang-tidy
cmake -S "$root" --preset release --log-level=WARNING >/dev/null
(($#)) || set -- "$root"/{src,gateway,content,bench}
find "$@" -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$root/build/release" --quiet \
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
