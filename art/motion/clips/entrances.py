"""The menu's stance, the entrance to a battle, and standing ready."""

from camera import Shot, View
from clip import Clip, State, held, then
from pose import both, settle, steady, strike
from stances import COILED, GUARD, KNEELING, LOOMING, PORTRAIT, POWERED, PROUD, PROWL, REARING, ROARING

SHOWPIECE = Clip(
    "Idle Selection", loop=True, events={0: "ResetLight"},
    keys=[
        (0, STANDING := PROUD.but(breath=1.3, wind=0.12)),
        (2.2, STANDING.but(hips=(0.07, -0.12, 0.03), pelvis=(0, -2, 2), chest=(-6, 3, -3), gaze=(0, 12, 0))),
        (3.4, STANDING.but(hips=(0.06, -0.11, 0.03), pelvis=(0, -3, 2), gaze=(-2, 14, 0), wings=0.3)),
        (5.6, STANDING.but(hips=(-0.05, -0.11, 0.03), pelvis=(0, -8, -2), chest=(-6, 0, 2), gaze=(3, -9, 0))),
        (7.8, STANDING),
    ],
    monster=[
        (0, LURKING := LOOMING.but(breath=1.9)),
        (2.0, LURKING.but(hips=(0.1, -0.3, -0.1), chest=(17, 8, -3), gaze=(4, 18, -6), tail=(20, -20))),
        (3.6, LURKING.but(hips=(0.03, -0.22, -0.06), chest=(7, 2, 0), gaze=(-10, 4, 0), wings=0.7)),
        (5.6, LURKING.but(hips=(-0.1, -0.3, -0.1), chest=(17, -7, 3), gaze=(4, -16, 7), tail=(8, 35))),
        (7.8, LURKING),
    ],
)

_ON_GUARD = GUARD.but(breath=0.8)
_DIPPED = _ON_GUARD.but(hips=(0.02, -0.35, 0.11), chest=(11, 2, 0), left_hand=(0, -0.14, 0.96))
_SWAYED = _ON_GUARD.but(hips=(-0.04, -0.34, -0.02), chest=(10, -3, 0), right_hand=(0.08, -0.29, 0.76))
_STALKING = PROWL.but(breath=1.8)
FIGHT_IDLE = Clip(
    "Fight Idle", loop=True,
    keys=[(0, _ON_GUARD), (0.6, _DIPPED), (1.2, _ON_GUARD), (1.8, _SWAYED), (2.4, _ON_GUARD)],
    monster=held(_STALKING, 2.4, _STALKING.but(
        hips=(0.09, -0.45, -0.04), chest=(21, 8, -4), gaze=(4, 2, 6), left_hand=(0.42, -0.66, 0.62),
        right_hand=(0.42, -0.48, 0.74), wings=0.3)),
)

CHALLENGE = PROUD.but(
    hips=(0, -0.17, 0.03), pelvis=(0, 6, 0), chest=(0, 8, 0), gaze=(5, -10, 0), wind=0.2, breath=1,
    right_hand=(0.6, -0.4, 0.45), right_elbow=(0.3, -1, -0.2),
)
MENACE = LOOMING.but(gaze=(2, -10, 0), breath=1.9, wings=0.3, **both(hand=(0.5, -0.55, 0.68), elbow=(1, -0.4, -0.6)))

DIVING = PROUD.but(
    chest=(10, 0, 0), gaze=(25, 0, 0), wind=1.6, wings=1, tail=(50, 0),
    left_hand=(1.0, 0.3, -0.3), right_hand=(0.4, 0.5, 0.2), right_elbow=(1, 0, -0.6),
    left_foot=(0.45, 0.8, 0.5), right_foot=(0.45, 0.15, -0.1), **both(ankle=(40, 10, 0)),
)
LANDED = KNEELING.but(
    hips=(0, -1.06, -0.1), pelvis=(26, 8, 0), chest=(32, 12, 6), wings=0.8, left_hand=(1.0, 0.1, -0.75),
    left_elbow=(0, 1, -0.3), right_hand=(-0.05, -1.32, 0.1), left_foot=(0.8, 0, 0.3), left_ankle=(0, 24, 0),
)
_STAMPING = LOOMING.but(
    hips=(-0.25, -0.14, -0.05), pelvis=(0, 0, 8), chest=(2, 0, -4), gaze=(10, 0, 0), wings=0.5,
    left_foot=(0.85, 0.95, 0.6), left_knee=(0.3, 0.8, 0), **both(hand=(0.8, -0.1, 0.4), elbow=(1, -0.5, -0.6)),
)
_STAMPED = LOOMING.but(hips=(0.08, -0.62, -0.1), chest=(28, 0, 0), gaze=(18, 0, 0), **both(hand=(0.55, -1.0, 0.3)))

# The gate or a white flash still hides the first half second.
INTRO = Clip(
    "Intro",
    keys=[
        (0, DIVING.at(0, 4.5)), (0.55, DIVING.at(0, 2.7), strike), (0.86, DIVING.at(0, 0.4), steady),
        (0.92, LANDED, settle), (1.35, LANDED.but(hips=(0, -1.0, -0.1), gaze=(0, -8, 0), wings=0)),
        (1.8, COILED), (2.0, POWERED, settle), (2.55, POWERED.but(chest=(-18, 0, 0))), (3.1, CHALLENGE),
    ],
    monster=[
        (0, COILED), (0.3, LOOMING), (0.74, _STAMPING), (0.9, _STAMPED, strike), (1.2, _STAMPED.but(gaze=(0, -12, 8))),
        (1.74, REARING), (1.98, ROARING.but(gaze=(-4, 16, -6)), settle), (2.65, ROARING.but(gaze=(-6, -28, 8))),
        (3.1, MENACE),
    ],
    events={0: "ResetLight CrashOff", 0.45: "FlyBy", 0.9: "Landing ShakeStage", 1.6: "Swissh_Mid", 1.9: "Shout",
            3.1: "EndIntro"},
    shots=[Shot("A", jolts=(0.9, 1.95), views=[
        (0.45, View((0, 3.7, 0), bearing=48, distance=10.5, height=1.0)),
        (1.0, View((0, 1.9, 0), bearing=42, distance=8.2, height=1.0)),
        (2.1, View((0, 2.6, 0), bearing=14, distance=6.6, height=1.7, roll=-3)),
        (3.1, PORTRAIT),
    ])],
)

GET_READY = Clip(
    "player_get_ready",
    keys=[(0, PROUD), (0.7, COILED), (0.92, POWERED, settle), (1.4, POWERED), (1.9, CHALLENGE)],
    monster=[(0, LOOMING), (0.7, REARING), (0.92, ROARING, settle), (1.4, ROARING), (1.9, MENACE)],
    events={0.7: "Swissh_Mid", 0.85: "StrongSound"},
    shots=[Shot("A", jolts=(0.88,), views=[
        (0.3, View((0, 2.4, 0), bearing=-18, distance=8, height=1.1, roll=4)), (1.9, PORTRAIT)])],
)

READY_IDLE = Clip(
    "player_get_ready_idle", loop=True,
    keys=held(CHALLENGE, 5.2, CHALLENGE.but(hips=(0.04, -0.2, 0.03), gaze=(2, -16, 0), right_hand=(0.6, -0.46, 0.47))),
    monster=held(MENACE, 5.2, MENACE.but(hips=(0.07, -0.3, -0.08), gaze=(0, -20, 8), tail=(20, -20))),
    shots=[Shot("A", held(PORTRAIT, 5.2, PORTRAIT.but(bearing=31, distance=5.8)))],
)

STATES = [
    State(SHOWPIECE, fade=0),
    State(FIGHT_IDLE, fade=0.16),
    State(INTRO, fade=0),
    State(GET_READY, fade=0, transitions=[then(READY_IDLE.name, 0.2)]),
    State(READY_IDLE, fade=0.2),
]
