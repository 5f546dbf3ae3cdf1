from studio import *

# The hero's voice in talk: syllables that play as the words of a bubble appear, one picked at a time.
voice("voice_hero", (1, 0.45, 0.2), [[(0.11, 560, 660)], [(0.09, 640, 540)], [(0.13, 520, 700)]], room=0.12)
