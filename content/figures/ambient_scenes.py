#!/usr/bin/env python3
"""Writes each area's ambient scenes, Ambient_<Area>.settings.json beside this file: who of the cast strolls where when
nobody tells the story. The spots are taken from the areas' plans, so that each lies on a cell one may walk to."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "_shared"))
import manor_areas  # noqa: E402
import manor_things  # noqa: E402

# The order of the configured names, whose place is a figure's bit in a mask.
CAST = ["Player", "Orrin", "Bertram", "Wren", "Tilly", "owl", "Glimmer", "Student"]

# Who of the cast, now and then, says a line of their own aloud, wherever they are.
TALKERS = {"Orrin", "Bertram", "Wren", "Tilly", "owl", "Glimmer"}

# Each area: who lives there, and the (column, row) of the plan each of them strolls to, with how often.
SCENES = {
    # The story's first scenes leave Orrin, Tilly and Bertram in the street: they stroll there too, between their lines.
    "01_Street": [("Wren", (8, 3), "Medium"), ("Wren", (18, 4), "Medium"), ("owl", (4, 2), "Low"), ("owl", (17, 2), "Low"),
                  ("Orrin", (10, 3), "Medium"), ("Orrin", (14, 4), "Medium"), ("Tilly", (6, 4), "Medium"),
                  ("Tilly", (20, 3), "Medium"), ("Bertram", (12, 2), "Medium"), ("Bertram", (16, 5), "Medium")],
    "01_Area": [("Tilly", (4, 6), "High"), ("Tilly", (2, 4), "Medium"), ("Wren", (6, 1), "Medium"), ("Wren", (3, 8), "Low"),
                ("owl", (8, 4), "Low"), ("Orrin", (3, 1), "Medium"), ("Orrin", (4, 4), "Low"), ("Bertram", (6, 2), "Medium"),
                ("Bertram", (5, 1), "Low")],
    "05_pond": [("Tilly", (6, 4), "Medium"), ("Tilly", (1, 7), "Medium"), ("Glimmer", (6, 8), "Low")],
    "06_laboratory": [("Glimmer", (2, 4), "Medium"), ("Glimmer", (5, 1), "Medium"), ("Orrin", (4, 3), "Low")],
    "02_hall": [("Bertram", (5, 2), "High"), ("Bertram", (2, 6), "Medium"), ("Bertram", (6, 6), "Low")],
    "03_directors_office": [("Orrin", (2, 3), "High"), ("Orrin", (5, 4), "Medium"), ("Orrin", (1, 1), "Low")],
    "07_Secret_room": [("Orrin", (2, 2), "Medium"), ("Glimmer", (3, 3), "Medium")],
}

# Where each of them stands when a game first opens the map: an area and the (column, row) of its plan, in an area
# open from the start, so that the story's first scenes can send them anywhere through the doors. The hero is
# placed by the map itself; the save keeps everyone after that.
HOMES = {"Wren": ("01_Street", (18, 4)), "owl": ("01_Street", (4, 2)), "Tilly": ("01_Area", (4, 6)),
         "Orrin": ("01_Area", (3, 1)), "Bertram": ("01_Area", (6, 2)), "Glimmer": ("06_laboratory", (2, 4))}

# The manor's six students, Tilly's classmates at Orrin's lessons, meet on the lawns of the front garden between them:
# two groups of three on either side of the path, clear of the cells that the story's walks lead to, each student by its
# id, with the (column, row) it stands on and its
# facing (0 looks out of the picture, 45 and 315 a little to either side), turned towards the middle of its group.
STUDENTS = {"01_Area": [(1, (7, 8), 0), (2, (8, 8), 45), (3, (7, 9), 315),
                        (4, (1, 7), 315), (5, (2, 7), 0), (6, (3, 7), 45)]}
# What a free student of an area does now and then: chat with its group in a bubble of pictures.
# Mostly a student listens, now and then it says something, and seldom the group sits down. A scene plays for one cast
# at a time, so there are enough of each for all six at once: else the only scene left to a student is to sit down.
STUDENT_SCENES = ([("figures/StudentChat", "High")] * 3 + [("figures/StudentChatter", "Low")] * 2 +
                  [("figures/StudentListens", "VeryHigh")] * 6 + [("figures/StudentClaps", "Low")] * 2)
# Now and then a listener claps at what the group has said: its own action, which it leaves be while the story runs.
CLAP_SECONDS = 5.0
CLAP_AT = 2.4


def write_clap_scene():
    scenes = os.path.join(HERE, "scenes")
    with open(os.path.join(scenes, "StudentClaps.timeline.json"), "w") as out:
        out.write("// A student listens to the group and claps at what it hears; written by ambient_scenes.py.\n")
        out.write(json.dumps({"duration": CLAP_SECONDS, "tracks": [{"name": "Student", "kind": "Signal", "markers": [
            {"time": CLAP_AT, "signal": "RunAction", "argument": "PlayAnimation Idle2"}]}]}, indent=1) + "\n")
    with open(os.path.join(scenes, "StudentClaps.template.json"), "w") as out:
        out.write("// A student claps at what the group says; written by ambient_scenes.py.\n")
        out.write(json.dumps({"components": {"PlayableDirector": {"timeline": "figures/StudentClaps"},
                                             "TimelineControllerBase": {"director": "."}}}, indent=1) + "\n")
# Now and then a group sits down on its lawn, one after the other, chats seated in pictures, and gets up again.
REST_CHANCE = "VeryLow"
REST_SECONDS = 17.0
# When each of the three sits down and gets up, and what each says meanwhile, in pictures.
REST_SITS = [(0.3, 14.6), (0.8, 15.2), (1.3, 15.8)]
REST_TALKS = [[(2.4, 5.2, ["", "joy"]), (11.2, 13.8, ["joy"])], [(5.4, 8.2, ["", "sad"])], [(8.4, 11.0, ["joy", ""])]]


def write_rest_scene(name, ids):
    """The group of the students of these ids sits down together; each track names its student by id."""
    tracks = []
    for number, (sit, stand), talks in zip(ids, REST_SITS, REST_TALKS):
        who = f"Student#{number}"
        tracks.append({"name": who, "kind": "Signal",
                       "markers": [{"time": sit, "signal": "SitDown"}, {"time": stand, "signal": "StandUp"}]})
        tracks.append({"name": who, "kind": "Talk", "clips": [
            {"start": start, "end": end, "tag": "A seated student chats", "isRandom": True,
             "randomBubbles": [{"textTag": "", "emoji": emoji} for emoji in emojis]} for start, end, emojis in talks]})
    scenes = os.path.join(HERE, "scenes")
    with open(os.path.join(scenes, f"{name}.timeline.json"), "w") as out:
        out.write("// Three students sit down on their lawn, chat seated in pictures and get up again; "
                  "written by ambient_scenes.py.\n")
        out.write(json.dumps({"duration": REST_SECONDS, "tracks": tracks}, indent=1) + "\n")
    with open(os.path.join(scenes, f"{name}.template.json"), "w") as out:
        out.write("// A group of students rests on its lawn; written by ambient_scenes.py.\n")
        out.write(json.dumps({"components": {"PlayableDirector": {"timeline": f"figures/{name}"},
                                             "TimelineControllerBase": {"director": ".",
                                                                        "usedCharactersNames": [f"Student#{i}" for i in ids]}}},
                             indent=1) + "\n")


# On a cold evening so near the solstice a group tries the warming charm of Orrin's lessons, one after the other: a puff of
# light, and each stands in a winter coat; they chat, warm, in pictures, and shrug the coats off again one by one.
WRAP_CHANCE = "VeryLow"
# The groups that warm themselves so: the far one, away from the bench that the first group's pair goes to.
WRAP_GROUPS = {2}
# One charm after the other: a burst that still shows while the next begins would hold the scene's time against it.
WRAP_CHARMS = [0.3, 2.0, 3.7]
WRAP_TALKS = [[(4.2, 6.8, ["joy"])], [(7.0, 9.6, ["", "joy"])], [(9.8, 12.4, ["joy", ""])]]
WRAP_OFF = [13.0, 13.4, 13.8]
WRAP_SECONDS = 15.8


def write_wrap_scene(name, ids):
    """The group of the students of these ids puts on its winter coats by a charm, chats, and takes them off again."""
    tracks, props = [], {}
    for number, charm, talks, off in zip(ids, WRAP_CHARMS, WRAP_TALKS, WRAP_OFF):
        who = f"Student#{number}"
        burst = f"{name}_Burst{len(props) + 1}"
        props[burst] = {"active": False, "extends": "chapter1/LightBurst"}
        tracks.append({"name": who, "kind": "AttachObject", "clips": [
            {"start": charm, "end": round(charm + BURST_SECONDS, 2), "attachingObject": burst}]})
        tracks.append({"name": burst, "kind": "SpawnPrefab", "clips": [{"start": charm, "end": round(charm + BURST_SECONDS, 2)}]})
        tracks.append({"name": who, "kind": "ChangeCharacterAppearance", "clips": [
            {"start": round(charm + CHANGE_AT, 2), "end": round(charm + CHANGE_AT + 0.5, 2), "template": {"appearanceName": "Winter"}},
            {"start": off, "end": round(off + 0.5, 2), "template": {"appearanceName": EVERYDAY}}]})
        tracks.append({"name": who, "kind": "Talk", "clips": [
            {"start": start, "end": end, "tag": "A student warm in its coat", "isRandom": True,
             "randomBubbles": [{"textTag": "", "emoji": emoji} for emoji in emojis]} for start, end, emojis in talks]})
    tracks.append({"name": "Sounds", "kind": "Audio", "unbound": True, "clips": [
        {"start": charm, "end": round(charm + 1.4, 2), "audio": "sounds/object_magic", "volume": 0.5} for charm in WRAP_CHARMS]})
    scenes = os.path.join(HERE, "scenes")
    with open(os.path.join(scenes, f"{name}.timeline.json"), "w") as out:
        out.write("// Three students put on their winter coats by a charm, chat warm in pictures and take them off again; "
                  "written by ambient_scenes.py.\n")
        out.write(json.dumps({"duration": WRAP_SECONDS, "tracks": tracks}, indent=1) + "\n")
    with open(os.path.join(scenes, f"{name}.template.json"), "w") as out:
        out.write("// A group of students warms itself by a charm on its lawn; written by ambient_scenes.py.\n")
        out.write(json.dumps({"components": {"PlayableDirector": {"timeline": f"figures/{name}",
                                                                  "references": {prop: prop for prop in props}},
                                             "TimelineControllerBase": {"director": ".",
                                                                        "usedCharactersNames": [f"Student#{i}" for i in ids]}},
                              "children": props}, indent=1) + "\n")


# Now and then two students of the first group go and sit on the garden's bench, chat there in pictures, and come back.
BENCH_CHANCE = "Low"
BENCH_SECONDS = 28.0
BENCH_SITS = [(0.3, 18.0), (4.5, 18.6)]
BENCH_TALKS = [[(10.5, 13.0, ["joy", ""])], [(13.5, 16.0, ["", "joy"])]]
# Who else rests on a bench of an area now and then, and how long the scene lasts.
BENCH_SITTERS = {"05_pond": [("Tilly", 24.0)]}


def write_bench_scene(name, cast, seconds, sits, talks, about):
    """The named figures walk to the area's bench, sit down on it, say what they say in pictures, and walk back."""
    tracks = []
    for who, (sit, leave), said in zip(cast, sits, talks):
        tracks.append({"name": who, "kind": "Signal",
                       "markers": [{"time": sit, "signal": "SitOnBench"}, {"time": leave, "signal": "LeaveBench"}]})
        if said:
            tracks.append({"name": who, "kind": "Talk", "clips": [
                {"start": start, "end": end, "tag": "A seated student chats", "isRandom": True,
                 "randomBubbles": [{"textTag": "", "emoji": emoji} for emoji in emojis]} for start, end, emojis in said]})
    scenes = os.path.join(HERE, "scenes")
    with open(os.path.join(scenes, f"{name}.timeline.json"), "w") as out:
        out.write(f"// {about}; written by ambient_scenes.py.\n")
        out.write(json.dumps({"duration": seconds, "tracks": tracks}, indent=1) + "\n")
    with open(os.path.join(scenes, f"{name}.template.json"), "w") as out:
        out.write(f"// {about}; written by ambient_scenes.py.\n")
        out.write(json.dumps({"components": {"PlayableDirector": {"timeline": f"figures/{name}"},
                                             "TimelineControllerBase": {"director": ".", "usedCharactersNames": cast}}},
                             indent=1) + "\n")


# The short scenes that each area's people play there on their own: a few steps to a spot of the room and a line or two
# said with feeling, or a word between two of them. A beat is a walk, ("walk", who, (column, row)), a line, ("say",
# who, text tag, emotion), or a change of clothes, ("wear", who, costume): in a puff of light and its sound, unless the
# figure's costume is its own flame. They follow one another. A scene is offered to whoever of its cast stands in the
# area. A scene that puts a costume on takes it off again before it ends, with a last "wear" of EVERYDAY.
ROOM_SCENES = {
    "01_Street": [
        # The solstice wind down the street ruffles Button, who winds its scarf round its neck until it has passed.
        ("ButtonWrapsUp", [("say", "owl", "amb_owl_wind", "sad"), ("wear", "owl", "Scarf"),
                           ("say", "owl", "amb_owl_scarf", "joy"), ("walk", "owl", (6, 2)),
                           ("say", "owl", "amb_owl_warm", "sleepy"), ("wear", "owl", "Everyday")]),
        ("WrenAndTheLampPost", [("walk", "Wren", (16, 2)), ("say", "Wren", "amb_wren_lamp", "Joy")]),
        ("TillyOnTheCobbles", [("walk", "Tilly", (9, 3)), ("say", "Tilly", "amb_tilly_cracks", ""),
                               ("walk", "Tilly", (12, 3)), ("say", "Tilly", "amb_tilly_cracks2", "Surprise")]),
        ("BertramAndTheSign", [("walk", "Bertram", (14, 5)), ("say", "Bertram", "amb_bertram_sign", "stern")]),
    ],
    "01_Area": [
        ("WrenTalksToTheRoses", [("walk", "Wren", (7, 3)), ("say", "Wren", "amb_wren_roses", "Joy")]),
        ("OrrinSeesAStar", [("walk", "Orrin", (4, 2)), ("say", "Orrin", "amb_orrin_star", "Surprise")]),
    ],
    "05_pond": [
        ("TillySkipsStones", [("walk", "Tilly", (5, 5)), ("say", "Tilly", "amb_tilly_stones", "Joy")]),
        ("TillySeesAFish", [("walk", "Tilly", (1, 6)), ("say", "Tilly", "amb_tilly_fish", "Surprise"),
                            ("say", "Tilly", "amb_tilly_fish2", "Sad")]),
        # Ice at the pond's edge, so near the solstice: Tilly tries the warming charm of her lessons, which brings her
        # winter pinafore, until she is too warm in it.
        ("TillyFeelsTheFrost", [("walk", "Tilly", (5, 5)), ("say", "Tilly", "amb_tilly_frost", "Surprise"),
                                ("wear", "Tilly", "Winter"), ("say", "Tilly", "amb_tilly_charm", "Joy"),
                                ("walk", "Tilly", (1, 6)), ("say", "Tilly", "amb_tilly_toowarm", "Sad"),
                                ("wear", "Tilly", "Everyday")]),
    ],
    "06_laboratory": [
        ("GlimmerKeepsItWarm", [("say", "Glimmer", "amb_glimmer_warm", "Joy")]),
        ("OrrinReadsARecipe", [("walk", "Orrin", (4, 2)), ("say", "Orrin", "amb_orrin_recipe", ""),
                               ("say", "Orrin", "amb_orrin_recipe2", "Surprise")]),
        ("OrrinMindsGlimmer", [("say", "Orrin", "amb_orrin_careful", "stern"),
                               ("say", "Glimmer", "amb_glimmer_cosy", "Joy")]),
        # Glimmer plays at being moonlight among the seedlings, until Orrin asks for its warm flame back.
        ("GlimmerPlaysTheMoon", [("wear", "Glimmer", "Moonfire"), ("say", "Glimmer", "amb_glimmer_moon", "Joy"),
                                 ("say", "Orrin", "amb_orrin_moon", "Joy"), ("wear", "Glimmer", "Everyday")]),
    ],
    "02_hall": [
        ("BertramFindsDust", [("walk", "Bertram", (6, 3)), ("say", "Bertram", "amb_bertram_dust", "Angry"),
                              ("say", "Bertram", "amb_bertram_dust2", "stern")]),
        ("BertramAndTheClock", [("walk", "Bertram", (1, 2)), ("say", "Bertram", "amb_bertram_clock", "Surprise")]),
        # The steward airs his festive tails, kept for the manor's great nights, and tries them on by the hearth.
        ("BertramAirsHisTails", [("walk", "Bertram", (5, 2)), ("say", "Bertram", "amb_bertram_tails", "stern"),
                                 ("wear", "Bertram", "Festive"), ("say", "Bertram", "amb_bertram_fits", "Joy"),
                                 ("wear", "Bertram", "Everyday")]),
    ],
    "03_directors_office": [
        ("OrrinLosesHisQuill", [("walk", "Orrin", (3, 3)), ("say", "Orrin", "amb_orrin_quill", "Surprise"),
                                ("say", "Orrin", "amb_orrin_quill2", "Joy")]),
        ("OrrinAndTheShelves", [("walk", "Orrin", (1, 1)), ("say", "Orrin", "amb_orrin_books", "stern")]),
    ],
    "07_Secret_room": [
        ("OrrinAndTheChest", [("walk", "Orrin", (2, 1)), ("say", "Orrin", "amb_orrin_chest", "Surprise")]),
        # Glimmer flares up to light the secret room's dark corners, and settles down again.
        ("GlimmerLightsTheCorners", [("say", "Glimmer", "amb_glimmer_dark", ""), ("wear", "Glimmer", "Kindled"),
                                     ("say", "Glimmer", "amb_glimmer_bright", "Joy"), ("wear", "Glimmer", "Everyday")]),
    ],
}
# Seldom enough that a line is not heard again and again: the walks between keep the area lively.
ROOM_SCENE_CHANCE = "Low"

# The chores and crafts that the cast go about with what they carry, scenes of the same kind: a beat ("do", who,
# trigger, seconds[, markers]) fires a trigger of the shared state graph, whose task takes out its props and puts them
# away again, and lasts as long as that task; each marker, (seconds into the task, operation, argument), calls the
# figure's own operation meanwhile, as the steward's hammer, which only he has. A beat ("command", who, command,
# seconds) gives a command of the story's animation table, such as the poses that last until their end's command.
KNOCKS = [(0.9, "PlayHammerKnock", ""), (1.5, "PlayHammerKnock", ""), (2.1, "PlayHammerKnock", "")]
PROP_SCENES = {
    "02_hall": [
        # The steward finds a loose board by the stairs, takes his hammer from his belt and knocks it home.
        ("BertramMendsABoard", [("walk", "Bertram", (6, 6)),
                                ("do", "Bertram", "Mend", 3.2, [(0.2, "Hammer", "1")] + KNOCKS + [(2.5, "Hammer", "0")])]),
        # His tea between the chores: he stirs the cup on his tray, then takes a sip of his rosehip cordial.
        ("BertramTakesHisTea", [("walk", "Bertram", (2, 6)), ("do", "Bertram", "Stir", 4.0),
                                ("do", "Bertram", "Drink", 4.4)]),
    ],
    "06_laboratory": [
        # Orrin fills a flask with the lessons' starlit potion, then pours out the old one from his vial.
        ("OrrinBrewsAPotion", [("walk", "Orrin", (4, 3)), ("do", "Orrin", "Brew", 3.8), ("do", "Orrin", "Pour", 3.8)]),
        # His greenhouse boiler simmers by the potting table: he stirs it with his long spoon, and wonders which way.
        ("OrrinStirsTheBoiler", [("walk", "Orrin", (4, 2)), ("say", "Orrin", "amb_orrin_boiler", "Joy"),
                                 ("command", "Orrin", "StartBoiler", 4.6), ("command", "Orrin", "EndBoiler", 0.6),
                                 ("say", "Orrin", "amb_orrin_boiler2", "Surprise")]),
    ],
    "01_Street": [
        # Wren calls up a breeze down the street to sweep the fallen leaves for her, into the hedge as often as not.
        ("WrenCallsABreeze", [("walk", "Wren", (10, 3)), ("say", "Wren", "amb_wren_breeze", "Joy"),
                              ("command", "Wren", "StartWind", 3.2), ("command", "Wren", "EndWind", 0.6),
                              ("say", "Wren", "amb_wren_breeze2", "Sad")]),
    ],
    "05_pond": [
        # Tilly practises the lighting charm with her hazel wand, its stone lit and a cone of light beyond it.
        ("TillyLightsThePond", [("walk", "Tilly", (6, 4)), ("do", "Tilly", "WaveWand", 3.4)]),
    ],
}
for area_name, scenes in PROP_SCENES.items():
    ROOM_SCENES.setdefault(area_name, []).extend(scenes)


def graph_triggers():
    """The triggers of the shared state graph, which a scene's task may fire."""
    with open(os.path.join(HERE, "Figure.animator.json")) as graph:
        text = "\n".join(line for line in graph if not line.lstrip().startswith("//"))
    return {name for name, kind in json.loads(text)["parameters"].items() if kind == "trigger"}
# A walk's clip holds the scene until the figure stands at its cell, and the scene goes on from the clip's start then:
# a short clip, so that the line follows the arrival. A line stays this long, and the next beat waits a moment.
WALK_CLIP_SECONDS = 0.8
LINE_SECONDS = 3.6
BEAT_GAP_SECONDS = 0.3
# A change of clothes: the puff of light swells over the figure, the costume comes on at its brightest, and the next beat
# follows once the light has gone. Each figure's own clothes are the look EVERYDAY, which takes a costume off.
EVERYDAY = "Everyday"
BURST_SECONDS = 1.6
CHANGE_AT = 0.5
# Those whose costume is their own flame, and who change without a puff of light.
OWN_FLAME = {"Glimmer"}


def write_room_scene(area, name, beats):
    """One scene of ROOM_SCENES: its walks' points, its timeline and its template. Returns its cast."""
    cast, tracks, walks, time = [], [], 0, 0.0
    wardrobes, props, markers = {}, {}, {}
    worn = {}
    for beat in beats:
        kind, who = beat[0], beat[1]
        if who not in cast:
            cast.append(who)
        if kind == "walk":
            column, row = beat[2]
            if not walkable(area, column, row):
                raise SystemExit(f"{area['name']}: in {name}, {who} cannot stand at column {column}, row {row}")
            walks += 1
            # Held at its start, a walk must not lie where a line has only just ended.
            time += BEAT_GAP_SECONDS if time else 0.0
            point = f"{name}_Walk{walks}"
            x, y = manor_areas.cell_of(column, row)
            with open(os.path.join(HERE, "walks", f"{point}.settings.json"), "w") as out:
                out.write(f"// Where {who} goes in the scene {name}; written by ambient_scenes.py.\n")
                out.write(json.dumps({"class": "PointToMove", "TargetMapIndex": AREA_INDEXES[area["name"]],
                                      "TargetPoint": [x, y]}, indent=1) + "\n")
            tracks.append({"name": who, "kind": "MoveToTile", "clips": [
                {"start": round(time, 2), "end": round(time + WALK_CLIP_SECONDS, 2),
                 "targetPoints": [f"figures/{point}"],
                 "DelayToStartWait": 0.5, "SecondsLeftToTimeout": 4.0, "CooldownTime": 0.4}]})
            time += WALK_CLIP_SECONDS
        elif kind == "do":
            trigger, seconds = beat[2], beat[3]
            if trigger not in graph_triggers():
                raise SystemExit(f"{area['name']}: in {name}, {who} is set to {trigger}, which the state graph has no trigger for")
            time += BEAT_GAP_SECONDS
            task = [{"time": round(time, 2), "signal": "SetTrigger", "argument": trigger}]
            task += [{"time": round(time + at, 2), "signal": signal, "argument": argument}
                     for at, signal, argument in (beat[4] if len(beat) > 4 else [])]
            markers.setdefault(who, []).extend(task)
            time += seconds
        elif kind == "command":
            # A command of the story's animation table, held for its seconds: a pose that it begins lasts until a
            # later command ends it.
            command, seconds = beat[2], beat[3]
            time += BEAT_GAP_SECONDS
            markers.setdefault(who, []).append({"time": round(time, 2), "signal": "PlayAnimation", "argument": command})
            time += seconds
        elif kind == "wear":
            costume = beat[2]
            time += BEAT_GAP_SECONDS
            if who not in OWN_FLAME:
                burst = f"{name}_Burst{len(props) + 1}"
                props[burst] = {"active": False, "extends": "chapter1/LightBurst"}
                tracks.append({"name": who, "kind": "AttachObject", "clips": [
                    {"start": round(time, 2), "end": round(time + BURST_SECONDS, 2), "attachingObject": burst}]})
                tracks.append({"name": burst, "kind": "SpawnPrefab", "clips": [
                    {"start": round(time, 2), "end": round(time + BURST_SECONDS, 2)}]})
                tracks.append({"name": "Sounds", "kind": "Audio", "unbound": True, "clips": [
                    {"start": round(time, 2), "end": round(time + 1.4, 2), "audio": "sounds/object_magic", "volume": 0.6}]})
            change = time + (0.0 if who in OWN_FLAME else CHANGE_AT)
            wardrobes.setdefault(who, []).append(
                {"start": round(change, 2), "end": round(change + 0.5, 2), "template": {"appearanceName": costume}})
            worn[who] = costume
            time = change + (0.5 if who in OWN_FLAME else BURST_SECONDS - CHANGE_AT)
        else:
            tag, emotion = beat[2:]
            time += BEAT_GAP_SECONDS
            tracks.append({"name": who, "kind": "Talk", "clips": [
                {"start": round(time, 2), "end": round(time + LINE_SECONDS, 2), "tag": f"{who} in {name}",
                 "isRandom": True,
                 "randomBubbles": [{"textTag": tag, "emoji": emotion}]}]})
            time += LINE_SECONDS
    for who, costume in worn.items():
        if costume != EVERYDAY:
            raise SystemExit(f"{area['name']}: the scene {name} leaves {who} in the costume {costume}")
    for who, clips in wardrobes.items():
        tracks.append({"name": who, "kind": "ChangeCharacterAppearance", "clips": clips})
    for who, moments in markers.items():
        tracks.append({"name": who, "kind": "Signal", "markers": moments})
    seconds = round(time + BEAT_GAP_SECONDS, 2)
    scenes = os.path.join(HERE, "scenes")
    with open(os.path.join(scenes, f"{name}.timeline.json"), "w") as out:
        out.write(f"// A scene of {area['title'].lower()} for {' and '.join(cast)}, played when nobody tells the "
                  "story; written by ambient_scenes.py.\n")
        out.write(json.dumps({"duration": seconds, "tracks": tracks}, indent=1) + "\n")
    director = {"timeline": f"figures/{name}"}
    if props:
        director["references"] = {prop: prop for prop in props}
    template = {"components": {"PlayableDirector": director,
                               "TimelineControllerBase": {"director": ".", "usedCharactersNames": cast}}}
    if props:
        template["children"] = props
    with open(os.path.join(scenes, f"{name}.template.json"), "w") as out:
        out.write(f"// {name}, an ambient scene of {area['title'].lower()}; written by ambient_scenes.py.\n")
        out.write(json.dumps(template, indent=1) + "\n")
    return cast


def benches(area):
    """The area's benches and armchairs: each seat's renovation spot, its cell, and the cell before it, which a seated
    figure faces (manor_things.BENCHES)."""
    seats = []
    for row, line in enumerate(area["things"]):
        for column, thing in enumerate(line):
            seat = manor_things.BENCHES.get(manor_areas.THINGS.get(thing))
            if not seat:
                continue
            step_column, step_row = seat["front"]
            if (not 0 <= column + step_column < len(line) or not 0 <= row + step_row < len(area["things"])
                    or not walkable(area, column + step_column, row + step_row)):
                raise SystemExit(f"{area['name']}: nobody can sit down on the seat at column {column}, row {row}")
            x, y = manor_areas.cell_of(column, row)
            fx, fy = manor_areas.cell_of(column + step_column, row + step_row)
            spot = next((entry[0] for entry in area["spots"] if tuple(entry[1:3]) == (column, row)), "")
            seats.append({"mapName": area["name"], "spot": spot, "cell": {"x": x, "y": y}, "front": {"x": fx, "y": fy},
                          "seatHeight": round(seat["seatHeight"], 4)})
            if seat["places"] != 2:
                seats[-1]["places"] = seat["places"]
    return seats


def student_groups(students):
    """The ids of each group of three, in the order they are listed."""
    ids = [number for number, _, _ in students]
    return [ids[i:i + 3] for i in range(0, len(ids), 3)]


def walkable(area, column, row):
    ground = area["ground"][row][column]
    thing = area["things"][row][column]
    return ground not in "wm" and (thing == "." or manor_areas.THINGS.get(thing) in manor_areas.WALKABLE_THINGS)


# The table of area names by which a walk's point names its area.
AREA_INDEXES = {"01_Area": 3, "01_Street": 4, "02_hall": 5, "03_directors_office": 6, "05_pond": 8, "06_laboratory": 9,
                "07_Secret_room": 19}


def story_walk_targets(name):
    """The cells of an area that the story's walks lead to, where nobody may stand about."""
    targets = set()
    content = os.path.join(HERE, "..")
    for folder in sorted(os.listdir(content)):
        walks = os.path.join(content, folder, "walks")
        if not folder.startswith("chapter") or not os.path.isdir(walks):
            continue
        for file in sorted(os.listdir(walks)):
            text = "".join(line for line in open(os.path.join(walks, file)) if not line.lstrip().startswith("//"))
            point = json.loads(text)
            if point.get("class") == "PointToMove" and point.get("TargetMapIndex") == AREA_INDEXES[name]:
                targets.add(tuple(point["TargetPoint"]))
    return targets


def story_scenes():
    """The story's own scenes of each area (content/chapter1/story.py writes them with the chapters), by area."""
    scenes = {}
    content = os.path.join(HERE, "..")
    for folder in sorted(os.listdir(content)):
        path = os.path.join(content, folder, "_ambient.json")
        if folder.startswith("chapter") and os.path.exists(path):
            for name, entries in json.load(open(path)).items():
                scenes.setdefault(name, []).extend(entries)
    return scenes


def read_json(path):
    return json.loads("".join(line for line in open(path) if not line.lstrip().startswith("//")))


def story_end():
    """The story's last task: once it is done, nothing holds the manor's people where its last scenes left them."""
    return read_json(os.path.join(HERE, "..", "resources", "GameConfig.settings.json"))["lastMission"]["missionId"]


def scene_walks(prefab):
    """Who of the cast walks where first in a story's ambient scene: {name: (area, cell)}."""
    chapter, name = prefab.split("/")
    timeline = read_json(os.path.join(HERE, "..", chapter, "ambient", f"{name}.timeline.json"))
    firsts = {}
    for track in timeline["tracks"]:
        if track["kind"] != "MoveToTile" or track["name"] in firsts or not track["clips"]:
            continue
        point_chapter, point = track["clips"][0]["targetPoints"][0].split("/")
        target = read_json(os.path.join(HERE, "..", point_chapter, "walks", f"{point}.settings.json"))
        area = next(area for area, index in AREA_INDEXES.items() if index == target["TargetMapIndex"])
        firsts[track["name"]] = (area, target["TargetPoint"])
    return firsts


# Once the story is over its last scenes have gathered everyone in one room, where most of them have nothing to do:
# whoever stands in an area other than their home goes back there now and then, readily where they have no walks of
# their own. And whoever a scene of the story wants in an area where they never stroll, next door to one where they do
# (the steward by the pond, Tilly among the hall's candles), goes over to it now and then, plays it, and goes home.
HOME_CHANCE = {True: "Low", False: "Medium"}
VISIT_CHANCE = "Low"


def after_the_story(told):
    """The walks home and the visits to the story's scenes, by the area whose walks they join."""
    last = story_end()
    haunts = {}
    for area_name, scenes in SCENES.items():
        for who, _, _ in scenes:
            haunts.setdefault(who, set()).add(area_name)
    next_door = {area["name"]: set(area["exits"]) for area in manor_areas.AREAS}
    added = {}
    for area_name in SCENES:
        for who, (home, (column, row)) in HOMES.items():
            if home == area_name:
                continue
            x, y = manor_areas.cell_of(column, row)
            added.setdefault(area_name, []).append(
                {"Point": {"TargetPoint": [x, y]}, "targetMapName": home, "Characters": 1 << CAST.index(who),
                 "chanceOfExecution": HOME_CHANCE[area_name in haunts[who]], "priority": "Low",
                 "startMission": {"missionId": last}})
    for scene_area, entries in told.items():
        for entry in entries:
            end = entry.get("endMission", {}).get("missionId")
            if end is not None and end <= last:
                continue
            start = max(last, entry.get("startMission", {}).get("missionId", last))
            for who, (area, cell) in scene_walks(entry["timelinePrefab"]).items():
                if who not in haunts or area in haunts[who] or area != scene_area:
                    continue
                # From next door only: a walk that crosses rooms between takes longer than a walk is waited for.
                for haunt in sorted(haunts[who] & next_door[area]):
                    added.setdefault(haunt, []).append(
                        {"Point": {"TargetPoint": list(cell)}, "targetMapName": area, "Characters": 1 << CAST.index(who),
                         "chanceOfExecution": VISIT_CHANCE, "priority": "Low", "startMission": {"missionId": start}})
    return added


def main():
    areas = {area["name"]: area for area in manor_areas.AREAS}
    os.makedirs(os.path.join(HERE, "walks"), exist_ok=True)
    told = story_scenes()
    afterwards = after_the_story(told)
    for name, scenes in SCENES.items():
        area = areas[name]
        walks = []
        for who, (column, row), chance in scenes:
            if not walkable(area, column, row):
                raise SystemExit(f"{name}: {who} cannot stand at column {column}, row {row}")
            x, y = manor_areas.cell_of(column, row)
            walks.append({"Point": {"TargetPoint": [x, y]}, "targetMapName": name, "Characters": 1 << CAST.index(who),
                          "chanceOfExecution": chance, "priority": "Low"})
        walks += afterwards.get(name, [])
        residents = sorted({who for who, _, _ in scenes} & TALKERS)
        talks = [{"timelinePrefab": f"figures/{who}Tap", "chanceOfExecution": "Low", "priority": "Low"} for who in residents]
        for scene, beats in ROOM_SCENES.get(name, []):
            cast = write_room_scene(area, scene, beats)
            if not set(cast) <= {who for who, _, _ in scenes}:
                raise SystemExit(f"{name}: the scene {scene} needs someone who never comes to the area")
            talks.append({"timelinePrefab": f"figures/{scene}", "chanceOfExecution": ROOM_SCENE_CHANCE, "priority": "Low"})
        if name in STUDENTS:
            write_clap_scene()
            talks += [{"timelinePrefab": scene, "chanceOfExecution": chance, "priority": "Low"} for scene, chance in STUDENT_SCENES]
            for group, ids in enumerate(student_groups(STUDENTS[name]), start=1):
                scene = f"StudentsRest{group}" if len(STUDENTS) == 1 else f"StudentsRest_{name}_{group}"
                write_rest_scene(scene, ids)
                talks.append({"timelinePrefab": f"figures/{scene}", "chanceOfExecution": REST_CHANCE, "priority": "Low"})
                if group not in WRAP_GROUPS:
                    continue
                scene = f"StudentsWrapUp{group}" if len(STUDENTS) == 1 else f"StudentsWrapUp_{name}_{group}"
                write_wrap_scene(scene, ids)
                talks.append({"timelinePrefab": f"figures/{scene}", "chanceOfExecution": WRAP_CHANCE, "priority": "Low"})
            if benches(area):
                pair = [f"Student#{number}" for number in student_groups(STUDENTS[name])[0][:2]]
                scene = f"StudentsBench_{name}"
                write_bench_scene(scene, pair, BENCH_SECONDS, BENCH_SITS, BENCH_TALKS,
                                  "Two students go and sit on the bench, chat there in pictures and come back")
                talks.append({"timelinePrefab": f"figures/{scene}", "chanceOfExecution": BENCH_CHANCE, "priority": "Low"})
        for who, seconds in BENCH_SITTERS.get(name, []):
            if not benches(area):
                raise SystemExit(f"{name}: {who} has no bench to rest on")
            scene = f"{who}Bench_{name}"
            write_bench_scene(scene, [who], seconds, [(0.3, seconds - 6.0)], [[]],
                              f"{who} goes and rests on the bench for a while, and comes back")
            talks.append({"timelinePrefab": f"figures/{scene}", "chanceOfExecution": "Low", "priority": "Low"})
        talks += told.get(name, [])
        container = {"class": "BehavioursContainer", "timelineBehaviours": talks, "moveToBehaviours": walks}
        path = os.path.join(HERE, f"Ambient_{name}.settings.json")
        with open(path, "w") as out:
            out.write(f"// The ambient scenes of {area['title'].lower()}, written by ambient_scenes.py.\n")
            out.write(json.dumps(container, indent=1) + "\n")
    homes = []
    for who, (name, (column, row)) in HOMES.items():
        if not walkable(areas[name], column, row):
            raise SystemExit(f"{name}: {who} cannot live at column {column}, row {row}")
        x, y = manor_areas.cell_of(column, row)
        homes.append({"name": who, "mapName": name, "cell": {"x": x, "y": y}, "rotation": 0})
    for name, students in STUDENTS.items():
        taken = story_walk_targets(name)
        for number, (column, row), facing in students:
            if not walkable(areas[name], column, row):
                raise SystemExit(f"{name}: student {number} cannot stand at column {column}, row {row}")
            x, y = manor_areas.cell_of(column, row)
            if (x, y) in taken:
                raise SystemExit(f"{name}: student {number} stands where a walk of the story leads, column {column}, row {row}")
            homes.append({"name": "Student", "id": number, "mapName": name, "cell": {"x": x, "y": y}, "rotation": facing})
    seats = [seat for area in manor_areas.AREAS for seat in benches(area)]
    with open(os.path.join(HERE, "Benches.settings.json"), "w") as out:
        out.write("// The manor's benches, where its people sit down, written by ambient_scenes.py.\n")
        out.write(json.dumps({"class": "Benches", "seats": seats}, indent=1) + "\n")
    with open(os.path.join(HERE, "Cast.settings.json"), "w") as out:
        out.write("// Where the manor's people stand when a game first opens the map, written by ambient_scenes.py.\n")
        out.write(json.dumps({"class": "CastHomes", "homes": homes}, indent=1) + "\n")


if __name__ == "__main__":
    main()
