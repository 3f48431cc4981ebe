#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the build's structure against the source tree, from the list of targets that
configuring writes (build/linkcheck.tsv, cmake/linkcheck.cmake):

- every #include of a header of the tree names a header of the including file's own
  target or of a library that target links directly (not one it only gets through
  another library's link);
- a library links PUBLIC exactly the libraries its own headers include, and PRIVATE
  those only its .cpp files include; a library whose headers nobody includes is not
  linked;
- no program's target links another program's library, and no library links in a
  circle;
- every .cpp and .h file of the tree is listed by a target, so a new file cannot go
  unbuilt (folders the build leaves out, such as fuzz/ of a build without fuzzing, are
  listed as such in the list and their files are not asked for).

Usage: tools/linkcheck.py [--needs] <source root> <linkcheck.tsv>
Prints one line per fault, naming the file, the include and the target, and exits 1 if
there is any; exits 0 with a one-line summary otherwise. With --needs it prints instead
the suite's libraries each target's files include, as the LINKS (the headers') and
PRIVATE_LINKS (the .cpp files' only) that its CMakeLists.txt should give.

The list holds one record a line, fields separated by tabs, paths relative to the root:
  target <name> <library|executable> <folder>
  source <target> <file>
  link <target> <library> <public|private>
  include_root <folder>        a folder of the tree on an include path ("" = the root)
  unbuilt <folder>             a folder whose files this build does not list
  program <target> <program>   a target of a program (its library or its executable)
"""
import os
import re
import sys
from collections import defaultdict

SOURCE_SUFFIXES = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


class Target:
    def __init__(self, name, kind, folder):
        self.name = name
        self.kind = kind
        self.folder = folder
        self.sources = []
        self.links = {}  # library name -> "public" | "private"
        self.program = None  # the program whose library or executable this is


def read_manifest(path):
    targets = {}
    include_roots = []
    unbuilt = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            fields = line.rstrip("\n").split("\t")
            kind = fields[0]
            if kind == "target" and len(fields) == 4:
                targets[fields[1]] = Target(fields[1], fields[2], fields[3])
            elif kind == "source" and len(fields) == 3:
                targets[fields[1]].sources.append(fields[2])
            elif kind == "link" and len(fields) == 4:
                targets[fields[1]].links[fields[2]] = fields[3]
            elif kind == "include_root" and len(fields) == 2:
                include_roots.append(fields[1])
            elif kind == "unbuilt" and len(fields) == 2:
                unbuilt.append(fields[1])
            elif kind == "program" and len(fields) == 3:
                targets[fields[1]].program = fields[2]
            elif line.strip():
                raise SystemExit(f"{path}:{number}: not a record of the target list: {line.rstrip()}")
    return targets, include_roots, unbuilt


def tree_files(root):
    """The .cpp and .h files of the tree, relative to it; build folders (those holding a
    CMakeCache.txt) and hidden folders are not the tree."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(name for name in subfolders
                               if not name.startswith(".")
                               and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt")))
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(found)


def includes_of(root, file):
    with open(os.path.join(root, file), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1) == '"', match.group(2)


def lists_file(root, file):
    """The CMakeLists.txt nearest above a file: where its target lists its files."""
    folder = os.path.dirname(file)
    while folder and not os.path.isfile(os.path.join(root, folder, "CMakeLists.txt")):
        folder = os.path.dirname(folder)
    return os.path.join(folder, "CMakeLists.txt")


def under(path, folder):
    return folder == "" or path == folder or path.startswith(folder + "/")


def check(root, targets, include_roots, unbuilt):
    faults = []
    owners = defaultdict(set)  # file -> names of the targets that list it
    for target in targets.values():
        for source in target.sources:
            owners[source].add(target.name)
    libraries = {name for name, target in targets.items() if target.kind == "library"}

    for file in tree_files(root):
        if file not in owners and not any(under(file, folder) for folder in unbuilt):
            faults.append(f"{file}: listed by no target; add it to the SOURCES of a target in "
                          f"{lists_file(root, file)}, or it is never built")

    roots = [""] + [folder for folder in include_roots if folder != ""]

    def resolve(file, quoted, name):
        """The tree's files the include may name: beside the including file first (quoted
        form), then under each include root."""
        candidates = []
        if quoted:
            candidates.append(os.path.normpath(os.path.join(os.path.dirname(file), name)))
        candidates += [os.path.normpath(os.path.join(folder, name)) for folder in roots]
        existing = []
        for candidate in candidates:
            if candidate not in existing and os.path.isfile(os.path.join(root, candidate)):
                existing.append(candidate)
        return existing

    for target in sorted(targets.values(), key=lambda t: t.name):
        # For a library: the libraries its headers need (public) and its .cpp files need.
        needed = {}
        for file in target.sources:
            if not os.path.isfile(os.path.join(root, file)):
                faults.append(f"{file}: listed by {target.name} but not in the tree")
                continue
            in_header = file.endswith(".h")
            for number, quoted, name in includes_of(root, file):
                found = resolve(file, quoted, name)
                if not found:
                    continue  # a system, Qt or generated header
                # Where the name is found in several places, the one the target can reach wins.
                reachable = [f for f in found
                             if owners.get(f) and (target.name in owners[f] or owners[f] & set(target.links))]
                header = (reachable or found)[0]
                owned_by = owners.get(header)
                if not owned_by:
                    continue  # reported above as listed by no target
                if target.name in owned_by:
                    continue
                linked = owned_by & set(target.links)
                if not linked:
                    library = " or ".join(sorted(owned_by))
                    faults.append(f"{file}:{number}: includes \"{name}\" (a header of {library}), but its target "
                                  f"{target.name} does not link {library} directly; add it to {target.name}'s links")
                for library in linked or owned_by:
                    if in_header or needed.get(library) != "public":
                        needed[library] = "public" if in_header else "private"
        target.needed = needed

        for library, scope in sorted(target.links.items()):
            if library not in libraries:
                continue
            if library not in needed:
                if not any(source.endswith(".h") for source in targets[library].sources):
                    continue  # a library with no headers, linked for what it defines (a main)
                faults.append(f"{target.name}: links {library} but none of its files includes a header of "
                              f"{library}; drop the link")
            elif target.kind == "library" and scope != needed[library]:
                if needed[library] == "public":
                    faults.append(f"{target.name}: its headers include {library}'s headers, so it links {library} "
                                  f"PUBLIC (it links it PRIVATE)")
                else:
                    faults.append(f"{target.name}: only its .cpp files include {library}'s headers, so it links "
                                  f"{library} PRIVATE (it links it PUBLIC)")
    faults += program_faults(targets) + circle_faults(targets)
    return faults


def program_faults(targets):
    faults = []
    for target in sorted(targets.values(), key=lambda t: t.name):
        for library in sorted(target.links):
            other = targets.get(library)
            if target.program and other and other.program and other.program != target.program:
                faults.append(f"{target.name}: links {library}, a library of the program {other.program}; programs "
                              f"share code only through a library of their own (sphere, suite, ...)")
    return faults


def circle_faults(targets):
    """One fault per circle of links among the tree's targets."""
    faults = []
    state = {}  # name -> "open" while its links are walked, "done" after

    def walk(name, path):
        state[name] = "open"
        for library in sorted(targets[name].links):
            if library not in targets:
                continue
            if state.get(library) == "open":
                circle = path[path.index(library):] + [library]
                faults.append(f"{library}: links in a circle: {' -> '.join(circle)}")
            elif library not in state:
                walk(library, path + [library])
        state[name] = "done"

    for name in sorted(targets):
        if name not in state:
            walk(name, [name])
    return faults


def print_needs(targets):
    """The links each target's includes ask for, whatever it links now."""
    for target in sorted(targets.values(), key=lambda t: t.name):
        public = sorted(name for name, scope in target.needed.items() if scope == "public")
        private = sorted(name for name, scope in target.needed.items() if scope == "private")
        if target.kind == "executable":
            print(f"{target.name}: LINKS {' '.join(public + private)}")
        else:
            print(f"{target.name}: LINKS {' '.join(public)}; PRIVATE_LINKS {' '.join(private)}")


def main(argv):
    arguments = argv[1:]
    needs = "--needs" in arguments
    if needs:
        arguments.remove("--needs")
    if len(arguments) != 2:
        print("usage: tools/linkcheck.py [--needs] <source root> <linkcheck.tsv>", file=sys.stderr)
        return 2
    root, manifest = arguments
    targets, include_roots, unbuilt = read_manifest(manifest)
    faults = check(root, targets, include_roots, unbuilt)
    if needs:
        print_needs(targets)
        return 0
    for fault in faults:
        print(fault)
    if faults:
        print(f"linkcheck: {len(faults)} fault(s) in the build's structure (the includes, links and source "
              f"lists of the CMakeLists.txt files)")
        return 1
    files = sum(len(target.sources) for target in targets.values())
    print(f"linkcheck: {len(targets)} targets, {files} listed files: every include is linked directly, "
          f"every file is listed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
