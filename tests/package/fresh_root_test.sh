#!/usr/bin/env bash
# Installs the Debian package into a clean Debian 12 root, as on a school's
# freshly set-up machine: debootstrap makes a minimal system in a folder, apt
# installs the package there with the dependencies it names, and the
# installed programs run inside it: /usr/bin/quorix-script from an empty
# folder with a one-line script, and /usr/bin/quorix --version (no display).
# Needs root (debootstrap and chroot) and Debian's package servers; without
# root it is skipped and says so.
#   fresh_root_test.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing into a clean Debian 12 root needs root (debootstrap, chroot)"
  exit 0
fi
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
root=$(mktemp -d /tmp/quorix-fresh-root.XXXXXX)
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "debootstrap: a minimal Debian 12 in $root"
# The downloaded packages are kept between runs; the root itself is new each time.
cache=/var/cache/quorix-debootstrap
mkdir -p "$cache"
debootstrap --variant=minbase --cache-dir="$cache" bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

echo "apt-get install ./$(basename "$deb")"
apt_log=$(mktemp)
in_root apt-get -o APT::Sandbox::User=root update -qq >"$apt_log" 2>&1 &&
  in_root env DEBIAN_FRONTEND=noninteractive apt-get -o APT::Sandbox::User=root install -y -qq \
    --no-install-recommends "./tmp/$(basename "$deb")" >>"$apt_log" 2>&1 ||
  { tail -20 "$apt_log"; rm -f "$apt_log"; exit 1; }
rm -f "$apt_log"

failed=0
out=$(in_root sh -c 'cd "$(mktemp -d)" && echo ver | /usr/bin/quorix-script --from-prompt -')
if [ "$out" != $'C:\\> ver\nrestricted simulation of DOS 3.2' ]; then
  echo "FAIL: quorix-script from an empty folder printed: $out"
  failed=1
fi
version=$(in_root /usr/bin/quorix --version)
if [ "$version" != "quorix 1.0.0" ]; then
  echo "FAIL: quorix --version printed: $version"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "the package installs into a clean Debian 12 and its programs run there"
exit "$failed"
