#!/bin/sh
# Installs every Debian package Daywright needs to build, run and test.
# Run as root or with sudo available.
set -e
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
PKGS="build-essential cmake ninja-build pkg-config git \
 qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6 \
 libcups2-dev libtiff-dev libjpeg62-turbo-dev libgif-dev libwmf-dev libsane-dev \
 fonts-liberation2 fonts-dejavu-core fonts-noto-core fonts-wqy-microhei fontconfig \
 libgtest-dev libgmock-dev googletest libbenchmark-dev \
 poppler-utils libtiff-tools imagemagick libvips-tools ncal gcal xvfb xauth x11-apps \
 hebcal \
 pcal ghostscript hyperfine time \
 cups cups-client cups-ipp-utils printer-driver-cups-pdf sane-utils libsane1 \
 tidy chromium xdg-utils shared-mime-info libfile-mimeinfo-perl x11-utils desktop-file-utils xdotool openbox \
 clang libclang-rt-14-dev python3"
export DEBIAN_FRONTEND=noninteractive
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi
