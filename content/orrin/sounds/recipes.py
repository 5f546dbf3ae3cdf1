from studio import *

# Orrin's voice in talk: low and warm, with an old man's tremble.
voice("voice_orrin", (1, 0.6, 0.35, 0.15), [[(0.18, 200, 170)], [(0.16, 170, 210)], [(0.22, 220, 160)]], wobble=5,
      room=0.2)
