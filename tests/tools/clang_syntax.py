#!/usr/bin/env python3
"""Parses every source of a GCC build again with clang, warnings as errors.

    clang_syntax.py <build>/compile_commands.json [clang++]

Each compile command of the build is rerun with clang in place of the compiler and -fsyntax-only, so code that
only GCC accepts (or where only clang warns) fails here and not first in someone's clang or fuzz build. Exits
77 (skipped) when clang is not installed.
"""

import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys

SKIPPED = 77


def clang_command(entry, cxx, cc):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    # The compiler may sit behind a launcher (ccache): drop everything up to the compiler itself.
    while args and os.path.basename(args[0]) in ("ccache", "sccache", "distcc"):
        args = args[1:]
    out = [cc if entry["file"].endswith(".c") else cxx]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg not in ("-c", entry["file"]):
            out.append(arg)
    # Link-time and code-generation flags mean nothing to a syntax check; that is not about the code.
    out += ["-fsyntax-only", "-Werror", "-Wno-unused-command-line-argument", entry["file"]]
    return out


def check(entry, cxx, cc):
    cmd = clang_command(entry, cxx, cc)
    run = subprocess.run(cmd, cwd=entry["directory"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return entry["file"], run.returncode, run.stdout


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    cxx = shutil.which(sys.argv[2] if len(sys.argv) > 2 else "clang++")
    if not cxx:
        print("clang++ is not installed: skipped")
        return SKIPPED
    cc = shutil.which(os.path.join(os.path.dirname(cxx), "clang")) or shutil.which("clang") or cxx
    with open(sys.argv[1], encoding="utf-8") as f:
        entries = [e for e in json.load(f) if e["file"].endswith((".c", ".cpp", ".cc", ".cxx"))]
    if not entries:
        print("no sources in " + sys.argv[1])
        return 1
    jobs = int(os.environ.get("VAREMO_CLANG_JOBS", "0")) or min(4, os.cpu_count() or 1)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, code, text in pool.map(lambda e: check(e, cxx, cc), entries):
            if code != 0:
                failed.append(path)
                sys.stdout.write(text)
    print("%d of %d sources fail under %s" % (len(failed), len(entries), cxx))
    for path in failed:
        print("  " + path)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
