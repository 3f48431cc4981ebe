#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests tools/linkcheck.py on small trees: a sound one, and each fault made once on it.

The sound tree: library a (a/a.h, a/a.cpp); library b, whose header includes a's and
so links a PUBLIC, and whose .cpp includes c's header and so links c PRIVATE; library c;
the program app (app/main.cpp) including b's header and linking b.
Run: python3 tools/linkcheck_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "linkcheck.py")

SOUND_FILES = {
    "a/a.h": "#pragma once\n#include <QString>\n",
    "a/a.cpp": '#include "a/a.h"\n#include "a.h"\n',
    "b/b.h": '#pragma once\n#include "a/a.h"\n',
    "b/b.cpp": '#include "b/b.h"\n#include "c/c.h"\n',
    "c/c.h": "#pragma once\n",
    "c/c.cpp": '#include "c/c.h"\n',
    "app/main.cpp": '#include "b/b.h"\n// #include "c/c.h" in a comment is no include\n',
    "build/CMakeCache.txt": "",
    "build/gen/moc_b.cpp": '#include "c/c.h"\n',
}

SOUND_MANIFEST = [
    "target\ta\tlibrary\ta", "source\ta\ta/a.h", "source\ta\ta/a.cpp",
    "target\tb\tlibrary\tb", "source\tb\tb/b.h", "source\tb\tb/b.cpp",
    "link\tb\ta\tpublic", "link\tb\tc\tprivate",
    "target\tc\tlibrary\tc", "source\tc\tc/c.h", "source\tc\tc/c.cpp",
    "target\tapp\texecutable\tapp", "source\tapp\tapp/main.cpp", "link\tapp\tb\tprivate",
]


def run_check(files, manifest):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
        listing = os.path.join(root, "build", "linkcheck.tsv")
        with open(listing, "w", encoding="utf-8") as out:
            out.write("\n".join(manifest) + "\n")
        result = subprocess.run([sys.executable, CHECK, root, listing], capture_output=True, text=True)
        return result.returncode, result.stdout


def changed(files=None, drop=(), add=()):
    tree = dict(SOUND_FILES)
    tree.update(files or {})
    manifest = [line for line in SOUND_MANIFEST if line not in drop] + list(add)
    return tree, manifest


class LinkCheckTest(unittest.TestCase):
    def test_sound_tree_passes(self):
        status, output = run_check(SOUND_FILES, SOUND_MANIFEST)
        self.assertEqual(status, 0, output)
        self.assertIn("every include is linked directly", output)

    def test_each_fault_is_named(self):
        # (what is wrong, the tree, the words the report must hold)
        cases = [
            ("an include of a library reached only through another's link",
             changed(files={"app/main.cpp": '#include "b/b.h"\n#include "a/a.h"\n'}),
             ['app/main.cpp:2: includes "a/a.h" (a header of a), but its target app does not link a directly']),
            ("a new .cpp that no target lists",
             changed(files={"c/extra.cpp": '#include "c/c.h"\n', "c/CMakeLists.txt": ""}),
             ["c/extra.cpp: listed by no target; add it to the SOURCES of a target in c/CMakeLists.txt"]),
            ("a new header that no target lists",
             changed(files={"a/sub/extra.h": "#pragma once\n", "a/CMakeLists.txt": ""}),
             ["a/sub/extra.h: listed by no target; add it to the SOURCES of a target in a/CMakeLists.txt"]),
            ("a header's include linked PRIVATE",
             changed(drop=["link\tb\ta\tpublic"], add=["link\tb\ta\tprivate"]),
             ["b: its headers include a's headers, so it links a PUBLIC (it links it PRIVATE)"]),
            ("a .cpp's include linked PUBLIC",
             changed(drop=["link\tb\tc\tprivate"], add=["link\tb\tc\tpublic"]),
             ["b: only its .cpp files include c's headers, so it links c PRIVATE (it links it PUBLIC)"]),
            ("a link whose headers nothing includes",
             changed(add=["link\tapp\tc\tprivate"]),
             ["app: links c but none of its files includes a header of c; drop the link"]),
            ("a program's library linking another program's",
             changed(add=["target\tother\tlibrary\tother", "program\tother\tother", "program\tb\tapp",
                          "link\tb\tother\tprivate"]),
             ["b: links other, a library of the program other"]),
            ("libraries linking in a circle",
             changed(files={"a/a.cpp": '#include "a/a.h"\n#include "b/b.h"\n'}, add=["link\ta\tb\tprivate"]),
             ["a: links in a circle: a -> b -> a"]),
            ("a listed file that is gone",
             changed(add=["source\tc\tc/gone.cpp"]),
             ["c/gone.cpp: listed by c but not in the tree"]),
        ]
        for what, (tree, manifest), expected in cases:
            with self.subTest(what):
                status, output = run_check(tree, manifest)
                self.assertEqual(status, 1, output)
                for words in expected:
                    self.assertIn(words, output)
                # Each case is one fault, and the summary counts it.
                self.assertIn("linkcheck: 1 fault(s)", output)

    def test_unbuilt_folder_and_headerless_library_are_allowed(self):
        # A folder this build leaves out need not be listed; a library with no header
        # (a shared main) may be linked for what it defines.
        tree, manifest = changed(files={"fuzz/target.cpp": '#include "a/a.h"\n', "main/main.cpp": "int main() {}\n"},
                                 add=["unbuilt\tfuzz", "target\tmain\tlibrary\tmain", "source\tmain\tmain/main.cpp",
                                      "link\tapp\tmain\tprivate"])
        status, output = run_check(tree, manifest)
        self.assertEqual(status, 0, output)

    def test_include_root_of_a_support_folder(self):
        # tests/ on the include path: "support/s.h" is tests/support/s.h, of test_support.
        tree, manifest = changed(
            files={"tests/support/s.h": "#pragma once\n", "tests/area/t.cpp": '#include "support/s.h"\n'},
            add=["include_root\ttests", "target\ttest_support\tlibrary\ttests",
                 "source\ttest_support\ttests/support/s.h", "target\tarea\texecutable\ttests",
                 "source\tarea\ttests/area/t.cpp"])
        status, output = run_check(tree, manifest)
        self.assertEqual(status, 1, output)
        self.assertIn('tests/area/t.cpp:1: includes "support/s.h" (a header of test_support), but its target area '
                      'does not link test_support directly', output)
        status, output = run_check(tree, manifest + ["link\tarea\ttest_support\tprivate"])
        self.assertEqual(status, 0, output)


if __name__ == "__main__":
    unittest.main()
