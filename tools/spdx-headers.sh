#!/usr/bin/env bash
# Usage: tools/spdx-headers.sh [--check] [<repository folder>]
# Gives each tracked source file (.cpp, .h, .py, .sh, .cmake, CMakeLists.txt) the
# suite's licence line as its first line, "// SPDX-License-Identifier: GPL-3.0-or-later"
# in C++ and "# SPDX-License-Identifier: GPL-3.0-or-later" in the others, after a
# "#!" line (and a Python coding line after it) where there is one. A file that has an
# SPDX-License-Identifier line among its first five lines is left as it is, so a second
# run changes nothing. With --check nothing is written: the files lacking the line are
# listed and the status is 1 when there are any. The folder is the script's repository
# unless one is named. Status 2: not a git checkout, or a file that could not be written.
set -euo pipefail

licence="GPL-3.0-or-later"
check=0
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi
root="${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "spdx-headers: $root is not a git checkout; the tracked files are the ones it needs" >&2
    exit 2
fi
root="$(git -C "$root" rev-parse --show-toplevel)"

# The comment that starts a line in the file's language.
comment_of() {
    case "$1" in
        *.cpp | *.h) echo "//" ;;
        *) echo "#" ;;
    esac
}

# How many of the first lines stay above the licence line: a "#!" line, and a Python
# coding line just below it (which must stay among the first two lines).
kept_lines() {
    local file="$1" first second
    first="$(sed -n 1p "$file")"
    second="$(sed -n 2p "$file")"
    if [[ "$first" == '#!'* ]]; then
        if [[ "$file" == *.py && "$second" =~ ^[[:space:]]*#.*coding[:=] ]]; then
            echo 2
        else
            echo 1
        fi
    elif [[ "$file" == *.py && "$first" =~ ^[[:space:]]*#.*coding[:=] ]]; then
        echo 1
    else
        echo 0
    fi
}

# Writes the file with its licence line through a temporary file beside it, so that
# either the whole new file is there or the old one stays.
add_line() {
    local file="$1" line="$2" keep tmp
    keep="$(kept_lines "$file")"
    tmp="$(mktemp "$file.spdx.XXXXXX")" || return 1
    if {
        head -n "$keep" "$file"
        printf '%s\n' "$line"
        tail -n "+$((keep + 1))" "$file"
    } >"$tmp" && chmod --reference="$file" "$tmp" && mv -f "$tmp" "$file"; then
        return 0
    fi
    rm -f "$tmp"
    return 1
}

lacking=()
failed=0
while IFS= read -r -d '' name; do
    file="$root/$name"
    # A file deleted in the working tree but still in the index has nothing to mark.
    [ -f "$file" ] || continue
    if head -n 5 "$file" | grep -q 'SPDX-License-Identifier:'; then
        continue
    fi
    lacking+=("$name")
    if [ "$check" -eq 0 ]; then
        if add_line "$file" "$(comment_of "$name") SPDX-License-Identifier: $licence"; then
            echo "added: $name"
        else
            echo "spdx-headers: could not write $name; it is unchanged" >&2
            failed=1
        fi
    fi
done < <(git -C "$root" ls-files -z -- '*.cpp' '*.h' '*.py' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt')

if [ "$check" -eq 1 ]; then
    if [ "${#lacking[@]}" -gt 0 ]; then
        printf 'lacks its SPDX-License-Identifier line: %s\n' "${lacking[@]}"
        echo "${#lacking[@]} file(s) lack the line; tools/spdx-headers.sh adds it" >&2
        exit 1
    fi
    echo "every tracked source file has its SPDX-License-Identifier line"
    exit 0
fi
[ "$failed" -eq 0 ] || exit 2
echo "${#lacking[@]} file(s) given the line"
