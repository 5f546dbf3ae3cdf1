#!/usr/bin/python3
"""Writes the editor's pictures of the candle tiles: the same drawings with the shared definitions copied in."""
import re
from pathlib import Path

here = Path(__file__).parent
shared = here / "../../_shared"
defs = "".join(re.search(r"<defs>(.*)</defs>", (shared / name).read_text(), re.S).group(1)
               for name in ("pictures.svg", "candle_pictures.svg"))
header = '<svg xmlns="http://www.w3.org/2000/svg" width="152" height="138" viewBox="0 0 152 138" stroke-linejoin="round" stroke-linecap="round">'
lit = '<circle cx="76" cy="26" r="40" fill="url(#candleHalo)"/><use href="#candleSaucer"/><use href="#candleWaxLit"/><use href="#candleWickLit"/><use href="#candleFlame"/>'
out = '<use href="#candleSaucer"/><use href="#candleWaxOut"/><use href="#candleWickOut"/><use href="#candleSmoke"/>'
for name, title, body in (("candle_burning", "A burning candle: a hit blows it out", lit),
                          ("candle_extinct", "An extinct candle: it waits for the last one to go out", out),
                          ("candle", "A candle of a goal, placed as an extinct one", out)):
    (here / f"{name}.svg").write_text(f"{header}\n  <title>{title}</title>\n  <defs>{defs}</defs>\n  {body}\n</svg>\n")
