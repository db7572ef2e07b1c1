"""The poses, distances and views that several clips share."""

from camera import View
from pose import Pose, both

OPPONENT = 3.2  # where the other fighter stands
SETBACK = -2.6  # both fighters give ground for a special attack, to make room for the beam
BEAM_TARGET = (0, 2.6, OPPONENT - SETBACK)
FALLEN_AT = -3.7

# Both stand off a little, so that fists and snouts leave daylight between the two outlines.
GUARD = Pose(
    place=(0, 0, -0.4), hips=(0, -0.27, 0.05), pelvis=(4, -28, 0), chest=(9, 0, 0), gaze=(4, -4, 0),
    left_hand=(-0.02, -0.2, 0.92), right_hand=(0.08, -0.36, 0.74), **both(elbow=(0.5, -1, -0.2)),
    left_foot=(0.42, 0, 0.95), left_ankle=(0, -8, 0), right_foot=(0.72, 0, -0.5), right_ankle=(12, 48, 0),
)
PROWL = Pose(
    place=(0, 0, -0.55), hips=(0, -0.38, -0.12), pelvis=(12, -18, 0), chest=(19, 2, 0), gaze=(8, -4, 0),
    left_hand=(0.36, -0.6, 0.72), right_hand=(0.46, -0.62, 0.6), **both(elbow=(1, 0, -0.7)),
    left_foot=(0.62, 0, 0.8), left_ankle=(0, 8, 0), right_foot=(0.85, 0, -0.3), right_ankle=(8, 40, 0), tail=(12, 0),
)

# Square to the front with the feet wide apart: the footing of every show of strength.
PLANTED = Pose(hips=(0, -0.14, 0), **both(foot=(0.8, 0, 0.3), ankle=(0, 24, 0)))
PROUD = PLANTED.but(
    hips=(0, -0.1, 0.03), pelvis=(0, -6, 0), chest=(-6, 2, 0), gaze=(2, 0, 0),
    **both(hand=(0.42, -1.1, 0.2), elbow=(0.7, 0, -1)),
)
LOOMING = PLANTED.but(
    hips=(0, -0.27, -0.1), pelvis=(8, -6, 0), chest=(15, 0, 0), tail=(12, 20),
    **both(hand=(0.5, -0.85, 0.5), elbow=(1, 0.1, -0.8)),
)
COILED = PLANTED.but(
    hips=(0, -0.55, -0.15), pelvis=(14, 0, 0), chest=(26, 0, 0), gaze=(32, 0, 0), wings=-1,
    **both(hand=(-0.3, -0.3, 0.72), elbow=(0.7, -1, 0)),
)
POWERED = PLANTED.but(
    hips=(0, -0.36, 0.04), pelvis=(-2, 0, 0), chest=(-11, 0, 0), gaze=(-3, 0, 0), wings=1, wind=1, tail=(35, 0),
    tremble=1, **both(hand=(0.62, -0.52, 0.4), elbow=(0.45, -0.9, -0.7)),
)
ROARING = PLANTED.but(
    hips=(0, -0.34, 0.1), pelvis=(8, 0, 0), chest=(12, 0, 0), gaze=(-3, 0, 0), wings=1, wind=0.7, tail=(45, 0),
    tremble=1.6, **both(hand=(0.92, -0.32, 0.5), elbow=(0.7, 0.3, -1)),
)
REARING = PLANTED.but(
    hips=(0, -0.12, -0.05), pelvis=(-4, 0, 0), chest=(-11, 0, 0), gaze=(-24, 0, 0), wings=0.6, tail=(-10, 0),
    **both(hand=(0.85, -0.45, -0.1), elbow=(0.5, 0, -1)),
)
CROSSED = GUARD.but(
    hips=(0, -0.42, -0.05), pelvis=(8, -14, 0), chest=(14, 8, 0), gaze=(16, 0, 0), wings=-0.6,
    left_hand=(-0.5, 0.22, 0.72), right_hand=(-0.46, 0.1, 0.72), **both(elbow=(0.7, -0.8, 0.5)),
)
KNEELING = Pose(
    hips=(0, -1.02, -0.15), pelvis=(16, -12, 0), chest=(26, 4, 0), gaze=(34, 0, 0), wings=-1,
    left_hand=(-0.1, -0.7, 0.5), left_elbow=(1, -0.3, -0.3), right_hand=(0.25, -1.28, 0.1),
    left_foot=(0.55, 0, 0.95), left_knee=(0.2, 0.8, 0), right_foot=(0.5, 0, -0.95), right_ankle=(70, 5, 0),
)
FALLEN = Pose(
    place=(0, 0, FALLEN_AT), hips=(0, -1.66, 0), pelvis=(-86, 0, 0), chest=(0, 0, 4), gaze=(-88, 0, 22), tail=(0, 105),
    left_hand=(1.15, -0.28, -0.35), right_hand=(0.95, -0.28, 0.75), **both(elbow=(0.5, 0.1, -1), knee=(0.3, 3, 0)),
    left_foot=(0.6, 0, 1.55), left_ankle=(0, 15, 0), right_foot=(0.7, 0.42, 1.9), right_ankle=(-62, 25, 0),
)

# Head and chest stay above the dialogue boxes.
PORTRAIT = View((0, 3.0, 0.2), bearing=26, distance=6.0, height=2.3, above=3.5)
SIDE_VIEW = View((0, 2.3, OPPONENT / 2), bearing=80, distance=10, height=2.4)
WIDE_VIEW = View((0, 2.3, 0), bearing=40, distance=8.5, height=2.0)
