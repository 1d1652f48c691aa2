#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvil need,
# skipping the ones already present. Plain TeX with the PiCTeX macros (texlive-pictures) and a
# headless drawing program of an office suite read the exported PiCTeX and metafiles in the tests.
# clang-format 14 checks the style (scripts/check-format.sh); lld links the test builds.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev fonts-dejavu-core poppler-utils clang libclang-rt-14-dev lld clang-format-14
          xvfb openbox xdotool qt6-translations-l10n libxcb1-dev
          texlive-pictures libreoffice-draw-nogui
          desktop-file-utils libxml2-utils shared-mime-info)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
