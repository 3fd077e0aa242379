#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks it as a desktop user meets it: every file in place, the
# desktop entry and the AppStream metadata valid, the manual page found by `man`, and the program started as the
# desktop entry says (its Exec in its Path) under a real X server shows the face from the installed skin. Then
# builds the Debian package, inspects its dependencies and files, and has Debian's package checker (lintian) find
# no error and no warning in it.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.sekaidokei.Sekaidokei
expected=(
  bin/sekaidokei
  share/sekaidokei/skins/default/bd.bmp share/sekaidokei/skins/default/flag.bmp
  share/sekaidokei/skins/default/ns.bmp share/sekaidokei/skins/default/nl.bmp
  share/sekaidokei/skins/default/yo.bmp share/sekaidokei/skins/default/preview.bmp
  share/sekaidokei/skins/default/skin.ini
  share/sekaidokei/skins/default/en/yo.bmp
  share/sekaidokei/skins/default/de/yo.bmp share/sekaidokei/skins/default/es/yo.bmp
  share/sekaidokei/skins/default/fr/yo.bmp share/sekaidokei/skins/default/ko/yo.bmp
  share/sekaidokei/skins/default/pt_BR/yo.bmp share/sekaidokei/skins/default/zh_CN/yo.bmp
  share/sekaidokei/skins/default/zh_TW/yo.bmp
  share/sekaidokei/skins/night/bd.bmp share/sekaidokei/skins/night/flag.bmp
  share/sekaidokei/skins/night/ns.bmp share/sekaidokei/skins/night/nl.bmp
  share/sekaidokei/skins/night/yo.bmp share/sekaidokei/skins/night/preview.bmp
  share/sekaidokei/skins/night/skin.ini
  share/sekaidokei/skins/night/en/yo.bmp
  share/sekaidokei/skins/night/de/yo.bmp share/sekaidokei/skins/night/es/yo.bmp
  share/sekaidokei/skins/night/fr/yo.bmp share/sekaidokei/skins/night/ko/yo.bmp
  share/sekaidokei/skins/night/pt_BR/yo.bmp share/sekaidokei/skins/night/zh_CN/yo.bmp
  share/sekaidokei/skins/night/zh_TW/yo.bmp
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/48x48/apps/$id.png
  share/icons/hicolor/64x64/apps/$id.png share/icons/hicolor/128x128/apps/$id.png
  share/icons/hicolor/256x256/apps/$id.png
  share/man/man1/sekaidokei.1.gz
  share/doc/sekaidokei/copyright share/doc/sekaidokei/changelog.gz
)
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "missing $f"; done
[ -x "$prefix/bin/sekaidokei" ] || fail "bin/sekaidokei is not executable"
"$(dirname "$0")/check_library_path.sh" "$prefix/bin/sekaidokei" || fail "the installed program looks for libraries in its working folder"
for size in 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$got" = "${size}x${size}" ] || fail "icon ${size}: $got"
done
echo "files: ${#expected[@]} in place"

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
echo "desktop entry and metadata: valid"

# `man sekaidokei` with the prefix's bin on PATH: man-db finds the page beside it, in PREFIX/share/man.
page=$(env -u MANPATH PATH="$prefix/bin:$PATH" man -w sekaidokei 2>&1) || fail "man -w sekaidokei: $page"
[ "$page" = "$prefix/share/man/man1/sekaidokei.1.gz" ] || fail "man sekaidokei finds $page"
echo "manual page: man sekaidokei finds it"

entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
exec_line=$(entry Exec)
path_line=$(entry Path)
[ "$exec_line" = "sekaidokei" ] || fail "Exec=$exec_line"
[ "$path_line" = "$prefix/share/sekaidokei/skins/default" ] || fail "Path=$path_line"
run_dir=$path_line

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 display <&"$fd" || fail "Xvfb did not start"
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# What the program remembers goes to a folder of this check's own, never the user's: a clock the user dragged away
# from the corner would not show its face where this looks for it.
(cd "$run_dir" && XDG_CONFIG_HOME="$work/config" PATH="$prefix/bin:$PATH" exec "$exec_line") &
pids+=($!)

# bd.bmp's own pixels that the clock never draws over: the mark strip left of the small button.
convert "$run_dir/bd.bmp" -crop 140x14+6+63 +repage "$work/expected.png"
for _ in $(seq 1 40); do
  sleep 0.25
  import -window root -crop 140x14+6+62 +repage "$work/screen.png" 2>/dev/null || continue
  # The window stands one pixel above the screen: face row 63 is screen row 62.
  diff=$(compare -metric AE "$work/expected.png" "$work/screen.png" null: 2>&1 || true)
  [ "$diff" = "0" ] && { echo "started from the desktop entry: the installed skin is on the screen"; break; }
done
[ "${diff:-x}" = "0" ] || fail "the face from the installed skin did not appear (differing pixels: ${diff:-none})"
# Task bars and docks put the running window under the entry (named 世界時計) whose StartupWMClass is its class.
wm_class=$(entry StartupWMClass)
[ -n "$wm_class" ] && xdotool search --classname "^$wm_class\$" >/dev/null || fail "no window of class '$wm_class'"
echo "the window belongs to the desktop entry (class $wm_class)"

(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack"
deb=$(ls -t "$build"/sekaidokei_*.deb | head -n 1)
info=$(dpkg-deb -I "$deb")
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libcanberra0 libcanberra-pulse sound-theme-freedesktop \
           fonts-ipafont-gothic fonts-dejavu-core; do
  grep -q -E "Depends:.*\\b$dep\\b" <<<"$info" || fail "package does not depend on $dep"
done
grep -q -E "Recommends:.*\\bqt6-translations-l10n\\b" <<<"$info" || fail "package does not recommend qt6-translations-l10n"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/sekaidokei ./usr/share/sekaidokei/skins/default/bd.bmp ./usr/share/sekaidokei/skins/night/bd.bmp \
         ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/32x32/apps/$id.png \
         ./usr/share/man/man1/sekaidokei.1.gz ./usr/share/doc/sekaidokei/copyright \
         ./usr/share/doc/sekaidokei/changelog.gz; do
  grep -q -F " $f" <<<"$contents" || fail "package lacks $f"
done
packaged() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "$1"; }

# One version everywhere it is written: the package's, the changelog's latest entry, the manual page's footer and
# the metadata's latest release.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(packaged ./usr/share/doc/sekaidokei/changelog.gz | zcat | sed -n '1s/^sekaidokei (\([^)]*\)).*/\1/p')
man_version=$(packaged ./usr/share/man/man1/sekaidokei.1.gz | zcat | sed -n 's/^\.TH .* "sekaidokei \([^"]*\)".*/\1/p')
release_version=$(packaged "./usr/share/metainfo/$id.metainfo.xml" | sed -n 's/.*<release version="\([^"]*\)".*/\1/p' | head -n 1)
for v in "changelog:$changelog_version" "manual page:$man_version" "metadata release:$release_version"; do
  [ "${v#*:}" = "$version" ] || fail "package version $version, ${v%%:*} version '${v#*:}'"
done
grep -q -x -F "Path=/usr/share/sekaidokei/skins/default" \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$id.desktop") \
  || fail "packaged desktop entry does not start in /usr/share/sekaidokei/skins/default"
echo "package $(basename "$deb"): dependencies, files and version $version as expected"

# Debian's package checker: no error, no warning. An informational tag may be overridden, each with its reason in a
# comment right above it.
prev=""
while IFS= read -r line; do
  case $line in
    "#"*) prev=reason; continue ;;
    "") prev=""; continue ;;
  esac
  tag=${line#sekaidokei: }
  tag=${tag%% *}
  [ "$prev" = reason ] || fail "lintian override of $tag without a reason above it"
  level=$(lintian-explain-tags "$tag" 2>/dev/null | sed -n 's/^\([A-Z]\): .*/\1/p' | head -n 1)
  [ "$level" = I ] || fail "lintian override of $tag, which is not informational (${level:-unknown})"
  prev=""
done < <(packaged ./usr/share/lintian/overrides/sekaidokei)
# lintian warns on stderr that it runs as root; that line says nothing of the package.
report=$(lintian --fail-on error,warning --display-info --show-overrides "$deb" 2>&1) && status=0 || status=$?
report=$(grep -v -F 'running with root privileges is not recommended' <<<"$report" || true)
[ -n "$report" ] && echo "$report"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (status $status)"
! grep -q -E '^[EW]: ' <<<"$report" || fail "lintian found errors or warnings"
echo "lintian: no error, no warning"
echo "1 passed, 0 failed"
