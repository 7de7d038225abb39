#!/usr/bin/env python3
"""Plays both tutorials on many seeds, at once and after idling before every step, and counts the failures.

Run it after any change to the tutorial stages or to the heroes and enemies in them.
"""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor

from drive import DRIVER, DriverError, drive, player_at

IDLE_SECONDS = 30
MERCHANT_PRICE = 60

TAP_HAND = "GameUICoreTutorial/handClick"
DRAG_HAND = "GameUICoreTutorial/hand"
OK = (TAP_HAND, "tap GameUICoreTutorial/button")
SUMMON = (TAP_HAND, "tap frame/summon")

# A step is what to wait for and what to do then.
HERO_STEPS = [
    OK, SUMMON, SUMMON, SUMMON, SUMMON,
    (DRAG_HAND, "drag tile:9 tile:6"),
    (TAP_HAND, "tap frame/expand"), SUMMON,
]  # fmt: skip
EQUIPMENT_STEPS = [
    OK,
    ("supply/close", "tap supply/close"),
    ("result/close", "tap result/close"),
    (DRAG_HAND, "drag tile:9 tile:10"),
    (DRAG_HAND, "drag tile:10 tile:6"),
    (TAP_HAND, "tap frame/shop"),
    (TAP_HAND, "state\ntap row0/card0/Buy"),
    OK,
]
# A player who has cleared stage 4 with heroes of level 1, and has had the lobby's lessons.
BEFORE_EQUIPMENT = player_at(5, stageCurrent=0)
BEFORE_EQUIPMENT["tutorialDoneMenu"]["TutorialEquipment"] = False


def play(driver, seed, record, opening, steps, idle):
    """(what went wrong or None, the base's health at the end)"""
    script = ["boot", *opening]
    for cue, action in steps:
        script += [f"until {cue} 60", f"wait {idle}", *action.splitlines()]
    script += ["play idle", "state", "problems"]
    try:
        *on_the_way, result, end, problems = drive(script, record, driver, seed=seed)
    except DriverError as error:
        return str(error), 0

    health = end["battle"]["hp"]
    if not result["won"]:
        return "lost", health
    if any(state["battle"]["emerald"] < MERCHANT_PRICE for state in on_the_way if isinstance(state, dict)):
        return "too few emeralds for the merchant", health
    return "; ".join(problems) or None, health


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--driver", default=DRIVER)
    arguments = parser.parse_args()
    seeds = range(1, arguments.seeds + 1)

    all_well = True
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for name, record, opening, steps in [
            ("heroes", None, [], HERO_STEPS),
            ("equipment", BEFORE_EQUIPMENT, ["tap battle"], EQUIPMENT_STEPS),
        ]:
            for idle in (0, IDLE_SECONDS):
                runs = [pool.submit(play, arguments.driver, seed, record, opening, steps, idle) for seed in seeds]
                faults, healths = zip(*(run.result() for run in runs))
                print(f"{name}, idling {idle} s: {faults.count(None)} of {len(seeds)}, least health {min(healths):g}")
                for seed, fault in zip(seeds, faults):
                    if fault:
                        print(f"  seed {seed}: {fault}")
                all_well &= not any(faults)
    return 0 if all_well else 1


if __name__ == "__main__":
    sys.exit(main())
