#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_deb.sh <build dir> <data file probe> <app id prefix> <LICENSE> <program>... -- [<program>/<data file>...]
# Makes the Debian package of a build with CPack, checks its file list and dependencies,
# unpacks it into a staging root and checks there that each program starts (offscreen,
# closed after a few seconds if it is still up) and that a program in the staged bin/
# finds its data files in the staged share/ folder; then its documents (copyright file,
# changelog, man pages, licence: check_documents.sh) and what lintian says of it, which
# must hold no error.
set -euo pipefail

build="$1" probe="$2" prefix="$3" licence="$4"
shift 4
programs=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    programs+=("$1")
    shift
done
[ "$#" -gt 0 ] && shift
data=("$@")
datadir=usr/share/celestial-navigation-suite

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The package. CPack's own staging goes to the temporary folder too, so that parallel
# runs do not share it.
if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one .deb, found: ${debs[*]}" >&2
    exit 1
fi
deb="${debs[0]}"
echo "package: $(basename "$deb")"

# Its file list: what a desktop package must hold, and nothing outside /usr.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/files"
expected=()
for p in "${programs[@]}"; do
    expected+=("usr/bin/$p"
               "usr/share/man/man1/$p.1.gz"
               "usr/share/applications/$prefix.$p.desktop"
               "usr/share/icons/hicolor/scalable/apps/$prefix.$p.svg"
               "usr/share/metainfo/$prefix.$p.metainfo.xml")
done
for d in "${data[@]}"; do
    expected+=("$datadir/$d")
done
expected+=("usr/share/doc/celestial-navigation-suite/copyright"
           "usr/share/doc/celestial-navigation-suite/changelog.Debian.gz")
for f in "${expected[@]}"; do
    grep -qxF "$f" "$work/files" || fail "the package lacks $f"
done
if grep -v '^usr/' "$work/files" | grep -v '^$' | grep -q .; then
    fail "files outside /usr: $(grep -v '^usr/' "$work/files" | tr '\n' ' ')"
fi
# Nothing the tests or the build use: test programs, the probe, build-tree copies.
if grep -E '_tests$|datafileprobe|\.stamp$' "$work/files" | grep -q .; then
    fail "build or test files in the package: $(grep -E '_tests$|datafileprobe|\.stamp$' "$work/files" | tr '\n' ' ')"
fi

# Its dependencies, as dpkg-shlibdeps worked them out from the programs.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation fonts-dejavu-core; do
    case ", $depends," in
        *", $lib "*|*", $lib,"*) ;;
        *) fail "Depends lacks $lib" ;;
    esac
done

# Installed into a staging root.
root="$work/root"
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"

for p in "${programs[@]}"; do
    exe="$root/usr/bin/$p"
    if [ ! -x "$exe" ]; then
        fail "$p is not an executable in the staged root"
        continue
    fi
    missing="$(ldd "$exe" 2>&1 | grep 'not found' || true)"
    [ -z "$missing" ] || fail "$p misses libraries: $missing"
done

# Each program starts there, away from the build tree: it either ends by itself with
# status 0 or is still up when the timeout closes it. A crash or an error status fails.
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
seconds="${SUITE_PACKAGE_START_SECONDS:-3}"
pids=()
for p in "${programs[@]}"; do
    (
        status=0
        cd "$work" && timeout -s TERM "$seconds" "$root/usr/bin/$p" >"$work/$p.log" 2>&1 || status=$?
        echo "$status" >"$work/$p.status"
    ) &
    pids+=($!)
done
wait "${pids[@]}"
for p in "${programs[@]}"; do
    status="$(cat "$work/$p.status")"
    case "$status" in
        0) echo "$p started and ended by itself" ;;
        124) echo "$p started and was closed after $seconds s" ;;
        *)
            fail "$p ended with status $status"
            cat "$work/$p.log" >&2
            ;;
    esac
done

# Data files: a program in the staged bin/ finds each shipped file in the staged share/
# folder. A marker file checks the same path even for a program that ships nothing yet.
cp "$probe" "$root/usr/bin/"
marker=tallowin/package-test-marker.txt
mkdir -p "$root/$datadir/tallowin"
: >"$root/$datadir/$marker"
args=()
for d in "${data[@]}" "$marker"; do
    args+=("${d%%/*}" "${d#*/}")
done
mapfile -t found < <(cd "$work" && "$root/usr/bin/$(basename "$probe")" "${args[@]}")
i=0
for d in "${data[@]}" "$marker"; do
    want="$root/$datadir/$d"
    got="${found[$i]:-}"
    if [ "$(readlink -f "$got" 2>/dev/null)" != "$(readlink -f "$want")" ] || [ ! -f "$got" ]; then
        fail "data file $d: found at '$got', expected $want"
    fi
    i=$((i + 1))
done
echo "data files found in the staged share folder: ${#data[@]} shipped, and the marker"

# The installed desktop entries and metainfo, checked together as a software centre would.
for p in "${programs[@]}"; do
    desktop="$root/usr/share/applications/$prefix.$p.desktop"
    [ -f "$desktop" ] || continue
    desktop-file-validate "$desktop" >"$work/dfv.log" 2>&1 || { cat "$work/dfv.log" >&2; fail "desktop-file-validate $p"; }
    # varnaby opens the plot file a desktop hands it (%f); the others take no file.
    exec="Exec=$p"
    [ "$p" = varnaby ] && exec="Exec=$p %f"
    grep -qxF "$exec" "$desktop" || fail "$p's desktop entry does not start $p as '$exec'"
    grep -qx "Icon=$prefix.$p" "$desktop" || fail "$p's desktop entry does not name its icon"
done
appstreamcli validate-tree --no-net "$root" >"$work/as.log" 2>&1 || { cat "$work/as.log" >&2; fail "appstreamcli validate-tree"; }

# The documents, checked in the staged root (the probe copied there is no part of them).
rm -f "$root/usr/bin/$(basename "$probe")"
"$(dirname "${BASH_SOURCE[0]}")/check_documents.sh" "$root" "$deb" "$licence" "${programs[@]}" -- "${data[@]}" \
    || fail "the package's documents"

# lintian, Debian's own check of a package: no error. Its warnings and notes are shown.
if command -v lintian >/dev/null; then
    lintian --info --display-info "$deb" >"$work/lintian.log" 2>&1 || true
    echo "lintian:"
    sed 's/^/  /' "$work/lintian.log"
    if grep -q '^E: ' "$work/lintian.log"; then
        fail "lintian reports errors"
    fi
else
    fail "lintian is missing: install the package lintian (tools/packages.txt)"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
