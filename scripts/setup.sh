#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and run Vellorind; each set named as
# an argument adds what it needs on top: test, bench, fuzz, package, format, web.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev
    libxcb1-dev fonts-dejavu-core qt6-translations-l10n)
for set in "$@"; do
    case "$set" in
    test) packages+=(libgtest-dev desktop-file-utils appstream man-db xvfb x11-utils
        shared-mime-info) ;;
    bench) packages+=(libbenchmark-dev libmuparser-dev pkg-config valgrind) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    package) packages+=(dpkg-dev file lintian) ;;
    format) packages+=(clang-format git) ;;
    web) packages+=(emscripten nodejs chromium chromium-driver) ;;
    *)
        echo "setup.sh: unknown set '$set' (test, bench, fuzz, package, format, web)" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
