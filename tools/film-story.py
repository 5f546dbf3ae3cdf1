#!/usr/bin/env python3
"""Films the game as a player sees it, with playtest, from a new game in a data directory of its own.

    tools/film-story.py story   LANG WIDTHxHEIGHT FOLDER [--earn]   every stage of the story, played through by taps, to its end
    tools/film-story.py windows LANG WIDTHxHEIGHT FOLDER            the story's windows, the book, the offers and the menus
    tools/film-story.py areas   LANG WIDTHxHEIGHT FOLDER            every area before renovation and in each look of its spots
    tools/film-story.py all     LANG WIDTHxHEIGHT FOLDER [--earn]   the three, each in a subfolder

The story is played stage by stage through the task book's cards: the first open task's next stage is paid, its
cutscene is tapped through at a reader's pace with a picture before each tap (FOLDER/NN_TASK_STAGE/NNN.png), and a
level that the stage leaves for is played by the bot. Each stage also gets a picture of the map before and after it
(NN_TASK_STAGE_map.png, _after.png, _back.png after a level), and each new day the task book (book_cNdN.png). Crystals
are topped up before each stage, so that the levels stay out of the way; the economy is the whole-story test's. With
--earn they are not: whenever the next stage costs more crystals than the player has, the bot plays the next levels
until it has them, as a player would (a picture of the map after each, levels/NNN_won.png or _lost.png); a lost level is
played again once the calendar has given a life back, and one lost so often that the bot will not win it is won by a
crystal given in its place, which the run counts. Run it from the checkout's root, with the game built in build/release
(or PLAYTEST=path); each run prints where it stands, and an earned run how the crystals came.
"""

import ast
import json
import os
import re
import subprocess
import sys
from pathlib import Path

PLAYTEST = os.environ.get("PLAYTEST", "build/release/playtest")
NAME = "Hazel"
AREAS = ["01_Street", "01_Area", "02_hall", "03_directors_office", "05_pond", "06_laboratory", "07_Secret_room"]
LOOKS = ["v1", "v2", "v3"]
MOST_STAGES = 120
# A level lost so many times in a row is given up: its crystal is given, as the whole-story test gives it.
TRIES_OF_A_LEVEL = 12


class Playtest:
    """A playtest script fed one line at a time: each line is played before the next is read."""

    def __init__(self, data: Path, log: Path):
        self.log = open(log, "w", encoding="utf-8")
        self.process = subprocess.Popen([PLAYTEST, "--data", str(data), "script", "-"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1)

    def send(self, line: str):
        self.log.write("> " + line + "\n")
        self.log.flush()
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def answer(self, key: str) -> dict:
        """The next printed line of JSON that holds the key; the lines before it go to the log."""
        while True:
            line = self.process.stdout.readline()
            if not line:
                self.process.wait()
                raise SystemExit(f"playtest stopped (exit {self.process.returncode}); see {self.log.name}")
            self.log.write(line)
            if line.startswith("{"):
                printed = json.loads(line)
                if key in printed:
                    return printed

    def story(self) -> dict:
        self.send("story")
        return self.answer("chapter")

    def close(self):
        self.process.stdin.close()
        code = self.process.wait()
        self.log.close()
        if code != 0:
            raise SystemExit(f"playtest failed (exit {code}); see {self.log.name}")


def begin(language: str, size: str, folder: Path, crystals: bool = True) -> Playtest:
    width, height = size.lower().split("x")
    folder.mkdir(parents=True, exist_ok=True)
    data = folder / "data"
    if data.exists():
        raise SystemExit(f"{data} exists: a film starts from a new game")
    run = Playtest(data, folder / "log.txt")
    for line in (f"size {width} {height}", "start", f"language {language}"):
        run.send(line)
    if crystals:
        run.send("set Crystal 9999")
    run.send("closewindows")
    return run


class Earnings:
    """What the levels played for the crystals came to: levels won, the bot's runs, and crystals given for a level
    given up."""

    def __init__(self, folder: Path):
        self.folder = folder / "levels"
        self.folder.mkdir(exist_ok=True)
        self.won = self.runs = self.given = self.tries = 0

    def earn(self, run: Playtest, price: int) -> dict:
        """Plays the next levels until the player has the price in crystals; answers the story then."""
        story = run.story()
        while story["crystals"] < price:
            run.send("play")
            played = run.answer("level")
            self.runs += 1
            won = played["result"] == "won"
            run.send("wait 60")
            run.send(f"shot {self.folder}/{self.runs:03}_{played['level']}_{played['result']}.png")
            print(f"   level {played['level']} {played['result']}", flush=True)
            if won:
                self.won += 1
                self.tries = 0
            else:
                self.tries += 1
                # The calendar moved by half an hour gives a life back, as the wait would.
                for line in ("clock 1800", "wait 30", "closewindows"):
                    run.send(line)
                if self.tries == TRIES_OF_A_LEVEL:
                    story = run.story()
                    run.send(f"set Crystal {story['crystals'] + 1}")
                    self.given += 1
                    self.tries = 0
                    print(f"   level {played['level']} given up after {TRIES_OF_A_LEVEL} tries: a crystal given", flush=True)
            story = run.story()
        return story

    def __str__(self):
        return f"crystals earned: {self.won} levels won in {self.runs} runs of the bot, {self.given} crystals given"


def film_story(language: str, size: str, folder: Path, earn: bool = False):
    run = begin(language, size, folder, crystals=not earn)
    earnings = Earnings(folder) if earn else None
    days = set()
    for number in range(1, MOST_STAGES + 1):
        if not earn:
            run.send("set Crystal 9999")
        run.send("closewindows")
        story = run.story()
        if earn and story["missions"]:
            first = story["missions"][0]
            story = earnings.earn(run, first["prices"][first["stage"]])
        if not story["missions"]:
            print(f"the story's end: chapter {story['chapter']}, day {story['day']}, {number - 1} stages", flush=True)
            if earnings:
                print(earnings, f"; {story['crystals']} left", flush=True)
            break
        day = (story["chapter"], story["day"])
        if day not in days:
            days.add(day)
            for line in ("book", "wait 30", f"shot {folder}/book_c{day[0]}d{day[1]}.png", "key Escape", "wait 60",
                         "closewindows"):
                run.send(line)
        mission = story["missions"][0]
        tag = f"{number:02}_{mission['id']}_{mission['stage']}"
        print(tag, mission["name"], flush=True)
        run.send(f"shot {folder}/{tag}_map.png")
        run.send(f"task {mission['id']}")
        run.send(f"filmthrough {folder}/{tag} {NAME}")
        # A stage that leaves for a level leaves the story running on the map until the level gives it back.
        if not run.story()["rests"]:
            run.send("play")
            print("  ", run.answer("level"), flush=True)
            run.send(f"shot {folder}/{tag}_back.png")
        run.send(f"shot {folder}/{tag}_after.png")
    else:
        raise SystemExit(f"the story did not end within {MOST_STAGES} stages")
    run.close()


def film_windows(language: str, size: str, folder: Path):
    run = begin(language, size, folder)
    lines = ["book", "wait 60", f"shot {folder}/book.png", "key Escape", "wait 60", "closewindows"]
    for window, count in (("day", 7), ("chapter", 2)):
        for index in range(1, count + 1):
            lines += [f"storywindow {window} {index}", "wait 90", f"shot {folder}/{window}{index}.png", "wait 200",
                      f"shot {folder}/{window}{index}_after.png", "closewindows"]
    lines += ["storywindow newtask", "wait 90", f"shot {folder}/newtask.png", "closewindows"]
    lines += ["nocrystals", "wait 90", f"shot {folder}/nocrystals.png", "closewindows"]
    lines += ["offer garden_bench v2 50", "wait 90", f"shot {folder}/offer.png", "closewindows"]
    lines += ["rating", "wait 90", f"shot {folder}/rating.png", "closewindows"]
    # The menu of looks closes only by a choice: it comes last.
    lines += ["menu garden_bench", "wait 90", f"shot {folder}/menu.png"]
    for line in lines:
        run.send(line)
    run.close()


def spots_of(area: str) -> list:
    for tmx in Path("content").glob(f"*/areas/{area}.tmx"):
        return re.findall(r'name="spot ([a-z_]+)"', tmx.read_text(encoding="utf-8"))
    raise SystemExit(f"no map of the area {area}")


def offer_looks() -> dict:
    tree = ast.parse(Path("content/decor/spots.py").read_text(encoding="utf-8"))
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(getattr(t, "id", "") == "OFFER_LOOKS" for t in node.targets):
            return ast.literal_eval(node.value)
    return {}


def film_areas(language: str, size: str, folder: Path):
    run = begin(language, size, folder)
    for area in AREAS:
        run.send(f"open {area}")
    run.send("wait 120")
    offers = offer_looks()
    for area in AREAS:
        spots = spots_of(area)
        middle = spots[len(spots) // 2]
        shoot = lambda look: [f"spot {middle}", "wait 60", f"shot {folder}/{area}_{look}.png"]
        lines = shoot("before")
        for look in LOOKS:
            lines += [f"renovate {spot} {look}" for spot in spots] + ["wait 240"] + shoot(look)
        for spot in spots:
            for look in offers.get(spot, []):
                lines += [f"renovate {spot} {look}", "wait 240", f"spot {spot}", "wait 60",
                          f"shot {folder}/{area}_{spot}_{look}.png"]
        for line in lines:
            run.send(line)
    run.close()


def main():
    arguments = sys.argv[1:]
    earn = "--earn" in arguments
    if earn:
        arguments.remove("--earn")
    if len(arguments) != 4 or arguments[0] not in ("story", "windows", "areas", "all") or (
            earn and arguments[0] not in ("story", "all")):
        raise SystemExit(__doc__)
    what, language, size, folder = arguments[0], arguments[1], arguments[2], Path(arguments[3]).absolute()
    films = {"story": lambda *where: film_story(*where, earn=earn), "windows": film_windows, "areas": film_areas}
    if what == "all":
        for name, film in films.items():
            film(language, size, folder / name)
    else:
        films[what](language, size, folder)


if __name__ == "__main__":
    main()
