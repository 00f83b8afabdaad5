#!/bin/bash
# Usage: programs_test.sh BUILD_DIR. Checks the game and the driver from outside: exit statuses, messages, repeatability.
set -u
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failures=0

# ends STATUS TEXT COMMAND...: the command ends with that status and says that text.
ends() {
    local status=$1 text=$2
    shift 2
    "$@" >output 2>&1
    if [[ $? != "$status" ]] || ! grep -qF -- "$text" output; then
        echo "expected status $status and \"$text\" from: $*"
        cat output
        failures=1
    fi
}

drive() {
    printf '%s\n' "$@" | "$build/corvella-drive" -
}

ends 0 --fullscreen "$build/corvella" --help
ends 0 Corvella "$build/corvella" --version
ends 2 usage: "$build/corvella" --nonsense
ends 2 usage: "$build/corvella" --size 0x5
ends 2 usage: "$build/corvella" --data-dir
ends 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/corvella" --data-dir data
ends 1 "OpenGL ES 3 is not available" env SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=libnothing.so \
    "$build/corvella" --data-dir data
ends 1 '"nowhere"' env SDL_VIDEODRIVER=offscreen "$build/corvella" --data-dir data --scene nowhere
ends 2 usage: "$build/corvella-drive" --now yesterday -

ends 0 absent drive "# A comment." "boot showcase" "print pref Nothing"
ends 1 "-:2:" drive "boot showcase" "nonsense"
ends 1 "-:3:" drive "boot showcase" "" "tap Nothing"
ends 1 "-:2:" drive "boot showcase" "expect scene MainScene"
ends 1 "-:2:" drive "boot showcase" "until-scene MainScene 1"

# A tap goes through the real pointer, so it cannot reach what is covered or out of sight.
mkdir -p assets/scenes/extras
cat >assets/scenes/extras/covered.xml <<'END'
<scene>
  <object name="Main Camera" tag="MainCamera" position="0 0 -10"><Camera size="4"/></object>
  <object name="Front" position="0 0 -1"><BoxCollider size="4 4"/></object>
  <object name="Back"><BoxCollider size="2 2"/></object>
  <object name="Far" position="100 0"><BoxCollider size="2 2"/></object>
</scene>
END
covered() {
    printf '%s\n' "boot covered" "$@" | "$build/corvella-drive" --assets assets -
}
ends 0 covered covered "tap Front" "print scene"
ends 1 '"Back" is covered' covered "tap Back"
ends 1 '"Far" is off screen' covered "tap Far"

for run in 1 2; do
    ends 0 "" drive "boot showcase" "wait 1" "tap Dance" "wait 0.7" "print position Firefly" "shot $run.png"
    mv output "$run.txt"
done
cmp 1.txt 2.txt && cmp 1.png 2.png || failures=1
exit $failures
