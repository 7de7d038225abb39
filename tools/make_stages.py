#!/usr/bin/env python3
"""Writes the stage and wave tables in data/tables from the knobs below.

The health of a whole wave is 2 x healthTotal x the stage's statMultiplier x its kinds' health factors.
healthTotal follows how a board grows within one battle, statMultiplier how a deck grows between battles.
The same knobs always give the same tables.
"""

import csv
import json
import random
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "data" / "tables"

LAST_STAGE = 70
FULL_WAVES = 20
EARLY_WAVES = {1: 4, 2: 8, 3: 12, 4: 16}
HERO_SLOTS = 3

# healthTotal = FIRST_WAVE_HEALTH x (1 + LINEAR x index + SQUARE x index^2 + CUBE x index^3)
FIRST_WAVE_HEALTH = 300
LINEAR = 0.5
SQUARE = 0.036
CUBE = 0.009

# statMultiplier by stage. The first stages are meant to be won; the others are fitted by `balance.py fit`, since
# what a stage asks of a deck depends as much on its mix of enemies as on their health.
EARLY_HEALTH = {1: 0.9, 2: 1.05, 3: 1.05, 4: 1.05}
FITTED_HEALTH = Path(__file__).with_name("stage_health.json")

# The stage in which a kind is first met.
DEBUT = {
    "Slime": 1, "Goblin": 1, "Mushroom": 1, "Bat": 2, "Ant": 3, "Beetle": 4, "Wolf": 6, "Ghost": 8,
    "Skeleton": 11,
    "Ogre": 1, "Shaman": 3, "DarkKnight": 7,
    "SlimeKing": 1, "Golem": 3, "Dragon": 5, "Lich": 11,
}  # fmt: skip
NORMAL_KINDS_PER_STAGE = 5

# By bgId (meadow, desert, snow, swamp, volcano): the kinds that are at home there, and the boss that rules it.
LANDS = [
    (["Slime", "Goblin"], "SlimeKing"),
    (["Ant", "Beetle"], "Golem"),
    (["Wolf", "Ghost"], "Golem"),
    (["Mushroom", "Skeleton"], "Lich"),
    (["Bat", "Goblin"], "Dragon"),
]
VARIANTS = 3  # A land lasts for one stage of each of its variants.

# The tutorials are scripted around these waves: stage -> (statMultiplier, hero slots, waves). In stage 0 the
# elite leads, and slow followers keep the first wave going until it has fallen and dropped its chest.
TUTORIALS = {
    -1: (0.5, 3, [["Slime"], ["Ogre"], ["Goblin", "SlimeKing"]]),
    0: (0.55, 4, [["Ogre", "Mushroom", "Mushroom"], ["Slime", "Ogre", "Goblin"]]),
}


def read_enemies():
    with open(TABLES / "data-enemy.csv", encoding="utf-8") as file:
        return {row["name"]: dict(row, position=i) for i, row in enumerate(csv.DictReader(file))}


def write_table(name, header, rows):
    with open(TABLES / name, "w", encoding="utf-8", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows([header, *rows])


def land_of(stage):
    """(bgId, bgType)"""
    land, variant = divmod(max(stage, 1) - 1, VARIANTS)
    return land % len(LANDS), variant


def stage_waves(stage, enemies):
    """The kinds of each wave. They walk in list order, each over an equal share of the wave."""
    dice = random.Random(stage)
    natives, ruler = LANDS[land_of(stage)[0]]

    def known(enemy_type):
        """The kinds met by now: newcomers first, then natives, then the rest in a random order."""
        kinds = [name for name, row in enemies.items() if row["type"] == enemy_type and DEBUT[name] <= stage]
        return sorted(kinds, key=lambda name: (DEBUT[name] != stage, name not in [*natives, ruler], dice.random()))

    cast = known("normal")[:NORMAL_KINDS_PER_STAGE]
    openers = [name for name in known("normal") if enemies[name]["wave"] == "0"]
    elites, bosses = known("elite"), known("boss")
    count = EARLY_WAVES.get(stage, FULL_WAVES)

    waves = []
    for index in range(count):
        ready = [name for name in cast if int(enemies[name]["wave"]) <= index] or openers
        ready.sort(key=lambda _: dice.random())
        first, second, third = (ready * 3)[:3]
        group, role = divmod(index, 4)
        groups_left = count // 4 - 1 - group
        # An elite costs more than a third of a wave and a boss half of one, so exactly one of each walks.
        waves.append([
            [first] if group == 0 else [first, second],
            [first, elites[group % len(elites)], second],
            [first, second, third],
            [first, bosses[groups_left % len(bosses)]],
        ][role])  # fmt: skip
    return waves


def main():
    enemies = read_enemies()
    health_of = EARLY_HEALTH | {int(stage): health for stage, health in json.loads(FITTED_HEALTH.read_text()).items()}
    stages = dict(TUTORIALS)
    for stage in range(1, LAST_STAGE + 1):
        stages[stage] = (health_of[stage], HERO_SLOTS, stage_waves(stage, enemies))

    write_table(
        "data-stage.csv",
        ["id", "statMultiplier", "wave", "battleCount", "bgId", "bgType", "bgIsDay"],
        [[stage, health, len(waves), slots, *land_of(stage), 1] for stage, (health, slots, waves) in stages.items()],
    )

    growth = [1 + LINEAR * index + SQUARE * index**2 + CUBE * index**3 for index in range(FULL_WAVES)]
    write_table(
        "data-wave-common.csv",
        ["wave", "statMultiplier", "healthTotal", "light"],
        [
            [index, round(factor, 2), round(FIRST_WAVE_HEALTH * factor), round(index / (FULL_WAVES - 1), 2)]
            for index, factor in enumerate(growth)
        ],
    )

    write_table(
        "data-wave-detail.csv",
        ["stage", "wave", "enemy"],
        [
            [stage, index, ";".join(str(enemies[name]["position"]) for name in kinds)]
            for stage, (_, _, waves) in stages.items()
            for index, kinds in enumerate(waves)
        ],
    )


if __name__ == "__main__":
    main()
