from studio import *

# Glimmer's voice in talk: a glassy chime.
voice("voice_glimmer", (1, 0.5, 0, 0.2), [[(0.1, 1320, 1560)], [(0.12, 1560, 1180)]], room=0.3)
