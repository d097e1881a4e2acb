#!/usr/bin/env bash
# scripts/package makes a Debian package with the right fields and files, lintian finds no error
# in it, the tarball holds the same tree, and the game unpacked from the package shows its menu
# and quits. Usage: test_package.sh BUILD_FOLDER (where scripts/package builds).
# It may install packages on this machine: only when asked to (the test command asks).
if [ "${QUORVEL_MAY_INSTALL:-}" != 1 ]; then
    echo "may install packages: skipped (QUORVEL_MAY_INSTALL=1 runs it)"
    exit 77
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib.sh" ""
dir=$1

"$root/scripts/package" "$dir" >"$WORK/package.log" 2>&1 || fail "scripts/package: $(cat "$WORK/package.log")"
grep -qx 'package: lintian: no errors, 0 warnings' "$WORK/package.log" ||
    fail "lintian did not run, or complained: $(cat "$WORK/package.log")"
! grep -q '^[EW]: ' "$WORK/package.log" || fail "lintian: $(grep '^[EW]: ' "$WORK/package.log")"

version=$(sed -n 's/^project(combat_quorvel VERSION \([^ ]*\) .*/\1/p' "$root/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb="$dir/combat-quorvel_${version}_${arch}.deb"
tarball="$dir/combat-quorvel_${version}_${arch}.tar.gz"
for f in "$deb" "$tarball"; do
    grep -qxF "package: wrote $f" "$WORK/package.log" || fail "scripts/package did not say it wrote $f"
done

field() { dpkg-deb -f "$deb" "$1"; }
while IFS='|' read -r name expected; do
    [ "$(field "$name")" = "$expected" ] || fail "$name: expected '$expected', got '$(field "$name")'"
done <<EOF
Package|combat-quorvel
Version|$version
Architecture|$arch
Maintainer|Combat Quorvel developers <maintainers@users.noreply.c-seed-6ceae1cc.example>
Section|games
EOF
# The C library comes from dpkg-shlibdeps; GL from what GLFW opens at run time.
for dep in 'libc6 (>= ' 'libstdc++6' 'libgl1'; do
    [[ ", $(field Depends)" == *", $dep"* ]] || fail "Depends lacks $dep: $(field Depends)"
done
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description: $(field Description)"

# The files, with the permissions Debian wants; the installed tree is the one of cmake --install.
dpkg-deb -x "$deb" "$WORK/deb"
listing() { (cd "$1" && find . -mindepth 1 -printf '%M %p\n' | sort); }
listing "$WORK/deb" >"$WORK/deb.list"
for line in '-rwxr-xr-x ./usr/games/combat_quorvel' \
    '-rw-r--r-- ./usr/share/applications/combat-quorvel.desktop' \
    '-rw-r--r-- ./usr/share/doc/combat-quorvel/copyright' \
    '-rw-r--r-- ./usr/share/doc/combat-quorvel/changelog.gz' \
    '-rw-r--r-- ./usr/share/man/man6/combat_quorvel.6.gz'; do
    grep -qxF -- "$line" "$WORK/deb.list" || fail "package lacks: $line"
done
grep -qE '^-rw-r--r-- \./usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/combat-quorvel\.png$' "$WORK/deb.list" ||
    fail "package lacks the icon"
if grep -v -e '^drwxr-xr-x ' -e '^-rw-r--r-- ' -e '^-rwxr-xr-x ./usr/games/' "$WORK/deb.list"; then
    fail "unexpected permissions (above)"
fi
copyright="$WORK/deb/usr/share/doc/combat-quorvel/copyright"
grep -qx 'Copyright: [0-9]* The Combat Quorvel developers' "$copyright" || fail "copyright names no holders"
grep -q 'no licence is granted' "$copyright" || fail "copyright does not say that no licence is granted"
zcat "$WORK/deb/usr/share/doc/combat-quorvel/changelog.gz" | head -n 1 |
    grep -qxF "combat-quorvel ($version) unstable; urgency=medium" || fail "changelog is not for $version"
file "$WORK/deb/usr/games/combat_quorvel" | grep -q ', stripped' || fail "the game is not stripped"

entry="$WORK/deb/usr/share/applications/combat-quorvel.desktop"
desktop-file-validate "$entry" || fail "desktop entry is not valid"
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$WORK/deb/usr/games/$exec_cmd" ] || fail "Exec=$exec_cmd is not the game in /usr/games"

# The software centre's metadata: valid, for this version, and for the desktop entry installed.
metainfo=$(find "$WORK/deb/usr/share/metainfo" -name '*.metainfo.xml')
[ "$(wc -l <<<"$metainfo")" = 1 ] || fail "not one metainfo file: $metainfo"
id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file not named after its id $id"
appstreamcli validate --no-net "$metainfo" >"$WORK/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$WORK/appstream.log")"
grep -qF "<release version=\"$version\" " "$metainfo" || fail "metainfo has no release $version"
launcher=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable>$|\1|p' "$metainfo")
[ -f "$WORK/deb/usr/share/applications/$launcher" ] || fail "metainfo's launcher $launcher is not installed"

# The manual page is this version's, and says every option of --help.
man_page=$(zcat "$WORK/deb/usr/share/man/man6/combat_quorvel.6.gz")
grep -q "^\.TH COMBAT_QUORVEL 6 .*\"Combat Quorvel $version\"" <<<"$man_page" || fail "manual page is not for $version"
while read -r option; do
    grep -qF -- "${option//-/\\-}" <<<"$man_page" || fail "manual page lacks $option"
done < <(grep -oE -- '(^| )--?[a-zA-Z]+' "$root/tests/e2e/help.txt" | tr -d ' ')

# The tarball: the same tree in one folder named after it, file for file.
mkdir "$WORK/tar"
tar -xzf "$tarball" -C "$WORK/tar"
top="$WORK/tar/$(basename "$tarball" .tar.gz)"
[ "$(ls "$WORK/tar")" = "$(basename "$top")" ] || fail "tarball's top level: $(ls "$WORK/tar")"
listing "$top" | diff -u "$WORK/deb.list" - || fail "tarball's tree differs from the package's"
diff -r "$WORK/deb" "$top" || fail "tarball's files differ from the package's"

# Everything it links is found, and started from elsewhere the unpacked game shows its menu and
# quits, as the built one does.
if ldd "$WORK/deb/usr/games/combat_quorvel" | grep 'not found'; then
    fail "unresolved libraries"
fi
(cd "$WORK" && bash "$root/tests/e2e/test_menu.sh" "$WORK/deb/usr/games/combat_quorvel") ||
    fail "the unpacked game's menu"
echo "package: ok"
