# What the scripts share. Sourcing this file moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# packages_in SECTION...: the packages that packages.txt lists in those sections.
packages_in() {
    awk -v wanted=" $* " '
        /^\[/ { take = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        take && NF && !/^#/' packages.txt
}

# install_packages SECTION...: installs those of them that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Korvan needs your system's equivalents of:" $(packages_in "$@") >&2
        return
    fi
    for package in $(packages_in "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything, in build/PRESET.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" -DKORVAN_TESTS="${KORVAN_TESTS:-ON}" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" ${1:+--target "$@"}
}
