#!/usr/bin/env bash
# Installs the Debian 12 packages Vantorel needs to build, run and test, skipping those already
# present. Runs as root or through sudo.
set -euo pipefail

packages=(
    cmake g++ make pkg-config libxcb1-dev
    qt6-base-dev qt6-svg-dev qtkeychain-qt6-dev libqt6svg6
    libsecret-1-0 gnome-keyring dbus-daemon dbus-bin
    fonts-dejavu-core xvfb xauth x11-utils imagemagick dpkg-dev
    openssl curl procps
    libbenchmark-dev
    clang-14 libclang-rt-14-dev
    lintian gzip polkitd pkexec libxml2-utils
    clang-format ccache
    prometheus
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales fonts-noto-cjk
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The languages the program ships, for the tests and screenshots that start it in each of them.
for locale in de_DE fr_FR ja_JP; do
    if ! locale -a 2>/dev/null | grep -qix "${locale}.utf-\?8"; then
        "${sudo_cmd[@]}" localedef -i "$locale" -f UTF-8 "${locale}.UTF-8"
    fi
done
