#!/usr/bin/env bash
# Runs the real program on a virtual X server: photographs the main window,
# clicks the grid button that shows "a", points at a character on the page
# that opens, photographs the character window, and closes it with its close
# box, which ends the program. Checks what the photographs show, and puts the
# two side by side in both.png.
# Usage: smoke_screenshots.sh PROGRAM OUTPUT_FOLDER
# Where a tool it needs is missing it exits 77 (skipped), or fails under CI,
# where the set-up must have installed everything.
set -euo pipefail

program=$1
out=$2

if [ "${SMOKE_ON_DISPLAY:-}" != 1 ]; then
  for tool in xvfb-run xdotool import convert python3; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed"
      if [ "${CI:-}" = true ]; then exit 1; fi
      echo "skipped"
      exit 77
    fi
  done
  mkdir -p "$out"
  rm -f "$out/main.png" "$out/characters.png" "$out/both.png"
  SMOKE_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$@"
fi

# The close box, as a window manager works it: WM_DELETE_WINDOW sent to the
# window. There is no window manager on the virtual screen.
press_close_box() {
  python3 - "$1" <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x11.XOpenDisplay(None)
window = int(sys.argv[1])
event = XEvent()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Screen places, in pixels: the main window's client area is at (136, 155),
# its grid button Command2 at (32, 120), 44 x 25; the character window's
# client area is at (137, 223), its Command1 at (8, 8), 33 x 25.
main=$(timeout 20 xdotool search --sync --onlyvisible --name "Talvessa" | head -n 1)
sleep 1
import -window "$main" "$out/main.png"

xdotool mousemove 190 287 click 1
characters=$(timeout 20 xdotool search --sync --onlyvisible --name "^Orrindel$" | head -n 1)
sleep 1
# Onto the lower right of Command1, so the code box leaves its character in
# view.
xdotool mousemove 172 250
sleep 0.2
xdotool mousemove 173 251
sleep 1
import -window "$characters" "$out/characters.png"

kill -0 "$pid"  # still running after all that
press_close_box "$characters"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "the program did not end on close"; exit 1; }
wait "$pid" || status=$?
trap - EXIT
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status"
  exit 1
fi

# The colour at a pixel of a photograph, as "red,green,blue".
pixel() {
  convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

failed=0
expect_pixel() {  # SHOT X Y COLOUR WHAT
  local seen
  seen=$(pixel "$out/$1.png" "$2" "$3")
  if [ "$seen" != "$4" ]; then
    echo "$1.png at $2,$3 ($5): expected $4, saw $seen"
    failed=1
  fi
}
# The pointer rested at (36, 28) in the character window, on Command1; the
# code box's top-left corner is there, and the box is yellow inside its edge.
expect_pixel main 5 5 255,224,192 "the main window's background"
expect_pixel main 40 126 255,255,255 "the face of grid button Command2"
expect_pixel characters 37 29 255,255,128 "the code box's top-left, at the pointer"
expect_pixel characters 63 44 255,255,128 "the code box's bottom-right"
expect_pixel characters 12 12 255,255,255 "the face of Command1"
expect_pixel characters 9 161 192,255,192 "the tip label's background"
[ "$failed" -eq 0 ] || exit 1

convert "$out/main.png" "$out/characters.png" -background "rgb(96,96,96)" -gravity northwest \
  -splice 12x12 +append -gravity southeast -splice 12x12 +repage "$out/both.png"
echo "screenshots in $out: main.png, characters.png and both.png"
