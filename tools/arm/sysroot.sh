#!/bin/bash
# sysroot.sh DIR PACKAGE...: unpacks Debian's armhf builds of the packages, with everything they depend on, into
# DIR/sysroot. apt runs with a state of its own under DIR, so the machine's own packages stay as they are; the
# packages are downloaded once and kept in DIR/debs.
set -euo pipefail

dir=$(realpath -m "$1")
shift
sysroot=$dir/sysroot
stamp=$sysroot/.packages
wanted=$(printf '%s\n' "$@" | sort -u)
[[ -f $stamp && $(cat "$stamp") == "$wanted" ]] && exit 0

state=$dir/apt
mkdir -p "$state"/{lists/partial,archives/partial} "$dir/debs"
touch "$state/status"
apt=(-o Debug::NoLocking=1 -o APT::Architecture=armhf -o APT::Architectures::=armhf
    -o Dir::State="$state" -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status"
    -o Dir::Cache="$state" -o Dir::Cache::Archives="$dir/debs" -o APT::Install-Recommends=false)

echo "Downloading the armhf packages into $dir/debs"
apt-get "${apt[@]}" update -qq
apt-get "${apt[@]}" install --download-only -y -qq "$@" >/dev/null

echo "Unpacking them into $sysroot"
rm -rf "$sysroot" "$dir/fonts"
mkdir -p "$sysroot"
for deb in "$dir"/debs/*.deb; do
    dpkg-deb -x "$deb" "$sysroot"
done

# Links that name an absolute path would leave the sysroot; they point inside it instead.
find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfn "$(realpath -s -m --relative-to="$(dirname "$link")" "$sysroot$(readlink "$link")")" "$link"
done
# Font caches of their own, beside the fonts they describe: the emulator would write new files to the machine's.
sed -i "s|<cachedir>/var/cache/fontconfig</cachedir>|<cachedir>$dir/fonts</cachedir>|" "$sysroot/etc/fonts/fonts.conf"
echo "$wanted" >"$stamp"
