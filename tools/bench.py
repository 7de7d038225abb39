#!/usr/bin/env python3
"""Measures the game's speed and memory at 540x960. Run it on a quiet machine, after ./test.sh."""

import argparse
import os
import subprocess
import tempfile
import time
from datetime import datetime
from pathlib import Path

from drive import DRIVER, HEROES, drive, player_at

STRONG = {hero: {"Level": 6, "Card": 0} for hero in HEROES}
PLAYER = player_at(12, hero=STRONG, goods={"Energy": 1000, "KeyBronze": 5}, waveChest=["11-0"])
SETTINGS = ["tap @MoreMenuClick", "tap @SettingClick"]

# Each starts in the lobby of a game that has just started: (what leads up to it, what is measured).
FIRST_SIGHTS = {
    "hero screen and detail": ([], ["tap @HeroClick", "tap slot/slot0"]),
    "shop and chest": ([], ["tap @ShopClick", "tap @ChestBronzeClick", "tap @ChestSummonClick"]),
    "reward panel": ([], ["tap GameUIPlayChest"]),
    "missions": ([], ["tap @MissionClick"]),
    "pass": ([], ["tap @PassClick"]),
    "start challenge": ([], ["tap @StartChallengeClick"]),
    "roulette": ([], ["tap @RouletteClick"]),
    "mail": ([], ["tap @MoreMenuClick", "tap @MailClick"]),
    "settings": ([], SETTINGS),
    "another language": (SETTINGS, ["tap @LanguageClick", "tap @LanguageZhClick"]),
    "another landscape": ([], ["tap stageLeft"] * 4),
    "a battle's first five waves": ([], ["tap battle", "play casual 5"]),
}


def report(name, figure):
    print(f"| {name} | {figure} |", flush=True)


def crowd():
    result = drive(["boot", "tap battle", "play casual 1", "crowd", "bench 90", "bench 900"], PLAYER)[-1]
    for part in ("update", "draw"):
        report(f"23 heroes and 50 enemies: {part}", "p50 {p50} ms, p99 {p99} ms".format(**result[part]))
    report("resident in that battle", f"{result['rssMb']} MB")


def first_sights():
    sights = {"the lobby": ([], ["boot"])}
    sights |= {name: (["boot", "wait 1", *lead], shown) for name, (lead, shown) in FIRST_SIGHTS.items()}
    for name, (lead, shown) in sights.items():
        # The first "bench start" only has the frames before the measurement drawn, as a player's are.
        script = ["bench start", *lead, "wait 1", "bench start", *shown, "wait 1.5", "bench end"]
        result = drive(script, PLAYER)[-1]
        report(f"longest frame: {name}", f"{result['frame']['max']:.0f} ms, {result['rssMb']} MB resident")


def launch():
    """The real program, with a window that is not shown."""
    with tempfile.TemporaryDirectory() as home:
        drive(["boot"], PLAYER, home=home)
        (Path(home) / "game.log").unlink()
        start = datetime.now()
        game = subprocess.Popen(
            [DRIVER.with_name("tollbastion"), "--home", home, "--size", "540x960"],
            env=os.environ | {"SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null"},
        )
        time.sleep(5)
        game.terminate()
        game.wait()
        line = next(line for line in (Path(home) / "game.log").open() if line.rstrip().endswith("HandUpdate"))
    report("from launch to the lobby", f"{(datetime.fromisoformat(line[:23]) - start).total_seconds():.2f} s")


def growth():
    # At the top level no level-up comes between the result and the lobby; a replay would ask first. The battle
    # button lets a double tap on the claim pass before it answers again.
    battle = ["wait 0.5", "tap battle", "tap @confirmClick", "play casual", "tap @GameOverSuccessClaimClick", "bench 2"]
    record = PLAYER | {"goods": {"Energy": 1000, "Xp": 500_000}, "stage": 71}
    values = drive(["boot", *battle * 10, "state", *battle * 90, "state"], record)
    for count, (memory, state) in {10: values[60:62], 100: values[-2:]}.items():
        report(f"after {count} battles", f"{state['nodes']} nodes, {memory['rssMb']} MB resident")


def undrawn():
    start = time.monotonic()
    seconds = drive(["boot", "tap battle", "play casual"], PLAYER)[-1]["seconds"]
    report("a whole battle, undrawn, start-up included", f"{seconds / (time.monotonic() - start):.0f} times real time")


def main():
    parts = {part.__name__: part for part in (crowd, first_sights, launch, growth, undrawn)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("parts", nargs="*", metavar="PART", help=", ".join(parts))
    print("| what | measured |\n|---|---|")
    for name in parser.parse_args().parts or parts:
        parts[name]()


if __name__ == "__main__":
    main()
