#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs tst_screenreader.py: the editor on a virtual display of its own, with
# a session bus and an accessibility bus of their own, so that the test reads
# nothing of any other session and leaves nothing behind.
#   tst_screenreader.sh EDITOR
# Exits 77 (skipped) where the virtual display or the accessibility packages
# are missing; scripts/setup.sh installs them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
editor=$1

python=/usr/bin/python3
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
{ [ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null; } || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: the screen reader test needs ${missing[*]} (scripts/setup.sh installs them)"
    exit 77
fi

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A free display: Xvfb picks one and writes its number (KROVERLAY_TEST_DISPLAY
# names one instead).
if [ -n "${KROVERLAY_TEST_DISPLAY:-}" ]; then
    Xvfb "$KROVERLAY_TEST_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    display=$KROVERLAY_TEST_DISPLAY
    sleep 1
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    display=:$(head -n1 "$work/display")
fi
if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi

# The session bus starts the accessibility bus and its registry on demand;
# both take DISPLAY from its environment, which keys are sent through.
export DISPLAY=$display XDG_RUNTIME_DIR=$work
# The editor keeps its settings (recent files, language) and its recovery
# files in folders of the test's own, never in the user's.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state
unset QT_QPA_PLATFORM
dbus-run-session -- "$python" "$here/tst_screenreader.py" "$editor" "$work"
