#!/usr/bin/python3
"""Writes the variants tables beside the hero's drawings: the same cut of body in each cast member's colours, and the
rigs of the cast, which wear those parts on the shared bones. Run it after changing a palette or the hero's rig.

    content/hero/cast_palettes.py
"""
import json
import re
from pathlib import Path

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parent

# The hero's colours, as her drawings name them: a gradient and the outline drawn round it.
SLOTS = {
    "main": ("heroTeal", "#0c2c5c"),
    "accent": ("heroPink", "#5c0838"),
    "belt": ("heroPlum", "#2c1064"),
    "light": ("heroCream", "#7a3c5c"),
    "hair": ("heroHair", "#6b1c10"),
    "skin": ("heroSkin", "#8a3a34"),
    "iris": ("heroIris", None),
    "stocking": ("figureStocking", "#8a3a5c"),
}

# Each look: for every slot it recolours, its outline and the three stops of its gradient, light to dark. The gradients
# go to _shared/cast.svg as <look><Slot>.
def slot(outline, *stops):
    return (outline, stops)


LOOKS = {
    "mentor": {"main": slot("#1c0c4c", "#9c7cf0", "#5a3cc0", "#2c1c80"), "accent": slot("#3c0c5c", "#f0c0ff", "#b060e0", "#6c2c9c"),
               "belt": slot("#3c2c00", "#fff0a0", "#ffc840", "#c08010"), "light": slot("#3c2c5c", "#ffffff", "#e8e4ff", "#b8b0e0"),
               "hair": slot("#4c4c6c", "#ffffff", "#e4e4f4", "#a8a8c8"), "skin": slot("#7a3a2c", "#ffe4cc", "#f4c8a8", "#d8a080"),
               "iris": slot(None, "#1c2c58", "#3c70c0", "#a0d8ff"), "stocking": slot("#2c1c4c", "#b8a8e8", "#7c64c8", "#4c3c98")},
    "steward": {"main": slot("#1a1026", "#5c4c70", "#3a2c4c", "#1e1430"), "accent": slot("#4c0c1c", "#ff7c8c", "#c02c44", "#7c0c24"),
                "belt": slot("#1a1026", "#5c4c70", "#3a2c4c", "#1e1430"), "light": slot("#4c3c4c", "#ffffff", "#f0ecf4", "#c8c0d0"),
                "hair": slot("#2c2c3c", "#a8a8b8", "#70708c", "#40405c"), "skin": slot("#8a4a3c", "#ffe8d4", "#f8d0b4", "#e0a88c"),
                "iris": slot(None, "#2c1c10", "#6c4c2c", "#b89c70"), "stocking": slot("#1a1026", "#5c4c70", "#3a2c4c", "#1e1430")},
    "assistant": {"main": slot("#0c3c1c", "#8cf0a0", "#2cb860", "#0c7040"), "accent": slot("#5c2c00", "#ffd890", "#f09c2c", "#b05c0c"),
                  "belt": slot("#3c1c0c", "#d89c6c", "#a0603c", "#6c3c1c"), "light": slot("#5c4c2c", "#ffffff", "#fff4d8", "#f0d8a8"),
                  "hair": slot("#1c0c04", "#7c4c2c", "#4c2c14", "#2c1408"), "skin": slot("#5c2c14", "#e8b890", "#c88c60", "#a06840"),
                  "iris": slot(None, "#2c1404", "#8c5020", "#e0b060"), "stocking": slot("#3c1c0c", "#ffe0c0", "#f0b890", "#c88c60")},
    "pupil": {"main": slot("#5c0c0c", "#ff9c7c", "#f04c3c", "#b01c24"), "accent": slot("#0c1c5c", "#90c0ff", "#3c70e0", "#1c3ca0"),
              "belt": slot("#2c1c0c", "#c89c6c", "#8c603c", "#5c3c1c"), "light": slot("#4c4c6c", "#ffffff", "#f0f4ff", "#c8d0e8"),
              "hair": slot("#6c4c0c", "#fff4b0", "#ffd860", "#e0a020"), "skin": slot("#8a3a34", "#fff0dc", "#ffdcbc", "#ffc0a0"),
              "iris": slot(None, "#1c3c20", "#48a040", "#c0f080"), "stocking": slot("#2c1c5c", "#c8d8ff", "#8ca8f0", "#5c70c8")},
}
STUDENTS = ["Boy1", "Boy2", "Boy3", "Girl1", "Girl2", "Girl3"]
STUDENT_NAMES = {student.lower() for student in STUDENTS}
# The school's one uniform; each student has hair, skin and a scarf of their own.
UNIFORM = {"main": slot("#0c1c4c", "#7c9cf0", "#3c5cc0", "#1c2c80"), "belt": slot("#1c0c2c", "#8c6ca8", "#5c3c7c", "#2c1c4c"),
           "light": slot("#3c3c5c", "#ffffff", "#eef0ff", "#c8cce8"), "stocking": slot("#1c0c2c", "#6c6c9c", "#40406c", "#24244c")}
STUDENT_LOOKS = [
    (slot("#1c0c04", "#6c3c1c", "#3c1c0c", "#1c0c04"), slot("#5c2c14", "#d8a078", "#b07850", "#8c5430"), slot("#5c3c00", "#ffe890", "#f0c030", "#b08000")),
    (slot("#4c2c14", "#c8a070", "#a07848", "#6c4c2c"), slot("#8a3a34", "#fff0dc", "#ffdcbc", "#ffc0a0"), slot("#0c3c1c", "#8cf0a0", "#2cb860", "#0c7040")),
    (slot("#0c1430", "#4c5c8c", "#2c3c6c", "#1c2040"), slot("#8a3a34", "#ffecd8", "#ffd8b8", "#f4b898"), slot("#4c0c1c", "#ff8ca0", "#e03c5c", "#a01c3c")),
    (slot("#2c0c14", "#5c2c3c", "#3c1424", "#200810"), slot("#7a3a2c", "#f0c8a0", "#dca47c", "#b8805c"), slot("#3c0c5c", "#f0c0ff", "#b060e0", "#6c2c9c")),
    (slot("#5c3c1c", "#e8c8a0", "#c8a070", "#8c6440"), slot("#8a3a34", "#fff0dc", "#ffdcbc", "#ffc0a0"), slot("#0c3c4c", "#8cf0f0", "#2cb8c0", "#0c7080")),
    (slot("#3c0c3c", "#c07cd0", "#803c98", "#4c1c60"), slot("#5c2c14", "#c88c60", "#a06840", "#7c4c2c"), slot("#5c2c00", "#ffd890", "#f09c2c", "#b05c0c")),
]
# Each student's eyes: clear, saturated colours of their own, which read at the map's zoom where a pale grey-blue went
# blank against the whites.
STUDENT_EYES = [slot(None, "#1c0c04", "#6c3814", "#b0783c"), slot(None, "#0c2c14", "#1c7c38", "#60c060"),
                slot(None, "#0c1438", "#1c4cb0", "#5c9cf0"), slot(None, "#2c1404", "#7c4414", "#c08838"),
                slot(None, "#0c2038", "#146c9c", "#40b0e0"), slot(None, "#200830", "#5c2c94", "#a870e0")]
for student, (hair, skin, scarf), eyes in zip(STUDENTS, STUDENT_LOOKS, STUDENT_EYES):
    LOOKS[student.lower()] = dict(UNIFORM, hair=hair, skin=skin, accent=scarf, iris=eyes)

# The costumes that swap colours: a second look of the same parts, worn over the first as a part set.
COSTUMES = {
    "hero_dusk": {"main": slot("#2c0c4c", "#c890ff", "#8040d0", "#4c1c90"), "accent": slot("#5c2c00", "#ffe0a0", "#f0a030", "#b06010"),
                  "belt": slot("#0c2c3c", "#8ce8ff", "#2ca0d0", "#0c6090"), "light": slot("#5c4c3c", "#fff8f0", "#f4e0d0", "#d8b8a0")},
    "mentor_starry": {"main": slot("#0c1c3c", "#7cb8ff", "#2c64d0", "#0c2c80"), "accent": slot("#5c3c00", "#fff4b0", "#ffd040", "#c09010"),
                      "belt": slot("#3c0c2c", "#ff90c4", "#d03c8c", "#8c1c5c")},
    "assistant_apron": {"main": slot("#5c2c00", "#ffe0a0", "#f0a030", "#b06010"), "accent": slot("#0c3c1c", "#8cf0a0", "#2cb860", "#0c7040"),
                        "light": slot("#7a3c5c", "#ffffff", "#fff0f4", "#f0c8d8")},
    # Bertram's festive evening coat: midnight velvet tails over a gold waistcoat, for the manor's great nights.
    "steward_festive": dict(LOOKS["steward"], main=slot("#0c0c3c", "#6c70d8", "#3034a0", "#141858"),
                            accent=slot("#5c3c00", "#fff4b0", "#ffd040", "#c09010"),
                            belt=slot("#0c0c3c", "#6c70d8", "#3034a0", "#141858"), stocking=slot("#0c0c3c", "#6c70d8", "#3034a0", "#141858")),
    # Tilly's winter pinafore: forest green over a cream blouse, with red and white stockings.
    "pupil_winter": dict(LOOKS["pupil"], main=slot("#0c3c1c", "#8cf0a0", "#2cb860", "#0c7040"),
                         accent=slot("#5c4c2c", "#ffffff", "#fff4d8", "#f0d8a8"), stocking=slot("#5c0c0c", "#ffb0a0", "#f04c3c", "#b01c24")),
}
# The students' winter coats: a cranberry duffel with dark toggles over the uniform, each still in a scarf of their own.
for student in STUDENTS:
    COSTUMES[f"{student.lower()}_winter"] = dict(LOOKS[student.lower()], main=slot("#5a0618", "#ff9c8c", "#e0304c", "#981030"),
                                                 belt=slot("#2c0c14", "#8c4c5c", "#5c2434", "#2c0c18"),
                                                 light=slot("#5c4c2c", "#ffffff", "#fff4d8", "#f0d8a8"))
# The looks drawn only where a rig wears them: a costume has no use for the parts its owner never puts on.
LEAN_LOOKS = {"steward_festive", "pupil_winter"} | {f"{student.lower()}_winter" for student in STUDENTS}
LOOKS.update(COSTUMES)


# Those who are not on the hero's cut: the owl's feathers.
OTHERS = {"owlFeather": ("#c08c6c", "#8c5440", "#5c2c2c"), "owlBreast": ("#fff8e4", "#f8e0c0", "#e0b890"),
          "owlIris": ("#fff0a0", "#ffb830", "#e07010"), "owlWing": ("#a87060", "#6c3c3c", "#3c1c2c")}


def gradient(look, slot_name):
    return look.replace("_", "") + slot_name.capitalize()


def write_gradients():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg">', "  <title>The colours of the manor's people</title>", "  <defs>"]
    for look, slots in LOOKS.items():
        for slot_name, (outline, stops) in slots.items():
            offsets = zip((0, 0.5, 1), stops)
            lines.append(f'    <linearGradient id="{gradient(look, slot_name)}" x2=".4" y2="1">'
                         + "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in offsets) + "</linearGradient>")
    for name, stops in OTHERS.items():
        lines.append(f'    <linearGradient id="{name}" x2=".4" y2="1">'
                     + "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in zip((0, 0.5, 1), stops)) + "</linearGradient>")
    lines += ["  </defs>", "</svg>"]
    (CONTENT / "_shared" / "cast.svg").write_text("\n".join(lines) + "\n")


def replacements(look, drawing):
    """The colours of the look that the drawing uses."""
    text = (HERE / f"{drawing}.svg").read_text()
    table = {}
    for slot_name, (outline, stops) in LOOKS[look].items():
        hero_gradient, hero_outline = SLOTS[slot_name]
        if f"url(#{hero_gradient})" in text:
            table[f"url(#{hero_gradient})"] = f"url(#{gradient(look, slot_name)})"
        if slot_name == "accent":
            table.update({trim: stops[1] for trim in TRIMS if trim in text})
        if slot_name == "hair" and HAIR_STRAND in text:
            table[HAIR_STRAND] = stops[-1]
        if outline and hero_outline and hero_outline in text:
            table[hero_outline] = outline
    return table


BODY = ["hero_arm", "hero_bodice", "hero_bodice_back", "hero_bodice_side", "hero_boot", "hero_boot_side", "hero_braid",
        "hero_cape", "hero_cape_back", "hero_cape_side", "hero_head", "hero_head_e", "hero_head_n", "hero_head_ne",
        "hero_head_se", "hero_lid_e", "hero_lids", "hero_skirt", "hero_skirt_back", "hero_skirt_side", "hero_thigh",
        "hero_hat", "hero_staff", "hero_head_n_crop", "hero_head_ne_crop", "hero_head_e_crop", "hero_school_top",
        "hero_school_top_side", "hero_school_top_back", "hero_school_skirt", "hero_school_skirt_side",
        "hero_school_skirt_back", "hero_school_trouser", "hero_school_shoe", "hero_school_shoe_side", "hero_brow"]
HIDDEN = {"hero_hat_back": ["buckle"]}
HAIR_STRAND = "#c04818"
# What a look leaves out of the hero's drawings: the apron of her skirt, the locks beside her face.
WITHOUT_APRON = {"hero_skirt": ["apron"], "hero_skirt_side": ["apron"]}
# A man's short crop: neither the hair that falls behind her face nor the locks beside it; from behind and in profile, a
# crop of its own.
CROPPED = dict(WITHOUT_APRON, hero_head=["bob", "locks"], hero_head_se=["bob", "locks"], hero_head_e=["bob"])
CROPPED_LOOKS = {"steward", "boy1", "boy2", "boy3"}
BACK_OF_CROP = {"hero_head_n": "hero_head_n_crop", "hero_head_ne": "hero_head_ne_crop", "hero_head_e": "hero_head_e_crop"}
# The students wear the school's blazer and pleated skirt in place of the hero's bodice and skirt.
SCHOOL = {f"hero_{part}{side}": f"hero_school_{garment}{side}" for part, garment in (("bodice", "top"), ("skirt", "skirt"))
          for side in ("", "_side", "_back")}
# The boys: trousers and shoes in place of the stockings and boots, and the skirt worn short as a tunic.
SCHOOLBOY = {"hero_thigh": "hero_school_trouser", "hero_boot": "hero_school_shoe", "hero_boot_side": "hero_school_shoe_side"}
HIDES = {"mentor": WITHOUT_APRON, "mentor_starry": WITHOUT_APRON, "steward": CROPPED, "steward_festive": CROPPED,
         **{f"boy{i}": CROPPED for i in (1, 2, 3)}, **{f"boy{i}_winter": CROPPED for i in (1, 2, 3)}}
# The lacing of her bodice and the trim of her boots, in each look's accent.
TRIMS = ("#d8307c", "#f0408c")




def variant_name(drawing, look):
    return drawing.replace("hero_", look + "_", 1)


def write_variants():
    for drawing in BODY:
        table = {drawing: {}}
        if drawing == "hero_hat":
            table["hero_hat_back"] = {"hide": HIDDEN["hero_hat_back"]}
        for look in LOOKS:
            if look in LEAN_LOOKS and variant_name(drawing, look) not in WORN:
                continue
            entry = {"replace": replacements(look, drawing)}
            if drawing in HIDES.get(look, {}):
                entry["hide"] = HIDES[look][drawing]
            table[variant_name(drawing, look)] = entry
            if drawing == "hero_hat":
                table[look + "_hat_back"] = {"replace": replacements(look, drawing), "hide": ["buckle"]}
        (HERE / f"{drawing}.variants.json").write_text(json.dumps(table, indent=1) + "\n")


def write_shadows():
    """The shadow at the feet once for each look of the cast, so that it lies on the page of the look's parts."""
    table = {"hero_shadow": {}}
    table.update({f"{look}_shadow": {} for _, _, look, _, _, _ in CAST if look != "hero"})
    (HERE / "hero_shadow.variants.json").write_text(json.dumps(table, indent=1) + "\n")


def costume_part(costume):
    return costume.split("_")[1].capitalize()


COSTUME_PARTS = {costume_part(costume) for costume in COSTUMES}


def load(path):
    return json.loads(re.sub(r"^\s*//.*$", "", path.read_text(), flags=re.M))


def view_box(sprite):
    """The viewBox of a drawing named as the rigs name it: bundle/name."""
    bundle, name = sprite.split("/")
    text = (CONTENT / bundle / f"{name}.svg").read_text()
    x, y, w, h = (float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split())
    return x + w / 2, y + h / 2


def hung_like(part, sprite):
    """A drawing of the cast's own, hung where the hero's part hangs: both are drawn in the figure's frame, so the new one's
    centre gives its place, and the hero's centre how far her part sits off its bone."""
    hero_x, _ = view_box(part["sprite"])
    own_x, own_y = view_box(sprite)
    at = [round(part["at"][0] - hero_x / 200 + own_x / 200, 4), round(-own_y / 200, 4)]
    return dict(part, sprite=sprite, at=at)


def own_variants(sprite, look, costumes):
    """The variants table of an own drawing: the costumes' colours in place of the look's."""
    bundle, name = sprite.split("/")
    if not costumes:
        return
    text = (CONTENT / bundle / f"{name}.svg").read_text()
    table = {name: {}}
    for costume in costumes:
        swap = {}
        for slot_name, (outline, _) in LOOKS[costume].items():
            swap[f"url(#{gradient(look, slot_name)})"] = f"url(#{gradient(costume, slot_name)})"
            if outline and LOOKS[look].get(slot_name, (None,))[0]:
                swap[LOOKS[look][slot_name][0]] = outline
        table[f"{name}_{costume.split('_')[1]}"] = {"replace": {old: new for old, new in swap.items() if old in text}}
    (CONTENT / bundle / f"{name}.variants.json").write_text(json.dumps(table, indent=1) + "\n")


def rig(look, drop=(), extra=None, costume_looks=(), reshape=None, own=None):
    """The hero's rig worn in a look's colours, without the parts named in `drop`, with `extra` parts per facing, and
    with `own` drawings of the cast member's in place of the hero's parts they name."""
    hero = load(HERE / "Hero.figure.json")
    own = own or {}
    for facing, view in hero["facings"].items():
        parts = []
        for part in view["parts"]:
            sprite = part["sprite"].split("/")[1]
            # What a rig carries, and the costume's second look, are added below, never taken over from her rig.
            if any(sprite.startswith(d) for d in drop) or part.get("name") in COSTUME_PARTS | PROPS:
                continue
            if sprite in own:
                for replacement in own[sprite](facing):
                    placed = hung_like(part, replacement.pop("sprite"))
                    placed.update(replacement)
                    parts.append(placed)
                    for costume in costume_looks:
                        if not placed.get("name"):
                            parts.append(dict(placed, sprite=f"{placed['sprite']}_{costume.split('_')[1]}",
                                              name=costume_part(costume), shown=False))
                continue
            if sprite == "hero_hat_back":
                sprite_name = look + "_hat_back"
                parts.append(dict(part, sprite="hero/" + sprite_name))
                for costume in costume_looks:
                    parts.append(dict(part, sprite=f"hero/{costume}_hat_back", name=costume_part(costume), shown=False))
                continue
            if sprite not in BODY:
                parts.append(part)
                continue
            if look in CROPPED_LOOKS and sprite in BACK_OF_CROP:
                sprite = BACK_OF_CROP[sprite]
            if look in STUDENT_NAMES:
                sprite = SCHOOL.get(sprite, sprite)
            if look in STUDENT_NAMES and look.startswith("boy"):
                sprite = SCHOOLBOY.get(sprite, sprite)
            part = dict(part, sprite="hero/" + variant_name(sprite, look))
            for prefix, scale in (reshape or {}).items():
                if sprite.startswith(prefix):
                    own_scale = part.get("scale", [1, 1])
                    part["scale"] = [round(a * b, 4) for a, b in zip(own_scale, scale)]
            parts.append(part)
            for costume in costume_looks:
                if part.get("name") or sprite.startswith(("hero_head", "hero_lid", "hero_mouth", "hero_braid", "hero_brow")):
                    continue
                parts.append(dict(part, sprite="hero/" + variant_name(sprite, costume), name=costume_part(costume),
                                  shown=False))
        for item in (extra or {}).get(facing, []):
            item = dict(item)
            after = item.pop("after_bone", None)
            before = item.pop("before_bone", None)
            if after:
                item["index"] = max(i for i, part in enumerate(parts) if part["bone"] == after) + 1
            if before:
                item["index"] = min(i for i, part in enumerate(parts) if part["bone"] == before)
            parts.insert(item.pop("index", len(parts)), item)
        view["parts"] = parts
    return hero


# The cast on the hero's cut: bundle, name, look, scale of the figure, the hero's parts they do without, their costumes.
CAST = [
    ("hero", "Hero", "hero", None, [], ["hero_dusk"]),
    ("orrin", "Orrin", "mentor", [1.08, 1.12, 1], ["hero_braid", "hero_thigh"], ["mentor_starry"]),
    ("bertram", "Bertram", "steward", [0.94, 1.14, 1], ["hero_hat", "hero_braid", "hero_cape"], ["steward_festive"]),
    ("wren", "Wren", "assistant", [1, 1, 1], ["hero_hat", "hero_thigh", "hero_cape"], ["assistant_apron"]),
    ("tilly", "Tilly", "pupil", [0.8, 0.8, 1], ["hero_hat", "hero_cape"], ["pupil_winter"]),
] + [("students", name, name.lower(), [0.9, 0.92, 1], ["hero_hat", "hero_cape"] + (["hero_braid"] if name.startswith("Boy") else []),
      [f"{name.lower()}_winter"])
     for name in STUDENTS]
HAND = {"S": [0.16, 0.44], "SE": [0.135, 0.44], "E": [0.015, 0.44], "NE": [-0.135, 0.44], "N": [-0.16, 0.44]}
FRONT = ("S", "SE", "E")


def worn(sprite, bone, places, facings=FRONT):
    """A piece worn on a bone: `places` gives, per facing, where it sits and how it is squeezed there."""
    return {facing: dict({"sprite": sprite, "bone": bone}, **places[facing]) for facing in facings}


def carried(sprite, name="Carry"):
    """The thing a figure carries about: in the hand, shown by the states that use it."""
    return {facing: {"name": name, "sprite": sprite, "bone": "HandL", "at": HAND[facing], "shown": False}
            for facing in HAND}


# The right hand, at the end of its arm: the left one takes out what a state asks for.
RIGHT_HAND = {"S": [-0.16, 0.44], "SE": [-0.12, 0.44], "E": [-0.015, 0.44], "NE": [0.12, 0.44], "N": [0.16, 0.44]}


def held(name, sprite, lift=0.0):
    """What a figure is known by and never puts down: in the right hand, always shown, as near or far as that arm."""
    return {facing: {"name": name, "sprite": sprite, "bone": "ArmR", "at": [RIGHT_HAND[facing][0], RIGHT_HAND[facing][1] + lift],
                     "after_bone": "ArmR"}
            for facing in RIGHT_HAND}


# At the left hip, hung from the belt by its grip under the left arm: per facing, where along the hip.
LEFT_HIP = {"S": 0.09, "SE": 0.07, "E": -0.02, "NE": -0.07, "N": -0.09}


def at_the_belt(name, sprite, squeeze=0.75):
    """A tool hung from the belt at the left hip, its head hanging, always shown, behind the left arm."""
    return {facing: {"name": name, "sprite": sprite, "bone": "Hips", "at": [x, 0.4], "scale": [squeeze, squeeze],
                     "before_bone": "ArmL"}
            for facing, x in LEFT_HIP.items()}


# The props that a clip's events take out and put away by these names: the crystal ("stone"), the spoon (Bertram's, and
# Orrin's for his boiler), Bertram's bottle and hammer, Orrin's flask ("botle") and vial ("botle.001"), Tilly's wand
# ("stick", its "stick_stone" and its light, "Cone") and the same wand put away in her pocket ("stick_body").
CLIP_PROPS = {"stone", "spoon", "Bottle", "hammer", "botle", "botle.001", "stick", "stick_stone", "Cone", "stick_body"}
PROPS = {"Carry", "Broom", "Tray", "Hammer", "HammerAtBelt", "Lantern", "Mirror"} | CLIP_PROPS


# The liquid of a bottle, as fractions of its drawing's height above its bottom: where it (and the glow about it)
# begins and ends.
LEVELS = {"hero/bertram_cordial": (0.206, 0.725), "hero/orrin_flask_potion": (0.07, 0.6),
          "hero/orrin_vial_potion": (0.06, 0.87)}


def bottle(name, sprites, way="fills"):
    """A bottle out of sight until a clip takes it out: its glass, the liquid in it, and its cork and glint over that. As
    the value "_Devider" goes from 0 to 1 the liquid rises when the bottle `fills`, sinks when it is `drunk` from, and
    runs out of a bottle tipped up as it is `poured`, what is left resting against the cork."""
    glass, liquid, top = sprites
    low, high = LEVELS[liquid]
    level = {"fills": {"by": "_Devider", "from": low, "to": high}, "drunk": {"by": "_Devider", "from": high, "to": low},
             "poured": {"by": "_Devider", "from": low, "to": high, "base": 1}}[way]
    pieces = [carried(glass, name), carried(liquid, name), carried(top, name)]
    for facing, part in pieces[1].items():
        pieces[1][facing] = dict(part, fill=level)
    return pieces


def in_the_pocket(name, sprite):
    """Something tucked into the pocket at the left hip, below the left arm."""
    return {facing: {"name": name, "sprite": sprite, "bone": "Hips", "at": [x, 0.3], "rotation": 15, "scale": [0.8, 0.8],
                     "before_bone": "ArmL"}
            for facing, x in LEFT_HIP.items()}


def same(sprite):
    return lambda facing: [{"sprite": sprite}]


# Tilly's two pigtails, where the hero has one braid: their places beside her head in each facing; the far one of the
# profile hides behind her head.
PIGTAILS = {"S": [-0.3, 0.3], "SE": [-0.25, 0.32], "E": [-0.2], "NE": [-0.32, 0.25], "N": [-0.3, 0.3]}


def pigtails(facing):
    return [dict({"sprite": "hero/tilly_pigtail", "at": [x, 0.8]}, **({"scale": [-1, 1]} if x > 0 else {}))
            for x in PIGTAILS[facing]]


def garment(front, side, back, bone_parts=None):
    """The hero's front, side and back drawings of a garment, each taken over by the cast member's own."""
    table = {f"hero_{bone_parts or 'skirt'}": same(f"hero/{front}"),
             f"hero_{bone_parts or 'skirt'}_side": same(f"hero/{side}"),
             f"hero_{bone_parts or 'skirt'}_back": same(f"hero/{back}")}
    return table


# The drawings of their own that the story's people wear in place of the hero's (content/hero/cast_cuts.py draws them).
OWN = {
    "Orrin": {**garment("orrin_robe", "orrin_robe_side", "orrin_robe_back"),
              **garment("orrin_top", "orrin_top_side", "orrin_top_back", "bodice"),
              **garment("orrin_mantle", "orrin_mantle_side", "orrin_mantle_back", "cape"),
              "hero_arm": same("hero/orrin_sleeve")},
    "Bertram": {**garment("bertram_tails", "bertram_tails_side", "bertram_tails_back"),
                **garment("bertram_coat", "bertram_coat_side", "bertram_coat_back", "bodice"),
                "hero_thigh": same("hero/bertram_thigh"), "hero_boot": same("hero/bertram_shoe"),
                "hero_boot_side": same("hero/bertram_shoe_side"), "hero_arm": same("hero/bertram_arm")},
    "Wren": {**garment("wren_skirt", "wren_skirt_side", "wren_skirt_back"),
             **garment("wren_vest", "wren_vest_side", "wren_vest_back", "bodice")},
    "Tilly": {**garment("tilly_dress", "tilly_dress_side", "tilly_dress_back"),
              **garment("tilly_top", "tilly_top_side", "tilly_top_back", "bodice"), "hero_braid": pigtails},
}
# Parts that hang behind the legs when seen from the front, though the hero's skirt in their place hangs before them.
BEHIND_LEGS = {"Bertram": "hero/bertram_tails"}


HEAD_TOP = {"S": {"at": [0, 0.925]}, "SE": {"at": [0.01, 0.925]}, "E": {"at": [0.02, 0.925], "scale": [0.95, 1]},
            "NE": {"at": [0, 0.925]}, "N": {"at": [0, 0.925]}}
EXTRAS = {
    "Hero": [carried("hero/hero_book"), carried("hero/hero_mirror", "Mirror"), carried("hero/hero_crystal", "stone")],
    "Orrin": [worn("hero/orrin_beard", "Head", {"S": {"at": [0, 0.62]}, "SE": {"at": [0.04, 0.62], "scale": [0.9, 1]}}, ("S", "SE")),
              worn("hero/orrin_beard_side", "Head", {"E": {"at": [0.06, 0.62]}}, ("E",)), carried("hero/hero_book"),
              # The long spoon that he stirs his greenhouse boiler with.
              carried("hero/bertram_spoon", "spoon"),
              *bottle("botle", ("hero/orrin_flask", "hero/orrin_flask_potion", "hero/orrin_flask_top")),
              *bottle("botle.001", ("hero/orrin_vial", "hero/orrin_vial_potion", "hero/orrin_vial_top"), "poured")],
    "Bertram": [worn("hero/bertram_moustache", "Head", {"S": {"at": [0, 0.925]}, "SE": {"at": [0.045, 0.925], "scale": [0.92, 1]},
                                                            "E": {"at": [0.2, 0.925], "scale": [0.45, 1]}}),
                worn("hero/bertram_bowtie", "Body", {"S": {"at": [0, 0.69]}, "SE": {"at": [0.03, 0.69], "scale": [0.85, 1]},
                                                         "E": {"at": [0.1, 0.69], "scale": [0.5, 1]}}),
                held("Tray", "hero/bertram_tray", lift=0.05), at_the_belt("HammerAtBelt", "hero/bertram_hammer"),
                carried("hero/hero_book"), carried("hero/bertram_spoon", "spoon"), carried("hero/bertram_hammer", "hammer"),
                *bottle("Bottle", ("hero/bertram_bottle", "hero/bertram_cordial", "hero/bertram_bottle_top"), "drunk")],
    "Wren": [worn("hero/wren_kerchief", "Head", HEAD_TOP, tuple(HEAD_TOP)), held("Broom", "hero/wren_broom"),
             carried("hero/hero_book")],
    "Tilly": [held("Lantern", "hero/tilly_lantern"), carried("hero/hero_book"), in_the_pocket("stick_body", "hero/tilly_wand"),
              carried("hero/tilly_wand_light", "Cone"), carried("hero/tilly_wand", "stick"),
              carried("hero/tilly_wand_stone", "stick_stone")],
}
EXTRAS.update({student: [carried("hero/hero_book")] for student in STUDENTS})
# Squeezed parts: a short coat's hem in place of a skirt.
RESHAPE = {f"Boy{i}": {"hero_school_skirt": [0.95, 0.55]} for i in (1, 2, 3)}
# The old men's brows are bushier than the young ones'.
RESHAPE.update({"Orrin": {"hero_brow": [1.3, 1.35]}, "Bertram": {"hero_brow": [1.2, 1.3]}})


# Feet to crown, as the collider's outline, in units of the figure before its scale.
OUTLINE = [[-0.2, 0], [0.2, 0], [0.26, 0.5], [0.24, 1.02], [0, 1.12], [-0.24, 1.02], [-0.26, 0.5]]


def write_cast():
    for bundle, name, look, scale, drop, costumes in CAST:
        folder = CONTENT / bundle
        folder.mkdir(exist_ok=True)
        extra = {}
        for piece in EXTRAS.get(name, []):
            for facing, part in piece.items():
                extra.setdefault(facing, []).append(part)
        own = OWN.get(name, {})
        for drawings in own.values():
            for facing in HAND:
                for drawing in drawings(facing):
                    own_variants(drawing["sprite"], look, costumes)
        figure = rig(look, drop=drop, extra=extra, costume_looks=costumes, reshape=RESHAPE.get(name), own=own)
        if name in BEHIND_LEGS:
            for facing in ("S", "SE"):
                parts = figure["facings"][facing]["parts"]
                moved = [part for part in parts if part["sprite"].startswith(BEHIND_LEGS[name])]
                rest = [part for part in parts if part not in moved]
                first_leg = next(i for i, part in enumerate(rest) if part["bone"].startswith(("Leg", "Shin")))
                figure["facings"][facing]["parts"] = rest[:first_leg] + moved + rest[first_leg:]
        cut = "the hero's cut" if not own else "the hero's bones, in clothes of their own"
        (folder / f"{name}.figure.json").write_text(
            f"// {name} on {cut}, in the look \"{look}\"; written by content/hero/cast_palettes.py.\n"
            + json.dumps(figure, indent=1) + "\n")
        # A template that exists is the content's own: it names its components, which this script does not know.
        if (folder / f"{name}.template.json").exists():
            continue
        template = {"extends": "figures/Figure", "tag": "Player" if look == "hero" else "Character"}
        if scale:
            template["scale"] = scale
        template["components"] = {"Figure": {"rig": f"{bundle}/{name}"}, "PolygonCollider2D": {"points": OUTLINE}}
        if look != "hero":
            template["children"] = {"Shadow": {"components": {"SpriteRenderer": {"sprite": f"hero/{look}_shadow"}}}}
        (folder / f"{name}.template.json").write_text(
            f"// {name} on the map, on the bones and the state graph that all figures share.\n"
            + json.dumps(template, indent=1) + "\n")
        appearances = {costume_part(c): {"parts": {costume_part(c): True}} for c in costumes}
        if appearances:
            (folder / f"{name}Appearances.json").write_text(json.dumps(appearances, indent=1) + "\n")


def worn_sprites():
    """The drawings of the hero's bundle that the rigs of the cast wear."""
    worn = set()
    for bundle, name, look, scale, drop, costumes in CAST:
        figure = rig(look, drop=drop, costume_looks=costumes, reshape=RESHAPE.get(name), own=OWN.get(name, {}))
        for view in figure["facings"].values():
            worn.update(part["sprite"].split("/")[1] for part in view["parts"])
    return worn


if __name__ == "__main__":
    write_gradients()
    WORN = worn_sprites()
    write_variants()
    write_shadows()
    write_cast()
