"""Every blow as two poses, the wind-up and the impact. The opponent's chest is about 2.6 in front of the place."""

from typing import NamedTuple

from pose import Pose, both
from stances import GUARD, PROWL


class Blow(NamedTuple):
    wound: Pose
    landed: Pose
    spin: float = 0  # the whole turn that the fighter has made once it is back on guard


_STEPPED_IN = {"left_foot": (0.42, 0, 1.4), "right_foot": (0.68, 0, -0.1)}
# Between the blows of a run the fighter stays a step inside its guard. The place sets how deep every blow lands.
CLOSE = GUARD.but(hips=(0, -0.3, 0.5), **_STEPPED_IN).at(-0.08)
CLOSE_PROWL = PROWL.but(hips=(0, -0.4, 0.35), **_STEPPED_IN).at(-0.25)
_DRIVING = CLOSE.but(right_ankle=(42, 14, 0), wind=0.3)
_TUCKED = (0.15, -0.45, 0.45)

JAB = Blow(
    CLOSE.but(hips=(0, -0.34, 0.42), chest=(6, 10, 0), left_hand=(0.05, -0.2, 0.6)),
    CLOSE.but(hips=(0, -0.34, 0.74), pelvis=(4, -44, 0), chest=(8, -22, -8), left_hand=(-0.22, 0.14, 1.3),
              left_elbow=(1, -0.5, 0), right_hand=(0.05, -0.1, 0.66)),
)
CROSS = Blow(
    CLOSE.but(hips=(-0.05, -0.36, 0.36), pelvis=(2, -38, 0), chest=(4, -18, 0), right_hand=(0.3, -0.2, 0.35),
              right_elbow=(0.6, -0.4, -1)),
    _DRIVING.but(hips=(0.06, -0.36, 0.76), pelvis=(8, 16, 0), chest=(12, 32, 6), right_hand=(-0.3, 0.14, 1.3),
                 right_elbow=(1, -0.4, 0), left_hand=_TUCKED),
)
HOOK = Blow(
    CLOSE.but(hips=(0.12, -0.44, 0.55), pelvis=(6, -6, 0), chest=(12, 24, -8), left_hand=(0.85, -0.25, 0.3),
              left_elbow=(0.6, 0, -1)),
    CLOSE.but(hips=(-0.06, -0.26, 0.88), pelvis=(4, -46, 0), chest=(10, -26, -4), left_hand=(-0.42, 0.26, 0.98),
              left_elbow=(1, 0.25, 0.2), left_ankle=(22, -35, 0), right_hand=(0.1, -0.2, 0.6), wind=0.3),
)
UPPERCUT = Blow(
    CLOSE.but(hips=(-0.08, -0.66, 0.55), pelvis=(14, -36, 0), chest=(20, -12, 8), right_hand=(0.2, -0.85, 0.3),
              right_elbow=(0.3, 0, -1)),
    _DRIVING.but(hips=(0.04, -0.12, 1.05), pelvis=(2, 20, 0), chest=(-6, 30, -8), gaze=(-12, 0, 0), wings=0.8,
                 right_hand=(-0.3, 0.3, 1.02), right_elbow=(0.2, -1, 0.5), left_hand=(0.3, -0.7, 0.1),
                 right_foot=(0.55, 0.05, 0.35)).at(0.25),
)
BODY_BLOW = Blow(
    CLOSE.but(hips=(0.1, -0.5, 0.45), pelvis=(8, -8, 0), chest=(14, 20, -6), left_hand=(0.35, -0.65, 0.1),
              left_elbow=(0.4, 0, -1)),
    CLOSE.but(hips=(0, -0.66, 0.85), pelvis=(10, -46, 0), chest=(14, -20, -6), gaze=(-4, 0, 0),
              left_hand=(-0.2, -0.04, 1.2), right_hand=(0.05, -0.05, 0.62)),
)
ELBOW = Blow(
    CLOSE.but(hips=(0, -0.38, 0.5), pelvis=(2, -40, 0), chest=(2, -22, 0), right_hand=(0.3, 0.15, 0.35),
              right_elbow=(1, -0.1, -0.6)),
    _DRIVING.but(hips=(0.1, -0.36, 1.3), pelvis=(8, 28, 0), chest=(14, 40, 6), right_hand=(-0.5, 0.12, 0.25),
                 right_elbow=(0, 0.1, 1), left_hand=(0.2, -0.6, 0.1), right_foot=(0.5, 0.04, 0.4)).at(0.2),
)
HAMMER = Blow(
    CLOSE.but(hips=(0, -0.14, 0.5), pelvis=(-4, -12, 0), chest=(-16, 8, 0), gaze=(-6, 0, 0), wings=1,
              **both(hand=(-0.22, 1.1, 0.2), elbow=(1, 0, 0.5))),
    _DRIVING.but(hips=(0, -0.46, 0.8), pelvis=(14, -8, 0), chest=(22, 6, 0), gaze=(12, 0, 0), wings=-0.6, tail=(35, 0),
                 **both(hand=(-0.42, 0.12, 1.16), elbow=(1, -0.6, 0))),
)
DOUBLE_FIST = Blow(
    CLOSE.but(hips=(0, -0.42, 0.3), pelvis=(0, -22, 0), chest=(-6, 14, 0), wings=-0.8,
              **both(hand=(0.3, -0.55, 0.15), elbow=(0.4, 0, -1))),
    _DRIVING.but(hips=(0, -0.48, 0.88), pelvis=(10, -8, 0), chest=(14, 8, 0), wings=1, wind=0.7,
                 left_hand=(-0.3, 0.3, 1.25), right_hand=(-0.3, -0.25, 1.25)),
)

_ON_LEFT_LEG = CLOSE.but(hips=(0.16, -0.2, 0.85), right_knee=(0, 2, 0), wings=0.6, tail=(25, 0))
FRONT_KICK = Blow(
    _ON_LEFT_LEG.but(pelvis=(-6, -6, 0), chest=(14, -8, 0), right_foot=(0.3, 1.0, 1.2), right_ankle=(30, 0, 0)),
    _ON_LEFT_LEG.but(hips=(0.16, -0.16, 0.95), pelvis=(-28, 12, 0), chest=(14, -18, 0), right_foot=(0.05, 2.6, 2.65),
                     right_ankle=(-75, 0, 0), right_hand=(0.55, -0.8, -0.5), left_hand=(0.05, -0.1, 0.75)).at(0.2),
)
KNEE = Blow(
    CLOSE.but(hips=(0, -0.46, 0.6), chest=(14, 10, 0), **both(hand=(0, 0.2, 1.1))),
    _ON_LEFT_LEG.but(place=(0, 0.35, 0.6), hips=(0.1, -0.05, 1.1), pelvis=(-20, 14, 0), chest=(16, -14, 0),
                     left_foot=(0.35, 0, 0.8), left_ankle=(50, 0, 0), right_foot=(0.15, 1.35, 1.6),
                     right_ankle=(60, 0, 0), wind=0.6, **both(hand=(0.4, -0.8, 0.1), elbow=(0.5, 0, -1))),
)
ROUNDHOUSE = Blow(
    _ON_LEFT_LEG.but(pelvis=(0, 6, -16), chest=(8, -24, 4), right_foot=(1.15, 1.1, 0.45), right_ankle=(50, 20, 0),
                     right_knee=(0.6, 0.3, 0.6), left_ankle=(10, 25, 0)),
    _ON_LEFT_LEG.but(hips=(0.2, -0.08, 0.95), pelvis=(-6, 66, -48), chest=(8, -28, 10), gaze=(0, 10, -10),
                     right_foot=(0.05, 2.85, 2.85), right_ankle=(10, -10, 70), right_knee=(-2, 0.6, -0.6),
                     left_ankle=(16, 75, 0), right_hand=(0.9, -0.7, -0.2), left_hand=(-0.1, 0.1, 0.7)).at(0.3),
)
SIDE_KICK = Blow(
    CLOSE.but(hips=(-0.15, -0.2, 0.55), pelvis=(0, -60, 14), chest=(10, 12, -6), left_foot=(0.1, 1.1, 1.1),
              left_knee=(-0.5, 1, 0), left_ankle=(10, -50, 0), right_foot=(0.5, 0, 0.4), right_ankle=(0, 75, 0)),
    CLOSE.but(hips=(-0.1, -0.14, 0.85), pelvis=(0, -82, 48), chest=(6, 18, -16), gaze=(0, -18, 10), wings=0.7,
              left_foot=(-0.2, 2.45, 2.7), left_knee=(-1, 0.6, 0), left_ankle=(0, -85, 85), wind=0.5,
              right_foot=(0.5, 0, 0.4), right_ankle=(0, 100, 0), left_hand=(0.2, -0.3, 1.1),
              right_hand=(0.55, -0.1, 0.4)),
)

_RAKING = CLOSE_PROWL.but(wings=0.6, wind=0.3)
LEFT_CLAW = Blow(
    _RAKING.but(hips=(0.1, -0.3, 0.3), pelvis=(4, 0, 0), chest=(4, 26, 8), left_hand=(0.9, 0.65, 0.1),
                left_elbow=(0.6, -0.5, -1), tail=(15, 30)),
    _RAKING.but(hips=(-0.05, -0.42, 0.72), pelvis=(10, -38, 0), chest=(18, -24, -8), left_hand=(-0.4, 0.1, 1.2),
                left_elbow=(1, 0.6, 0), right_hand=(0.6, -0.6, -0.1), tail=(25, -35)),
)
RIGHT_CLAW = Blow(
    _RAKING.but(hips=(-0.1, -0.3, 0.2), pelvis=(2, -34, 0), chest=(2, -22, -10), right_hand=(0.85, 0.75, -0.1),
                right_elbow=(0.6, -0.5, -1), left_hand=(0.1, -0.25, 1.0), tail=(15, -30)),
    _RAKING.but(hips=(0.08, -0.42, 0.76), pelvis=(10, 14, 0), chest=(18, 30, 8), right_hand=(-0.4, 0.12, 1.2),
                right_elbow=(1, 0.6, 0), left_hand=(0.6, -0.6, -0.1), right_ankle=(40, 14, 0), tail=(25, 35)),
)
HEADBUTT = Blow(
    _RAKING.but(hips=(0, -0.24, 0.15), pelvis=(-4, -12, 0), chest=(-12, 6, 0), gaze=(-24, 0, 0), tail=(-10, 0),
                **both(hand=(0.7, -0.1, 0.6))),
    _RAKING.but(hips=(0, -0.34, 1.1), pelvis=(22, -6, 0), chest=(24, 4, 0), gaze=(26, 0, 0), tail=(45, 0), wings=1,
                right_foot=(0.6, 0.03, 0.15), right_ankle=(45, 14, 0), **both(hand=(0.7, -0.55, -0.6))),
)
# The trailing arm sweeps round with the tail, so that monsters without one still land the blow.
TAIL_WHIP = Blow(
    _RAKING.but(hips=(0, -0.55, 0.3), pelvis=(12, 5, 0), chest=(20, 22, 0), tail=(10, 40)),
    PROWL.but(place=(0, 0.3, 0.7), turn=-165, hips=(0, -0.2, -0.15), pelvis=(16, -10, 0), chest=(6, -24, 0),
              gaze=(0, -65, 0), tail=(62, -28), right_hand=(0.1, 0.05, -1.3), right_elbow=(-0.2, -1, 0), wings=0.8,
              **both(foot=(0.55, 0, 0.2), ankle=(25, 15, 0))),
    spin=-360,
)
