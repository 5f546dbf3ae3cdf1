#!/usr/bin/env python3
"""Writes the story of Lumenfold from its plot: the chapters, their days and task graphs, a cutscene for every stage, the
day openings, the dialogs, bubbles, walks and letters, and the story's texts in the five languages.

The plot of each chapter is content/chapter<n>/plot.py (see content/chapter1/README.md for the story itself). Run from the
repository's root after changing a plot:  python3 content/chapter1/story.py
"""

import importlib.util
import json
import math
import os
import re
import runpy
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape, quoteattr

ROOT = "content"
LANGUAGES = ["en", "ru", "de", "es", "fr"]
STEP_X, STEP_Y = 1.28, 0.64
# A scene's music is as loud as the map's music, whose source it plays on
# (content/resources/Common/Prefabs/Sound.template.json).
MUSIC_VOLUME = 0.5
# The stages that play as scenes of their own carry a piece (content/sounds/music) in place of the map's music: a tender
# one for feeling, a comic one, a hushed one for the mysteries, a bustling one for work and mishaps, a light one for
# wonder, and a brisk one for the rival and for those in a hurry. It plays from the scene's start, fading in and out over
# SCENE_MUSIC_FADE seconds, loops while the scene waits for its reader, and ends where the scene's own piece begins (the
# chapters' last stages end on theirs). Only scenes written to last SCENE_MUSIC_SHORTEST seconds or more have one, which
# their lines make some twenty seconds and more in play: a piece that came for a few seconds and went would be worse than
# the map's music going on. Task openings, purchase scenes and the manor's own scenes are short and keep the map's.
# A piece starts from its first bar, so two stages that a player may play one after the other within a day never share
# one, and none plays under more than SCENE_MUSIC_MOST stages (the script refuses a table that breaks either).
TENDER, COMIC, HUSHED = "story_tender_music", "story_comic_music", "story_hush_music"
BUSTLE, WONDER, BRISK = "story_bustle_music", "story_wonder_music", "story_brisk_music"
SCENE_MUSIC = {
    "S101_0": TENDER, "S102_0": BUSTLE, "S102_1": COMIC, "S103_0": WONDER, "S103_1": TENDER, "S104_0": HUSHED,
    "S105_0": TENDER,
    "S106_0": COMIC, "S107_0": WONDER, "S107_1": COMIC, "S108_0": BUSTLE, "S108_1": TENDER, "S109_0": BUSTLE,
    "S109_1": COMIC, "S110_0": TENDER,
    "S111_0": BUSTLE, "S112_0": BRISK, "S112_1": WONDER, "S113_0": COMIC, "S114_0": HUSHED,
    "S201_0": WONDER, "S201_1": BRISK, "S202_0": COMIC, "S202_1": BUSTLE, "S203_0": TENDER, "S203_1": WONDER,
    "S204_0": HUSHED,
    "S205_0": COMIC, "S206_0": HUSHED, "S207_0": BRISK, "S207_1": BUSTLE, "S207_2": COMIC, "S208_0": TENDER,
    "S208_1": WONDER,
    "S209_0": HUSHED, "S209_1": WONDER, "S210_0": BUSTLE, "S210_1": COMIC, "S211_0": HUSHED, "S212_0": BUSTLE,
    "S212_1": TENDER, "S212_2": WONDER,
    "S213_0": TENDER, "S213_1": COMIC, "S213_2": HUSHED, "S214_0": WONDER, "S214_1": BUSTLE, "S215_0": TENDER,
    "S215_1": COMIC, "S215_2": BRISK, "S216_0": HUSHED, "S216_1": TENDER, "S217_0": COMIC, "S217_1": TENDER,
    "S217_2": WONDER,
}
SCENE_MUSIC_MOST = 12
SCENE_MUSIC_SHORTEST = 16.0
SCENE_MUSIC_FADE = 1.5
# The table of area names that tasks and walks store by index.
MAPS = ["00_Left", "00_Right", "00_Up", "01_Area", "01_Street", "02_hall", "03_directors_office", "04_Fireplace_room",
        "05_pond", "06_laboratory", "07_Hall_2nd_floor", "09X_12", "09X_13", "09X_14", "09X_15", "09X_16",
        "09X_glassplace", "09X_Other", "09X_secret", "07_Secret_room"]
# The speakers of a dialog, by their place in the cast's table.
SPEAKERS = {"Player": 0, "Orrin": 1, "Bertram": 2, "Wren": 3, "Tilly": 4}
# Where the figures stand when a scene needs them near a spot but the map has no room beside it.
CAMERA_LIFT = 0.9
# Two speakers and the spot between them fill a 4:3 screen at this zoom; the wide one shows an area whole.
CLOSE_ZOOM = 38
# A day's opening starts under the black-out with the day's title: the title fades over DAY_IRIS seconds, then the iris
# opens over as many. Its people set off only once the title has gone and the map shows again, so that the player sees
# them come.
DAY_IRIS = 1.2
DAY_TITLE_CLEAR = DAY_IRIS * 1.5
WIDE_ZOOM = 62
# How far below a figure's feet lies the point that it turns to face, a little toward what it came to see: the farther,
# the more squarely it faces the player.
FACING_DEPTH = 2.5
# Figures drawn as one flat picture, which look at the player whichever way they stand: a scene does not turn them.
FLAT = {"Glimmer"}
# The wax of those who seal their letters with their own, by how they sign them; the manor's friends use its own.
SEALS = {"S. Varnish": "firstrun_ui/letter_seal_green"}
# The flags of the save that the story's stages set, which ambient scenes wait on: the door key out of the owl's beak,
# the old deed found in her hoard, the manor saved.
FLAGS = {"FrontDoorKeyFound", "LumenfoldDeedFound", "LumenfoldSaved"}
# A walk that the scene waits on holds its clip's last moments until its walker has come, and the time runs on from
# wherever in the clip it held: a short clip leaves little of it to play once they stand still. A walker counts as come
# once still for ARRIVED_STILL seconds (and, watched again where it stands, for STILL_THERE), and the scene goes on
# ARRIVED_BEAT after that.
HELD_CLIP = 0.2
ARRIVED_STILL = 0.4
STILL_THERE = 0.3
ARRIVED_BEAT = 0.1
# A walk that is sent is watched after a pause on setting off (the game's own, 1 s) and its delay; its clip must end
# SENT_MARGIN later than the watch, or more, for the clip's last moments would hold the scene and play its end again.
SET_OFF_PAUSE = 1.0
SENT_MARGIN = 0.3
# A scene that cuts to its spot as it opens sets down whoever has farther than this to come (in world units along their
# way, some two seconds at a walk) this far before their place: the cut hides the step, and the player sees them come
# the last steps rather than cross the map while the scene stands.
WALK_UP = 1.4
# A day's people set off as its title goes, from this far before their places, and come the last steps as the map shows
# again.
DAY_WALK_UP = 1.6
# One who calls out as such a scene opens waits at the spot: set down a step from their place, in sight.
WAITS_THERE = 0.1


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def write_json(path, value, comment=None):
    text = json.dumps(value, ensure_ascii=False, indent=2) + "\n"
    write(path, ("// " + comment + "\n" if comment else "") + text)


# The manor's areas: where each lies, its spots and the cells a figure may stand on.

def read_manor():
    text = re.sub(r"^\s*//.*$", "", open(os.path.join(ROOT, "map/Manor.templates.json")).read(), flags=re.M)
    manor = json.loads(text)["Manor"]["children"]
    areas = {}
    for name, child in manor.items():
        if "extends" not in child:  # scenery around the areas, not an area
            continue
        bundle = child["extends"].split("/")[0]
        tree = ElementTree.parse(os.path.join(ROOT, bundle, "areas", name + ".tmx"))
        spots, drawings = {}, {}
        for prop in tree.getroot().iter("property"):
            if prop.get("name", "").startswith("spot "):
                where, layer, drawing = prop.get("value").split()
                x, y = (int(v) for v in where.split(","))
                spots[prop.get("name")[5:]] = (x, y)
                # A window is a piece of its wall: the view frames the window, not the wall's whole height.
                if layer != "BackWalls":
                    drawings[prop.get("name")[5:]] = drawing
        passable = set()
        for layer in tree.getroot().iter("layer"):
            if layer.get("name") != "Pass":
                continue
            rows = [r for r in layer.find("data").text.strip().split("\n") if r.strip()]
            for row, line in enumerate(rows):
                for col, value in enumerate(v for v in line.strip().rstrip(",").split(",")):
                    if value.strip() not in ("", "0"):
                        passable.add((-row, -col))
        areas[name] = {"bundle": bundle, "position": child["position"], "spots": spots, "passable": passable,
                       "links": links_of(bundle), "sizes": {spot: spot_size(bundle, spot, drawing)
                                                            for spot, drawing in drawings.items()},
                       "centres": spot_centres(bundle)}
    return areas


def spot_size(bundle, spot, drawing):
    """The width and height in world units of the largest of a spot's pictures, as it stands and in each of its looks."""
    sizes = []
    for name in [drawing] + ["%s_%s" % (spot, look) for look in ("v1", "v2", "v3")]:
        path = os.path.join(ROOT, bundle, "tiles", name + ".svg")
        if os.path.exists(path):
            svg = ElementTree.parse(path).getroot()
            sizes.append((float(svg.get("width")) / 100, float(svg.get("height")) / 100))
    return (max(w for w, _ in sizes), max(h for _, h in sizes)) if sizes else (0.0, 0.0)


def spot_box(area, spot):
    """Where a spot's pictures reach in the world, as (left, bottom, right, top): each is centred where the spot stands,
    and the largest of them counts. None for a piece of a wall."""
    if spot not in AREAS[area]["sizes"] or spot not in AREAS[area]["centres"]:
        return None
    base = AREAS[area]["position"]
    x, y = base[0] + AREAS[area]["centres"][spot][0], base[1] + AREAS[area]["centres"][spot][1]
    width, height = AREAS[area]["sizes"][spot]
    return tuple(round(v, 3) for v in (x - width / 2, y - height / 2, x + width / 2, y + height / 2))


def spot_centres(bundle):
    """Where each spot's pictures are centred in its area, by the spot (content/decor/spots.py places them)."""
    path = os.path.join(ROOT, bundle, "Spots.templates.json")
    if not os.path.exists(path):
        return {}
    centres = {}

    def walk(name, node):
        if "ChangingObjectScriptController" in node.get("components", {}):
            centres[name] = tuple(node["position"][:2])
        for child_name, child in node.get("children", {}).items():
            walk(child_name, child)

    for name, node in json.loads(re.sub(r"^\s*//.*$", "", open(path).read(), flags=re.M)).items():
        walk(name, node)
    return centres


def links_of(bundle):
    """The spots that follow another's look (content/decor/spots.py writes them), by the spot they follow."""
    path = os.path.join(ROOT, bundle, "Spots.templates.json")
    if not os.path.exists(path):
        return {}
    links = {}

    def walk(name, node):
        spot = node.get("components", {}).get("ChangingObjectScriptController", {})
        if spot.get("links"):
            # The looks of a layered spot are layers that follow it by themselves.
            links[name] = [link.strip() for link in spot["links"].split(",")
                           if link.strip() and not link.strip().endswith("_layer")]
        for child_name, child in node.get("children", {}).items():
            walk(child_name, child)

    for name, node in json.loads(re.sub(r"^\s*//.*$", "", open(path).read(), flags=re.M)).items():
        walk(name, node)
    return links


AREAS = read_manor()


def area_of_spot(spot):
    for name, area in AREAS.items():
        if spot in area["spots"]:
            return name
    raise SystemExit("no area has the spot " + spot)


def world(area, cell):
    x, y = cell
    base = AREAS[area]["position"]
    return [round(base[0] + STEP_X * (x - y), 3), round(base[1] + STEP_Y * (x + y) - STEP_Y, 3)]


# Rooms that stand alone at the map's edge, which a scene shows whole, from their middle, so that no empty night shows
# round them.
WHOLE_ROOMS = {"07_Secret_room"}
# The view of such a room: the room fills a 4:3 screen.
ROOM_ZOOM = 40


def room_middle(area):
    return framing(area, sorted(AREAS[area]["passable"]), whole=False)


def framing(area, cells, whole=True):
    """The middle of a group of cells in the world: where the camera looks to show a spot and the people beside it; in
    a room shown whole, the room's middle."""
    if whole and area in WHOLE_ROOMS:
        return room_middle(area)
    points = [world(area, cell) for cell in cells]
    return [round(sum(p[0] for p in points) / len(points), 3), round(sum(p[1] for p in points) / len(points), 3)]


# The cells that others stand on while each scene of the story plays, by the scene's name (found by a first writing of
# the story, see main), and the scene being written.
HELD = {}
WRITING = [None]


# How far past the edge of a spot's picture the view reaches, in world units.
BOX_MARGIN = 0.2
# How far below the feet of its people a view that moves up keeps its edge.
FEET_ROOM = 1.0


def fitting(zoom, middle, spot, people, box=None):
    """The zoom of a view on the middle that shows the spot and the people about it whole on a 4:3 screen, the narrowest
    the game is played on, with a bubble's room above their heads: the zoom asked for, or wider when they need it. box:
    where the spot's pictures reach (spot_box), so that the whole of what changes shows, not only its foot."""
    x, y = middle[0], middle[1] + CAMERA_LIFT
    # A place's point lies a little below the feet of who stands there; a head and a bubble take some three units more.
    wide = max(abs(point[0] - x) + 1.0 for point in [spot] + people) * 3 / 4
    above = max([point[1] + 3.5 - y for point in people] + [spot[1] + 1.5 - y])
    below = max(y - (point[1] + 0.2) for point in [spot] + people)
    if box:
        left, _, right, top = box
        wide = max(wide, (max(x - left, right - x) + BOX_MARGIN) * 3 / 4)
        above = max(above, top + BOX_MARGIN - y)
    return round(max(zoom, min(10 * max(wide, above, below), WIDE_ZOOM)), 1)


def framed(zoom, middle, spot, people, box):
    """The middle and zoom of a view that shows a spot's whole picture and the people about it: where the picture
    reaches past them to one side, or above them, the view moves that way, to the middle between the picture's far
    edge and the farthest of them, rather than only widening about its first middle."""
    if not box or fitting(zoom, middle, spot, people, box) <= fitting(zoom, middle, spot, people):
        return middle, fitting(zoom, middle, spot, people, box)
    left = min([box[0] - BOX_MARGIN] + [point[0] - 1.0 for point in people])
    right = max([box[2] + BOX_MARGIN] + [point[0] + 1.0 for point in people])
    # Moved up or down, the view keeps a unit below its people's feet, where the letterbox would cut them.
    bottom = min([box[1]] + [point[1] - FEET_ROOM for point in people])
    top = max([box[3] + BOX_MARGIN] + [point[1] + 3.5 for point in people])
    sideways = [round((left + right) / 2, 3), middle[1]]
    upright = [sideways[0], round((bottom + top) / 2 - CAMERA_LIFT, 3)]
    views = [(middle, fitting(zoom, middle, spot, people, box)), (sideways, fitting(zoom, sideways, spot, people, box)),
             (upright, round(max(fitting(zoom, upright, spot, people, box), 10 * (top - bottom) / 2), 1))]
    return min(views, key=lambda view: view[1])


def cells_near(area, cell, count, taken=()):
    """The passable cells nearest to a cell, nearest first, leaving out the cell itself, those already taken and those
    that others stand on while the scene being written plays."""
    x, y = cell
    held = HELD.get(WRITING[0].name, set()) if WRITING[0] else set()
    taken = set(taken) | {place for where, place in held if where == area}
    candidates = [c for c in AREAS[area]["passable"] if c != cell and c not in taken and c != (0, 0)]
    if area in WHOLE_ROOMS:
        # The room's view is as wide as the room on a 4:3 screen: nobody stands where its edge would cut them.
        middle = room_middle(area)[0]
        candidates = [c for c in candidates if abs(world(area, c)[0] - middle) + 1.0 <= ROOM_ZOOM / 10 * 4 / 3]
    candidates.sort(key=lambda c: ((c[0] - x) ** 2 + (c[1] - y) ** 2, c))
    return candidates[:count]


def stands_near(area, cell, count):
    """Where a scene's people stand about a spot: the nearest free cells, leaving out one that would put a figure just
    behind or before another of them, behind or before the spot itself, just behind a piece of furniture or a few cells
    behind a tree, unless no other is left."""
    picked, passed = [], []
    for place in cells_near(area, cell, len(AREAS[area]["passable"])):
        if len(picked) == count:
            break
        if (any(in_line((area, place), (area, other)) for other in picked + [cell])
                or any(how == "behind" for how, _, _ in hiding(area, place))):
            passed.append(place)
        else:
            picked.append(place)
    return picked + passed[:count - len(picked)]


# Texts.

def bound(language, text):
    """Russian keeps a word of one letter (a preposition, a conjunction) on the line of the word after it, and a dash on
    the line of the word before it, as its books do: the spaces between them do not break."""
    if language != "ru":
        return text
    text = re.sub(r"(?<!\S)(\w) (?=\S)", "\\1\u00a0", text)
    return text.replace(" \u2014", "\u00a0\u2014")


class Texts:
    def __init__(self):
        self.tables = {}

    def add(self, file, table, tag, texts, attributes=None):
        missing = [language for language in LANGUAGES if not texts.get(language)]
        if missing:
            raise SystemExit("the text " + tag + " lacks " + ", ".join(missing))
        self.tables.setdefault(file, (table, []))[1].append((tag, texts, attributes or {}))

    def save(self):
        for file, (table, records) in self.tables.items():
            head = "<texts " + " ".join(k + "=" + quoteattr(v) for k, v in table.items()) + ">"
            lines = [head]
            for tag, texts, attributes in records:
                lines.append("  <text tag=" + quoteattr(tag) + ">")
                for language in LANGUAGES:
                    extra = "".join(" " + k + "=" + quoteattr(bound(language, v[language])) for k, v in attributes.items())
                    lines.append("    <" + language + extra + ">" + escape(bound(language, texts[language])) + "</" + language
                                 + ">")
                lines.append("  </text>")
            lines.append("</texts>")
            write(os.path.join(ROOT, "texts", file), "\n".join(lines) + "\n")


# Tracks.

def track(name, kind, clips=None, **more):
    value = {"name": name, "kind": kind}
    value.update(more)
    if clips is not None:
        value["clips"] = clips
    return value


# How long a call-out stands at the least before a talk's window takes its place: a short line's reading.
CALL_OUT_READ = 2.2


class Scene:
    """One cutscene being written: its tracks, the assets it needs and the texts it says."""

    def __init__(self, chapter, name, area, comment, folder="cutscenes"):
        self.chapter = chapter
        self.name = name
        self.area = area
        self.comment = comment
        self.folder = folder
        # A scene that may play in any chapter (an ambient one, one after a purchase) says its lines from the table
        # that is always loaded, not from its chapter's.
        self.lasting = False
        # Where each walker of the scene was last sent: (area, cell).
        self.places = {}
        # Every place a walker is sent to in the scene, in order: (who, area, cell).
        self.stands = []
        # When a line hands the hero a task, whose card shows over the middle of the screen.
        self.cards = []
        self.tracks = {}
        self.order = []
        self.time = 0.0
        self.activate = []
        self.serial = 0
        self.lines = 0
        # The scene's own objects (a burst of light, a key that is carried), by name: each copy of the scene has its
        # own, which the director's references name for the tracks that carry them.
        self.props = {}
        # Where each walker is first sent in the scene: where the scene needs them.
        self.needs = {}
        # Whether the scene plays in the story's run, in the order written (a stage, a task's or a day's opening).
        self.ordered = folder == "cutscenes"
        # How many clips other than walks the scene has so far, and each walk that holds the scene as (who, clip, that
        # count when it was made): the walks made since the last other clip are the group that arrive() can wait on.
        self.others = 0
        self.held_walks = []
        # The walks that are sent, which never hold the scene.
        self.sent = []
        # Who calls out as the scene opens, and so waits at its spot rather than coming up to it.
        self.callers = set()
        WRITING[0] = self

    def clip(self, name, kind, clip, **more):
        key = (name, kind)
        if key not in self.tracks:
            self.tracks[key] = track(name, kind, [], **more)
            self.order.append(key)
        self.tracks[key]["clips"].append(clip)
        if kind != "MoveToTile":
            self.others += 1

    def asset(self, folder, suffix, value):
        self.serial += 1
        asset = self.name + "_" + suffix + str(self.serial)
        write_json(os.path.join(ROOT, "chapter%d" % self.chapter.number, folder, asset + ".settings.json"), value)
        return "chapter%d/%s" % (self.chapter.number, asset)

    # What a scene does, each from the present time on.

    def camera(self, position, zoom, seconds=None, blend_in=1.2, blend_out=1.2, shake=0.0, at=None):
        """Without seconds, the view holds to the scene's end and then glides back to where the player left it."""
        start = self.time if at is None else at
        clip = {"start": start, "end": None if seconds is None else start + seconds, "blendIn": blend_in,
                "blendOut": blend_out,
                "position": [position[0], position[1] + CAMERA_LIFT, -10], "zoom": zoom}
        if shake:
            clip.update({"shakeFrequency": 3, "shakeValue": shake})
        self.clip("Camera", "Camera", clip)

    def view(self):
        """Where the view stands as the scene has it last (its middle as camera() is given it, and its zoom)."""
        clip = self.tracks[("Camera", "Camera")]["clips"][-1]
        return [clip["position"][0], round(clip["position"][1] - CAMERA_LIFT, 3)], clip["zoom"]

    def reframe(self, position, zoom):
        """The view's last glide goes to this middle and zoom instead, from the moment it began."""
        clip = self.tracks[("Camera", "Camera")]["clips"][-1]
        clip["position"] = [position[0], round(position[1] + CAMERA_LIFT, 3), clip["position"][2]]
        clip["zoom"] = zoom

    def sound(self, name, seconds=2.0, volume=0.9, at=None):
        start = self.time if at is None else at
        self.clip("Sounds", "Audio", {"start": start, "end": start + seconds, "audio": "sounds/" + name,
                                      "volume": volume}, unbound=True)

    def music(self, name, seconds, volume=MUSIC_VOLUME, at=None, loop=False):
        """A piece under the scene (content/sounds/music), fading out with its clip. The track takes the place of the
        map's music while it plays. A piece that loops goes on for as long as the scene waits for its reader or its
        walkers, which hold the clip's end back."""
        start = self.time if at is None else at
        # Without seconds, the piece plays to the scene's end (its last words included) and fades out with it.
        played = {"start": start, "end": None if seconds is None else start + seconds, "blendOut": 1.0,
                  "audio": "sounds/" + name, "volume": volume}
        if loop:
            played["loop"] = True
        self.clip("Music", "Audio", played, unbound=True)

    def walk(self, who, area, cell, seconds=1.0, longest=4.0, delay=0.5, at=None, cooldown=0.6, holds=True, near=0.0):
        """The scene waits for the walker to arrive, but no longer than longest seconds: one who comes from far away
        (brought on at the screen's edge, running) goes on while the scene goes on, and joins the others during their
        talk. holds: whether the clip holds the scene while the walk is watched (a walk that is sent does not); near:
        how far before the cell one with farther to come is set down as the walk begins (WALK_UP, under a cut)."""
        self.places[who] = (area, cell)
        self.stands.append((who, area, tuple(cell)))
        self.needs.setdefault(who, (area, cell))
        start = self.time if at is None else at
        point = self.asset("walks", "Walk", {"class": "PointToMove", "TargetMapIndex": MAPS.index(area),
                                             "TargetPoint": list(cell)})
        clip = {"start": start, "end": start + seconds, "targetPoints": [point], "DelayToStartWait": delay,
                "SecondsLeftToTimeout": longest, "CooldownTime": cooldown}
        if near:
            clip["BringNear"] = near
        self.clip(who, "MoveToTile", clip)
        if holds:
            self.held_walks.append((who, clip, self.others))

    def after_title(self):
        """A day's opening goes on from here once the day's title has gone and the map shows again."""
        self.time = max(self.time, DAY_TITLE_CLEAR)

    def send(self, who, area, cell, at=None, near=0.0):
        """The figure sets off for a cell and the scene goes on without waiting: the clip outlasts the watch of the
        walk, so it never holds the scene, and the figure walks on until the scene ends."""
        self.walk(who, area, cell, seconds=3.2, longest=1.2, delay=0.4, at=at, holds=False, near=near)
        self.sent.append(self.tracks[(who, "MoveToTile")]["clips"][-1])

    def arrive(self, *walkers, longest=25.0):
        """The scene waits until the walkers sent earlier have come to their places, before they say anything aloud,
        and goes on a beat after the last of them stands still. They are watched all at once and sent again, so that
        one still far away comes on at the screen's edge; those who are there already hold the scene for a moment
        only. When they are among the walks just made, with nothing but a wait since, the wait is taken back: the
        walks' clips hold only their last moments, their watches end as the walkers stand still, and the second watch
        begins as they end."""
        start = self.time
        group = [(who, clip) for who, clip, others in self.held_walks if others == self.others]
        if walkers and all(any(who == walker for who, _ in group) for walker in walkers):
            for who, clip in group:
                clip["end"] = min(clip["end"], clip["start"] + HELD_CLIP)
                clip["CooldownTime"] = min(clip["CooldownTime"], ARRIVED_STILL)
            start = max(clip["end"] for _, clip in group)
        for who in walkers:
            area, cell = self.places[who]
            self.walk(who, area, cell, seconds=HELD_CLIP, longest=longest, delay=0.0, at=start, cooldown=STILL_THERE)
        self.time = start + HELD_CLIP + ARRIVED_BEAT

    def dialog(self, lines, left=None, right=None, background=None):
        """lines: (who, emoji, texts), or with a fourth the picture that the speaker thinks of (a sprite of "all",
        thought_key or thought_lantern) or a list of the ids of the tasks that the line hands the hero, whose cards
        show beside it; background: a split-screen picture of "all" behind the talk."""
        tags = []
        says = []
        extras = [line[3] if len(line) > 3 else None for line in lines]
        lines = [line[:3] for line in lines]
        for (who, emoji, texts), extra in zip(lines, extras):
            thought = extra if isinstance(extra, str) else None
            tasks = extra if isinstance(extra, list) else []
            self.chapter.line_count += 1
            self.lines += 1
            tag = "%s_%d" % (self.name.lower(), self.lines)
            self.chapter.texts.add("chapter%d_dialogs.xml" % self.chapter.number,
                                   {"table": "Dialogs", "chapter": str(self.chapter.number)}, tag, texts)
            tags.append(tag)
            says.append({"characterIndex": SPEAKERS[who], "textTag": tag, "emoji": emoji})
            if thought:
                says[-1]["thought"] = thought
            if tasks:
                says[-1]["idTasks"] = tasks
                self.cards.append(self.time)
        # Each speaker comes in with the face of their first line.
        speakers = {}
        for who, emoji, _ in lines:
            speakers.setdefault(who, ("Hero" if who == "Player" else who) + "_" + emoji)
        left = left or [v for k, v in speakers.items() if k == "Player"] or list(speakers.values())[:1]
        right = right or [v for v in speakers.values() if v not in left]
        record = {"class": "Dialog", "leftCharactersPriority": left, "rightCharactersPriority": right, "says": says}
        if background:
            record["backgroundName"] = background
        asset = self.asset("dialogs", "Dialog", record)
        # A call-out stands long enough to be read before the window takes its place, however soon the others came up.
        read = max((clip["start"] + min(CALL_OUT_READ, clip["end"] - clip["start"])
                    for (who, kind), value in self.tracks.items() if kind == "Talk" and who in self.callers
                    for clip in value["clips"] if clip["start"] < self.time < clip["end"]), default=self.time)
        self.time = round(max(self.time, read), 2)
        # Whatever somebody called out while the others came up has been read over their walk: it ends as the window
        # opens, rather than hang over it.
        for (who, kind), value in self.tracks.items():
            if kind == "Talk":
                for clip in value["clips"]:
                    if clip["start"] < self.time < clip["end"]:
                        clip["end"] = self.time
        seconds = 2.0
        self.clip("Talk", "Dialog", {"start": self.time, "end": self.time + seconds, "dialog": asset})
        self.time += seconds + 0.2

    def bubble(self, who, emoji, texts, seconds=3.0, at=None):
        start = self.time if at is None else at
        tag = "%s_bubble%d" % (self.name.lower(), self.serial + 1)
        if self.lasting:
            self.chapter.texts.add("chapter_scenes.xml", {"table": "Global"}, tag, texts)
        else:
            self.chapter.texts.add("chapter%d_bubbles.xml" % self.chapter.number,
                                   {"table": "Bubbles", "chapter": str(self.chapter.number)}, tag, texts)
        asset = self.asset("bubbles", "Bubble", {"class": "Bubble", "textTag": tag, "emoji": emoji})
        # One who is spoken over stops: two speakers' bubbles are never up at once, where one could cover the other's
        # words. A bubble that another cuts in on ends as the other begins.
        end = start + seconds
        # One speaker's bubbles follow each other: a new one over one still up would show its box before its words.
        for clip in self.tracks.get((who, "Talk"), {"clips": []})["clips"]:
            if clip["start"] < end and start < clip["end"]:
                raise SystemExit("%s: %s's bubble at %.1f s begins while their bubble of %.1f-%.1f s is up"
                                 % (self.name, who, start, clip["start"], clip["end"]))
        for (other, kind), value in self.tracks.items():
            if kind == "Talk" and other != who:
                for clip in value["clips"]:
                    if clip["start"] < start < clip["end"]:
                        clip["end"] = start
                    elif start <= clip["start"] < end:
                        end = clip["start"]
        self.clip(who, "Talk", {"start": start, "end": end, "bubble": asset})

    def cast(self, spell, seconds=1.2, gesture=2):
        """gesture: the hero's hand as she casts: 0 points, 1 sweeps, 2 raises it."""
        self.clip("Player", "CharacterCast", {"start": self.time, "end": self.time + seconds, "castAnimation": gesture,
                                              "castType": spell})

    def renovate(self, spot):
        """The player picks the spot's look; the spots that follow it take the same look."""
        self.chapter.spots.append(spot)
        self.clip(spot, "ChangeObject", {"start": self.time, "end": self.time + 2.0})
        self.time += 2.0
        self.follow(spot)

    def put_on(self, spot, look):
        """The spot takes a look of its own, without asking the player; the spots that follow it take it too."""
        self.clip(spot, "SetVariant", {"start": self.time, "end": self.time + 1.0, "variantName": look})
        self.time += 1.0
        self.follow(spot)

    def follow(self, spot):
        for area in AREAS.values():
            for link in area["links"].get(spot, []):
                self.clip(link, "SetObject", {"start": self.time, "end": self.time + 0.5, "source": spot})

    def glow(self, spot, colour="#ffe6b8", seconds=2.4):
        """The glow comes up and fades within its clip, a moment of it at its full, however short the clip is."""
        fade = min(1.4, seconds - 0.6 - 0.1)
        self.clip(spot, "ObjectColor", {"start": self.time, "end": self.time + seconds, "blendIn": 0.6,
                                        "blendOut": round(fade, 2), "color": colour})

    def brightness(self, area, value, seconds):
        """The area dims (or brightens) for a while and comes back to its own light."""
        self.clip(area, "MapBrightness", {"start": self.time, "end": self.time + seconds, "blendIn": seconds / 3,
                                          "blendOut": seconds / 3, "brightness": value})

    def open_area(self, area, centre):
        """The area opens: its fog parts in a circle from the centre, with the sound of it that the map plays, and its
        dimness lifts to full light with it."""
        self.activate.append(area)
        self.clip(area, "Fog", {"start": self.time, "end": self.time + 3.0, "circle": True, "center": centre,
                                "circleSpeed": 1, "withDarkness": True})

    def letter(self, tag, texts, label, sign, coins=0):
        """A letter over the scene; whoever signs it with wax of their own (SEALS) seals it so."""
        self.chapter.texts.add("letters_chapter%d.xml" % self.chapter.number,
                               {"table": "Letters", "chapter": str(self.chapter.number)}, tag, texts,
                               {"label": label, "sign": sign})
        info = {"class": "LetterInfo", "letterChapter": "chapter%d/Chapter%d" % ((self.chapter.number,) * 2),
                "letterTag": tag, "coins": coins}
        if sign["en"] in SEALS:
            info["seal"] = SEALS[sign["en"]]
        asset = self.asset("letters", "Letter", info)
        self.clip("Letter", "Letter", {"start": self.time, "end": self.time + 1.0, "letter": asset})
        self.time += 1.2

    def enter_name(self):
        self.clip("Name", "EnterName", {"start": self.time, "end": self.time + 0.6, "name": "Player",
                                        "text": "enterName"})
        self.time += 0.8

    def flag(self, name, value=True):
        if name not in FLAGS:
            raise SystemExit("%s sets the flag %s, which is not among the story's FLAGS" % (self.name, name))
        self.clip("Flags", "GameState", {"start": self.time, "end": self.time + 0.3, "parameter": name, "value": value})

    def iris(self, opening=True, seconds=1.5):
        if opening:
            self.clip("Iris", "BlackOut", {"start": self.time, "end": self.time + seconds, "blendOut": seconds,
                                           "blackoutValue": 1})
        else:
            self.clip("Iris", "BlackOut", {"start": self.time, "end": self.time + seconds, "blendIn": seconds,
                                           "blackoutValue": 1})

    def wait(self, seconds):
        self.time += seconds

    def level(self, number):
        """The stage goes on in a level: the scene stops here and leaves the map as its end would, and back on the
        map the stage's road carries on. It comes last, since nothing after it is seen, and only in a stage."""
        if self.folder != "cutscenes" or not re.match(r"S\d+_\d+$", self.name):
            raise SystemExit("only a stage goes on in a level, not " + self.name)
        self.clip("Level", "Level", {"start": self.time, "end": self.time + 0.2, "level": number})
        self.time += 0.2

    def costume(self, who, name):
        """The figure puts on one of its costumes (its <Name>Appearances), which the save keeps."""
        self.clip(who, "ChangeCharacterAppearance", {"start": self.time, "end": self.time + 0.5,
                                                     "template": {"appearanceName": name}})

    def burst(self, target, seconds=1.6, at=None):
        """A burst of light at a spot or a figure: it swells, throws off sparks and goes once it has played."""
        self.spawn(target, "LightBurst", seconds, at)

    def spawn(self, target, prop, seconds, at=None):
        """One of the chapter's own little shows (chapter1/<prop>) at a spot or a figure, for as long as it plays."""
        # The scene plays a show through its animator, whose state the clip waits for: a show without one is not played
        # as a show (one that rested on its own clips cut the scene short where it began).
        text = open(os.path.join(ROOT, "chapter1", prop + ".template.json"), encoding="utf-8").read()
        if '"Animator"' not in re.sub(r"^\s*//.*$", "", text, flags=re.M):
            raise SystemExit("%s spawns %s, which has no animator to play" % (self.name, prop))
        start = self.time if at is None else at
        name = "%s%d" % (prop, len(self.props) + 1)
        self.props[name] = {"active": False, "extends": "chapter1/" + prop}
        self.clip(target, "AttachObject", {"start": start, "end": start + seconds, "attachingObject": name})
        self.clip(name, "SpawnPrefab", {"start": start, "end": start + seconds})

    def carry(self, who, prop, seconds, at=None):
        """A figure carries one of the scene's own objects for a while; it stays where it was put down."""
        start = self.time if at is None else at
        self.clip(who, "AttachObject", {"start": start, "end": None if seconds is None else start + seconds,
                                        "attachingObject": prop})

    def marker(self, who, operation, argument="", at=None):
        """One of the figure's own operations at a moment of the scene: a command of the story's animation table
        ("PlayAnimation", "StartWind"), a trigger of its state graph ("SetTrigger", "ShowCrystal")."""
        key = (who, "Signal")
        if key not in self.tracks:
            self.tracks[key] = track(who, "Signal", [], markers=[])
            self.order.append(key)
        start = self.time if at is None else at
        self.tracks[key]["markers"].append({"time": round(start, 2), "signal": operation, "argument": argument})

    def face(self, who, toward, at=None):
        """Who has come to their place turns on the spot to the player, a little toward a point of the world (what they
        came to see), rather than stand as their last step left them, maybe with their back to the player."""
        if who in FLAT:
            return
        x, y = world(*self.places[who])
        # A point some way below them on the screen, halfway toward what they look at.
        seen = ((x + toward[0]) / 2, y - FACING_DEPTH)
        self.marker(who, "Turn", str(round(math.degrees(math.atan2(x - seen[0], y - seen[1])))), at=at)

    def idle(self, spot, state):
        """A spot plays one of its animator's states from now on, and keeps it in the save."""
        self.clip(spot, "Idle", {"start": self.time, "end": self.time + 0.3, "stateName": state})

    def change_sprite(self, spot, sprite, seconds=0.6):
        """A spot shows another picture of its area's atlas once the clip is over, with the change's own animation."""
        self.clip(spot, "ChangeSprite", {"start": self.time, "end": self.time + seconds, "spriteName": sprite,
                                         "animated": True})

    def hint(self, tag, texts, seconds, position="up"):
        """A remark of the map's lessons over the scene, for as long as the clip lasts (the texts are the map's
        remarks, each language's own)."""
        self.chapter.texts.add("chapter%d_remarks.xml" % self.chapter.number, {"table": "MapRemarks"}, str(tag), texts)
        self.clip("Hint", "TutorialHint", {"start": self.time, "end": self.time + seconds, "showRemark": True,
                                           "remark": {"tag": tag, "position": position, "actionType": "none"}})

    def score(self, name, duration):
        """The scene's piece from the table, laid under it from its start to its end or to the scene's own piece."""
        if duration < SCENE_MUSIC_SHORTEST:
            raise SystemExit("%s lasts %.1f s: too short for a piece of its own" % (self.name, duration))
        own = [clip["start"] for clip in self.tracks.get(("Music", "Audio"), {"clips": []})["clips"]]
        end = min(own, default=duration)
        if end < 2 * SCENE_MUSIC_FADE:
            raise SystemExit("%s has a piece of its own from its start: the table gives it another" % self.name)
        self.music(name, end, at=0.0, loop=True)
        clips = self.tracks[("Music", "Audio")]["clips"]
        clips.insert(0, clips.pop())
        clips[0]["blendIn"] = SCENE_MUSIC_FADE
        clips[0]["blendOut"] = SCENE_MUSIC_FADE

    def hold_the_cast(self):
        """Binds, without moving them, the cast that takes no part in the scene: the end of a scene sends away only the
        figures that it does not hold, and one that may play at any point of the story (a look bought) leaves the
        people where the story has them."""
        taking_part = {who for who, _ in self.tracks}
        for who in STAGED:
            if who not in taking_part:
                self.tracks[(who, "MoveToTile")] = track(who, "MoveToTile", [])
                self.order.append((who, "MoveToTile"))

    def save(self, template=True, block=True, controller="TimelineController"):
        """Without block, the scene leaves the interface and the camera to whoever plays it (the ambient scenes that the
        manor's people play by themselves)."""
        duration = round(self.time + 0.3, 2)
        if ("Level", "Level") in self.tracks:
            leaves = self.tracks[("Level", "Level")]["clips"][0]["start"]
            late = [key[0] for key in self.order for clip in self.tracks[key]["clips"] if clip["start"] > leaves]
            if late:
                raise SystemExit("%s leaves for its level before %s: nothing after a level is seen" % (
                    self.name, ", ".join(late)))
        windows = self.tracks.get(("Talk", "Dialog"), {"clips": []})["clips"]
        for (who, kind), value in self.tracks.items():
            for clip in value["clips"] if kind == "Talk" else []:
                for window in windows:
                    if clip["start"] < window["end"] and (clip["end"] is None or clip["end"] > window["start"]):
                        raise SystemExit("%s: %s's bubble at %.1f s is up while the dialog window at %.1f s is open" % (
                            self.name, who, clip["start"], window["start"]))
        if self.name in SCENE_MUSIC:
            self.score(SCENE_MUSIC[self.name], duration)
        tracks = [track("Block", "BlockInterface", [{"start": 0, "end": duration, "useBlockInterface": True,
                                                      "blockInterfaceBehaviour": "Block",
                                                      "cameraLockBehaviour": "Lock"}])] if block else []
        for key in self.order:
            value = self.tracks[key]
            for clip in value.get("clips", []):
                if clip.get("end") is None:
                    clip["end"] = duration
                for field in ("start", "end"):
                    clip[field] = round(min(clip[field], duration), 2)
            tracks.append(value)
        for clip in self.sent:
            # A walk sent near the scene's end is cut short by it: its watch is shortened to fit what is left, so that
            # the scene ends while the figure walks on, and never holds its last seconds (the camera's glide back, the
            # last words) to play them again.
            left = clip["end"] - clip["start"] - SET_OFF_PAUSE - clip["DelayToStartWait"] - SENT_MARGIN
            if left < 0:
                raise SystemExit("%s sends a walk at %.1f, too near its end at %.1f to go on without holding it" % (
                    self.name, clip["start"], duration))
            clip["SecondsLeftToTimeout"] = round(min(clip["SecondsLeftToTimeout"], left), 2)
        folder = os.path.join(ROOT, "chapter%d" % self.chapter.number, self.folder)
        write_json(os.path.join(folder, self.name + ".timeline.json"), {"duration": duration, "tracks": tracks},
                   self.comment)
        if not template:
            return None
        if self.ordered:
            PLAYED.append(self)
        if controller == "TimelineController":
            settings = {"mapActivateSettings": [{"mapName": area} for area in self.activate]} if self.activate else {}
        else:
            settings = {"director": "."}
        director = {"timeline": "chapter%d/%s" % (self.chapter.number, self.name)}
        template = {"components": {"PlayableDirector": director, controller: settings}}
        if self.props:
            director["references"] = {name: name for name in self.props}
            template["children"] = self.props
        write_json(os.path.join(folder, self.name + ".template.json"), template)
        return "chapter%d/%s" % (self.chapter.number, self.name)


class Chapter:
    """What a plot module builds: the chapter's days, tasks, scenes and texts."""

    def __init__(self, number, texts):
        self.number = number
        self.texts = texts
        self.days = []
        self.rewards = []
        self.illustration = "chapter1/Street_and_Garden_illustration"
        self.line_count = 0
        self.prices = 0
        self.stage_count = 0
        self.spots = []
        self.opened = []
        self.ambients = {}
        # The scenes that open tasks, by the task's id; a plot may set them before it writes the task.
        self.openings = {}

    def scene(self, name, area, comment):
        return Scene(self, name, area, comment)

    def ambient(self, name, areas, comment, write_scene, start=None, end=None, chance="Medium", after_flag=None,
                until_flag=None):
        """A scene that the manor's people play by themselves in an area (or in each of a list), between the story's
        tasks: offered once the task start is done and no more once the task end is done; after_flag and until_flag
        are flags of the save that a stage sets (FLAGS), the first of which the scene waits for and the second ends
        it. It holds neither the camera nor the interface."""
        areas = [areas] if isinstance(areas, str) else list(areas)
        scene = Scene(self, name, areas[0], comment, folder="ambient")
        scene.lasting = True
        write_scene(scene)
        AMBIENT.append(scene)
        entry = {"timelinePrefab": scene.save(block=False, controller="TimelineControllerBase"),
                 "chanceOfExecution": chance, "priority": "Low"}
        if start is not None:
            entry["startMission"] = {"missionId": start}
        if end is not None:
            entry["endMission"] = {"missionId": end}
        for field, flag in (("startFlag", after_flag), ("endFlag", until_flag)):
            if flag is not None:
                if flag not in FLAGS:
                    raise SystemExit("%s waits on the flag %s, which no stage sets" % (name, flag))
                entry[field] = flag
        for area in areas:
            self.ambients.setdefault(area, []).append(dict(entry))

    def opening(self, name, area, comment, write_scene):
        """A scene that plays as a task opens, right after the stage that opened it."""
        scene = Scene(self, name, area, comment)
        write_scene(scene)
        return scene.save()

    def mission_names(self, tag, texts):
        self.texts.add("chapter%d_missions.xml" % self.number, {"table": "MissionNames", "chapter": str(self.number)},
                       tag, texts)

    def label(self, tag, texts):
        self.texts.add("chapter%d_labels.xml" % self.number, {}, tag, texts)

    def day(self, number, rewards, random_rewards, opening=None, title=None):
        day = {"number": number, "tasks": {}, "links": [], "rewards": rewards, "random": random_rewards,
               "opening": opening, "title": title}
        self.days.append(day)
        return day

    def task(self, day, key, mission_id, area, icon, stages, opening=None, transition="Blackout"):
        """stages: a list of (name texts, price, scene-writing function); opening, a scene-writing function for the
        scene that plays as the task opens."""
        node = {"class": "MissionNode", "id": mission_id, "mapIndex": MAPS.index(area), "icon": icon, "stages": []}
        opening = opening or self.openings.get(mission_id)
        if opening:
            node["openningCutscenePrefab"] = self.opening("Open%d" % mission_id, area, "The task %d opens." % mission_id,
                                                          opening)
            node["openingTransition"] = transition
        for index, (texts, price, write_scene) in enumerate(stages):
            tag = "Mission%d_%d" % (mission_id, index)
            self.mission_names(tag, texts)
            scene = self.scene("S%d_%d" % (mission_id, index), area, texts["en"] + ": a stage of the story.")
            write_scene(scene)
            node["stages"].append({"description": tag, "value": price, "cutscenePrefab": scene.save()})
            self.prices += price
            self.stage_count += 1
        day["tasks"][key] = node

    def link(self, day, *pairs):
        for a, b in pairs:
            day["links"].append([a, b])

    def save(self):
        folder = os.path.join(ROOT, "chapter%d" % self.number)
        days = []
        for day in self.days:
            graph = {"nodes": day["tasks"], "links": day["links"]}
            write_json(os.path.join(folder, "Day%d.graph.json" % day["number"]), graph,
                       "The tasks of day %d: each opens once every task before it is done." % day["number"])
            entry = {"number": day["number"], "missionListGraph": "chapter%d/Day%d" % (self.number, day["number"]),
                     "dayFinishItems": [{"name": n, "value": v} for n, v in day["rewards"]],
                     "dayFinishRandomItems": [{"bonusItems": [{"name": n, "value": v} for n, v in group]}
                                              for group in day["random"]]}
            if day["opening"]:
                entry["transitionInfo"] = {"cutsceneToTransition": day["opening"], "transitionType": "BlackoutWithText",
                                           "blackoutTextLocaleTag": day["title"], "pauseBetweenTransitionDuration": 0.3,
                                           "appearDuration": 1.0, "textAppearDuration": 1.0, "disappearDuration": DAY_IRIS}
            days.append(entry)
        # The ambient scenes of each area, which content/figures/ambient_scenes.py adds to the area's own.
        if self.ambients:
            write_json(os.path.join(folder, "_ambient.json"), self.ambients)
        write_json(os.path.join(folder, "Chapter%d.settings.json" % self.number),
                   {"class": "Chapter", "number": self.number, "chapterFinishIllustration": self.illustration,
                    "days": days, "chapterRewards": [{"name": n, "value": v} for n, v in self.rewards]},
                   "Chapter %d of the story, written by content/chapter1/story.py from its plot." % self.number)


# The story's scenes in the order that they are written, which is the order that a player meets them.
PLAYED = []
# The scenes that the manor's people play by themselves between the tasks, in no order.
AMBIENT = []
# Who of the cast is sent ahead to where a later scene needs them; Glimmer gathers wherever she is asked to be.
STAGED = ("Orrin", "Bertram", "Wren", "Tilly", "owl")
# Beyond this many cells from where a scene needs them (or in another area), a figure is sent there ahead of time.
NEAR = 5


def figures():
    """The module that places the manor's people (content/figures/ambient_scenes.py)."""
    found = importlib.util.spec_from_file_location("ambient_scenes", os.path.join(ROOT, "figures", "ambient_scenes.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def homes():
    """Where the cast stands when a game first opens the map."""
    module = figures()
    return {who: (area, module.manor_areas.cell_of(*cell)) for who, (area, cell) in module.HOMES.items()}


def lawns():
    """The cells of each area that its students stand on, which the story's walks keep clear of."""
    module = figures()
    return {area: {module.manor_areas.cell_of(*cell) for _, cell, _ in students}
            for area, students in module.STUDENTS.items()}


def far(place, target):
    return place[0] != target[0] or (place[1][0] - target[1][0]) ** 2 + (place[1][1] - target[1][1]) ** 2 > NEAR * NEAR


def views(scene):
    """The parts of the world that a scene's camera shows, as (left, bottom, right, top), at the widest screen the game
    is played on; a scene with no camera of its own shows the map around its area."""
    shown = []
    for key in scene.order:
        if key[1] != "Camera":
            continue
        for clip in scene.tracks[key]["clips"]:
            half_height = clip["zoom"] / 10.0
            half_width = half_height * 16 / 9
            x, y = clip["position"][0], clip["position"][1]
            shown.append((x - half_width, y - half_height, x + half_width, y + half_height))
    return shown


def shows(scene, place):
    """Whether a figure on a place stands in what the scene shows, its head and hat too."""
    x, y = world(*place)
    return any(left - 0.6 <= x <= right + 0.6 and bottom - 2.0 <= y <= top + 0.3
               for left, bottom, right, top in views(scene))


def at_side(scene, place):
    """Whether a figure on a place stands in what the scene shows on the widest screen, but not well inside what a 4:3
    screen shows of it: at its side, where one screen or another cuts it, or in a corner at its foot, where a narrow
    screen's side and its bottom edge cut it together."""
    x, y = world(*place)
    for key in scene.order:
        if key[1] != "Camera":
            continue
        for clip in scene.tracks[key]["clips"]:
            half_height = clip["zoom"] / 10.0
            middle = clip["position"][0]
            if not (clip["position"][1] - half_height - 2.0 <= y <= clip["position"][1] + half_height + 0.3):
                continue
            if half_height * 4 / 3 - 0.8 <= abs(x - middle) <= half_height * 16 / 9 + 0.6:
                return True
            if y < clip["position"][1] - half_height + 0.3 and abs(x - middle) >= half_height * 4 / 3 - 1.6:
                return True
    return False


def passes_through(scene, start, target):
    """Whether a figure's way from one place to another, taken as the straight line between them, crosses what the
    scene shows from one edge to the other: one who would walk through a scene of others, neither leaving it nor
    coming to stand in it."""
    if shows(scene, start) or shows(scene, target):
        return False
    (x0, y0), (x1, y1) = world(*start), world(*target)
    steps = max(2, int(((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5 / 0.3))
    for step in range(steps + 1):
        x = x0 + (x1 - x0) * step / steps
        y = y0 + (y1 - y0) * step / steps
        # The figure's place is where its feet are: a step a figure's height below the view shows its head.
        if any(left - 0.6 <= x <= right + 0.6 and bottom - 2.0 <= y <= top + 0.3
               for left, bottom, right, top in views(scene)):
            return True
    return False


# The things of an area that hide nobody who stands behind them: a rug, broken glass, a flower bed.
LOW_THINGS = {"rug_rolled", "shards", "flowers", "lavender", "bed_weeds"}
# Trees, whose crowns stand so high over their foot that they hide the feet of one who stands several cells straight
# behind them, and how many.
CROWNED_THINGS = {"tree_oak", "tree_blossom", "tree_pine"}
CROWN_CELLS = 3


def furniture():
    """What stands on the areas' cells tall enough to hide a figure, by area and cell: the things of the areas' plans
    (a renovated spot keeps its ruin's cell), the photos' easels and the court's green things beside the areas."""
    manor = runpy.run_path(os.path.join(ROOT, "_shared", "manor_areas.py"))
    photos = runpy.run_path(os.path.join(ROOT, "decor", "spots.py"))["PHOTOS"]
    found = {}
    for area in manor["AREAS"]:
        cells = found.setdefault(area["name"], {})
        for row, line in enumerate(area["things"]):
            for column, letter in enumerate(line):
                thing = manor["THINGS"].get(letter)
                if thing and thing not in LOW_THINGS:
                    cells[manor["cell_of"](column, row)] = thing
    for area, placed in photos.items():
        for photo in placed:
            found.setdefault(area, {})[tuple(photo["cell"])] = photo["name"]
    # The court's trees and bushes stand round the areas' edges, just before a place on an edge as much as the areas' own
    # things do: each is counted in the cells of every area whose edge it touches.
    court = manor["plan_court"](manor["occupied"]())
    cx, cy = manor["COURT_AT"]
    for area in manor["AREAS"]:
        ax, ay = area["at"]
        width, height = len(area["ground"][0]), len(area["ground"])
        for row, line in enumerate(court["things"]):
            for column, thing in enumerate(line):
                c, r = cx + column - ax, cy + row - ay
                near = CROWN_CELLS if thing in CROWNED_THINGS else 1
                if thing and thing not in LOW_THINGS and -near <= c < width + near and -near <= r < height + near:
                    found[area["name"]][manor["cell_of"](c, r)] = thing
    return found


FURNITURE = furniture()


def hidden_places():
    """The places of the story's scenes where a figure stands on a piece of furniture or just behind one, the cell
    straight before it toward the viewer, which hides her to the waist or whole, or a few cells behind a tree, whose
    crown hides her feet."""
    hidden = []
    for scene in PLAYED + AMBIENT:
        for who, area, place in dict.fromkeys(scene.stands):
            for how, thing, cell in hiding(area, place):
                hidden.append("%s: %s %s the %s at %s %s" % (scene.name, who, how, thing, area, cell))
    return hidden


def hiding(area, place):
    """What hides a figure on a place of an area, as (how, thing, cell): a thing that she stands on, one on the cell
    straight before hers, or a tree a few cells straight before it."""
    cells = FURNITURE.get(area, {})
    x, y = place
    found = []
    for k in range(CROWN_CELLS + 1):
        cell = (x - k, y - k)
        if cell in cells and (k <= 1 or cells[cell] in CROWNED_THINGS):
            found.append(("on" if k == 0 else "behind", cells[cell], cell))
    return found


# Where the new-task card shows on the two screens that the game is measured on, as fractions of the screen: its middle
# and half its width and height (over the dialog window, a little below the middle).
CARD_ON_SCREENS = [((4, 3), (0.5, 0.512), (0.099, 0.046)), ((16, 9), (0.498, 0.572), (0.099, 0.058))]
# A face's middle above the point of its figure's place, and how far round it reaches, in world units.
FACE_HEIGHT, FACE_REACH = 1.75, 0.35


def cards_over_faces():
    """The places of the story's scenes where the card of a task that a line hands the hero would cover the face of one
    of the scene's people, on a 4:3 or a 16:9 screen."""
    covered = []
    for scene in PLAYED:
        for time in scene.cards:
            clips = [clip for key in scene.order if key[1] == "Camera" for clip in scene.tracks[key]["clips"]
                     if clip["start"] <= time and (clip["end"] is None or time < clip["end"])]
            if not clips:
                continue
            clip = max(clips, key=lambda c: c["start"])
            half_height = clip["zoom"] / 10.0
            for (width, height), (mx, my), (hw, hh) in CARD_ON_SCREENS:
                half_width = half_height * width / height
                # The card in the world: screen fractions from the top left.
                cx = clip["position"][0] + (mx - 0.5) * 2 * half_width
                cy = clip["position"][1] - (my - 0.5) * 2 * half_height
                for who, place in scene.places.items():
                    x, y = world(*place)
                    if (abs(x - cx) < hw * 2 * half_width + FACE_REACH
                            and abs(y + FACE_HEIGHT - cy) < hh * 2 * half_height + FACE_REACH):
                        covered.append("%s: the task's card over %s's face at %d:%d" % (scene.name, who, width, height))
    return covered


def next_to(cell, other):
    """Whether two cells of an area touch, side by side or corner to corner."""
    return max(abs(cell[0] - other[0]), abs(cell[1] - other[1])) == 1


def in_line(place, other):
    """Whether a figure on one place would stand just behind or before one on the other, the two overlapping on the
    screen."""
    (x0, y0), (x1, y1) = world(*place), world(*other)
    return abs(x1 - x0) < 1.0 and abs(y1 - y0) < 2.0


# The students' cells, once read.
LAWNS = {}


def in_front(place, other):
    """Whether a figure on one place would stand just before one on the other, toward the player, and cover them."""
    return in_line(place, other) and world(*place)[1] < world(*other)[1]


def before_the_scene(scene, who, places):
    """Where one who stands about a scene's area and takes no part in it waits while it plays: where the story left
    them, or, when that would cover one of the scene's people or its spots or stand on their way, the nearest cell clear
    of them, to which they step aside as it opens."""
    area, cell = places[who]
    theirs = {place for other, where, place in scene.stands if where == area}
    # Nor do they stand before a spot that the scene shows, which someone may sit in.
    theirs |= {tuple(AREAS[area]["spots"][name]) for name, kind in scene.order if name in AREAS[area]["spots"]}
    if cell not in theirs and not any(in_front((area, cell), (area, place)) for place in theirs):
        return area, cell
    taken = theirs | {place for other, (where, place) in places.items() if where == area and other != who}
    taken |= LAWNS.setdefault("cells", lawns()).get(area, set())
    for aside in cells_near(area, cell, len(AREAS[area]["passable"]), taken):
        # Clear of them, and of where they may stop a step short of their places.
        if not any(in_line((area, aside), (area, (place[0] + dx, place[1] + dy))) or
                   max(abs(aside[0] - place[0]), abs(aside[1] - place[1])) < 2
                   for place in theirs for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return area, aside
    return area, cell


def stage_ahead():
    """A figure whom a scene needs and who stands far from there is sent ahead in the scenes before it: in the first
    scene after their last one, as soon as the place is open, they set off (without holding that scene) for where
    they will be needed, so that they stand by the hero within a few seconds once their scene comes. The scene that
    sends them binds them for its length only; the walk goes on as long as it plays. Gives the places where two figures
    would end on one cell, and the cells that others hold while each scene plays."""
    places = homes()
    opened = {"00_Left", "00_Right", "00_Up", "01_Area", "01_Street"}
    clashes = []
    # What others hold while each scene plays: those who stand about, and those who set off ahead in it.
    held = {}
    for index, scene in enumerate(PLAYED):
        opened.update(scene.activate)
        path = os.path.join(ROOT, "chapter%d" % scene.chapter.number, scene.folder, scene.name + ".timeline.json")
        timeline = None
        ahead = kept = False
        for who in STAGED:
            if who in scene.needs:
                continue
            later = next((other for other in PLAYED[index + 1:] if who in other.needs), None)
            if later is None:
                continue
            target = later.needs[who]
            if target[0] not in opened or (who in places and not far(places[who], target)):
                continue
            # One who would walk right through the scene of others goes in a later scene, or else on the walk of
            # the scene that needs them, which brings a far walker on at the edge of the screen.
            if who in places and passes_through(scene, places[who], target):
                continue
            # Nor to a place at the side of the scene's picture, where a narrower screen cuts them: a bystander
            # half seen at the screen's edge draws the eye from the talk. They go in a later scene.
            if at_side(scene, target):
                continue
            # Nor does one go ahead to a cell that another stands on, or comes to in this scene, nor to stand just
            # behind or before one of this scene's people: they go once it is free, or in a later scene.
            if any(place == target for other, place in list(places.items()) + list(scene.places.items())
                   if other != who) or any(in_line(place, target) for place in scene.places.values()):
                continue
            # Nor to the cell beside one of this scene's people, whom they would walk up to and stand against while
            # the scene's talk goes on.
            if any(place[0] == target[0] and next_to(place[1], target[1]) for place in scene.places.values()):
                continue
            if timeline is None:
                text = open(path).read()
                timeline = json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))
            point = "%s_Ahead%s" % (scene.name, who)
            write_json(os.path.join(ROOT, "chapter%d" % scene.chapter.number, "walks", point + ".settings.json"),
                       {"class": "PointToMove", "TargetMapIndex": MAPS.index(target[0]), "TargetPoint": list(target[1])})
            # The clip spans the scene, so that wherever another clip's hold sends the time back, it stays inside
            # this one and the walk is neither stopped nor started again; its watch is over long before its end.
            timeline["tracks"].append(track(who, "MoveToTile", [
                {"start": 0.0, "end": round(timeline["duration"] - 0.1, 2), "targetPoints": ["chapter%d/%s" % (
                    scene.chapter.number, point)], "DelayToStartWait": 0.4, "SecondsLeftToTimeout": 1.2,
                 "CooldownTime": 0.6}]))
            places[who] = target
            ahead = True
        # Those whom the story left standing in the scene's area and who take no part in it stay where they stand: the
        # scene holds them to their places, and the end of a scene sends away only the figures that it does not hold.
        # A day's opening ends where the day before left the view, under the black-out between the days: the people
        # of that area stay there too. Whoever of the cast the story left elsewhere, and who may have strolled over
        # meanwhile, the scene holds without moving them.
        areas = {scene.area} | ({PLAYED[index - 1].area} if index and re.match(r"Day\d+Opening$", scene.name) else set())
        if timeline is None:
            text = open(path).read()
            timeline = json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))
        bound = {re.split(r"[#.]", value["name"])[0] for value in timeline["tracks"]}
        for who in STAGED:
            if who in bound or who not in places:
                continue
            if places[who][0] not in areas:
                timeline["tracks"].append(track(who, "MoveToTile", []))
                continue
            area, cell = before_the_scene(scene, who, places)
            places[who] = (area, cell)
            point = "%s_Stay%s" % (scene.name, who)
            write_json(os.path.join(ROOT, "chapter%d" % scene.chapter.number, "walks", point + ".settings.json"),
                       {"class": "PointToMove", "TargetMapIndex": MAPS.index(area), "TargetPoint": list(cell)})
            timeline["tracks"].append(track(who, "MoveToTile", [
                {"start": 0.0, "end": round(timeline["duration"] - 0.1, 2), "targetPoints": ["chapter%d/%s" % (
                    scene.chapter.number, point)], "DelayToStartWait": 0.4, "SecondsLeftToTimeout": 1.2,
                 "CooldownTime": 0.6}]))
            kept = True
        write_json(path, timeline, scene.comment + (" Some of the cast set off ahead for their next scene." if ahead else "")
                   + (" Those of the cast who stand about its area stay there." if kept else ""))
        for who in scene.needs:
            places[who] = scene.places[who]
        held.setdefault(scene.name, set()).update(place for who, place in places.items() if who not in scene.needs)
        # A figure holds the cell it stands on, and one sent onto it would wait beside it or stand inside it.
        standing = {}
        for who, place in places.items():
            standing.setdefault(place, []).append(who)
        clashes.extend("after %s, %s on %s %s" % (scene.name, " and ".join(who), place[0], place[1])
                       for place, who in standing.items() if len(who) > 1)
    return clashes, held


def priced_looks(for_coins=False):
    """The looks of the spots that are bought rather than chosen, as (spot, look), from the spots' catalogues; for_coins:
    only those that the purchase window sells for coins, not a special offer's."""
    looks = []
    folder = os.path.join(ROOT, "decor")
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".settings.json"):
            continue
        catalogue = json.loads(re.sub(r"^\s*//.*$", "", open(os.path.join(folder, file)).read(), flags=re.M))
        if catalogue.get("class") != "ChangingVariants":
            continue
        spot = file.split(".")[0]
        for variant in catalogue.get("Variants", []):
            if variant.get("Cost", 0) > 0 or (not for_coins and variant.get("ActiveDefault", True) is False):
                looks.append((spot, variant["VariantName"]))
    return looks


def T(en, ru, de, es, fr):
    return {"en": en, "ru": ru, "de": de, "es": es, "fr": fr}


# Who cares most about each spot that has a look for sale, and what they say when it goes on.
CARERS = {
    "garden_bench": ("Orrin", "Joy", T(
        "My old bench, in its Sunday best! I shall read twice as many books on it.",
        "Моя старая скамейка, да в праздничном наряде! Буду читать на ней вдвое больше книг.",
        "Meine alte Bank, im Sonntagsstaat! Darauf lese ich jetzt doppelt so viele Bücher.",
        "¡Mi viejo banco, de punta en blanco! Leeré el doble de libros en él.",
        "Mon vieux banc, en habits du dimanche ! J'y lirai deux fois plus de livres.")),
    "garden_lantern_gate": ("Tilly", "Joy", T(
        "It twinkles like a hundred fireflies! Mine says hello.",
        "Сверкает, как сто светлячков! А мой передаёт ему привет.",
        "Sie funkelt wie hundert Glühwürmchen! Meine sagt Hallo.",
        "¡Brilla como cien luciérnagas! El mío le manda saludos.",
        "Elle scintille comme cent lucioles ! La mienne lui dit bonjour.")),
    "garden_lantern_house": ("Tilly", "Surprise", T(
        "Ooh! Now the house has a lantern even grander than mine.",
        "Ух ты! Теперь у дома фонарь ещё наряднее моего.",
        "Oh! Jetzt hat das Haus eine Laterne, die noch prächtiger ist als meine.",
        "¡Oh! Ahora la casa tiene un farol aún más elegante que el mío.",
        "Oh ! Maintenant la maison a une lanterne encore plus belle que la mienne.")),
    "garden_planter": ("Wren", "Joy", T(
        "The flowers will love it. I've already told them it's theirs.",
        "Цветам понравится. Я им уже сказала, что это для них.",
        "Die Blumen werden ihn lieben. Ich habe ihnen schon gesagt, dass er ihnen gehört.",
        "A las flores les va a encantar. Ya les he dicho que es suya.",
        "Les fleurs vont l'adorer. Je leur ai déjà dit que c'était pour elles.")),
    # The look for sale is an owl in bronze, and the manor has an owl who collects what shines.
    "courtyard_statue": ("Bertram", "Surprise", T(
        "A bronze owl, madam? Button will think it is a relative.",
        "Бронзовая сова, сударыня? Пуговка решит, что это её родственница.",
        "Eine Bronzeeule, gnädige Frau? Knopf wird sie für eine Verwandte halten.",
        "¿Un búho de bronce, señora? Botón lo tomará por un pariente.",
        "Un hibou de bronze, madame ? Bouton va le prendre pour un cousin.")),
    "hall_clock": ("Bertram", "Joy", T(
        "A clock worthy of the hall, madam. It even ticks politely.",
        "Часы, достойные холла, сударыня. Они даже тикают вежливо.",
        "Eine Uhr, die der Halle würdig ist, gnädige Frau. Sie tickt sogar höflich.",
        "Un reloj digno del vestíbulo, señora. Hasta hace tictac con educación.",
        "Une horloge digne du hall, madame. Elle fait même tic-tac poliment.")),
    "library_desk": ("Orrin", "Joy", T(
        "A desk worthy of the library! Now, where did I put my spectacles?",
        "Стол, достойный библиотеки! Так, а куда я дел очки?",
        "Ein Schreibtisch, der Bibliothek würdig! Nun, wo habe ich meine Brille hingelegt?",
        "¡Un escritorio digno de la biblioteca! A ver, ¿dónde he puesto mis gafas?",
        "Un bureau digne de la bibliothèque ! Voyons, où ai-je mis mes lunettes ?")),
    "pond_bench": ("Bertram", "Talk", T(
        "A bench by the pond. I shall sit here of an evening and not cry. Much.",
        "Скамейка у пруда. Буду сидеть тут вечерами и не плакать. Почти.",
        "Eine Bank am Teich. Hier werde ich abends sitzen und nicht weinen. Fast nicht.",
        "Un banco junto al estanque. Me sentaré aquí por las tardes y no lloraré. Mucho.",
        "Un banc au bord de l'étang. Je m'y assiérai le soir et je ne pleurerai pas. Trop.")),
}


# How each look bought for coins goes on: who comes to it, from when, what they do first, when the look appears on
# their beat, and what they say of it, as steps:
#   ("sets off", who)            they set off for their place by the spot, and the scene goes on
#   ("comes up", who, ...)       the scene waits for them to stand in their places, and they turn to the spot
#   ("look", gathering)          the glow gathers on the spot for so many seconds and the look goes on with a sparkle
#   ("does", who, trigger)       one of their own actions (a book, a cup of tea)
#   ("turns", who, to)           they turn toward another of them
#   ("looks about", who)         they look this way and that for something, and back at the spot
#   ("sound", name, volume)      a sound of the moment
#   ("waits", seconds)
#   (who, emoji, texts)          a line
#   CARER                        the line of the one who cares most about the spot (CARERS)
# The looks of a special offer keep the plain scene: none can be bought while no offer runs.
CARER = "carer"
BOUGHT_SCENES = {
    # Orrin comes out to his bench with a book, and reads standing: the look goes on under his nose while he reads, and
    # it takes him a moment to look up from his page.
    "garden_bench": [
        ("sets off", "Orrin"), ("comes up", "Orrin"),
        ("does", "Orrin", "ReadBook"),
        ("look", 1.0),
        ("waits", 0.9),
        CARER,
        ("does", "Orrin", "ReadBook"),
        ("Orrin", "Talk", T("Chapter one... No, I've read that one. Chapter one of another!",
                            "Глава первая... Нет, эту я читал. Глава первая другой книги!",
                            "Erstes Kapitel... Nein, das kenne ich schon. Erstes Kapitel von einem anderen!",
                            "Capítulo uno... No, ese ya lo he leído. ¡Capítulo uno de otro!",
                            "Chapitre un... Non, celui-là, je l'ai lu. Chapitre un d'un autre !")),
    ],
    # The new planter shines before anybody is there, and Button is down at it first; Wren comes running after her.
    "garden_planter": [
        ("waits", 0.5),
        ("look", 0.5),
        ("sets off", "owl"), ("comes up", "owl"),
        ("sets off", "Wren"), ("comes up", "Wren"),
        CARER,
        ("turns", "Wren", "owl"),
        ("Wren", "Angry", T("It's for the flowers, Button. Not for your collection.",
                            "Это для цветов, Пуговка. Не для твоей коллекции.",
                            "Der ist für die Blumen, Knopf. Nicht für deine Sammlung.",
                            "Es para las flores, Botón. No para tu colección.",
                            "C'est pour les fleurs, Bouton. Pas pour ta collection.")),
        ("owl", "Sad", T("Hoo-hoo...", "Угу-у...", "Huu-huu...", "Uuh...", "Hou-hou...")),
    ],
    # Bertram comes slowly along the water to the old bench, and the new one takes shape as he walks; he stands before it
    # without a word a while, then tries it with the cup of tea that a steward always has about him.
    "pond_bench": [
        ("sets off", "Bertram"),
        ("waits", 0.4),
        ("look", 1.6),
        ("comes up", "Bertram"),
        ("waits", 1.1),
        CARER,
        ("does", "Bertram", "Drink"),
        ("Bertram", "Joy", T("With a cup of tea, perhaps not at all.", "А с чашкой чая, может, и вовсе не буду.",
                             "Mit einer Tasse Tee vielleicht gar nicht.", "Con una taza de té, puede que nada.",
                             "Avec une tasse de thé, peut-être pas du tout.")),
    ],
    # Bertram is at the statue when it turns to bronze, with a ring of metal; Button comes down to it only once he has
    # named her, delighted, and he fears the worst.
    "courtyard_statue": [
        ("sets off", "Bertram"), ("comes up", "Bertram"),
        ("sound", "object_metal_scratch", 0.4),
        ("look", 1.3),
        ("waits", 0.3),
        CARER,
        ("sets off", "owl"), ("comes up", "owl"),
        ("owl", "Joy", T("Hoo! Hoo-hoo!", "Угу! Угу-угу!", "Huhu! Huhuhu!", "¡Uh! ¡Uh-uh!", "Hou ! Hou-hou !")),
        ("turns", "Bertram", "owl"),
        ("Bertram", "Sad", T("Or worse, for something shiny. I shall keep an eye on them both.",
                             "Или, того хуже, за что-нибудь блестящее. Присмотрю-ка я за обеими.",
                             "Oder, schlimmer noch, für etwas Glänzendes. Ich werde beide im Auge behalten.",
                             "O peor, por algo brillante. Vigilaré a los dos.",
                             "Ou pire, pour un objet brillant. Je les surveillerai tous les deux.")),
    ],
    # Wren is at the old clock first, in a rush of broom and a bump, hoping out loud; the new clock goes on as Bertram
    # comes up behind her, and he keeps a respectable house.
    "hall_clock": [
        ("sets off", "Wren"),
        ("sound", "assistant_fly", 0.6),
        ("comes up", "Wren"),
        ("sound", "object_wooden_crack", 0.4),
        ("sets off", "Bertram"),
        ("Wren", "Joy", T("Does a cuckoo come out of it?", "А кукушка из них выскакивает?", "Kommt da ein Kuckuck raus?",
                          "¿Sale un cuco?", "Il en sort un coucou ?")),
        ("look", 0.7),
        ("comes up", "Bertram"),
        CARER,
        ("turns", "Bertram", "Wren"),
        ("Bertram", "Angry", T("Certainly not, Miss Wren. This is a respectable house.",
                               "Разумеется, нет, мисс Рен. Это приличный дом.",
                               "Gewiss nicht, Fräulein Wren. Dies ist ein anständiges Haus.",
                               "Por supuesto que no, señorita Wren. Esta es una casa respetable.",
                               "Certainement pas, mademoiselle Wren. C'est une maison respectable.")),
    ],
    # Orrin comes looking for his spectacles, turning this way and that at the old desk; the new one goes on before him,
    # and Tilly runs in with the answer.
    "library_desk": [
        ("sets off", "Orrin"), ("comes up", "Orrin"),
        ("looks about", "Orrin"),
        ("look", 0.8),
        CARER,
        ("sets off", "Tilly"), ("comes up", "Tilly"),
        ("Tilly", "Joy", T("They're on your head, Master Orrin.", "Они у вас на голове, мастер Оррин.",
                           "Die sitzen auf Ihrem Kopf, Meister Orrin.", "Las lleva en la cabeza, maestro Orrin.",
                           "Elles sont sur votre tête, maître Orrin.")),
        ("turns", "Orrin", "Tilly"),
        ("Orrin", "Surprise", T("So they are! This desk brings luck already.", "И правда! Этот стол уже приносит удачу.",
                                "Tatsächlich! Dieser Schreibtisch bringt schon Glück.",
                                "¡Es verdad! Este escritorio ya trae suerte.", "C'est vrai ! Ce bureau porte déjà chance.")),
    ],
}
# How long an action of a purchase's scene takes before the next step.
BOUGHT_ACTION = 1.4
# The pause after each line of a purchase's scene.
BOUGHT_PAUSE = 0.15
# How long the view of a purchase's scene takes to glide to its spot.
BOUGHT_VIEW_GLIDE = 0.8
# How long a purchase's scene waits at most for one who comes up to the spot.
BOUGHT_COMING = 3.0
# One who looks about turns to these sides in turn, a beat each (0 faces the player).
LOOKING_ABOUT = (55, -55)
LOOK_ABOUT_BEAT = 0.7


def bought_reading(text):
    """How long a line of a purchase's scene stays up: long enough to be read aloud, and never so long that it stands."""
    return round(min(3.4, max(2.0, 1.2 + len(text) / 30)), 1)


def look_goes_on(s, spot, look, gathering):
    """The glow gathers on the spot for a while, and the look goes on with a sparkle."""
    s.sound("hero_cast_long", min(1.6, gathering + 0.4), 0.7)
    s.glow(spot, "#fff2c8", gathering + 1.0)
    s.wait(gathering)
    s.put_on(spot, look)
    s.sound("object_magic", 1.8, 0.8)
    s.sound("object_firework", 2.0, 0.5, at=s.time + 0.3)
    s.burst(spot, at=s.time - 0.6)
    s.glow(spot)


def write_bought_scene(s, spot, look, steps):
    """A look bought for coins goes on in its own scene (BOUGHT_SCENES)."""
    area = area_of_spot(spot)
    cell = AREAS[area]["spots"][spot]
    walkers = list(dict.fromkeys(step[1] for step in steps if step[0] == "sets off"))
    places = dict(zip(walkers, stands_near(area, cell, len(walkers))))
    middle, view = framed(CLOSE_ZOOM, framing(area, [cell, cell] + list(places.values())), world(area, cell),
                          [world(area, place) for place in places.values()], spot_box(area, spot))
    s.camera(middle, view, blend_in=BOUGHT_VIEW_GLIDE)
    s.wait(0.2)
    for step in steps:
        kind = step if step == CARER else step[0]
        if step == CARER:
            step = CARERS[spot]
        if kind == "sets off":
            s.send(step[1], area, places[step[1]])
        elif kind == "comes up":
            # The view has come to the spot before the scene holds for them: a wait in the glide would hold it midway.
            s.time = max(s.time, BOUGHT_VIEW_GLIDE)
            s.arrive(*step[1:], longest=BOUGHT_COMING)
            for who in step[1:]:
                s.face(who, world(area, cell))
        elif kind == "look":
            look_goes_on(s, spot, look, step[1])
            s.wait(0.6)
        elif kind == "does":
            s.marker(step[1], "SetTrigger", step[2])
            s.wait(BOUGHT_ACTION)
        elif kind == "turns":
            toward = cell if step[2] == "spot" else places[step[2]]
            s.face(step[1], world(area, toward))
        elif kind == "looks about":
            for angle in LOOKING_ABOUT:
                s.marker(step[1], "Turn", str(angle))
                s.wait(LOOK_ABOUT_BEAT)
            s.face(step[1], world(area, cell))
        elif kind == "sound":
            s.sound(step[1], 1.2, step[2])
        elif kind == "waits":
            s.wait(step[1])
        else:
            who, emoji, texts = step
            seconds = bought_reading(texts["en"])
            s.bubble(who, emoji, texts, seconds=seconds)
            s.wait(seconds + BOUGHT_PAUSE)
    s.wait(0.2)
    s.hold_the_cast()
    s.save()


def write_purchases(chapters):
    """A scene for every look that is bought. One bought for coins has a scene of its own (BOUGHT_SCENES). A special
    offer's: the camera goes to the spot, which gathers a glow, and the look goes on with a sparkle; the one who cares
    most about the spot comes over and says what they think of it. Each lives in the bundle of the chapter that
    renovates the spot, as Bought_<spot>_<look>, which the look's catalogue names as its cutscene
    (content/decor/spots.py). The hero may be anywhere on the map when she buys, so she is not called over; those who
    come may be far off, and the scene waits a little for them."""
    for_coins = set(priced_looks(for_coins=True))
    for spot, look in priced_looks():
        if spot not in CARERS:
            raise SystemExit("nobody cares about the look %s of %s: name who comes over in CARERS" % (look, spot))
        if (spot, look) in for_coins and spot not in BOUGHT_SCENES:
            raise SystemExit("the look %s of %s is sold for coins: give it a scene in BOUGHT_SCENES" % (look, spot))
        chapter = next((c for c in chapters if spot in c.spots), chapters[-1])
        s = chapter.scene("Bought_%s_%s" % (spot, look), area_of_spot(spot), "A look bought for %s goes on." % spot)
        # It may play in any chapter after its spot was renovated: its lines come from the table that is always there.
        s.lasting = True
        if (spot, look) in for_coins:
            write_bought_scene(s, spot, look, BOUGHT_SCENES[spot])
            continue
        who, emoji, texts = CARERS[spot]
        area = area_of_spot(spot)
        cell = AREAS[area]["spots"][spot]
        places = cells_near(area, cell, 1)
        middle, view = framed(CLOSE_ZOOM, framing(area, [cell, cell] + places), world(area, cell),
                              [world(area, place) for place in places], spot_box(area, spot))
        s.camera(middle, view, blend_in=0.8)
        s.send(who, area, places[0], at=0.2)
        s.wait(0.9)
        s.sound("hero_cast_long", 1.6, 0.7)
        s.glow(spot, "#fff2c8", 2.2)
        s.wait(1.2)
        s.put_on(spot, look)
        s.sound("object_magic", 1.8, 0.8)
        s.sound("object_firework", 2.0, 0.5, at=s.time + 0.3)
        s.burst(spot, at=s.time - 0.6)
        s.glow(spot)
        s.wait(1.0)
        # The sparkle plays on while they come the last steps.
        s.walk(who, area, places[0], seconds=0.8, longest=4.0, delay=0.3)
        s.wait(1.0)
        s.bubble(who, emoji, texts, seconds=3.2)
        s.wait(3.4)
        s.hold_the_cast()
        s.save()


def load_plot(number):
    path = os.path.join(ROOT, "chapter%d" % number, "plot.py")
    found = importlib.util.spec_from_file_location("plot%d" % number, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def main():
    # A scene's people stand on cells that nobody else holds while it plays; who holds what is known only once the
    # whole story is written and its cast sent ahead, so the story is written again, its scenes keeping clear of what
    # the earlier writings found held, until no two figures end on one cell.
    for writing in range(6):
        chapters, texts = write_story()
        clashes, held = stage_ahead()
        if not clashes:
            break
        for name, cells in held.items():
            HELD.setdefault(name, set()).update(cells)
    else:
        raise SystemExit("two figures stand on one cell: %s (give the scenes other cells)" % "; ".join(clashes))
    hidden = hidden_places()
    if hidden:
        raise SystemExit("furniture hides a figure: %s (give them other cells)" % "; ".join(hidden))
    covered = cards_over_faces()
    if covered:
        raise SystemExit("a card covers a face: %s (give them other cells)" % "; ".join(covered))
    repeated = music_played_twice_in_a_row(chapters)
    if repeated:
        raise SystemExit("a piece starts again from its first bar: %s (give one of them another in SCENE_MUSIC)" %
                         "; ".join(repeated))
    finish(chapters, texts)


def music_played_twice_in_a_row(chapters):
    """The pairs of stages that a player may play one after the other within a day under the same piece, and the pieces
    under more than SCENE_MUSIC_MOST stages. A task's stages follow one another; the last stage of a task may be followed
    by the first of a task after it, and two tasks that neither waits on may be played turn about, so that any stage of
    the one may follow any stage of the other."""
    found = []
    for chapter in chapters:
        for day in chapter.days:
            stages = {key: [stage["cutscenePrefab"].split("/")[-1] for stage in node["stages"]]
                      for key, node in day["tasks"].items()}
            after = {key: set() for key in stages}
            for a, b in day["links"]:
                after[a].add(b)
            for _ in stages:
                for key in stages:
                    after[key] |= set().union(*(after[later] for later in after[key]))
            pairs = [pair for names in stages.values() for pair in zip(names, names[1:])]
            pairs += [(stages[a][-1], stages[b][0]) for a, b in day["links"]]
            pairs += [(one, other) for a in stages for b in stages if a < b and b not in after[a] and a not in after[b]
                      for one in stages[a] for other in stages[b]]
            found += ["%s and %s under %s" % (one, other, SCENE_MUSIC[one]) for one, other in pairs
                      if one in SCENE_MUSIC and SCENE_MUSIC[one] == SCENE_MUSIC.get(other)]
    for piece in sorted(set(SCENE_MUSIC.values())):
        under = sum(piece == other for other in SCENE_MUSIC.values())
        if under > SCENE_MUSIC_MOST:
            found.append("%s under %d stages" % (piece, under))
    return found


def write_story():
    PLAYED.clear()
    AMBIENT.clear()
    WRITING[0] = None
    texts = Texts()
    chapters = []
    for number in (1, 2):
        folder = os.path.join(ROOT, "chapter%d" % number)
        for generated in ("cutscenes", "ambient", "dialogs", "bubbles", "walks", "letters"):
            shutil.rmtree(os.path.join(folder, generated), ignore_errors=True)
        for old in os.listdir(folder):
            if re.match(r"Day\d+\.graph\.json$", old) or old == "_ambient.json":
                os.remove(os.path.join(folder, old))
        chapter = Chapter(number, texts)
        load_plot(number).write(chapter, __import__(__name__))
        chapters.append(chapter)
    return chapters, texts


def finish(chapters, texts):
    write_purchases(chapters)
    for chapter in chapters:
        chapter.save()
    texts.save()
    # The story ends with the last task of the last day.
    last = max(node["id"] for node in chapters[-1].days[-1]["tasks"].values())
    config = os.path.join(ROOT, "resources", "GameConfig.settings.json")
    text = open(config).read()
    text = re.sub(r'("lastMission(?:InDevelopBuild)?": \{ "missionId": )\d+', lambda m: m.group(1) + str(last), text)
    write(config, text)
    # The areas' ambient scenes take in the story's own.
    subprocess.run([sys.executable, os.path.join(ROOT, "figures", "ambient_scenes.py")], check=True)
    for chapter in chapters:
        print("chapter %d: %d days, %d tasks, %d stages costing %d crystals, %d dialog lines" % (
            chapter.number, len(chapter.days), sum(len(d["tasks"]) for d in chapter.days), chapter.stage_count,
            chapter.prices, chapter.line_count))


if __name__ == "__main__":
    main()
