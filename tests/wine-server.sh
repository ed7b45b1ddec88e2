#!/bin/sh
# wine-server.sh start|stop WINESERVER LOADER
#
# Starts wine's server and services for WINEPREFIX, standing alone, or stops
# them. Starting stops a server that an earlier run left behind first, so
# that the fixture can run again.
set -eu
[ $# = 3 ] || { echo "usage: $0 start|stop WINESERVER LOADER" >&2; exit 2; }
step=$1 wineserver=$2 loader=$3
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
