#!/usr/bin/env python3
"""Measures the game's balance by playing it, and fits the stages' health to it.

  stages  wins of the idle player, the starting deck and a deck at par, on the first stages and every fifth
  walls   wins of a deck at par on every stage, ten to a row
  heroes  wins on one stage with each hero swapped into or out of the starting deck
  fit     writes stage_health.json so that a deck at par wins three battles in four; run make_stages.py next
"""

import argparse
import csv
import json
import math
import shutil
import statistics
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import make_stages
from drive import DRIVER, HEROES, ROOT, drive, player_at

STARTING_DECK = [0, 1, 2, 3, 4, 5]
# (stage, hero level), with straight lines between.
PAR = [(1, 1), (5, 2), (25, 5), (50, 8), (70, 10)]

FIT_WINS = 0.75
FIT_BATTLES = 48
FIT_FIRST_SEED = 1000  # Clear of the seeds that the measurements use.


def par_levels(stage):
    """A level for each deck slot. Between two whole levels, some of the heroes have the higher one."""
    (first, low), (last, high) = next(pair for pair in zip(PAR, PAR[1:]) if stage <= pair[1][0])
    total = round(len(STARTING_DECK) * (low + (high - low) * (stage - first) / (last - first)))
    return [(total + slot) // len(STARTING_DECK) for slot in range(len(STARTING_DECK))]


class Bench:
    def __init__(self, arguments):
        self.driver = arguments.driver
        self.seeds = range(1, arguments.seeds + 1)
        self.pool = ThreadPoolExecutor(arguments.jobs)

    def battle(self, stage, levels, seed, style="casual", deck=STARTING_DECK, **options):
        heroes = {HEROES[hero]: {"Level": level, "Card": 0} for hero, level in zip(deck, levels)}
        record = player_at(stage, heroSlot=deck, hero=heroes)
        return drive(["boot", "tap battle", f"play {style}"], record, self.driver, seed=seed, **options)[-1]

    def battles(self, stage, levels, style="casual"):
        return list(self.pool.map(lambda seed: self.battle(stage, levels, seed, style), self.seeds))

    def stages(self):
        print("| stage | idle | starting deck | deck at par | minutes of a win |\n|---|---|---|---|---|")
        for stage in [1, 2, 3, 4, *range(5, make_stages.LAST_STAGE + 1, 5)]:
            new, par = [1] * len(STARTING_DECK), par_levels(stage)
            runs = [self.battles(stage, new, "idle"), self.battles(stage, new), self.battles(stage, par)]
            minutes = [result["seconds"] / 60 for result in runs[-1] if result["won"]] or [0]
            print(f"| {stage} | {' | '.join(map(percent_won, runs))} | {min(minutes):.1f} to {max(minutes):.1f} |", flush=True)

    def walls(self):
        print("| stages |" + " |" * 10 + "\n|" + "---|" * 11)
        for first in range(1, make_stages.LAST_STAGE + 1, 10):
            wins = [percent_won(self.battles(stage, par_levels(stage))) for stage in range(first, first + 10)]
            print(f"| {first} to {first + 9} | {' | '.join(wins)} |", flush=True)

    def heroes(self, stage=25):
        def swapped(pairs):
            def one(seed):
                slot, hero = pairs[seed % len(pairs)]
                deck = [hero if i == slot else other for i, other in enumerate(STARTING_DECK)]
                return self.battle(stage, par_levels(stage), seed, deck=deck)

            return percent_won(list(self.pool.map(one, self.seeds)))

        others = [hero for hero in range(len(HEROES)) if hero not in STARTING_DECK]
        print(f"| deck on stage {stage} | wins |\n|---|---|")
        print(f"| the starting six | {percent_won(self.battles(stage, par_levels(stage)))} |")
        for slot, hero in enumerate(STARTING_DECK):
            print(f"| without {HEROES[hero]} | {swapped([(slot, other) for other in others])} |", flush=True)
        for hero in others:
            print(f"| with {HEROES[hero]} | {swapped([(slot, hero) for slot in range(len(STARTING_DECK))])} |", flush=True)

    def fit(self):
        fitted = json.loads(make_stages.FITTED_HEALTH.read_text())
        healths = self.pool.map(lambda stage: self.fit_stage(int(stage), fitted[stage]), fitted)
        make_stages.FITTED_HEALTH.write_text(json.dumps(dict(zip(fitted, healths)), indent=2) + "\n")

    def fit_stage(self, stage, health):
        """A staircase: a win raises the health and a loss lowers it, by ever smaller steps."""
        tried = []
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder)
            for shared in ("_game", "strings"):
                (data / shared).symlink_to(ROOT / "data" / shared)
            shutil.copytree(make_stages.TABLES, data / "tables")
            for step in range(FIT_BATTLES):
                set_health(data / "tables" / "data-stage.csv", stage, health)
                won = self.battle(stage, par_levels(stage), FIT_FIRST_SEED + step, data=data)["won"]
                health *= math.exp((won - FIT_WINS) * 1.6 / (step + 6))
                tried.append(health)
        return round(statistics.geometric_mean(tried[FIT_BATTLES // 3 :]), 2)


def percent_won(results):
    return f"{round(100 * sum(result['won'] for result in results) / len(results))} %"


def set_health(table, stage, health):
    rows = list(csv.reader(table.read_text().splitlines()))
    next(row for row in rows if row[0] == str(stage))[1] = f"{health:.3f}"
    table.write_text("".join(",".join(row) + "\n" for row in rows))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("task", choices=["stages", "walls", "heroes", "fit"])
    parser.add_argument("--seeds", type=int, default=48)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--driver", default=DRIVER)
    arguments = parser.parse_args()
    getattr(Bench(arguments), arguments.task)()


if __name__ == "__main__":
    main()
