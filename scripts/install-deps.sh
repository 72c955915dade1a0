#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the benchmarks need, and the sync
# tests' server (pouchdb-server from npm, pinned) into .deps/sync-server.
# Only what is missing is installed; running it twice changes nothing. Works as root and
# through sudo, and never asks a question: without a terminal or with CI set, sudo must not
# need a password.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6svg6 qt6-svg-dev
  qt6-multimedia-dev libqt6opengl6-dev qt6-qpa-plugins qt6-image-formats-plugins
  qtkeychain-qt6-dev libsecret-1-dev
  libssl-dev libicu-dev libfontconfig-dev
  libxcb1-dev libxcb-keysyms1-dev libxcb-xinput-dev libxcb-shape0-dev libxcb-xfixes0-dev
  libxkbcommon-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libzip-dev qt6-pdf-dev ffmpeg libtesseract-dev tesseract-ocr-eng poppler-utils
  valgrind xvfb openbox xcompmgr xdotool xclip x11-utils x11-apps x11-xserver-utils xauth jq dbus-daemon python3 python3-dbus python3-gi
  fonts-dejavu-core fonts-noto-color-emoji
  xdg-utils desktop-file-utils libglib2.0-bin shared-mime-info trayer systemd-coredump
  pulseaudio pulseaudio-utils
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us libswresample-dev espeak-ng sox
  polkitd gnome-keyring libsecret-tools
  dunst
)
# LLD 15 or later lays the launch's code out together (CMakeLists.txt); without it the
# program links as before, only with more of its code resident.
ordering_linker=false
for version in 15 16 17 18 19; do
  [ ! -x "/usr/lib/llvm-$version/bin/ld.lld" ] || ordering_linker=true
done
if ! $ordering_linker && apt-cache show lld-16 >/dev/null 2>&1; then
  packages+=(lld-16)
fi
# The sync tests' server runs on Node.js; a Node.js from elsewhere already brings npm.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
install_packages() {
  echo "install-deps: installing ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "install-deps: run as root or install sudo to install: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
    if [ -n "${CI:-}" ] || [ ! -t 0 ]; then
      as_root+=(-n)
    fi
  fi
  # sudo does not pass the environment on, so the frontend is set on the command itself.
  apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -q)
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
[ ${#missing[@]} -eq 0 ] || install_packages

# The sync tests talk to a CouchDB-protocol server of their own on 127.0.0.1.
sync_server_version=4.2.0
sync_server_dir="$(cd "$(dirname "$0")/.." && pwd)/.deps/sync-server"
installed=$(cat "$sync_server_dir/version" 2>/dev/null || true)
if [ "$installed" != "$sync_server_version" ] || [ ! -x "$sync_server_dir/node_modules/.bin/pouchdb-server" ]; then
  echo "install-deps: installing pouchdb-server $sync_server_version"
  mkdir -p "$sync_server_dir"
  npm install --prefix "$sync_server_dir" --no-audit --no-fund --loglevel=error \
    "pouchdb-server@$sync_server_version"
  echo "$sync_server_version" >"$sync_server_dir/version"
fi
