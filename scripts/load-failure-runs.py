#!/usr/bin/env python3
"""Runs the console program many times over a sprite folder, each run with one allocation of 65 to
1,024 bytes failed while the sprites load, and sorts how the runs ended.

  load-failure-runs.py PROGRAM SPRITES [--runs 48] [--seed 104] [--cores 2-5] [--work DIR]

PROGRAM is build/tests/load_failing_console. It runs pinned to --cores (four cores: four loading
threads), first once unfailed to count the allocations of the loading, then --runs times with an
allocation chosen at random (from --seed) among them. A sound run ends with exit code 10 and one
line, "Mosaicry:: error: Out of memory while ...". Counted apart: crashes, hangs, lines after the
first ("second lines"), good files called broken ("Failed to load image: ..."), other errors and
runs that succeeded. Each run's outputs, standard error and allocation report stay in --work.
"""
import argparse
import collections
import os
import random
import shutil
import subprocess
import sys
import tempfile


def run(args, work, nth):
    out = os.path.join(work, f"run-{nth}")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    tally = os.path.join(out, "tally.txt")
    env = dict(os.environ, MOSAICRY_FAIL_LOAD_NTH=str(nth), MOSAICRY_TALLY_FILE=tally, LC_ALL="C")
    command = ["taskset", "-c", args.cores, args.program, "--data", os.path.join(out, "a.json"), "--format", "json",
               "--sheet", os.path.join(out, "a.png"), "--multipack", args.sprites]
    try:
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
        code, err = done.returncode, done.stderr
    except subprocess.TimeoutExpired as expired:
        code, err = None, (expired.stderr or b"").decode(errors="replace")
    with open(os.path.join(out, "stderr.txt"), "w") as f:
        f.write(err)
    report = open(tally).read() if os.path.exists(tally) else ""
    return code, [line for line in err.splitlines() if line.strip()], report


def ends(code, lines):
    found = []
    if code is None:
        found.append("hang")
    elif code < 0:
        found.append("crash")
    elif code == 0:
        found.append("success")
    first = lines[0] if lines else ""
    if code not in (None, 0) and code > 0:
        if "Failed to load image" in first:
            found.append("wrong error")
        elif first.startswith("Mosaicry:: error: Out of memory while "):
            found.append("out of memory")
        else:
            found.append("other error")
    if len(lines) > 1:
        found.append("second line")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("sprites")
    parser.add_argument("--runs", type=int, default=48)
    parser.add_argument("--seed", type=int, default=104)
    parser.add_argument("--cores", default="2-5")
    parser.add_argument("--work", default=None)
    args = parser.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="load-failure-runs-")

    code, lines, report = run(args, work, 0)
    if code != 0 or not report.startswith("allocations "):
        sys.exit(f"the unfailed run did not succeed: exit {code}, {lines[:3]}, {report[:200]}")
    count = int(report.split()[1])
    print(f"{count} allocations of 65 to 1,024 bytes while the sprites load; runs in {work}")

    totals = collections.Counter()
    for nth in sorted(random.Random(args.seed).sample(range(1, count + 1), args.runs)):
        code, lines, report = run(args, work, nth)
        found = ends(code, lines)
        totals.update(found)
        print(f"{nth:>7} exit {code}: {', '.join(found)}: {' | '.join(lines[:2])[:160]}", flush=True)
    print(", ".join(f"{name} {totals[name]}" for name in
                    ("crash", "hang", "second line", "wrong error", "other error", "out of memory", "success")))


if __name__ == "__main__":
    main()
