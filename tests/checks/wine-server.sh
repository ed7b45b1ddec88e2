#!/bin/sh
# wine-server.sh start|stop LOADER
#
# Starts wine's server and services for WINEPREFIX, standing alone, or stops
# them; LOADER is the wine that runs the program (wine64, or wine for 32-bit
# programs), with its wineserver beside it, as Debian keeps them. Starting
# stops a server that an earlier run left behind first, so that the fixture
# can run again.
set -eu
[ $# = 2 ] || { echo "usage: $0 start|stop LOADER" >&2; exit 2; }
step=$1 loader=$2
wineserver=$(dirname "$loader")/wineserver
case $step in
start)
    mkdir -p "$WINEPREFIX"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wineserver" -p
    "$loader" wineboot ;;
stop)
    "$wineserver" -k
    "$wineserver" -w ;;
*)
    echo "$0: no step $step" >&2
    exit 2 ;;
esac < /dev/null > /dev/null 2>&1
