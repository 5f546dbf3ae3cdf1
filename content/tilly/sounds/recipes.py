from studio import *

# Tilly's voice in talk: a child's, high and asking.
voice("voice_tilly", (1, 0.3, 0.1), [[(0.09, 880, 1040)], [(0.12, 980, 1180)], [(0.08, 1040, 880)]], wobble=6)
