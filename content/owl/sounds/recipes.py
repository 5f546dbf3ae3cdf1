from studio import *

# The owl's voice in talk: soft hoots.
voice("voice_owl", (1, 0.15), [[(0.22, 440, 380)], [(0.12, 420, 400), (0.2, 440, 370)]], wobble=3, room=0.3)
