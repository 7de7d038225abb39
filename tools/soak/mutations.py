#!/usr/bin/env python3
"""Feeds the game damaged tables, records and server replies. Each must end in a clear error or a sound run.

The trials are in tools/mutate/. This shares them out, and carries on after one that crashes or hangs.
"""

import json
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

from session import DriverError, option_parser, veteran

SEEDS_A_PROCESS = 250


def run_trials(programs, record, seeds):
    """How often each kind of trial had each outcome."""
    outcomes = Counter()

    def fail(seed, damage, how):
        outcomes["failed"] += 1
        print(f"seed {seed}: {damage}\n  {how}", flush=True)

    seed = seeds.start
    while seed < seeds.stop:
        words = [programs / "tollbastion-mutate", "--record", record, "--first", seed, "--count", seeds.stop - seed]
        run = subprocess.run(list(map(str, words)), capture_output=True, text=True, errors="replace")
        damage = None
        for line in run.stdout.splitlines():
            _, word, text = line.split(" ", 2)
            if word == "trying":
                damage = json.loads(text)
                continue
            if word == "failed":
                fail(seed, damage, json.loads(text))
            else:
                outcomes[f"{json.loads(text)} {word}"] += 1
            seed, damage = seed + 1, None
        if run.returncode != 0:
            if not run.stdout:
                raise DriverError(f"the trials do not start: {run.stderr}")
            fail(seed, damage, f"exit status {run.returncode} {run.stderr[:2000]}")
            seed += 1
    return outcomes


def main():
    parser = option_parser(__doc__)
    parser.add_argument("--count", type=int, default=100000)
    arguments = parser.parse_args()

    seeds = range(arguments.first, arguments.first + arguments.count)
    shares = [seeds[start : start + SEEDS_A_PROCESS] for start in range(0, len(seeds), SEEDS_A_PROCESS)]
    with tempfile.NamedTemporaryFile("w") as record, ThreadPoolExecutor(arguments.jobs) as pool:
        json.dump(veteran(20, 6, 400), record)
        record.flush()
        outcomes = sum(pool.map(lambda share: run_trials(arguments.bin, record.name, share), shares), Counter())

    failed = outcomes.pop("failed", 0)
    print(", ".join(f"{name} {count}" for name, count in sorted(outcomes.items())))
    print(f"{failed} of {len(seeds)} trials failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
