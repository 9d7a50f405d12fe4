#!/usr/bin/env bash
# Builds the release: dist/Hushpane-<version>-x64.zip and dist/Hushpane-<version>-x86.zip, each
# holding a folder "Hushpane" with the stripped Hushpane.exe and HushpaneEng.dll, the default
# Uenroll.dat and the read-me in Chinese and English. Prints the paths of the zips.
# Usage: scripts/dist.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/install-deps.sh" >&2
version=$(sed -nE 's/^project\(Hushpane VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
BUILD_TARGETS="Hushpane HushpaneEng HushpaneDefaultSettings" "$root/scripts/build.sh" x64 x86 >&2

# Every file in a zip gets the time of the last commit, so the same sources give the same zip.
stamp=$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 1199145600)
mkdir -p "$root/dist"
for arch in x64 x86; do
    case "$arch" in
        x64) strip=x86_64-w64-mingw32-strip ;;
        x86) strip=i686-w64-mingw32-strip ;;
    esac
    bin="$root/build/$arch/bin"
    stage=$(mktemp -d)
    folder="$stage/Hushpane"
    mkdir "$folder"
    for file in Hushpane.exe HushpaneEng.dll; do
        "$strip" --strip-all -o "$folder/$file" "$bin/$file"
    done
    cp "$bin/Uenroll.dat" "$folder/"
    # Notepad on XP reads UTF-8 only with a byte-order mark, and lines only with CR LF.
    { printf '\xef\xbb\xbf'; sed -e "s/@VERSION@/$version/g" -e "s/@ARCH@/$arch/g" \
        release/ReadMe.txt | sed 's/$/\r/'; } >"$folder/ReadMe.txt"
    find "$folder" -exec touch -d "@$stamp" {} +
    zip_path="$root/dist/Hushpane-$version-$arch.zip"
    rm -f "$zip_path"
    (cd "$stage" && zip -q -X -D "$zip_path" Hushpane/Hushpane.exe Hushpane/HushpaneEng.dll \
        Hushpane/Uenroll.dat Hushpane/ReadMe.txt)
    rm -rf "$stage"
    echo "$zip_path"
done
