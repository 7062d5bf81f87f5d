#!/usr/bin/env bash
# Starts or stops the virtual desktops of the desktop tests: one X server
# (Xvfb) with a window manager (openbox) for each screen size the tests use.
#   xdesktop.sh start DIR   writes DIR/display-<width>x<height> for each, and
#                           the window manager's process id to DIR/wm-<width>x<height>
#   xdesktop.sh stop DIR    ends the servers and window managers it started
set -euo pipefail

action=${1:?start or stop}
dir=${2:?state folder}
sizes=(800x600 1280x1024 1920x1080)

stop() {
  if [ -f "$dir/pids" ]; then
    while read -r pid; do
      # A window manager a test held (stopped) ends too.
      kill "$pid" 2>/dev/null || true
      kill -CONT "$pid" 2>/dev/null || true
    done < "$dir/pids"
    rm -f "$dir/pids"
  fi
  rm -f "$dir"/display-* "$dir"/wm-*
}

# Waits until the window manager has announced itself on the display.
wait_for_wm() {
  local display=$1
  for _ in $(seq 1 100); do
    if DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      return 0
    fi
    sleep 0.1
  done
  echo "openbox did not start on $display" >&2
  return 1
}

start() {
  stop
  mkdir -p "$dir"
  : > "$dir/pids"
  for size in "${sizes[@]}"; do
    local fifo="$dir/displayfd-$size"
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -bs 3>"$fifo" \
      >"$dir/xvfb-$size.log" 2>&1 &
    echo $! >> "$dir/pids"
    local number
    if ! read -r -t 20 number < "$fifo"; then
      echo "Xvfb did not start for $size" >&2
      rm -f "$fifo"
      return 1
    fi
    rm -f "$fifo"
    DISPLAY=":$number" openbox --sm-disable >"$dir/openbox-$size.log" 2>&1 &
    echo $! >> "$dir/pids"
    echo $! > "$dir/wm-$size"
    wait_for_wm ":$number"
    echo ":$number" > "$dir/display-$size"
  done
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
