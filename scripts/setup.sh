# Shared by the scripts, which source it with $root set to the project's folder.

# install_missing_packages [EXTRA...]: those of packages.txt, and any named here.
install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done < <(grep -Ev '^(#|$)' "$root/packages.txt"; printf '%s\n' "$@" | grep .)
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    # Relative paths let every checkout share one compiler cache.
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
