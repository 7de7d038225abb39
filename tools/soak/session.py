"""What the long runs share: their options, a conversation with the driver, and the players they start from."""

import argparse
import json
import select
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))
from drive import DRIVER, HEROES, DriverError, player_at  # noqa: E402

# No command takes this long, even under the sanitizers on a busy machine, unless the game hangs.
HANG_SECONDS = 300


def option_parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--bin", type=Path, default=DRIVER.parent, help="the folder of the programs")
    parser.add_argument("--first", type=int, default=1, help="the first seed")
    parser.add_argument("--jobs", type=int, default=4)
    return parser


def veteran(stage, level, wealth):
    """A player at that stage with every hero at that level, and something of everything to spend."""
    goods = {"Gold": 100 * wealth, "Gem": 10 * wealth, "Xp": 5 * wealth}
    goods |= dict.fromkeys(["KeyBronze", "KeySilver", "KeyGold"], wealth // 20)
    return player_at(
        stage,
        goods=goods,
        hero={name: {"Level": level, "Card": wealth} for name in HEROES},
        waveChest=[f"{stage - 1}-0", f"{stage - 1}-1"],
        passBadge={"Normal": wealth},
        missionBadge={"Daily": wealth // 4, "Weekly": wealth // 4},
        startChallengeBadge=wealth // 2,
    )


class Session:
    """A running driver that is asked one command at a time. `script` is all that it has been asked."""

    def __init__(self, programs, options):
        self.words = [str(programs / DRIVER.name), *map(str, options)]
        self.script = []
        self.stderr = tempfile.TemporaryFile("w+", errors="replace")
        self.process = subprocess.Popen(
            self.words, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, bufsize=0
        )
        self.answers = open(self.process.stdout.fileno(), encoding="utf-8", closefd=False)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.stderr):
            stream.close()

    def run(self, command):
        """The command's value."""
        self.script.append(command)
        try:
            self.process.stdin.write(command.encode() + b"\n")
        except BrokenPipeError:
            raise self.ended() from None
        if not select.select([self.answers], [], [], HANG_SECONDS)[0]:
            raise DriverError(f"{command}: the game hangs")
        line = self.answers.readline()
        if not line.endswith("\n"):
            raise self.ended()
        answer = json.loads(line)
        if not answer["ok"]:
            raise DriverError(f"{command}: {answer['error']}")
        return answer["value"]

    def close(self):
        """Ends the game in order, which is when the sanitizers look for leaks."""
        self.process.stdin.close()
        if self.process.wait(HANG_SECONDS) != 0:
            raise self.ended()

    def ended(self):
        status = self.process.wait()
        self.stderr.seek(0)
        return DriverError(f"exit status {status} {self.stderr.read(3000)}")
