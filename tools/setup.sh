# Shared by ./play, ./check and the other scripts: sets `root`, and offers install_packages and build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -vE '^(#|$)' "$root/packages.txt")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -d "$root/build" ] || echo "This is no Debian system. Grabbler needs its equivalents of: ${wanted[*]}" >&2
        return 0
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null) == *'ok installed'* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Install these packages as root, then try again." >&2; exit 1; }
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET...
build() (
    cd "$root"
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${@:2}"
) >&2

# Sets `playtest` to the scripted player: the program that $PLAYTEST names, or else an up-to-date release build.
find_playtest() {
    playtest=${PLAYTEST:-$root/build/release/playtest}
    [ -z "${PLAYTEST:-}" ] || return 0
    install_packages
    build release playtest
}
