#!/usr/bin/env python3
"""Writes the dialog avatars of the cast from the drawings of their figures.

Each member's front-facing parts (content/<bundle>/<Name>.figure.json, facing S) are laid over each other in the figures'
own space, as the game draws them, and cut to the bust: <Name>Pose00 is the body in the member's bundle, and
<Name>Emotion<emotion> a face drawn over it for each emotion (Joy, Talk, Sad, Surprise, Angry). <Name>Avatar.template.json
puts them together for the dialog window. Run it after a change of a figure's drawings; the build does not.
"""

import json
import re
from pathlib import Path

root = Path(__file__).resolve().parent.parent
content = root / "content"

# Member, its bundle, the figure, the name the dialog gives it, and the label tag of its shown name.
cast = [
    ("Hero", "hero", "hero/Hero", "avatarHero", "[Player]"),
    ("Orrin", "orrin", "orrin/Orrin", "avatarOrrin", ""),
    ("Bertram", "bertram", "bertram/Bertram", "avatarBertram", ""),
    ("Wren", "wren", "wren/Wren", "avatarWren", ""),
    ("Tilly", "tilly", "tilly/Tilly", "avatarTilly", ""),
]

# The figures' space: two units of the drawings to an art pixel, the feet at the origin, y down.
bust = (-150, -380, 300, 330)  # x, y, width, height of the cut, in the drawings' units
pixels = (660, 726)  # the avatar's size in the canvas

skipped_parts = {"Book", "Carry", "Staff", "Dusk"}


def strip_json(text):
    return json.loads(re.sub(r"//[^\n]*", "", text))


def find_drawing(sprite):
    """The SVG text of a sprite: a drawing of its own, or a variant of one with its replacements and hidden elements."""
    bundle, name = sprite.split("/")
    folder = content / bundle
    own = folder / f"{name}.svg"
    if own.exists():
        return own.read_text()
    for table in folder.glob("*.variants.json"):
        variants = strip_json(table.read_text())
        if name in variants:
            base = (folder / (table.name[: -len(".variants.json")] + ".svg")).read_text()
            look = variants[name]
            for old, new in look.get("replace", {}).items():
                base = base.replace(old, new)
            for hidden in look.get("hide", []):
                base = hide(base, hidden)
            for shown in look.get("show", []):
                base = re.sub(r'(<[^>]*id="%s"[^>]*?) display="none"' % re.escape(shown), r"\1", base)
            return base
    raise SystemExit(f"no drawing for {sprite}")


def hide(svg, element_id):
    group = re.compile(r'<g id="%s"[^>]*>.*?</g>' % re.escape(element_id), re.S)
    if group.search(svg):
        return group.sub("", svg, count=1)
    return re.sub(r'<[^>]*id="%s"[^>]*/>' % re.escape(element_id), "", svg, count=1)


def inner(svg):
    """The drawing's elements, its title left out, with its viewBox."""
    box = [float(v) for v in re.search(r'viewBox="([^"]+)"', svg).group(1).split()]
    body = svg[svg.index(">", svg.index("<svg")) + 1 : svg.rindex("</svg>")]
    body = re.sub(r"<title>.*?</title>", "", body, flags=re.S)
    return box, body


def placed(part):
    box, body = inner(find_drawing(part["sprite"]))
    cx = box[0] + box[2] / 2
    cy = box[1] + box[3] / 2
    at = part.get("at", [0, 0])
    tx = at[0] * 200 - cx
    ty = -at[1] * 200 - cy
    transform = f"translate({tx:.2f} {ty:.2f})"
    scale = part.get("scale")
    if scale is not None:
        sx, sy = (scale, scale) if isinstance(scale, (int, float)) else scale
        px, py = at[0] * 200, -at[1] * 200
        transform = f"translate({px:.2f} {py:.2f}) scale({sx} {sy}) translate({-px:.2f} {-py:.2f}) " + transform
    return f'  <g transform="{transform}">{body}</g>\n'


def svg(title, body, extra=""):
    x, y, w, h = bust
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" viewBox="{x} {y} {w} {h}" '
        f'stroke-linejoin="round" stroke-linecap="round"{extra}>\n  <title>{title}</title>\n{body}</svg>\n'
    )


def faces(parts, skin):
    """Each emotion's face over the body's: made of the figure's own brows, shut eyes and open mouth, and brows and mouths
    of its own, drawn in the same place for every member of the cast."""
    lids = next((p for p in parts if p["bone"] == "Blink"), None)
    mouth = next((p for p in parts if p["bone"] == "Mouth"), None)
    lids_body = placed(lids) if lids else ""
    mouth_body = placed(mouth) if mouth else ""
    # The figure's own brows at rest; a face of strong feeling draws brows of its own in their place.
    brows = "".join(placed(p) for p in parts if p["bone"] in ("BrowL", "BrowR"))
    cover_mouth = f'  <path d="M-11 -162Q0 -152 11 -162L10 -155Q0 -149 -10 -155Z" fill="{skin}"/>\n'
    brows_up = (
        '  <path d="M-29 -194Q-20 -206 -8 -199M29 -194Q20 -206 8 -199" fill="none" stroke="#3c1408" stroke-width="3.4"/>\n'
    )
    brows_sad = (
        '  <path d="M-29 -190Q-18 -192 -9 -199M29 -190Q18 -192 9 -199" fill="none" stroke="#3c1408" stroke-width="3.4"/>\n'
    )
    brows_angry = (
        '  <path d="M-29 -196Q-18 -193 -8 -187M29 -196Q18 -193 8 -187" fill="none" stroke="#3c1408" stroke-width="3.8"/>\n'
    )
    frown = '  <path d="M-7 -155Q0 -161 7 -155" fill="none" stroke="#8a2a30" stroke-width="2.6"/>\n'
    tear = (
        '  <path d="M-25 -168Q-27 -162 -25 -158Q-22 -162 -25 -168Z" fill="#8fe4ff" stroke="#2fa2ff" stroke-width="1.2"/>\n'
    )
    flat = '  <path d="M-6 -157L6 -157" fill="none" stroke="#8a2a30" stroke-width="2.8"/>\n'
    return {
        "Joy": brows + lids_body + mouth_body,
        "Talk": brows + mouth_body,
        "Surprise": brows_up + mouth_body,
        "Sad": brows_sad + cover_mouth + frown + tear,
        "Angry": brows_angry + cover_mouth + flat,
    }


def avatar_template(name, bundle, label, name_tag, emotions):
    template = {
        "components": {
            "RectTransform": {"anchor": "BottomLeft", "pivot": [0.5, 0], "position": [330, 0], "size": list(pixels)},
            "CanvasGroup": {},
            "AvatarController": {
                "body": "Body", "bodyFront": "BodyFront", "head": "Head", "headFront": "HeadFront",
                "localName": label, "nameTag": name_tag, "thought": "Thought/Picture", "cloudOfThought": "Thought",
            },
        },
        "children": {
            "Body": {"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"sprite": f"{bundle}/{name}Pose00", "raycastTarget": False}}},
            "BodyFront": {"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"raycastTarget": False, "enabled": False}}},
            "Head": {"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"raycastTarget": False, "enabled": False}}},
            "HeadFront": {"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"raycastTarget": False, "enabled": False}}},
            "Thought": {
                "components": {
                    "RectTransform": {"anchor": "Top", "position": [170, -40], "size": [190, 140]},
                    "Image": {"sprite": "resources/UI/Elements/cloud_main", "raycastTarget": False},
                    "CanvasGroup": {"alpha": 0},
                    "Animator": {"controller": "firstrun_ui/ThoughtCloud"},
                },
                "scale": [0, 0, 1],
                "children": {
                    "Picture": {"components": {"RectTransform": {"position": [2, 4], "size": [84, 84]}, "Image": {"preserveAspect": True, "raycastTarget": False}}}
                },
            },
        },
    }
    header = f"// {name}'s avatar in the dialog window, written by tools/make-avatars.py with its body and faces ({', '.join(emotions)}).\n"
    return header + json.dumps(template, indent=2) + "\n"


def main():
    for name, bundle, figure, label, name_tag in cast:
        rig = strip_json((content / f"{figure}.figure.json").read_text())
        parts = [p for p in rig["facings"]["S"]["parts"] if p.get("name") not in skipped_parts and p.get("shown", True)]
        everything = [p for p in rig["facings"]["S"]["parts"] if p.get("name") not in skipped_parts]
        body = "".join(placed(p) for p in parts if p["bone"] not in ("Blink", "Mouth", "Book", "BrowL", "BrowR"))
        folder = content / bundle
        (folder / f"{name}Pose00.svg").write_text(svg(f"{name} in the dialog window", body))
        head = next(p for p in parts if p["bone"] == "Head" and p["sprite"].endswith("_head"))
        skin = re.search(r'fill="(url\(#\w+Skin\))"', find_drawing(head["sprite"])).group(1)
        drawn = faces(everything, skin)
        for emotion, face in drawn.items():
            (folder / f"{name}Emotion{emotion}.svg").write_text(svg(f"{name}'s face: {emotion}", face))
        (folder / f"{name}Avatar.template.json").write_text(avatar_template(name, bundle, label, name_tag, list(drawn)))
        print(f"{name}: {folder.relative_to(root)}")


if __name__ == "__main__":
    main()
