#!/usr/bin/env python3
"""Lets the monkey loose in bursts, with server faults, clock skips and restarts in between.

After each burst the game must have no problem, and a sensible player must find the way back to playing.
A seed that fails leaves a shell script that plays it again.
"""

import json
import random
import shlex
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from session import DriverError, Session, option_parser, player_at, veteran

LAST_STAGE = 70
PLAYERS = [
    None,
    veteran(12, 3, 200),
    veteran(LAST_STAGE + 1, 15, 20000),
    {"stage": 1, "stageCurrent": 1, "tutorialDoneMenu": {"TutorialHero": True}},
    veteran(40, 8, 2000),
    player_at(5, stageCurrent=0) | {"tutorialDoneMenu": {}},
    veteran(LAST_STAGE, 14, 5000),
]
SIZES = ["540x960", "540x1260", "720x1440"]
FAULTS = ["down", "fail", "garbage", "other-device", "expire", "slow 2", "slow 8", "slow 15"]
HOUR = 3600
SKIPS = [90, HOUR, 3 * HOUR, 13 * HOUR, 24 * HOUR, 8 * 24 * HOUR, 30 * 24 * HOUR]
# What the game logs when a call to the server fails.
FAULT_REPORTS = ("SaveOnCloudSciprt", "TimeOnCloudSciprt")
# Also with a sound server: the monkey may link a games account that has a player of its own.
REFUSALS = ("The account was not linked",)


class Run:
    """One seed."""

    def __init__(self, seed, arguments):
        self.seed = seed
        self.arguments = arguments
        self.dice = random.Random(seed)
        self.counts, self.screens, self.handlers = Counter(), Counter(), Counter()
        self.failure = None

    def play(self):
        record = PLAYERS[self.seed % len(PLAYERS)]
        options = ["--seed", self.seed, "--language", self.seed % 4, "--size", self.dice.choice(SIZES)]
        options += ["--utc-offset", self.dice.randint(-11, 13)]
        options += [flag for flag in ("--tester", "--backend") if self.dice.random() < 0.2]
        with tempfile.NamedTemporaryFile("w") as file:
            file.write(json.dumps(record))
            file.flush()
            with Session(self.arguments.bin, options + (["--record", file.name] if record else [])) as game:
                try:
                    while self.counts["actions"] < self.arguments.actions:
                        self.burst(game)
                    game.close()
                except DriverError as error:
                    self.failure = f"seed {self.seed}: {error}\n  again: sh {self.keep(game, file.name, record)}"
                    print(self.failure, flush=True)
        return self

    def burst(self, game):
        faulty = self.sometimes(0.3, "server faults")
        failures = self.monkey(game, 150)
        if faulty:
            game.run(f"fault {self.dice.choice(FAULTS)}")
        if self.sometimes(0.3, "clock skips"):
            for command in ["background", f"skip {self.dice.choice(SKIPS)}", "foreground"]:
                game.run(command)
        failures += self.monkey(game, 60)
        if self.sometimes(0.15, "restarts"):
            game.run(self.dice.choice(["restart", "restart kill"]))
            failures += self.monkey(game, 40)

        game.run("fault none")
        if faulty:
            # A call that is still under way ends in its own time.
            game.run("wait 11")
        self.counts["ways back found"] += 1
        self.play_sensibly(game, game.run("recover"))

        # The monkey also has the server fail for a moment now and then.
        expected = REFUSALS + (FAULT_REPORTS if faulty or failures else ())
        problems = [each for each in game.run("problems") if not each.startswith(expected)]
        if problems:
            raise DriverError("; ".join(problems))

    def play_sensibly(self, game, screen):
        """The monkey soon leaves a battle, and by itself would never see a full board, later waves or a win."""
        if screen == "lobby" and self.dice.random() < 0.4 and game.run("record")["stageCurrent"] <= LAST_STAGE:
            game.run("tap battle")
            screen = game.run("recover")
        if screen == "battle" and self.sometimes(0.5, "stretches of sensible play"):
            wave = game.run("state")["battle"]["wave"]
            game.run(f"play casual {wave + self.dice.choice([1, 2, 3, 3, 4, 7, 20])}")
            # Often as far as the next chest, merchant or countdown.
            game.run(f"wait {self.dice.choice([0, 15, 60])}")

    def monkey(self, game, most):
        """How many times the server failed under the monkey's hand."""
        actions = self.dice.randint(1, most)
        tally = game.run(f"monkey {actions}")
        self.counts["actions"] += actions
        self.counts["quick follow-ups"] += tally["followUps"]
        self.counts["quick server failures"] += tally["serverFailures"]
        self.screens.update(tally["screens"])
        self.handlers.update(tally["handlers"])
        return tally["serverFailures"]

    def sometimes(self, chance, what):
        happens = self.dice.random() < chance
        self.counts[what] += happens
        return happens

    def keep(self, game, record_file, record):
        script = Path(tempfile.gettempdir()) / f"monkey-{self.seed}.sh"
        kept = script.with_suffix(".json")
        kept.write_text(json.dumps(record))
        words = [str(kept) if word == record_file else word for word in game.words]
        script.write_text("\n".join([shlex.join(words) + " <<END", *game.script, "END", ""]))
        return script


def listed(counts):
    return ", ".join(f"{name} {count}" for name, count in sorted(counts.items()))


def main():
    parser = option_parser(__doc__)
    parser.add_argument("--seeds", type=int, default=210)
    parser.add_argument("--actions", type=int, default=4300, help="at least so many for each seed")
    parser.add_argument("--handlers", action="store_true", help="list the taps on each handler")
    arguments = parser.parse_args()

    seeds = range(arguments.first, arguments.first + arguments.seeds)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        runs = list(pool.map(Run.play, (Run(seed, arguments) for seed in seeds)))

    handlers = sum((run.handlers for run in runs), Counter())
    failed = sum(run.failure is not None for run in runs)
    print(listed(sum((run.counts for run in runs), Counter())))
    print("actions by screen:", listed(sum((run.screens for run in runs), Counter())))
    print(f"{len(handlers)} handlers tapped", listed(handlers) if arguments.handlers else "")
    print(f"{failed} of {len(runs)} seeds failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
