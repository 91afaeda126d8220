#!/bin/sh
# check_package.sh CPACK BUILD_DIR VERSION DESKTOP_ID
# Makes the Debian package from BUILD_DIR in a folder of its own, then checks that it holds the
# program, the sounds, the help, the desktop entry, the icon, the AppStream file, the manual
# page and Debian's documents; that its fields are right; that the packaged program runs; and
# that lintian finds no error in it. Every fault is listed, and any fails the check.
set -eu
cpack=$1 build=$2 version=$3 id=$4
work=$build/package-check
rm -rf "$work"
mkdir -p "$work"

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" > "$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
}
deb=$(ls "$work"/dominoes_*.deb)
echo "package: $deb"

faults=0
fault() {
  echo "FAIL: $*" >&2
  faults=$((faults + 1))
}

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' > "$work/files"
for file in \
  /usr/games/dominoes \
  /usr/share/dominoes/help.html \
  /usr/share/dominoes/help_es.html \
  /usr/share/dominoes/help_pt_BR.html \
  /usr/share/dominoes/help_fr.html \
  /usr/share/dominoes/help_de.html \
  /usr/share/dominoes/sounds/laid.wav \
  /usr/share/dominoes/sounds/shuffle.wav \
  "/usr/share/applications/$id.desktop" \
  "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "/usr/share/metainfo/$id.metainfo.xml" \
  /usr/share/man/man6/dominoes.6.gz \
  /usr/share/doc/dominoes/copyright \
  /usr/share/doc/dominoes/changelog.gz; do
  grep -qxF "$file" "$work/files" || fault "the package lacks $file"
done
# The program draws every tile itself: no tile picture is installed.
pictures=$(grep -c '\.ico$' "$work/files" || true)
[ "$pictures" -eq 0 ] || fault "the package holds $pictures tile pictures, not none"
sounds=$(grep -c '^/usr/share/dominoes/sounds/.*\.wav$' "$work/files" || true)
[ "$sounds" -eq 9 ] || fault "the package holds $sounds sounds, not 9"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = dominoes ] || fault "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fault "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fault "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fault "no Maintainer"
[ -n "$(field Description)" ] || fault "no Description"
# The dependencies are read from the libraries the program links.
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libc6; do
  field Depends | grep -q "$library" || fault "Depends does not name $library: $(field Depends)"
done

# The packaged files work together: the program runs, the desktop entry starts it and names the
# packaged icon, the manual page reads.
root=$work/root
dpkg-deb -x "$deb" "$root"
said=$("$root/usr/games/dominoes" --version) || fault "the packaged program fails on --version"
[ "$said" = "dominoes $version" ] || fault "the packaged program says '$said'"
entry=$root/usr/share/applications/$id.desktop
grep -qx 'Exec=dominoes' "$entry" || fault "the desktop entry does not start dominoes"
grep -qx "Icon=$id" "$entry" || fault "the desktop entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$root/usr/share/metainfo/$id.metainfo.xml" || fault "the AppStream file does not launch $id.desktop"
# The licence is the same everywhere it is named.
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$root/usr/share/metainfo/$id.metainfo.xml" || fault "the AppStream file does not name the licence"
grep -qx 'License: GPL-3.0+' "$root/usr/share/doc/dominoes/copyright" ||
  fault "the copyright file does not name the licence"
zcat "$root/usr/share/man/man6/dominoes.6.gz" | grep -q '^\.TH DOMINOES 6 .*'"$version" ||
  fault "the manual page does not carry version $version"

if command -v lintian > /dev/null; then
  # Warnings and notes are shown; an error fails the check.
  lintian --fail-on error "$deb" ||
    fault "lintian reports errors"
else
  fault "lintian is not installed: ./build.sh test installs it"
fi

if [ $faults -gt 0 ]; then
  echo "$faults fault(s) in $deb" >&2
  exit 1
fi
echo "package holds the game: $(wc -l < "$work/files") entries"
