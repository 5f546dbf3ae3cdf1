from studio import *


@clip(NORMAL)
def crack_surprise_box():
    return (bubble(260, 0.06) + crunch(10, 0.15, 1500, 4000) * 0.5
            + run(XYLOPHONE, "C6 E6 A6", 0.06, 0.1).at(0.07) * 0.7).room()
