# Sourced by the real-window tests. start_xvfb SIZE DISPLAYFILE starts Xvfb on a screen of
# SIZE (e.g. 1920x1080), waits for the display number it writes into DISPLAYFILE and points
# DISPLAY at it; xvfb_pid is the server's, for the caller's cleanup. A server that does not
# come up within ten seconds ends the test through the caller's fail.
start_xvfb() {
  : >"$2"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$2" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$2" ] && break; sleep 0.1; done
  [ -s "$2" ] || fail "Xvfb did not start at $1"
  export DISPLAY=":$(head -n1 "$2")"
  unset WAYLAND_DISPLAY
}
