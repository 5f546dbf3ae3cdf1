#!/usr/bin/env python3
"""Writes the manor's renovation spots: each area's content/<bundle>/Spots.templates.json (one changing object per spot,
standing where the area's map puts it), each spot's catalogue of looks content/decor/<spot>.settings.json, and, for a spot
whose looks are not drawn yet, stand-in looks in content/decor/looks/.

A spot is a property of its area's map, "spot <name>" = "x,y Layer drawing" (content/_shared/manor_areas.py writes them).
Its looks are the drawings <spot>_v1, <spot>_v2 and <spot>_v3, with the icons <spot>_v1_icon and so on, beside the area's
tiles; once they are there, running this again makes the spot use them. Run from the repository's root, after
manor_areas.py:  python3 content/decor/spots.py && python3 content/_shared/manor_areas.py
"""

import glob
import json
import os
import re
import xml.etree.ElementTree as ElementTree

ROOT = "content"
STEP_X, STEP_Y = 1.28, 0.64
LOOKS = ["v1", "v2", "v3"]
# How each look is tinted while it has no drawing of its own.
STAND_IN = {
    "v1": '<feColorMatrix type="matrix" values="1.1 0.25 0 0 0.06  0.1 0.95 0.1 0 0.04  0 0.1 0.6 0 0  0 0 0 1 0"/>',
    "v2": '<feColorMatrix type="hueRotate" values="95"/><feComponentTransfer><feFuncR type="linear" slope="1.1"/>'
          '<feFuncG type="linear" slope="1.15"/><feFuncB type="linear" slope="1.05"/></feComponentTransfer>',
    "v3": '<feColorMatrix type="hueRotate" values="215"/><feComponentTransfer><feFuncR type="linear" slope="1.05"/>'
          '<feFuncG type="linear" slope="0.95"/><feFuncB type="linear" slope="1.2"/></feComponentTransfer>',
}

# Looks sold for coins, at most one a spot: the story renovates a spot with its free looks, and once it is renovated the
# variant menu offers the priced one beside them, which the purchase window sells. Never the first look: a rewind of the
# story puts that one on.
PRICED = {"garden_bench": ("v3", 350), "garden_planter": ("v2", 250), "pond_bench": ("v3", 400),
          "courtyard_statue": ("v2", 600), "hall_clock": ("v3", 500), "library_desk": ("v2", 450)}
# Looks of a limited-time offer, after the three, named after the offer's event: only the offer sells them, and its preview
# shows them on the map (content/_shared/manor_areas.py draws them for the same spots).
OFFER_LOOKS = {"garden_bench": ["SpecialOffer"], "garden_lantern_gate": ["SpecialOffer"], "garden_lantern_house": ["SpecialOffer"]}
# How each spot shows its first change, where it is not the shared change template.
KINDS = {
    "street_lantern_west": ("None", None), "street_lantern_east": ("None", None),
    "street_lamp_opposite_west": ("None", None), "street_lamp_opposite_east": ("None", None),
    "garden_path": ("Load", "LoadChange"), "pond_water": ("NoneWithLoadEffect", None),
    "courtyard_fountain": ("Mask", "Reveal"),
}
# Spots that follow another: the menu previews and applies the same look on them.
LINKS = {"facade_window_west": "facade_window_middle, facade_window_east",
         # The street's lamps across the road are lit with the lanterns on its garden side.
         "street_lantern_west": "street_lamp_opposite_west", "street_lantern_east": "street_lamp_opposite_east",
         "greenhouse_pane_north": "greenhouse_pane_west",
         # The lamps on the secret room's terrace are lit with its candles.
         "secret_candles": "secret_lamp_east, secret_lamp_front, secret_lamp_north"}
# Spots that change as one group, under a parent that plays the group's glow.
GROUPS = {"FacadeWindows": ["facade_window_west", "facade_window_middle", "facade_window_east"]}
# A spot of several layers, one parent per look, each shown only in its look.
LAYERED = {"hall_carpet"}
# Doors between two areas: the door's drawing stands in the doorway of a wall and opens and closes with the story.
DOORS = {"02_hall": [{"name": "LibraryDoor", "cell": (0, -2), "doorway": "doorway_dark_r", "drawing": "decor/hall_door",
                      "between": ("02_hall", "03_directors_office")}]}
# Photo spots: a drawing on a cell whose tap shows a photograph in a window.
PHOTOS = {"03_directors_office": [{"name": "OldPhoto", "cell": (-3, -5), "drawing": "decor/photo_easel",
                                   "photo": "decor/photo_manor"}]}
# Spots with a part drawn apart, sorted with the spot among the figures and the fog (just after the spot itself): the part
# is a mask of the spot that shows the spot's look once its change is over (its pictures <spot>_spray_v1 ... come from content/_shared/manor_areas.py).
MASKED = {"courtyard_fountain": "spray"}
# Spots whose looks are swapped and played by an animator, each in one of the three ways such a spot can hold its looks:
# a picture for each look on one renderer ("sprites"), a child object for each look of which one is shown ("objects"),
# or a template for each look that the spot builds in place of its children ("complete").
ANIMATED = {"street_sign": "sprites", "street_crate": "objects", "street_crates": "complete"}
# Spots that blink: an effect of its own stands on the spot, where it says, and goes with it (the street's lanterns trace
# their outlines in sparks, which leap off now and then, to draw the eye to the first task's lamps).
BLINKING = {"street_lantern_west": ("map/LanternSparks", [0, 1.3]), "street_lantern_east": ("map/LanternSparks", [0, 1.3])}
# Spots that answer a tap with an effect of their own, and where it stands on them: every lantern throws off sparks from
# its lamp.
TAP_EFFECTS = {"lantern_out": ("map/TapBurst", [0, 1.3])}
# Ruins whose tap is a clip of their own, and the part that the clip wakes, where it stands on them: a cold lantern hops,
# and the last ember in its lamp sputters up, flickers and dies (the ember's parameter animation "Flicker", which the
# clip plays).
TAP_CLIPS = {"lantern_out": ("map/LanternTap", "LampEmber", "map/LampEmber", [0, 0.9])}
# Spots that the story slides aside, and how far along their wall (in world units): the clip "SlideAside" shudders the
# spot and slides it there, and "StandAside", the idle that the save keeps, holds it there (the map shelf, which opens
# the way to the secret room).
SLIDING = {"library_shelf_east": (0.5, 0.25)}
# Looks that the story can put on an animator-driven spot and take off again: the animator each one gives it at rest.
APPEARANCES = {"street_sign": {"InTheWind": "decor/SpotInTheWind"}}


# The id of each spot is what a save keeps of it (its look, a look bought for it): the manor's first spots are numbered
# from 101 in the order of their areas and cells, and those that came later follow them in the order they came, so that
# no id that a save keeps ever moves.
FIRST_ID = 101
ADDED_LATER = ["secret_lamp_east", "secret_lamp_front", "secret_lamp_north", "street_lamp_opposite_west",
               "street_lamp_opposite_east"]
FIRST_LATER_ID = 154


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def svg_size(path):
    root = ElementTree.parse(path).getroot()
    return float(root.get("width")), float(root.get("height"))


def drawn(bundle, name):
    return bool(glob.glob(f"{ROOT}/{bundle}/**/{name}.svg", recursive=True))


def stand_in(drawing, bundle):
    """The ruined drawing in the decor bundle, standing on its foot, and its three tinted looks."""
    width, height = svg_size(f"{ROOT}/{bundle}/tiles/{drawing}.svg")
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width:g}" '
            f'height="{height:g}" data-pivot="0.5 0" data-outline="2">')
    write(f"{ROOT}/decor/looks/{drawing}.svg", f'{head}<use href="#manor-{drawing}"/></svg>\n')
    return head


def spot_object(area, spot, index):
    x, y, layer, drawing = spot["x"], spot["y"], spot["layer"], spot["drawing"]
    bundle = area.lower()
    real = drawn(bundle, f"{spot['name']}_v1")
    folder = bundle if real else "decor"
    kind, animation = KINDS.get(spot["name"], ("Play", "Standart"))
    centre = (STEP_X * (x - y), STEP_Y * (x + y))
    # The drawing stands on the cell's bottom corner, as the area's tiles do.
    if real:
        foot_lift = svg_size(f"{ROOT}/{bundle}/tiles/{drawing}.svg")[1] / 200
    else:
        foot_lift = 0
    position = [round(centre[0], 3), round(centre[1] - STEP_Y + foot_lift, 3), 100 + x + y]
    spot_name = spot["name"]
    controller = {"id": index, "currentMapName": area, "sprite": ".", "folderName": folder, "textureName": drawing, "loadSprite": True,
                  "texturesFolder": spot_name, "ChangingVariants": f"decor/{spot_name}",
                  "changeAnimationType": kind, "onClickAnimationType": "CURVES", "onClickCurvesAnimation": "all/TapBounce"}
    if animation:
        controller["animationName"] = animation
    if spot_name in LINKS:
        controller["links"] = LINKS[spot_name]
    # The picture comes when the area loads it, and the outline to tap with it.
    return {"tag": "ChangingObject", "position": position,
            "components": {"SpriteRenderer": {}, "ChangingObjectScriptController": controller}}, folder


def purchase_scene(spot_name, look):
    """The scene that plays once a look is bought, which the story writes into the bundle of the chapter that renovates the
    spot (Bought_<spot>_<look>); none until it is written."""
    for path in sorted(glob.glob(f"{ROOT}/chapter*/cutscenes/Bought_{spot_name}_{look}.template.json")):
        bundle = path.split("/")[1]
        return {"CutsceneObj": {"localId": 1, "name": f"Bought_{spot_name}_{look}", "bundle": bundle}}
    return {}


def catalogue(spot_name, folder, index):
    variants = []
    for look in LOOKS:
        icon = f"{spot_name}_{look}_icon"
        bundle = folder
        variant = {"VariantName": look,
                   "Icon": f"{bundle}/{icon}" if folder != "decor" and drawn(bundle, icon) else f"{folder}/{spot_name}_{look}",
                   # The look's own name ("Oak bench"), from the table that content/_shared/manor_areas.py writes, and
                   # the flag that unlocks this look of this spot alone.
                   "Tag": f"{spot_name}_{look}"}
        if PRICED.get(spot_name, (None,))[0] == look:
            variant.update({"ActiveDefault": False, "Cost": PRICED[spot_name][1]})
            variant.update(purchase_scene(spot_name, look))
        if ANIMATED.get(spot_name) == "complete":
            variant["CompleteObj"] = {"localId": 1, "name": f"{spot_name}_{look}_look", "bundle": folder}
        variants.append(variant)
    for event in OFFER_LOOKS.get(spot_name, []):
        variants.append({"VariantName": event, "Icon": f"{folder}/{spot_name}_{event}_icon", "Tag": f"{spot_name}_{event}",
                         "ActiveDefault": False, **purchase_scene(spot_name, event)})
    return {"class": "ChangingVariants", "ObjectId": index, "Variants": variants}


def main():
    first_spots = FIRST_ID
    # Stand-ins are drawn afresh for the spots still waiting for their looks; those of drawn spots go.
    for old in glob.glob(f"{ROOT}/decor/looks/*.svg"):
        os.remove(old)
    for path in sorted(glob.glob(f"{ROOT}/*/areas/*.tmx")):
        area = os.path.splitext(os.path.basename(path))[0]
        bundle = area.lower()
        spots = []
        for prop in ElementTree.parse(path).getroot().iter("property"):
            match = re.fullmatch(r"spot (\w+)", prop.get("name"))
            if not match:
                continue
            cell, layer, drawing = prop.get("value").split(" ")
            x, y = (int(v) for v in cell.split(","))
            spots.append({"name": match.group(1), "x": x, "y": y, "layer": layer, "drawing": drawing})
        if not spots:
            continue
        children = {}
        # The finished looks of spots that build them from a template of their own, one template a look.
        completes = {}
        for spot in spots:
            if spot["name"] in ADDED_LATER:
                index = FIRST_LATER_ID + ADDED_LATER.index(spot["name"])
            else:
                index, first_spots = first_spots, first_spots + 1
            assert spot["name"] in ADDED_LATER or index < FIRST_LATER_ID, "a new spot goes at the end of ADDED_LATER"
            obj, folder = spot_object(area, spot, index)
            if folder == "decor":
                head = stand_in(spot["drawing"], bundle)
                for look in LOOKS:
                    write(f"{ROOT}/decor/looks/{spot['name']}_{look}.svg",
                          f'{head}<filter id="look" color-interpolation-filters="sRGB">{STAND_IN[look]}</filter>'
                          f'<g filter="url(#look)"><use href="#manor-{spot["drawing"]}"/></g></svg>\n')
            write(f"{ROOT}/decor/{spot['name']}.settings.json", json.dumps(catalogue(spot["name"], folder, index), indent=2) + "\n")
            group = next((g for g, members in GROUPS.items() if spot["name"] in members), None)
            if spot["name"] in LAYERED:
                # One parent per look, named after the look's drawing; its layer shows only while that look is chosen.
                # The first layer is the spot that the story and the menu name; the others follow it.
                names = [spot["name"]] + [f"{spot['name']}_{look}_layer" for look in LOOKS[1:]]
                for k, look in enumerate(LOOKS):
                    layer_obj = json.loads(json.dumps(obj))
                    layer_obj["components"]["ChangingObjectScriptController"].update(
                        {"id": index * 10 + k, "changeAnimationType": "Layer", "animationName": "Standart",
                         "links": ", ".join(n for n in names if n != names[k])})
                    children[f"{spot['name']}_{look}"] = {"children": {names[k]: layer_obj}}
                continue
            if spot["name"] in ANIMATED:
                controller = obj["components"].pop("ChangingObjectScriptController")
                sprite = f"{folder}/{spot['drawing']}"
                looks = [f"{folder}/{spot['name']}_{look}" for look in LOOKS]
                controller.update({"defaultAnimatorController": "decor/SpotAtRest", "changeAnimatorController": "decor/SpotChanging"})
                way = ANIMATED[spot["name"]]
                obj["components"] = {"PolygonCollider2D": {"sprite": sprite}, "Animator": {"controller": "decor/SpotAtRest"},
                                     "ChangingPrefabController": controller}
                if spot["name"] in APPEARANCES:
                    obj["components"]["ObjectAppearancesController"] = {"appearances": [
                        {"name": name, "items": [{"overrideControllers": True, "defaultAnimatorControllerOverride": animator}]}
                        for name, animator in APPEARANCES[spot["name"]].items()]}
                if way == "sprites":
                    controller.update({"isSprites": True, "spriteVariants": [{"spriteRenderer": ".", "variants": looks}]})
                    obj["components"] = {"SpriteRenderer": {"sprite": sprite}, **obj["components"]}
                else:
                    # The ruin is a child of its own, which the first look puts away.
                    controller.update({"isSprites": False, "sprite": "Ruin"})
                    obj["children"] = {"Ruin": {"components": {"SpriteRenderer": {"sprite": sprite}}}}
                if way == "objects":
                    for look, picture in zip(LOOKS, looks):
                        obj["children"][f"Look_{look}"] = {"active": False, "components": {"SpriteRenderer": {"sprite": picture}}}
                    # The ruin stands at a place that no look has, so every look hides it.
                    controller["objectVariants"] = [{"variants": [f"Look_{look}" for look in LOOKS]},
                                                    {"variants": [None] * len(LOOKS) + ["Ruin"]}]
                if way == "complete":
                    for look, picture in zip(LOOKS, looks):
                        completes[f"{spot['name']}_{look}_look"] = {"children": {"Look": {"components": {"SpriteRenderer": {"sprite": picture}}}}}
            if spot["drawing"] in TAP_EFFECTS:
                effect, at = TAP_EFFECTS[spot["drawing"]]
                obj.setdefault("children", {})["TapSparks"] = {"extends": effect, "position": at}
                controller = obj["components"].get("ChangingObjectScriptController")
                if controller is not None:
                    controller["clickEffectController"] = "TapSparks"
            if spot["drawing"] in TAP_CLIPS:
                clip, part, template, at = TAP_CLIPS[spot["drawing"]]
                obj.setdefault("children", {})[part] = {"extends": template, "position": at}
                controller = obj["components"].get("ChangingObjectScriptController")
                if controller is not None:
                    controller.update({"onClickAnimationType": "ANIM", "onClickAnimation": clip})
                    controller.pop("onClickCurvesAnimation", None)
            if spot["name"] in SLIDING:
                dx, dy = SLIDING[spot["name"]]
                shudder = [[0, 0], [0.08, -0.04], [0.16, 0.04], [0.24, -0.04], [0.32, 0.04], [0.4, 0]]
                obj["components"]["Animation"] = {"clips": {
                    "SlideAside": {"length": 1.6, "tracks": {"+x": shudder + [[0.55, 0], [1.6, dx, "InOutSine"]],
                                                             "+y": [[0, 0], [0.55, 0], [1.6, dy, "InOutSine"]]}},
                    "StandAside": {"length": 0.05, "tracks": {"+x": [[0, dx], [0.05, dx]], "+y": [[0, dy], [0.05, dy]]}}}}
            if spot["name"] in BLINKING:
                effect, at = BLINKING[spot["name"]]
                obj.setdefault("children", {})["LampSparks"] = {"extends": effect, "position": at}
            if spot["name"] in MASKED:
                part = MASKED[spot["name"]]
                # Below the spot: the events that name the spot reach it too.
                obj.setdefault("children", {})[f"{spot['name']}_{part}"] = {
                    "tag": "ChangingObject",
                    "components": {"SpriteRenderer": {},
                                   "ChangingObjectMaskScriptController": {
                                       "id": index * 10, "currentMapName": area, "sprite": ".", "folderName": folder,
                                       # The ruin's picture while the spot is ruined, as a restored mask takes it from its spot.
                                       "textureName": spot["drawing"], "loadSprite": True, "texturesFolder": f"{spot['name']}_{part}",
                                       "parentID": str(index), "changeAnimationType": "NoneWithLoadEffect"}}}
            if group:
                children.setdefault(group, {"components": {"ChangingGroupController": {"animationName": "GroupGlow"}},
                                            "children": {}})["children"][spot["name"]] = obj
            else:
                children[spot["name"]] = obj
        for door in DOORS.get(area, []):
            x, y = door["cell"]
            height = svg_size(f"{ROOT}/{bundle}/tiles/{door['doorway']}.svg")[1]
            # Just before its doorway, so that it hides the dark of the opening.
            position = [round(STEP_X * (x - y), 3), round(STEP_Y * (x + y) - STEP_Y + height / 200, 3), 100 + x + y - 0.01]
            fade = lambda keys: {"length": keys[-1][0], "tracks": {"alpha": keys}}
            children[door["name"]] = {
                "position": position,
                "components": {
                    "SpriteRenderer": {"sprite": door["drawing"]},
                    "Animation": {"clips": {
                        "CastleIdle": {"length": 0.05, "tracks": {"alpha": [[0, 0], [0.05, 0]]}},
                        "OpenDoor": {"length": 0.7, "tracks": {"alpha": [[0, 1], [0.15, 1], [0.7, 0, "InSine"]],
                                                                "*scaleX": [[0, 1], [0.15, 1], [0.7, 0.35, "InOutSine"]]},
                                     "events": [[0.02, "PlaySoundBySceneSource", "Sounds/Location/door_open"]]},
                        "CloseDoor": {"length": 0.6, "tracks": {"alpha": [[0, 0], [0.6, 1, "OutSine"]],
                                                                 "*scaleX": [[0, 0.35], [0.6, 1, "OutBack"]]},
                                      "events": [[0.02, "PlaySoundBySceneSource", "Sounds/Location/door_close"]]}}},
                    # Its clips' sounds go through the sound manager, as a map effect's do.
                    "EffectController": {},
                    "DoorsController": {"inputMap": door["between"][0], "outputMap": door["between"][1]}}}
        for photo in PHOTOS.get(area, []):
            x, y = photo["cell"]
            children[photo["name"]] = {
                "tag": "PhotoSelect",
                "position": [round(STEP_X * (x - y), 3), round(STEP_Y * (x + y) - STEP_Y, 3), 100 + x + y],
                "components": {"SpriteRenderer": {"sprite": photo["drawing"]}, "PolygonCollider2D": {"sprite": photo["drawing"]},
                               "PhotoSelect": {"sprite": photo["photo"]}}}
        write(f"{ROOT}/{bundle}/Spots.templates.json",
              "// The renovation spots of the area, made by content/decor/spots.py from the area's map: run it again, never edit.\n"
              + json.dumps({"Spots": {"children": children}, **completes}, indent=2) + "\n")


if __name__ == "__main__":
    main()
