#!/usr/bin/env python3
"""Lets the best-swap bot play a range of levels, and prints how often it wins each as rows of the table in docs/levels.md.

Needs the release build of playtest. Exits with 1 when a run is stuck, crashes or logs an exception.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "content/levels"
DOCUMENT = ROOT / "docs/levels.md"
TABLE_HEAD = "| level | idea | goals | limit | bot wins | moves of a win |\n|---|---|---|---|---|---|\n"
LAST_EASY_LEVEL = 10


class Level:
    def __init__(self, number):
        self.number = number
        self.file = LEVELS / f"Narrative/{number:03}.tmx"
        self.map = ElementTree.parse(self.file)
        self.properties = {each.get("name"): each.get("value") for each in self.map.iterfind("properties/property")}
        self.is_hard = self.properties.get("Level_Difficulty") == "1"
        self.is_timed = self.properties.get("Limit_Type") == "timer"

    def use_copy_with_moves(self, moves, folder):
        for limit in self.map.iterfind("properties/property[@name='Limit_Moves']"):
            limit.set("value", str(moves))
        self.file = folder / self.file.name
        self.map.write(self.file)

    def band(self):
        """The least and the most that the bot should win, in percent."""
        if self.is_hard:
            return 15, 50
        return (90, 100) if self.number <= LAST_EASY_LEVEL else (40, 95)

    def goals(self):
        for goal in ("Collect_FirstTarget", "Collect_SecondTarget"):
            if name := self.properties.get(goal):
                count = int(self.properties[goal + "_Count"])
                yield name if count < 0 else f"{count} {name}"

    def row(self, percent, wins):
        limit = self.properties["Limit_Timer"] + " s" if self.is_timed else self.properties["Limit_Moves"]
        cells = (f"{self.number}{' hard' if self.is_hard else ''}", self.properties.get("Idea", ""), ", ".join(self.goals()),
                 limit, f"{percent} %", statistics.median_low(wins) if wins else "")
        return "| " + " | ".join(map(str, cells)) + " |\n"


def play(playtest, level, seed):
    """The line that the run printed, or None when it went wrong."""
    command = [str(playtest), "bot", "--file", str(level.file), "--seed", str(seed)]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode == 0:
        return json.loads(run.stdout)
    print("failed:", *command, "\n", run.stdout, run.stderr[-600:], file=sys.stderr)
    return None


def write_rows(new_rows):
    before, head, after = DOCUMENT.read_text().partition(TABLE_HEAD)
    if not head:
        sys.exit(f"{DOCUMENT} has lost the head of its table")
    table = re.match(r"(\|.*\n)*", after).group()
    rows = {int(row.split()[1]): row for row in table.splitlines(keepends=True)} | new_rows
    DOCUMENT.write_text(before + head + "".join(rows[number] for number in sorted(rows)) + after[len(table):])


def level_numbers(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", nargs="+", type=level_numbers, help="7, or 11-35")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=min(3, os.cpu_count()))
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/release/playtest")
    purpose = parser.add_mutually_exclusive_group()
    purpose.add_argument("--write", action="store_true", help="put the rows into docs/levels.md")
    purpose.add_argument("--moves", type=int, help="play with this limit and list the moves that each win took")
    options = parser.parse_args()

    levels = [Level(number) for numbers in options.levels for number in numbers]
    rows = {}
    has_failed = False
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(options.jobs) as pool:
        if options.moves:
            shutil.copytree(LEVELS, scratch, dirs_exist_ok=True)
            for level in levels:
                level.use_copy_with_moves(options.moves, Path(scratch, "Narrative"))
        games = [[pool.submit(play, options.playtest, level, seed + 1) for seed in range(options.seeds)] for level in levels]
        for level, runs in zip(levels, games):
            results = [run.result() for run in runs]
            has_failed |= None in results
            wins = sorted(result["moves"] for result in results if result and result["result"] == "won")
            if options.moves:
                print(f"{level.number}: {len(wins)} wins, in", *wins, flush=True)
                continue
            percent = round(100 * len(wins) / options.seeds)
            rows[level.number] = level.row(percent, wins)
            print(rows[level.number], end="", flush=True)
            least, most = level.band()
            if not least <= percent <= most:
                print(f"level {level.number} should be won in {least}-{most} % of the runs", file=sys.stderr)
    if options.write and not has_failed:
        write_rows(rows)
    return int(has_failed)


if __name__ == "__main__":
    sys.exit(main())
