# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for the frames that a window manager puts round Tilmora's windows. Source
# desktop-session.sh first.

# The frame round the window as "left right top bottom", from its _NET_FRAME_EXTENTS; fails
# when the window manager has not set them.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p')
    [[ -n $extents ]] && echo "${extents//,/}"
}

# The window's own place on the screen and size, without a frame, as "x y width height".
inner_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# The window's outer place and size, frame included, as "x y width height".
outer_geometry() {
    local left right top bottom x y width height
    read -r left right top bottom < <(frame_extents "$1") || return 1
    read -r x y width height < <(inner_geometry "$1")
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Fails, saying where it lies, unless a window of this geometry ("x y width height") is
# centred on the screen within a pixel.
check_centred() {
    local name=$1 geometry=$2 screen found
    screen=$(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
    found=$(awk -v g="$geometry" -v s="$screen" 'BEGIN {
        split(g, w, " "); split(s, r, " ")
        cx = (r[1] - w[3]) / 2; cy = (r[2] - w[4]) / 2
        if (w[1] - cx > 1 || cx - w[1] > 1 || w[2] - cy > 1 || cy - w[2] > 1)
            printf "%dx%d at (%d,%d), not (%.1f,%.1f)", w[3], w[4], w[1], w[2], cx, cy }')
    [[ -z $found ]] || fail "$name is not centred on the ${screen/ /x} screen: $found"
}

# Fails unless the window manager has told the window its frame and the window, frame and
# all, is centred.
check_centred_with_frame() {
    local geometry
    geometry=$(outer_geometry "$2") || fail "$1 has no _NET_FRAME_EXTENTS"
    check_centred "$1" "$geometry"
}
