from studio import *

# Bertram's voice in talk: clipped and nasal, full of overtones.
voice("voice_bertram", (1, 0.9, 0.7, 0.5, 0.3), [[(0.08, 270, 250)], [(0.1, 240, 280)], [(0.06, 290, 260), (0.07, 260, 240)]],
      room=0.08)
