#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, running and testing Orvadel needs:
#   scripts/setup.sh [build|run|all]
# "build" is what configuring and building need, "run" what the program and
# its tests need besides, "all" (the default) both. Safe to run again: only
# what is missing is installed. scripts/test.sh installs "run" while the
# first build compiles.
set -euo pipefail

# What configuring and building need: the compilers, CMake with Ninja, and the
# libraries and tools the build links or runs.
build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libsndfile1-dev libasound2-dev libxcb1-dev libx11-dev
  # the cities that a place is chosen from, read by the place module
  libgeonames-dev libgeonames0 libgeonames-common
  # the calendar file's components, escaping, folding and time zones
  libical-dev
  # the translations: lupdate and lrelease with their CMake functions (the
  # Qt 6 tools' development files)
  qt6-l10n-tools qt6-tools-dev
  # the tests' and benchmarks' libraries
  libgtest-dev libgmock-dev libbenchmark-dev
)
# What running the program and its tests need besides.
run_packages=(
  # run: the SVG window icon, ALSA's PulseAudio plugin, the dialog's font,
  # the Wayland clipboard without XWayland, and Qt's own words in each language
  libqt6svg6 libasound2-plugins fonts-liberation2 wl-clipboard qt6-translations-l10n
  # the place module's other cities: GNOME's world locations, named in every
  # language (tzdata's principal cities come with tzdata itself)
  libgweather-4-common tzdata
  # the place tests' comma-decimal locale, made with localedef
  locales
  # the fuzzers: clang with libFuzzer and its sanitizer runtimes
  clang libclang-rt-14-dev
  xvfb xauth xclip xsel xdotool x11-utils faketime
  # the stamp opens no translation file until it has something to say
  strace
  # a GTK 3 clipboard reader, run by Debian's own /usr/bin/python3, which
  # also runs the benchmark summary and the tests' silent Wayland socket
  python3 python3-gi gir1.2-gtk-3.0
  # the almanac that the sunset tables of the tests were taken from
  python3-ephem
  sox alsa-utils pulseaudio pulseaudio-utils
  hyperfine time imagemagick sway desktop-file-utils appstream man-db lintian
  # the preferences window's tests and README picture: the Adwaita styles, a
  # window manager, and DejaVu (the fixed-pitch font that the example's
  # fitting is measured in, and the sans serif of a desktop without Liberation)
  adwaita-qt6 openbox fonts-dejavu-core
  # the indicator's end-to-end test and README pictures: an XEmbed system tray
  trayer
  # the calendar file's end-to-end test: a parser and a calendar client
  python3-icalendar khal
  # and the same file read back by libical itself, from Python
  gir1.2-ical-3.0
  # the right-to-left month grid read as a bidirectional terminal reads it
  libfribidi-bin
  # the failed stamp's notification: a private session bus and a stand-in
  # notification service on it, and a terminal for the stamp (script)
  dbus-daemon dbus-bin python3-dbus bsdutils
)

case "${1:-all}" in
  build) packages=("${build_packages[@]}") ;;
  run) packages=("${run_packages[@]}") ;;
  all) packages=("${build_packages[@]}" "${run_packages[@]}") ;;
  *) echo "usage: $0 [build|run|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  # A list fetched within the hour is kept: the second stage of
  # scripts/test.sh follows the first by a few minutes.
  if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -mmin -60 2>/dev/null | head -n 1)" ]; then
    $SUDO apt-get update -q
  fi
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
