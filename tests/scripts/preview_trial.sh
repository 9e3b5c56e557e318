#!/usr/bin/env bash
# The live previews tried as an operator meets them, under a virtual display: the
# program logs in, connects to a device on loopback (tests/scripts/hello_device.py) and turns the
# echo on. A processor (model 729) runs wallfeed, fed with red, green and blue bars by the
# wall-stream sender; a monitor-card model (101) answers the echo query with the card 127.0.0.1
# and runs streamtap on the GStreamer RTSP test server's SMPTE bars at 127.0.0.1:8554. Each time
# the preview pane must show red where red is expected, and closing the program must end the
# receiver (checked by pid). The clicks go to fixed places of a 1600 x 1000 screen, so this is a
# trial run by hand (label long). Screenshots: MURALINE_SCREENSHOTS=<folder>.
# Exit code 77: skipped (the reason is printed).
# Usage: preview_trial.sh <source folder> <program>
set -euo pipefail
source_dir=$1
program=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "SKIP: $*" >&2
  exit 77
}
for tool in Xvfb xdotool import convert; do
  command -v "${tool}" >/dev/null || skip "${tool} is not installed (scripts/setup-deps installs it)"
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "${pid}" 2>/dev/null || true
  done
  rm -rf "${work}"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"${work}/display" 2>"${work}/xvfb" &
pids+=($!)
for _ in $(seq 1 100); do
  [ -s "${work}/display" ] && break
  sleep 0.1
done
[ -s "${work}/display" ] || fail "Xvfb did not start: $(cat "${work}/xvfb")"
export DISPLAY=:$(head -n 1 "${work}/display")
unset QT_QPA_PLATFORM

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.5}"; }
# The colour of a pixel of a screenshot as "R G B".
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
# Whether pixel $2,$3 of $1 is the colour named by $4 (red, green or blue).
is_colour() {
  read -r r g b <<<"$(pixel "$1" "$2" "$3")"
  case $4 in
  red) [ "${r}" -gt 150 ] && [ "${g}" -lt 70 ] && [ "${b}" -lt 70 ] ;;
  green) [ "${g}" -gt 150 ] && [ "${r}" -lt 70 ] && [ "${b}" -lt 70 ] ;;
  blue) [ "${b}" -gt 150 ] && [ "${r}" -lt 70 ] && [ "${g}" -lt 70 ] ;;
  esac || { echo "pixel $2,$3 is ${r} ${g} ${b}, not $4" >&2; return 1; }
}
shot() {
  import -window root "${work}/$1.png"
  if [ -n "${MURALINE_SCREENSHOTS:-}" ]; then
    mkdir -p "${MURALINE_SCREENSHOTS}"
    cp "${work}/$1.png" "${MURALINE_SCREENSHOTS}/"
  fi
}
child() { # the receiver program $2 started by process $1
  for _ in $(seq 1 100); do
    pid=$(pgrep -P "$1" -x "$2" || true)
    [ -n "${pid}" ] && { echo "${pid}"; return 0; }
    sleep 0.1
  done
  return 1
}

# The receiver program $2 of process $1 once it has stayed the same for a second: a hello that
# turns the echo on starts one, and Echo On refreshes the pane, which starts it again.
settled_child() {
  local first second
  for _ in $(seq 1 5); do
    first=$(child "$1" "$2") || return 1
    sleep 1
    second=$(child "$1" "$2") || return 1
    [ "${first}" = "${second}" ] && { echo "${first}"; return 0; }
  done
  return 1
}

# One run of the program against the device answering hello with $2; $1 names the run.
start_console() {
  local name=$1 hello=$2
  device_port=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 "${source_dir}/tests/scripts/hello_device.py" "${device_port}" "${hello}" \
    >"${work}/${name}-device" 2>&1 &
  pids+=($!)
  mkdir -p "${work}/${name}/Config"
  printf '[CONNECT_CONFIG]\nConnect_Mode=0\nIP=127.0.0.1\nPort=%s\nLocalPort=0\n' \
    "${device_port}" >"${work}/${name}/Config/Config.ini"
  "${program}" --home "${work}/${name}" >"${work}/${name}-out" 2>"${work}/${name}-err" &
  console=$!
  pids+=("${console}")
  login=
  for _ in $(seq 1 300); do
    login=$(xdotool search --onlyvisible --name '^User Login$' 2>/dev/null | head -n 1 || true)
    [ -n "${login}" ] && break
    sleep 0.1
  done
  [ -n "${login}" ] || fail "${name}: no login window: $(cat "${work}/${name}-err")"
  sleep 0.5
  xdotool windowfocus --sync "${login}" type admin
  xdotool key Return
  sleep 3
  click 86 58 2                # Connect
  xdotool mousemove 844 452 click --repeat 3 1
  xdotool key ctrl+a type "${device_port}"
  click 845 577 3              # OK: the hello is answered
  click 931 478 1              # no read-back
}
stop_console() {
  local exit_x=$1 exit_y=$2 receiver=$3
  click 42 12                  # Devices
  click "${exit_x}" "${exit_y}" 1.5
  click 791 478 3              # quit: OK
  kill -0 "${console}" 2>/dev/null && fail "the program did not end"
  kill -0 "${receiver}" 2>/dev/null && fail "the receiver ${receiver} outlived the program"
  return 0
}

# The processor: wallfeed and the wall stream.
start_console wall "E9 03 01 11 02 00 0D 0A"
click 119 12                   # Setting
click 605 71 1                 # Echo On
wallfeed=$(settled_child "${console}" wallfeed) || fail "no wallfeed: $(cat "${work}/wall-err")"
local_address=$(tr '\0' '\n' <"/proc/${wallfeed}/cmdline" | sed -n 4p)
python3 "${source_dir}/tests/receivers/wall_stream_sender.py" 6868 --to "${local_address}" \
  --frames 20 --fps 10 --bars
sleep 1
shot preview_wall_stream
is_colour "${work}/preview_wall_stream.png" 46 904 red
is_colour "${work}/preview_wall_stream.png" 123 904 green
is_colour "${work}/preview_wall_stream.png" 198 904 blue
stop_console 639 72 "${wallfeed}"
echo "wall stream: wallfeed ${wallfeed} showed red, green and blue in place and ended with the program"

# The monitor card: streamtap and the RTSP stream.
if ! /usr/bin/python3 -c "import gi; gi.require_version('GstRtspServer', '1.0')" 2>/dev/null; then
  skip "the RTSP trial needs python3-gi and gir1.2-gst-rtsp-server-1.0"
fi
/usr/bin/python3 "${source_dir}/tests/receivers/rtsp_test_server.py" --port 8554 \
  --size 1280x720 >"${work}/rtsp" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  grep -q ready "${work}/rtsp" && break
  sleep 0.1
done
grep -q ready "${work}/rtsp" || skip "the RTSP test server cannot serve 8554: $(cat "${work}/rtsp")"
start_console card "E9 03 01 A0 03 00 0D 0A"
click 140 12                   # MainFunctions
click 472 71 1                 # Echo On: the echo query, the card's answer, streamtap
streamtap=$(child "${console}" streamtap) || fail "no streamtap: $(cat "${work}/card-err")"
sleep 4
shot preview_rtsp
# SMPTE bars, the fourth thumbnail: red, then blue.
is_colour "${work}/preview_rtsp.png" 1054 904 red
is_colour "${work}/preview_rtsp.png" 1210 904 blue
stop_console 267 58 "${streamtap}"
echo "RTSP: streamtap ${streamtap} showed the bars with red in place and ended with the program"
