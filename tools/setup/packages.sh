# Shared by ./play, ./test and .ci/run: the Debian packages they need, and how to get them.

play_packages=(
    ccache cmake g++ mold ninja-build pkg-config
    libasio-dev libcli11-dev libcurl4-openssl-dev libfmt-dev libfreetype-dev libglm-dev libmd-dev
    libpugixml-dev libsdl2-dev libsdl2-mixer-dev libstb-dev nlohmann-json3-dev
    libegl1 libegl-mesa0 libgl1-mesa-dri libgles-dev libglx-mesa0
    ca-certificates fonts-lato fonts-wqy-microhei librsvg2-bin xdg-utils
)
# The message box of a failed start draws with the core X fonts, which Xvfb has none of by itself. xwd, in
# x11-apps, lets a test see the screen. openbox frames the window in a test, and x11-utils tells where the
# window and its frame lie. strace lets a test kill the game at a chosen call.
test_packages=(
    libbenchmark-dev libgmock-dev libgtest-dev openbox strace x11-apps x11-utils xdotool xfonts-base xvfb
)

# Installs those of the named packages that are missing. Where there is no apt, it only lists them.
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Make sure that you have the equivalents of: $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
