from studio import *

# The students' voices in talk, one for the boys and one for the girls.
voice("voice_boy", (1, 0.5, 0.25), [[(0.09, 380, 440)], [(0.1, 450, 360)]])
voice("voice_girl", (1, 0.4, 0.15), [[(0.09, 720, 840)], [(0.1, 860, 700)]])
