#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows with MinGW-w64 from Debian's own qt6-base source, once, into
#   ~/.cache/tilmora/qt6-<version>-mingw-<hash of the build's options>
# and reuses that folder when it is there. Debian packages no Qt for Windows.
#
#   qt-for-windows.sh                 build when missing, then print the folder on the last line
#   qt-for-windows.sh --print-prefix  print the folder without building
#
# The source comes through a private apt configuration (its own sources list, lists and cache
# under ~/.cache/tilmora/apt), so the machine's apt sources stay untouched; apt checks the
# signed Release and the .dsc checksums, dpkg-source the checksums of every file the .dsc names.
# TILMORA_QT_JOBS caps the compile jobs; by default the build uses every core.
set -euo pipefail
shopt -s nullglob

here=$(cd "$(dirname "$0")/.." && pwd)
qt_version=6.4.2
# The exact Debian source and its .dsc checksum: a changed source would be a different Qt.
debian_version=$qt_version+dfsg-10
dsc_sha256=1b4b5c8610a553d4211fa81e268b1a3b0a6339ae5444fdb7e60d7616da651970
debian_suite=bookworm
cache=${TILMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tilmora}
toolchain=$here/cmake/mingw-w64-x86_64.cmake

configure_options=(
    -release -shared -prefix @PREFIX@
    -xplatform win32-g++ -qt-host-path /usr -no-opengl -no-feature-tabletevent
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-xml -no-feature-dbus -no-feature-concurrent
    -no-feature-printsupport -no-feature-testlib_selfcover
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-openssl -no-zstd
)

# The folder's name changes with anything that changes what is built.
options_hash=$(
    {
        printf '%s\n' "$debian_version" "${configure_options[@]}"
        cat "$toolchain"
        x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || true
    } | sha256sum | cut -c1-12
)
prefix=$cache/qt6-$qt_version-mingw-$options_hash

if [[ "${1:-}" == --print-prefix ]]; then
    echo "$prefix"
    exit 0
fi

say() { echo "qt-for-windows: $*"; }
fail() {
    echo "qt-for-windows: $*" >&2
    exit 1
}

if [[ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]]; then
    say "reusing $prefix"
    echo "$prefix"
    exit 0
fi

for tool in x86_64-w64-mingw32-g++-posix cmake ninja dpkg-source apt-get /usr/lib/qt6/libexec/moc; do
    command -v "$tool" >/dev/null || fail "missing $tool (scripts/packages-build.txt, scripts/packages-test.txt)"
done

# Runs a long step with its output in a log, printing the step's latest line every 15 s, so
# a build on a slow machine is never silent; on failure the log's end is shown.
run_logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    local pid=$! status=0 start=$SECONDS
    while kill -0 "$pid" 2>/dev/null; do
        sleep 15 &
        wait $! || true
        kill -0 "$pid" 2>/dev/null || break
        # The build's latest progress line, not a compiler warning's last line.
        say "$(($SECONDS - start)) s: $({ grep -E '^(\[[0-9]+/|-- )' "$log" || tail -n 1 "$log"; } | tail -n 1 | cut -c1-150)"
    done
    wait "$pid" || status=$?
    if [[ $status -ne 0 ]]; then
        # The failed steps and their errors, then the end; the log outlives the build folder.
        grep -E -A3 '^FAILED:|error:' "$log" | head -n 80 >&2 || true
        tail -n 20 "$log" >&2
        cp "$log" "$cache/qt-for-windows-failed.log"
        fail "failed ($status); the whole log is $cache/qt-for-windows-failed.log"
    fi
}

mkdir -p "$cache"
work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Private apt: the source index of Debian's suite alone, Debian's own keyring.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $debian_suite main
EOF
apt_private=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir"
    -o "Dir::Cache::Archives=$apt_dir/archives"
    -o "APT::Sandbox::User=$(id -un)"
    -o "Acquire::Retries=3"
)
say "fetching Debian's qt6-base $qt_version source list"
apt-get "${apt_private[@]}" update
say "downloading qt6-base source"
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$debian_version")

dsc=$work/qt6-base_$debian_version.dsc
say "checking the checksums of $(basename "$dsc") and unpacking with Debian's patches"
echo "$dsc_sha256  $dsc" | sha256sum --check --quiet || fail "$(basename "$dsc") is not the expected one"
(cd "$work" && dpkg-source --require-strong-checksums -x "$dsc" src >/dev/null 2>&1) ||
    fail "the source's files do not match the checksums in its .dsc"

jobs=$(nproc)
[[ -n "${TILMORA_QT_JOBS:-}" && "${TILMORA_QT_JOBS}" -lt "$jobs" ]] && jobs=$TILMORA_QT_JOBS
staging=$prefix.partial
rm -rf "$staging"
options=("${configure_options[@]/@PREFIX@/$staging}")
mkdir "$work/build"
say "configuring: ${options[*]}"
run_logged "$work/configure.log" bash -c 'cd "$1" && shift && "$@"' _ "$work/build" \
    "$work/src/configure" "${options[@]}" -- -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
say "building with $jobs jobs (about 15 min on 4 cores, 40 min on 2)"
build_start=$SECONDS
run_logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
say "built in $(($SECONDS - build_start)) s; installing"
run_logged "$work/install.log" cmake --install "$work/build"
x86_64-w64-mingw32-strip --strip-unneeded "$staging"/bin/*.dll "$staging"/plugins/*/*.dll

# The installer's licence page names the source.
echo "$debian_version" >"$staging/debian-source-version"
# The staging folder takes the final name only when whole, so a broken build is never reused.
rm -rf "$prefix"
mv "$staging" "$prefix"
say "installed $(du -sh "$prefix" | cut -f1) into $prefix"
echo "$prefix"
