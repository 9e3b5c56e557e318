#!/usr/bin/env bash
# The build installed as a package installs it: `cmake --install` into a temporary prefix puts
# every part in its FHS place, the installed programs answer --version without a display and use
# the installed libraries, the installed console takes its language files and defaults from the
# installed data folder (not from the source tree this build knows), and the desktop entries and
# the AppStream record validate. Nothing is built. Exit code 77: skipped (the reason is printed).
# Usage: install_finds_its_files.sh <source folder> <build folder>
set -euo pipefail
source_dir=$1
build_dir=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "SKIP: $*" >&2
  exit 77
}

command -v desktop-file-validate >/dev/null ||
  skip "desktop-file-validate is not installed (scripts/setup-deps installs it)"
command -v appstreamcli >/dev/null ||
  skip "appstreamcli is not installed (scripts/setup-deps installs it)"

work=$(mktemp -d)
console=
cleanup() {
  if [ -n "${console}" ]; then
    kill "${console}" 2>/dev/null || true
  fi
  rm -rf "${work}"
}
trap cleanup EXIT

prefix=${work}/prefix
cmake --install "${build_dir}" --prefix "${prefix}" >"${work}/install.log" ||
  fail "cmake --install: $(cat "${work}/install.log")"

# The places of the parts, as the build folder's install rules name them.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "${build_dir}/CMakeCache.txt")
[ -n "${libdir}" ] || fail "the build folder names no library folder"
for file in bin/MURALINE bin/netscout libexec/muraline/streamtap libexec/muraline/wallfeed; do
  [ -x "${prefix}/${file}" ] || fail "${file} is not installed as a program"
done
for library in libZR_Common libZR_JSON libZR_Player libmeshbend; do
  [ -f "${prefix}/${libdir}/${library}.so" ] || fail "${libdir}/${library}.so is not installed"
done
for file in include/muraline/ZR_Common.h include/muraline/ZR_JSON.h include/muraline/ZR_Player.h \
  include/muraline/meshbend.h share/muraline/Languages/English.ini \
  share/muraline/Languages/Chinese.ini share/muraline/Languages/ChineseTrd.ini \
  share/muraline/Config/Config.ini share/applications/org.muraline.Muraline.desktop \
  share/applications/org.muraline.Netscout.desktop \
  share/icons/hicolor/scalable/apps/org.muraline.Muraline.svg \
  share/icons/hicolor/scalable/apps/org.muraline.Netscout.svg \
  share/metainfo/org.muraline.Muraline.metainfo.xml; do
  [ -f "${prefix}/${file}" ] || fail "${file} is not installed"
done

# A program built against the installed libraries finds them through pkg-config.
for module in libZR_Common libZR_JSON libZR_Player meshbend; do
  flags=$(PKG_CONFIG_PATH="${prefix}/${libdir}/pkgconfig" pkg-config --cflags --libs "${module}") ||
    fail "pkg-config does not know the installed ${module}"
  include=$(sed -n 's/.*-I\([^ ]*\).*/\1/p' <<<"${flags}")
  [ "$(realpath "${include}")" = "$(realpath "${prefix}/include/muraline")" ] ||
    fail "${module}'s pkg-config file names the headers at ${include}"
done

# A C program built against the installed headers and libraries by their pkg-config flags alone
# runs and reaches each library. (A sanitized build's libraries bring their runtime along, which
# a plain program neither loads first nor gives the tests' list of what Qt keeps to the end.)
cat >"${work}/client.c" <<'C'
#include <ZR_Common.h>
#include <ZR_JSON.h>
#include <ZR_Player.h>
#include <meshbend.h>
#include <stdio.h>
int main(void)
{
    void (*grid)(int) = create_grid;
    printf("%s|%s|%s|%d\n", libZR_Common_Version(), libZR_JSON_Version(), libZR_Player_Version(),
           grid != NULL);
    return 0;
}
C
modules=(libZR_Common libZR_JSON libZR_Player meshbend)
# shellcheck disable=SC2046 # the flags are words
cc -Wall -Werror -o "${work}/client" "${work}/client.c" \
  $(PKG_CONFIG_PATH="${prefix}/${libdir}/pkgconfig" pkg-config --cflags --libs "${modules[@]}") \
  2>"${work}/cc" || fail "a program against the installed libraries: $(cat "${work}/cc")"
reached=$(LD_LIBRARY_PATH="${prefix}/${libdir}" \
  ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 "${work}/client" 2>"${work}/client.err") ||
  fail "the program against the installed libraries ended with $?: $(cat "${work}/client.err")"
[[ "${reached}" =~ ^[^|]+\|[^|]+\|[^|]+\|1$ ]] ||
  fail "the program against the installed libraries printed: ${reached}"

# The installed programs link the installed libraries, not the build folder's.
taken=$(ldd "${prefix}/bin/MURALINE" | awk '$1 == "libmeshbend.so" { print $3 }')
if [ -z "${taken}" ] ||
  [ "$(realpath "${taken}")" != "$(realpath "${prefix}/${libdir}/libmeshbend.so")" ]; then
  fail "the installed MURALINE takes meshbend from ${taken:-nowhere}"
fi

version=$(sed -n 's/^project(MURALINE VERSION \([0-9.]*\).*/\1/p' "${source_dir}/CMakeLists.txt")
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for program in MURALINE netscout; do
  said=$("${without_display[@]}" "${prefix}/bin/${program}" --version) ||
    fail "${program} --version ended with $?"
  [ "${said}" = "${program} ${version}" ] || fail "${program} --version printed: ${said}"
done

# The installed console on a fresh data folder, headless: it names the folders it took and fills
# the data folder from the installed defaults before it shows the login, which a SIGTERM ends (the
# signal waits for the login's event loop), with 0.
home=${work}/home
QT_QPA_PLATFORM=offscreen "${prefix}/bin/MURALINE" --home "${home}" >"${work}/out" 2>"${work}/log" &
console=$!
expected="data folder ${home} - shipped files from ${prefix}/share/muraline"
for _ in $(seq 1 300); do
  grep -qF "${expected}" "${work}/log" && break
  kill -0 "${console}" 2>/dev/null || break
  sleep 0.1
done
grep -qF "${expected}" "${work}/log" || fail "the installed console logged: $(cat "${work}/log")"
kill -TERM "${console}"
set +e
wait "${console}"
got=$?
set -e
console=
[ "${got}" = 0 ] || fail "the installed console ended with ${got}: $(cat "${work}/log")"
for file in Languages/English.ini Languages/Chinese.ini Languages/ChineseTrd.ini \
  Config/Config.ini; do
  cmp -s "${prefix}/share/muraline/${file}" "${home}/${file}" ||
    fail "the data folder's ${file} is not the installed one"
done

desktop-file-validate "${prefix}"/share/applications/*.desktop >"${work}/desktop" 2>&1 ||
  fail "desktop-file-validate: $(cat "${work}/desktop")"
[ ! -s "${work}/desktop" ] || fail "desktop-file-validate: $(cat "${work}/desktop")"
appstreamcli validate --no-net "${prefix}/share/metainfo/org.muraline.Muraline.metainfo.xml" \
  >"${work}/appstream" 2>&1 || fail "appstreamcli validate: $(cat "${work}/appstream")"

echo "installed into ${prefix}: MURALINE and netscout ${version}; the console took its files" \
  "from ${prefix}/share/muraline"
