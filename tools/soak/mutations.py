#!/usr/bin/env python3
"""Feeds the game damaged tables, records and server replies. Each must end in a clear error or a sound run.

The trials are in tools/mutate/. This shares them out, and carries on after one that crashes or hangs. The last
trial of each share is run again alone, and must go just as it went after the others.
"""

import json
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

from session import DriverError, option_parser, veteran

SEEDS_A_PROCESS = 250


def run_trials(programs, record, seeds, tell=True):
    """How often each kind of trial had each outcome, and how each trial went, by its seed. `tell` prints the
    failures."""
    outcomes = Counter()
    verdicts = {}

    def fail(seed, damage, how):
        outcomes["failed"] += 1
        verdicts[seed] = f"failed {how}"
        if tell:
            print(f"seed {seed}: {damage}\n  {how}", flush=True)

    seed = seeds.start
    while seed < seeds.stop:
        words = [programs / "tollbastion-mutate", "--record", record, "--first", seed, "--count", seeds.stop - seed]
        run = subprocess.run(list(map(str, words)), capture_output=True, text=True, errors="replace")
        damage = None
        for line in run.stdout.splitlines():
            _, word, rest = line.split(" ", 2)
            # The damage, the kind of trial or the failure; then, after a sound run, where it left the game.
            text, end = json.JSONDecoder().raw_decode(rest)
            if word == "trying":
                damage = text
                continue
            if word == "failed":
                fail(seed, damage, text)
            else:
                outcomes[f"{text} {word}"] += 1
                verdicts[seed] = f"{word} {text} {rest[end:].strip()}"
            seed, damage = seed + 1, None
        if run.returncode != 0:
            if not run.stdout:
                raise DriverError(f"the trials do not start: {run.stderr}")
            fail(seed, damage, f"exit status {run.returncode} {run.stderr[:2000]}")
            seed += 1
    return outcomes, verdicts


def main():
    parser = option_parser(__doc__)
    parser.add_argument("--count", type=int, default=100000)
    arguments = parser.parse_args()

    seeds = range(arguments.first, arguments.first + arguments.count)
    shares = [seeds[start : start + SEEDS_A_PROCESS] for start in range(0, len(seeds), SEEDS_A_PROCESS)]
    alone = [range(share[-1], share[-1] + 1) for share in shares]
    with tempfile.NamedTemporaryFile("w") as record, ThreadPoolExecutor(arguments.jobs) as pool:
        json.dump(veteran(20, 6, 400), record)
        record.flush()
        runs = list(pool.map(lambda share: run_trials(arguments.bin, record.name, share), shares))
        runs += pool.map(lambda seed: run_trials(arguments.bin, record.name, seed, tell=False), alone)

    outcomes = sum((counts for counts, _ in runs[: len(shares)]), Counter())
    verdicts = {seed: verdict for _, by_seed in runs[: len(shares)] for seed, verdict in by_seed.items()}
    failed = outcomes.pop("failed", 0)
    for _, by_seed in runs[len(shares) :]:
        for seed, verdict in by_seed.items():
            # Two failures may differ in what a crash printed.
            both_failed = verdict.startswith("failed") and verdicts[seed].startswith("failed")
            if verdict != verdicts[seed] and not both_failed:
                failed += 1
                print(f"seed {seed} alone: {verdict}\n  after the others: {verdicts[seed]}", flush=True)
    print(", ".join(f"{name} {count}" for name, count in sorted(outcomes.items())))
    print(f"{failed} of {len(seeds)} trials failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
