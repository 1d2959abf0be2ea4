# What the scripts share. Sourcing this file moves to the top of the checkout.

set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Prints the packages of the named groups of scripts/packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        wanted && NF && !/^#/' scripts/packages.txt
}

# Installs whatever the named groups need and the machine lacks.
install_packages() {
    local packages missing sudo=()
    packages=$(packages_of "$@")
    if ! command -v apt-get >/dev/null; then
        [[ -d build ]] || echo "Velmoria needs your system's equivalents of these Debian packages:" $packages >&2
        return
    fi
    missing=$(comm -23 <(sort <<<"$packages") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    [[ -n $missing ]] || return 0

    echo "Installing:" $missing
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# Builds a CMake preset into build/<preset>.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build "build/$1"
}
