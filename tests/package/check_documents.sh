#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_documents.sh <staged root> <.deb> <LICENSE> <program>... -- [<program>/<data file>...]
# Checks the documents of an unpacked Debian package: the copyright file in the
# machine-readable format (the suite under the GPL, version 3 or later, pointing to the
# system's copy of the licence, each shipped data file named with its licence), the
# Debian changelog (gzip -9n, parsed by dpkg, its newest entry the package's version and
# maintainer), a man page per program (gzipped, rendered by man without a warning, naming
# every option of the program's --help, each example running as printed) and the licence itself (LICENSE is the GPL-3 and
# the metainfo says GPL-3.0-or-later). Prints what it finds; exits 1 on any failure.
set -euo pipefail

root="$1" deb="$2" licence="$3"
shift 3
programs=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    programs+=("$1")
    shift
done
[ "$#" -gt 0 ] && shift
data=("$@")
package="$(dpkg-deb -f "$deb" Package)"
version="$(dpkg-deb -f "$deb" Version)"
maintainer="$(dpkg-deb -f "$deb" Maintainer)"
doc="$root/usr/share/doc/$package"
gpl=/usr/share/common-licenses/GPL-3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A file compressed as Debian wants it: sound, at -9, without a file name or time stamp
# in its header (so that the same sources make the same package).
check_gzip() {
    local file="$1"
    if ! gzip -t "$file" 2>/dev/null; then
        fail "$file is not a sound gzip file"
        return
    fi
    # Header bytes: 3 the flags (8 = a file name follows), 4-7 the time, 8 the level (2 = best).
    local header
    header="$(od -An -tu1 -N9 "$file" | tr -s ' ' | sed 's/^ //')"
    read -r _ _ _ flags t0 t1 t2 t3 extra <<<"$header"
    (((flags & 8) == 0)) || fail "$file holds a file name (gzip without -n)"
    [ "$t0$t1$t2$t3" = "0000" ] || fail "$file holds a time stamp (gzip without -n)"
    [ "$extra" = "2" ] || fail "$file is not compressed at -9"
}

# --- copyright ---------------------------------------------------------------------
copyright="$doc/copyright"
if [ ! -f "$copyright" ]; then
    fail "the package lacks usr/share/doc/$package/copyright"
else
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        || fail "the copyright file does not start with the machine-readable format's Format line"
    # One line per paragraph: "files<TAB><patterns><TAB><licence>" for a Files paragraph,
    # "licence<TAB><name><TAB><lines of text>" for a stand-alone licence.
    awk '
        function flush() {
            if (files != "") printf "files\t%s\t%s\n", files, lic
            else if (lic != "" && !header) printf "licence\t%s\t%d\n", lic, text
            files = ""; lic = ""; text = 0; field = ""; header = 0
        }
        /^$/ { flush(); next }
        /^[ \t]/ { if (field == "License") text++; if (field == "Files") { line = $0; gsub(/^[ \t]+|[ \t]+$/, "", line); files = files " " line }; next }
        {
            field = $0; sub(/:.*/, "", field)
            value = $0; sub(/^[^:]*:[ \t]*/, "", value)
            if (field == "Format") header = 1
            if (field == "Files") files = value
            if (field == "License") lic = value
        }
        END { flush() }' "$copyright" >"$work/paragraphs"
    grep -qxP 'files\t\*\tGPL-3\+' "$work/paragraphs" || fail "the copyright file's 'Files: *' is not under GPL-3+"
    grep -qP '^licence\tGPL-3\+\t[1-9]' "$work/paragraphs" || fail "the copyright file has no GPL-3+ licence paragraph"
    grep -qF "\"$gpl\"" "$copyright" || fail "the copyright file does not point to $gpl"
    [ -f "$gpl" ] || fail "$gpl, to which the copyright file points, is not on this system"
    # Every licence a Files paragraph names has its text.
    while IFS=$'\t' read -r kind _ name; do
        [ "$kind" = files ] || continue
        grep -qP "^licence\t\Q$name\E\t[1-9]" "$work/paragraphs" || fail "the copyright file lacks the text of licence $name"
    done <"$work/paragraphs"
    # Every shipped data file is named by a Files paragraph of its own, not only by '*'.
    for d in "${data[@]}"; do
        name="${d##*/}" named=""
        set -f   # the patterns are globs to match, not to expand here
        while IFS=$'\t' read -r kind patterns _; do
            [ "$kind" = files ] || continue
            for p in $patterns; do
                # shellcheck disable=SC2053 # the pattern is a glob
                if [ "$p" != "*" ] && [[ "$name" == ${p##*/} ]]; then
                    named="$p"
                fi
            done
        done <"$work/paragraphs"
        set +f
        [ -n "$named" ] || fail "the copyright file does not name the shipped data file $d"
    done
    grep -qP '^files\t(.* )?almanac/stars\.txt( |\t)' "$work/paragraphs" \
        || fail "the copyright file has no paragraph for the star catalogue almanac/stars.txt"
    if grep -q 'TO BE FILLED' "$copyright"; then
        fail "the copyright file still has a paragraph TO BE FILLED"
    fi
    echo "copyright: $(grep -c '^files' "$work/paragraphs") Files paragraphs, $(grep -c '^licence' "$work/paragraphs") licences"
fi

# --- changelog ---------------------------------------------------------------------
changelog="$doc/changelog.Debian.gz"
if [ ! -f "$changelog" ]; then
    fail "the package lacks usr/share/doc/$package/changelog.Debian.gz"
else
    check_gzip "$changelog"
    gzip -dc "$changelog" >"$work/changelog"
    if dpkg-parsechangelog -l "$work/changelog" >"$work/parsed" 2>"$work/parse.log"; then
        field() { sed -n "s/^$1: //p" "$work/parsed"; }
        [ "$(field Source)" = "$package" ] || fail "the changelog is of '$(field Source)', the package $package"
        [ "$(field Version)" = "$version" ] || fail "the changelog's newest entry is $(field Version), the package $version"
        [ "$(field Maintainer)" = "$maintainer" ] || fail "the changelog's newest entry is by '$(field Maintainer)', the package's maintainer '$maintainer'"
        echo "changelog: $(field Version) of $(field Date)"
    else
        cat "$work/parse.log" >&2
        fail "dpkg-parsechangelog cannot read the changelog"
    fi
    if grep -q 'dpkg-parsechangelog: warning' "$work/parse.log"; then
        cat "$work/parse.log" >&2
        fail "dpkg-parsechangelog warns about the changelog"
    fi
fi

# --- man pages ---------------------------------------------------------------------
for p in "${programs[@]}"; do
    page="$root/usr/share/man/man1/$p.1.gz"
    if [ ! -f "$page" ]; then
        fail "the package lacks usr/share/man/man1/$p.1.gz"
        continue
    fi
    check_gzip "$page"
    # man's own warnings (groff's) are what lintian reports too.
    if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/$p.man" 2>"$work/$p.manlog"; then
        fail "man cannot render $p.1"
    fi
    if [ -s "$work/$p.manlog" ]; then
        cat "$work/$p.manlog" >&2
        fail "man warns about $p.1"
    fi
    # The NAME line that apropos and whatis read: "<program> - <what it is>".
    grep -A1 '^NAME' "$work/$p.man" | grep -qE "^ +$p [-‐] " || fail "$p.1 has no NAME line for $p"
    # Written from --help: every option there is in the page.
    if "$root/usr/bin/$p" --help >"$work/$p.help" 2>&1; then
        sed 's/‐/-/g' "$work/$p.man" >"$work/$p.plain"
        for option in $(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' "$work/$p.help" | tr -d ' ,' | sort -u); do
            grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" "$work/$p.plain" || fail "$p.1 does not describe $option of $p --help"
        done
    else
        fail "$p --help failed"
    fi
    # Every example runs as the page prints it (its quotes kept), in a folder of its own
    # that holds the files the examples read (examples/); one that opens a window is run
    # for a screenshot of it instead.
    LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" 2>/dev/null | sed 's/‐/-/g' \
        | sed -n '/^EXAMPLES/,/^[A-Z]/p' | grep -E "^ +$p( |$)" >"$work/$p.examples" || true
    run="$work/$p-examples"
    mkdir -p "$run"
    cp "$(dirname "${BASH_SOURCE[0]}")"/examples/* "$run"/
    n=0
    while IFS= read -r example; do
        n=$((n + 1))
        words="${example#"${example%%[! ]*}"}"
        words="${words#"$p"}"
        shot=""
        case "$words " in
            *" --export "* | *" --reduce "* | *" --almanac "* | *" --events "* | *" --tables "* | *" --stars "* | *" --noon "* | *" --polaris "*) ;;
            *) shot="--screenshot example$n.png" ;;
        esac
        if ! (cd "$run" && eval "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=\"$run/config\" timeout 60 \"$root/usr/bin/$p\"$words $shot") \
            >"$work/$p.example.out" 2>&1; then
            cat "$work/$p.example.out" >&2
            fail "the example of $p.1 fails as the page prints it: $p$words"
        fi
    done <"$work/$p.examples"
done
echo "man pages: ${#programs[@]} checked against their programs' --help, and their examples run"

# --- licence -----------------------------------------------------------------------
if [ -f "$gpl" ]; then
    cmp -s "$licence" "$gpl" || fail "$licence is not the text of the GPL, version 3 ($gpl)"
fi
for p in "${programs[@]}"; do
    for metainfo in "$root"/usr/share/metainfo/*."$p".metainfo.xml; do
        [ -f "$metainfo" ] || continue
        grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
            || fail "$(basename "$metainfo") does not give the project's licence as GPL-3.0-or-later"
        grep -qE '<release version="[^"]+" date="[0-9]{4}-[0-9]{2}-[0-9]{2}"' "$metainfo" \
            || fail "$(basename "$metainfo") lists no release with its date"
    done
done
# The licence text is the system's; a second copy in the package is one lintian objects to.
if find "$root/usr/share/doc" -iname 'LICENSE*' -o -iname 'COPYING*' | grep -q .; then
    fail "a copy of the licence text in usr/share/doc: $(find "$root/usr/share/doc" -iname 'LICENSE*' -o -iname 'COPYING*')"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures document check(s) failed" >&2
    exit 1
fi
echo "document checks passed"
