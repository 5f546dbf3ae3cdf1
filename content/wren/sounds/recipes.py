from studio import *

# Wren's voice in talk: quick and bright, up and down.
voice("voice_wren", (1, 0.35, 0.15), [[(0.08, 640, 800)], [(0.06, 700, 760), (0.06, 760, 660)], [(0.1, 820, 620)]], wobble=9)
