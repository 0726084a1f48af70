#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""velmora-lab compiled to WebAssembly, run under node, against the native
one: every case of tests/lab/golden/cases.txt runs in both, each in its own
working folder that starts as a copy of the cases' inputs, and their
standard output, standard error, exit status and the files each writes must
be the same bytes. A difference listed in expected_differences.txt (a case,
what differs in it, and why) is reported and allowed; any other fails."""

import argparse
import concurrent.futures
import difflib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
GOLDEN = HERE.parent / "lab" / "golden"
# A case that runs longer than this is stopped, and differs.
TIMEOUT_SECONDS = 300


def words(text):
    """The words of a case's line: blanks separate them; '...' is one word
    as it is, blanks and all ('' is an empty word)."""
    result, k = [], 0
    while True:
        while k < len(text) and text[k] == " ":
            k += 1
        if k == len(text):
            return result
        if text[k] == "'":
            close = text.find("'", k + 1)
            if close < 0:
                raise ValueError("an unclosed '")
            result.append(text[k + 1:close])
            k = close + 1
        else:
            end = text.find(" ", k)
            end = len(text) if end < 0 else end
            result.append(text[k:end])
            k = end


def read_cases(path):
    """cases.txt in its order: ("folder", PATH) and ("case", NAME, ARGUMENTS,
    INPUT, OUTPUT), the last two None where the line names none."""
    steps = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        if line.startswith("folder "):
            steps.append(("folder", line[len("folder "):]))
            continue
        name, colon, rest = line.partition(":")
        if not colon:
            raise SystemExit(f"{path}:{number}: not «NAME: WORD...» nor «folder PATH»")
        arguments, streams = [], {"<": None, ">": None}
        line_words = words(rest)
        k = 0
        while k < len(line_words):
            if line_words[k] in streams and k + 1 < len(line_words):
                streams[line_words[k]] = line_words[k + 1]
                k += 2
            else:
                arguments.append(line_words[k])
                k += 1
        steps.append(("case", name, arguments, streams["<"], streams[">"]))
    return steps


def read_expected(path):
    """expected_differences.txt: "NAME WHAT: why" per line, WHAT being
    stdout, stderr, status or files/PATH."""
    expected = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        key, colon, why = line.partition(":")
        parts = key.split()
        if not colon or len(parts) != 2 or not why.strip():
            raise SystemExit(f"{path}:{number}: not «NAME WHAT: why»")
        expected[tuple(parts)] = why.strip()
    return expected


def files_under(folder):
    return {str(p.relative_to(folder)): p.read_bytes() for p in folder.rglob("*") if p.is_file()}


def run_all(command, steps, base):
    """Runs every case with `command` in the working folder base/trabajo;
    returns, per case, its outcome: stdout, stderr, status and the files it
    wrote or changed (as files/PATH)."""
    folder = base / "trabajo"
    shutil.copytree(GOLDEN / "inputs", folder)
    empty = base / "vacia"
    empty.write_bytes(b"")
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    outcomes = {}
    for step in steps:
        if step[0] == "folder":
            (folder / step[1]).mkdir(parents=True, exist_ok=True)
            continue
        _, name, arguments, input_path, output_path = step
        before = files_under(folder)
        with open(folder / input_path if input_path else empty, "rb") as stdin:
            try:
                done = subprocess.run(command + arguments, cwd=folder, stdin=stdin, capture_output=True,
                                      env=environment, timeout=TIMEOUT_SECONDS)
                stdout, stderr, status = done.stdout, done.stderr, done.returncode
            except subprocess.TimeoutExpired as stopped:
                stdout, stderr = stopped.stdout or b"", stopped.stderr or b""
                status = f"stopped after {TIMEOUT_SECONDS} s"
        if output_path:
            (folder / output_path).write_bytes(stdout)
        outcome = {"stdout": stdout, "stderr": stderr, "status": str(status).encode()}
        for path, data in files_under(folder).items():
            if path != output_path and before.get(path) != data:
                outcome["files/" + path] = data
        outcomes[name] = outcome
    return outcomes


def difference(native, wasm):
    """Where two outputs differ: for each line that changed, its number and
    the words (split at blanks and tabs) that differ, native → wasm; a whole
    diff where the lines do not pair up."""
    a = native.decode("utf-8", "replace").splitlines()
    b = wasm.decode("utf-8", "replace").splitlines()
    if len(a) != len(b):
        lines = difflib.unified_diff(a, b, "native", "wasm", lineterm="", n=0)
        return "\n".join(list(lines)[:12])
    said = []
    for number, (x, y) in enumerate(zip(a, b), 1):
        if x == y:
            continue
        x_words, y_words = x.split(), y.split()
        if len(x_words) != len(y_words):
            said.append(f"  line {number}: {x!r} → {y!r}")
            continue
        changed = [f"{u} → {v}" for u, v in zip(x_words, y_words) if u != v]
        said.append(f"  line {number}: {', '.join(changed)}")
    return "\n".join(said)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--native", required=True, type=pathlib.Path, help="the native velmora-lab")
    parser.add_argument("--wasm", required=True, type=pathlib.Path, help="velmora-lab.js")
    parser.add_argument("--node", default=shutil.which("node") or "node")
    arguments = parser.parse_args()
    steps = read_cases(GOLDEN / "cases.txt")
    expected = read_expected(HERE / "expected_differences.txt")
    # node ≥ 18 has a global fetch, which the loader would use on the
    # .wasm's file path; without it the loader reads the file.
    commands = {"native": [str(arguments.native.resolve())],
                "wasm": [arguments.node, "--no-experimental-fetch", str(arguments.wasm.resolve())]}
    with tempfile.TemporaryDirectory(prefix="velmora-wasm-lab-") as scratch:
        bases = {build: pathlib.Path(scratch) / build for build in commands}
        for base in bases.values():
            base.mkdir()
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            runs = {build: pool.submit(run_all, command, steps, bases[build]) for build, command in commands.items()}
            outcomes = {build: run.result() for build, run in runs.items()}
    seen, unexpected = set(), 0
    for name, native in outcomes["native"].items():
        wasm = outcomes["wasm"][name]
        for what in sorted(set(native) | set(wasm)):
            a, b = native.get(what), wasm.get(what)
            if a == b:
                continue
            why = expected.get((name, what))
            if why is None:
                unexpected += 1
                print(f"DIFFERS: {name} {what}")
            else:
                seen.add((name, what))
                print(f"expected: {name} {what}: {why}")
            if a is None or b is None:
                print(f"  written only by the {'wasm' if a is None else 'native'} build")
            else:
                print(difference(a, b))
    for name, what in sorted(set(expected) - seen):
        unexpected += 1
        print(f"NO LONGER DIFFERS (take it out of expected_differences.txt): {name} {what}")
    total = len(outcomes["native"])
    if unexpected:
        print(f"FAIL: {unexpected} unexpected differences in {total} cases")
        return 1
    print(f"PASS: {total} cases, the same bytes but for {len(seen)} expected differences")
    return 0


if __name__ == "__main__":
    sys.exit(main())
