"""Runs the game's driver from a script."""

import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVER = ROOT / "build" / "bin" / "tollbastion-drive"

LESSONS = [
    "ShopSummon", "HeroLevelUp", "HeroSlotUse", "TutorialHero", "TutorialEquipment", "WaveChestGet",
    "Stage1", "Stage2", "Stage3", "NewMenuRoulette", "NewMenuMission", "NewMenuStartChallenge", "NewMenuPass",
]  # fmt: skip
HEROES = [
    "Worker", "Kyle", "Browny", "Stacy", "Bubble", "John", "Billy",
    "Robert", "Iceman", "Mia", "Pain", "Lilly", "Slash", "Tai",
]  # fmt: skip


class DriverError(Exception):
    pass


def player_at(stage, **members):
    """The record of a player who has reached that stage and had every lesson."""
    return {"stage": stage, "stageCurrent": stage, "tutorialDoneMenu": dict.fromkeys(LESSONS, True), **members}


def drive(commands, record=None, driver=DRIVER, **options):
    """The value of each command. Options are the driver's: seed=3 is --seed 3, and tester=True is --tester."""
    with tempfile.NamedTemporaryFile("w") as file:
        if record is not None:
            json.dump(record, file)
            file.flush()
            options["record"] = file.name
        words = [driver]
        for name, value in options.items():
            words += ["--" + name.replace("_", "-")] + ([] if value is True else [str(value)])
        run = subprocess.run(words, input="\n".join(commands), capture_output=True, text=True)

    answers = [json.loads(line) for line in run.stdout.splitlines()]
    for command, answer in zip(commands, answers):
        if not answer["ok"]:
            raise DriverError(f"{command}: {answer['error']}")
    if run.returncode != 0:
        raise DriverError(f"exit status {run.returncode}: {run.stderr[-2000:]}")
    return [answer["value"] for answer in answers]
