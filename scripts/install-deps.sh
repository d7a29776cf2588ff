#!/usr/bin/env bash
# Installs the Debian 12 packages Brivv needs to build, test and run. Idempotent: when every
# package is present it prints nothing and changes nothing. Without root or sudo it lists what
# is missing and the command that installs it.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libcurl4-openssl-dev libsodium-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-multimedia-dev dbus-daemon
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core fonts-noto-cjk
  nginx-light wget curl xvfb xauth openbox openssl ca-certificates
  desktop-file-utils appstream file libxml2-utils man-db
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null || ! sudo -v 2>/dev/null; then
    {
      echo "install-deps: these Debian packages are missing:"
      printf '  %s\n' "${missing[@]}"
      echo "install-deps: install them as root, then run this again:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  # sudo resets the environment; the variable goes on its command line instead.
  sudo_cmd=(sudo)
fi
apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)

echo "install-deps: installing ${missing[*]}" >&2
"${apt[@]}" update -qq
# What apt would fetch ("Need to get 120 MB of archives."), asked with the answer "no".
size=$("${apt[@]}" install --no-install-recommends -o APT::Get::Assume-No=true "${missing[@]}" 2>/dev/null |
  sed -n 's/^Need to get \([^ ]* [^ ]*\)\( \/ [^ ]* [^ ]*\)\? of archives.*/\1/p' || true)
[ -n "$size" ] && echo "install-deps: downloading $size" >&2
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

# The nginx package starts a web server on port 80; the tests start their own nginx, so the
# system service is stopped and kept from starting at boot.
if printf '%s\n' "${missing[@]}" | grep -qx 'nginx-light'; then
  if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
    "${sudo_cmd[@]}" systemctl disable --now nginx.service >/dev/null 2>&1 || true
  else
    "${sudo_cmd[@]}" service nginx stop >/dev/null 2>&1 || true
    "${sudo_cmd[@]}" update-rc.d nginx disable >/dev/null 2>&1 || true
  fi
  echo "install-deps: the nginx system service is stopped and disabled (the tests run their own)" >&2
fi
