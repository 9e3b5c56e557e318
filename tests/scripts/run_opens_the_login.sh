#!/usr/bin/env bash
# What an operator meets first. The program answers --help, --version and an unknown option
# without a display; scripts/run, without one, says how to start it and neither installs nor
# builds; the README's setcap line names the program the build made; under a virtual display,
# scripts/run's start path shows the login window, and the program ends cleanly when it is
# closed. Exit code 77: skipped (the reason is printed).
# Usage: run_opens_the_login.sh <source folder> <build folder> <program>
set -euo pipefail
source_dir=$1
build_dir=$2
program=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "SKIP: $*" >&2
  exit 77
}

preset=$(basename "${build_dir}")
[ "$(realpath "${build_dir}")" = "$(realpath "${source_dir}/build/${preset}")" ] ||
  skip "not a preset build (${build_dir}): scripts/run starts the preset builds only"
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/setup-deps installs it)"
command -v xdotool >/dev/null || skip "xdotool is not installed (scripts/setup-deps installs it)"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "${pid}" 2>/dev/null || true
  done
  rm -rf "${work}"
}
trap cleanup EXIT

without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# The options, with no display to open: arguments | exit code | first line out | first line err.
version=$(sed -n 's/^project(MURALINE VERSION \([0-9.]*\).*/\1/p' "${source_dir}/CMakeLists.txt")
while IFS='|' read -r arguments code out err; do
  set +e
  # shellcheck disable=SC2086 # the arguments are words
  "${without_display[@]}" "${program}" ${arguments} >"${work}/out" 2>"${work}/err"
  got=$?
  set -e
  [ "${got}" = "${code}" ] || fail "MURALINE ${arguments}: exit code ${got}, not ${code}"
  [ "$(head -n 1 "${work}/out")" = "${out}" ] ||
    fail "MURALINE ${arguments} printed: $(cat "${work}/out")"
  [ "$(head -n 1 "${work}/err")" = "${err}" ] ||
    fail "MURALINE ${arguments} told: $(cat "${work}/err")"
done <<TABLE
--help|0|Usage: MURALINE [--home DIR] [Qt options]|
--version|0|MURALINE ${version}|
--home /tmp --versio|2||MURALINE: unknown option '--versio'
TABLE

# Without a display scripts/run stops before anything is installed or built: every tool that
# would install or build records that it was called.
mkdir "${work}/tools"
for tool in cmake dpkg-query apt-get sudo; do
  printf '#!/bin/sh\ntouch "%s/called-%s"\nexit 1\n' "${work}" "${tool}" >"${work}/tools/${tool}"
  chmod +x "${work}/tools/${tool}"
done
set +e
"${without_display[@]}" PATH="${work}/tools:${PATH}" MURALINE_PRESET="${preset}" \
  "${source_dir}/scripts/run" >"${work}/out" 2>"${work}/err"
got=$?
set -e
[ "${got}" = 1 ] || fail "scripts/run without a display: exit code ${got}"
grep -q "xvfb-run" "${work}/err" || fail "scripts/run without a display told: $(cat "${work}/err")"
called=$(cd "${work}" && ls called-* 2>/dev/null || true)
[ -z "${called}" ] || fail "scripts/run without a display ran: ${called}"

# The README's setcap line names the dev build's program; in this build it is the one made.
named=$(sed -n 's/.*setcap cap_net_bind_service=+ep \([^`) ]*\).*/\1/p' "${source_dir}/README.md")
[ -n "${named}" ] || fail "README.md has no setcap line"
[ "$(realpath -m "${source_dir}/${named/build\/dev\//build/${preset}/}")" = \
  "$(realpath "${program}")" ] || fail "README.md's setcap line names ${named}"

# A virtual display of its own: Xvfb picks a free number and writes it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"${work}/display" 2>"${work}/xvfb" &
pids+=($!)
for _ in $(seq 1 100); do
  [ -s "${work}/display" ] && break
  sleep 0.1
done
[ -s "${work}/display" ] || fail "Xvfb did not start: $(cat "${work}/xvfb")"
display=:$(head -n 1 "${work}/display")

env -u QT_QPA_PLATFORM DISPLAY="${display}" MURALINE_PRESET="${preset}" MURALINE_NO_BUILD=1 \
  "${source_dir}/scripts/run" --home "${work}/home" >"${work}/out" 2>"${work}/err" &
console=$!
pids+=("${console}")
login=
for _ in $(seq 1 600); do
  login=$(DISPLAY="${display}" xdotool search --onlyvisible --name '^User Login$' 2>/dev/null |
    head -n 1 || true)
  [ -n "${login}" ] && break
  kill -0 "${console}" 2>/dev/null || break
  sleep 0.1
done
[ -n "${login}" ] || fail "no login window; the program told: $(cat "${work}/err")"

# Closing the login ends the program quietly, with no sanitizer report. The window found may
# be replaced while it is first laid out, so the key goes to the one visible at each try.
for _ in $(seq 1 300); do
  kill -0 "${console}" 2>/dev/null || break
  window=$(DISPLAY="${display}" xdotool search --onlyvisible --name '^User Login$' 2>/dev/null |
    head -n 1 || true)
  if [ -n "${window}" ]; then
    DISPLAY="${display}" xdotool key --window "${window}" Escape 2>/dev/null || true
  fi
  sleep 0.1
done
set +e
wait "${console}"
got=$?
set -e
[ "${got}" = 0 ] || fail "the program ended with ${got}: $(cat "${work}/err")"
if grep -E "runtime error|Sanitizer" "${work}/err"; then
  fail "the program's exit reported the above"
fi
echo "login window ${login} on ${display}; the program ended with 0"
