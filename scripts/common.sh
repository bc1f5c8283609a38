# Shared by the scripts in this folder: installing packages and building.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    fonts-lato fonts-lobster fonts-noto-color-emoji
    abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base
    libcurl4-openssl-dev libboost1.81-dev libssl-dev ca-certificates
    nlohmann-json3-dev libglm-dev libbox2d-dev libfmt-dev libgtest-dev libgmock-dev
)

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local missing=() sudo=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET...: leaves the programs in build/PRESET/bin.
build() {
    local preset=$1
    shift
    install_packages "${build_packages[@]}"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --target "$@" >&2
}
