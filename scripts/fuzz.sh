#!/usr/bin/env bash
# Fuzzes the readers of outside input, each for ten minutes: scripts/fuzz.sh [TARGET...]
# FUZZ_SECONDS sets another time. Corpora, and any input that finds a fault, stay in build/fuzz/.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/setup.sh"

(($#)) || set -- amf gateway replies battlelog maps atlas clip
install_missing_packages clang libclang-rt-dev llvm
build fuzz "${@/#/fuzz_}"

cd "$root/build/fuzz"
for target; do
    TAVRENN_FUZZ_CORPUS=corpus/$target "./fuzz_$target" "corpus/$target" \
        -max_total_time="${FUZZ_SECONDS:-600}" -max_len=65536 -timeout=60 \
        -artifact_prefix="$target-" -print_final_stats=1
done
