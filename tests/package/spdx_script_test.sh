#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: spdx_script_test.sh <tools/spdx-headers.sh>
# Runs the licence-line script on a small git repository of its own: the line goes first
# in each kind of tracked source file (below a "#!" line and a Python coding line), an
# untracked file and a file of another kind are left alone, a second run changes nothing,
# and --check fails on a file without the line and passes once every file has it.
set -euo pipefail

script="$(readlink -f "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

repo="$work/repo"
mkdir -p "$repo/sub/deeper"
cd "$repo"
git init -q .
printf '#pragma once\nint f();\n' >sub/a.h
printf '#include "a.h"\nint f() { return 1; }\n' >sub/deeper/a.cpp
printf '#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n"""Doc."""\n' >tool.py
printf '"""No shebang."""\n' >plain.py
printf '#!/bin/sh\necho hi\n' >run.sh
chmod +x run.sh
printf 'project(x)\n' >CMakeLists.txt
printf 'add_library(y y.cpp)\n' >sub/CMakeLists.txt
printf 'set(Z 1)\n' >sub/z.cmake
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint g();\n' >sub/marked.h
printf 'no line wanted here\n' >notes.txt
printf 'int untracked;\n' >untracked.cpp
git add sub tool.py plain.py run.sh CMakeLists.txt notes.txt

if "$script" --check "$repo" >"$work/check1.log" 2>&1; then
    fail "--check passed with files lacking the line"
fi
grep -q 'sub/deeper/a.cpp' "$work/check1.log" || fail "--check does not name sub/deeper/a.cpp"
if grep -q 'sub/marked.h' "$work/check1.log"; then
    fail "--check names a file that has the line"
fi
cp sub/a.h "$work/a.h.before"
"$script" --check "$repo" >/dev/null 2>&1 || true
cmp -s sub/a.h "$work/a.h.before" || fail "--check changed a file"

"$script" "$repo" >"$work/run1.log" 2>&1 || { cat "$work/run1.log" >&2; fail "the first run failed"; }

# Each file as it should read, whole.
expect() {
    local file="$1" want="$2"
    if [ "$(cat "$file")" != "$(printf "$want")" ]; then
        fail "$file reads:"
        cat "$file" >&2
    fi
}
c='// SPDX-License-Identifier: GPL-3.0-or-later'
h='# SPDX-License-Identifier: GPL-3.0-or-later'
expect sub/a.h "$c\n#pragma once\nint f();"
expect sub/deeper/a.cpp "$c\n#include \"a.h\"\nint f() { return 1; }"
expect tool.py "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n$h\n\"\"\"Doc.\"\"\""
expect plain.py "$h\n\"\"\"No shebang.\"\"\""
expect run.sh "#!/bin/sh\n$h\necho hi"
expect CMakeLists.txt "$h\nproject(x)"
expect sub/CMakeLists.txt "$h\nadd_library(y y.cpp)"
expect sub/z.cmake "$h\nset(Z 1)"
expect sub/marked.h "$c\nint g();"
expect notes.txt "no line wanted here"
expect untracked.cpp "int untracked;"
[ -x run.sh ] || fail "run.sh lost its executable mode"
sh run.sh >/dev/null || fail "run.sh no longer runs"
if ls sub/*.spdx.* ./*.spdx.* >/dev/null 2>&1; then
    fail "temporary files left behind"
fi

snapshot() { find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 md5sum; }
before="$(snapshot)"
"$script" "$repo" >"$work/run2.log" 2>&1 || fail "the second run failed"
[ "$(snapshot)" = "$before" ] || fail "the second run changed files"
grep -q '^added:' "$work/run2.log" && fail "the second run added lines"

"$script" --check "$repo" >"$work/check2.log" 2>&1 || { cat "$work/check2.log" >&2; fail "--check fails after the run"; }

if "$script" --check "$work" >/dev/null 2>&1; then
    fail "--check passed outside a git checkout"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "spdx-headers.sh checks passed"
