#!/usr/bin/env python3
"""Kills the game, and then the server program, at random moments while a player spends gems and flips a setting.

After each kill the store and the device's files must be readable, and the next login must bring back every
purchase whose save was confirmed.
"""

import json
import os
import random
import secrets
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

from session import DriverError, Session, option_parser, player_at

GEMS = 100_000_000
FLIP_SOUND = ["tap @GameUIBottom.PlayClick", "tap @MoreMenuClick", "tap @SettingClick", "tap @SoundClick", "back"]
BUY_GOLD = ["tap @ShopClick", "tap @Gold03Buy", "tap @confirmClick"]


class Lost(Exception):
    pass


class Player:
    """One user folder and one store, through all the kills. Gems only ever go down."""

    def __init__(self, folder, programs, seed):
        self.folder, self.programs = folder, programs
        self.home = folder / "home"
        self.dice = random.Random(seed)
        self.counts = Counter()
        self.confirmed = GEMS

    def launch(self, *options):
        return Session(self.programs, ["--home", self.home, *options])

    def settle(self, *options):
        """The first launch makes the account; the gems are then put into the store behind the game's back."""
        with self.launch(*options) as game:
            game.run("boot")
            game.close()
        with closing(sqlite3.connect(self.store)) as store, store:
            store.execute("UPDATE accounts SET record = ?", [json.dumps(player_at(20, goods={"Gem": GEMS}))])
        self.device = (self.home / "device-id").read_text()

    def sign_in(self, game):
        game.run("boot")
        gems = game.run("record")["goods"]["Gem"]
        if not 0 < gems <= self.confirmed:
            raise Lost(f"the login brings {gems} gems, but a save with {self.confirmed} was confirmed")
        if problems := game.run("problems"):
            raise Lost("; ".join(problems))

    def spend_until_killed(self, game, victim, seconds):
        killed = threading.Event()
        timer = threading.Timer(self.dice.uniform(0, seconds), lambda: (killed.set(), victim.kill()))
        timer.start()
        try:
            if not game.script:
                self.sign_in(game)
            while True:
                for command in BUY_GOLD:
                    game.run(command)
                gems = game.run("record")["goods"]["Gem"]
                game.run("saved")
                self.confirmed = gems
                self.counts["confirmed saves"] += 1
                for command in ["tap GotDimed", *FLIP_SOUND]:
                    game.run(command)
        except DriverError:
            if not killed.is_set():
                raise
        finally:
            timer.join()
        victim.wait()
        self.check_files()

    def check_files(self):
        # A copy, so that it is the program itself that recovers the store.
        with tempfile.TemporaryDirectory() as copies:
            for file in self.store.parent.glob(self.store.name + "*"):
                shutil.copy(file, copies)
            with closing(sqlite3.connect(Path(copies) / self.store.name)) as store:
                verdict = store.execute("PRAGMA integrity_check").fetchall()
                (record,) = store.execute("SELECT record FROM accounts").fetchall()
        if verdict != [("ok",)] or json.loads(record[0])["goods"]["Gem"] > self.confirmed:
            raise Lost(f"the store is damaged or behind: {verdict}")
        for file in self.home.glob("*.json"):
            json.loads(file.read_text())
        if (self.home / "device-id").read_text() != self.device or any(self.home.glob("*.damaged")):
            raise Lost("a file of the device is damaged")


class GameKills(Player):
    """The server is the embedded one, and dies with the game. Some kills come during the start-up."""

    def suffer(self, kills):
        self.store = self.home / "server" / "store.sqlite"
        self.settle()
        for _ in range(kills):
            with self.launch() as game:
                self.spend_until_killed(game, game.process, seconds=0.6)
            self.counts["kills of the game"] += 1
        with self.launch() as game:
            self.sign_in(game)


class ServerKills(Player):
    """The game lives on, shows its dialog, and signs in again once the server is back."""

    def suffer(self, kills):
        self.store = self.folder / "store.sqlite"
        self.address = "http://127.0.0.1:0"
        self.start_server()
        try:
            self.settle("--server", self.address)
            with self.launch("--server", self.address) as game:
                self.sign_in(game)
                for _ in range(kills):
                    self.spend_until_killed(game, self.server, seconds=0.6)
                    self.counts["kills of the server"] += 1
                    self.start_server()
                    game.run("problems")
                    game.run("tap @confirmClick")
                    game.run("until tapToContinue")
                    self.sign_in(game)
        finally:
            self.server.kill()
            self.server.wait()

    def start_server(self):
        words = [self.programs / "tollbastion-server", "--store", self.store, "--port", self.address.split(":")[-1]]
        self.server = subprocess.Popen(words, stdout=subprocess.PIPE, text=True)
        with self.server.stdout as greeting:
            self.address = greeting.readline().split()[-1]


def main():
    parser = option_parser(__doc__)
    parser.add_argument("--kills", type=int, default=200, help="of each of the two")
    arguments = parser.parse_args()
    os.environ["TOLLBASTION_SERVER_KEY"] = secrets.token_hex(16)

    def run(kind):
        with tempfile.TemporaryDirectory() as folder:
            player = kind(Path(folder), arguments.bin, arguments.first)
            player.suffer(arguments.kills)
            return player.counts

    with ThreadPoolExecutor(arguments.jobs) as pool:
        for counts in pool.map(run, [GameKills, ServerKills]):
            print(", ".join(f"{name} {count}" for name, count in sorted(counts.items())) + ", nothing lost")
    return 0


if __name__ == "__main__":
    sys.exit(main())
