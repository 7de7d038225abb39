#!/usr/bin/env python3
"""Plays both tutorials on many seeds, at once and after idling before every step, and counts the failures.

Run it after any change to the tutorial stages or to the heroes and enemies in them.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

DRIVER = Path(__file__).resolve().parent.parent / "build" / "bin" / "tollbastion-drive"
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
LESSONS = [
    "ShopSummon", "HeroLevelUp", "HeroSlotUse", "TutorialHero", "WaveChestGet",
    "Stage1", "Stage2", "Stage3", "NewMenuRoulette", "NewMenuMission", "NewMenuStartChallenge", "NewMenuPass",
]  # fmt: skip
# A player who has cleared stage 4 with heroes of level 1, and has had the lobby's lessons.
BEFORE_EQUIPMENT = {
    "stage": 5,
    "stageCurrent": 0,
    "tutorialDoneMenu": dict.fromkeys(LESSONS, True),
}


def play(driver, options, opening, steps, idle):
    """(what went wrong or None, the base's health at the end)"""
    script = ["boot", *opening]
    for cue, action in steps:
        script += [f"until {cue} 60", f"wait {idle}", action]
    script += ["play idle", "state", "problems"]
    run = subprocess.run([driver, *options], input="\n".join(script), capture_output=True, text=True)
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    errors = [answer["error"] for answer in answers if not answer["ok"]]
    if run.returncode != 0:
        return (errors or [f"exit status {run.returncode}"])[0], 0

    *on_the_way, result, end, problems = [answer["value"] for answer in answers]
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
    with tempfile.NamedTemporaryFile("w") as record, ThreadPoolExecutor(arguments.jobs) as pool:
        json.dump(BEFORE_EQUIPMENT, record)
        record.flush()
        for name, options, opening, steps in [
            ("heroes", [], [], HERO_STEPS),
            ("equipment", ["--record", record.name], ["tap @PlayClick"], EQUIPMENT_STEPS),
        ]:
            for idle in (0, IDLE_SECONDS):
                runs = [
                    pool.submit(play, arguments.driver, [*options, "--seed", str(seed)], opening, steps, idle)
                    for seed in seeds
                ]
                faults, healths = zip(*(run.result() for run in runs))
                print(f"{name}, idling {idle} s: {faults.count(None)} of {len(seeds)}, least health {min(healths):g}")
                for seed, fault in zip(seeds, faults):
                    if fault:
                        print(f"  seed {seed}: {fault}")
                all_well &= not any(faults)
    return 0 if all_well else 1


if __name__ == "__main__":
    sys.exit(main())
