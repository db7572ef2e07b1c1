"""The special attack: gather, hold while the player taps, fire. Guardians throw the beam and monsters breathe it."""

from camera import Shot, View
from clip import Clip, State, held, then, when
from clips.guarding import BLAST
from pose import both, settle, steady, strike
from stances import COILED, GUARD, LOOMING, OPPONENT, POWERED, PROUD, PROWL, REARING, ROARING, SETBACK

_WIDE = GUARD.but(left_foot=(0.5, 0, 1.15), right_foot=(0.8, 0, -0.65), wind=1, tremble=0.8).at(SETBACK)
_CHARGING = _WIDE.but(
    hips=(0, -0.5, -0.05), pelvis=(2, -26, 0), chest=(0, 4, 0), gaze=(6, -8, 0), wings=0.7, tail=(25, 0),
    left_hand=(0.02, -0.3, 0.9), right_hand=(0.32, -0.6, 0.98), **both(elbow=(1, -0.5, -0.2)),
)
_DRAWN_BACK = _CHARGING.but(
    hips=(-0.08, -0.6, -0.35), pelvis=(0, -46, 0), chest=(2, -24, 0), gaze=(6, -16, 0), wings=-0.7,
    left_hand=(-0.85, -0.3, 0.1), left_elbow=(0.2, -0.6, 1), right_hand=(0.6, -0.7, 0.1), right_elbow=(0, -0.3, -1),
)
_FIRING = _WIDE.but(
    hips=(0, -0.54, 0.22), pelvis=(6, -12, 0), chest=(6, 10, 0), gaze=(4, 0, 0), wings=1, wind=1.4, tail=(40, 0),
    right_ankle=(28, 35, 0), **both(hand=(-0.34, -0.1, 1.26), elbow=(1, -0.6, 0)),
)
_INHALING = ROARING.but(hips=(0, -0.42, -0.1), chest=(0, 0, 0), gaze=(-6, 0, 0), tremble=0.8, wind=1).at(SETBACK)
_BREATHING_FIRE = ROARING.but(
    hips=(0, -0.5, -0.2), pelvis=(16, 0, 0), chest=(22, 0, 0), gaze=(0, 0, 0), wind=1.4, tremble=1,
    **both(hand=(0.9, -0.5, -0.5), elbow=(0.4, 0.5, -1)),
).at(SETBACK)

# The power bar takes the bottom quarter of the picture.
_CHARGE_VIEW = View((0, 2.6, SETBACK + 0.4), bearing=56, distance=7.0, height=1.9, above=2, roll=-3)

GATHER = Clip(
    "PlayerSpecial", beam=True,
    keys=[(0, PROUD.at(SETBACK)), (0.6, COILED.at(SETBACK)), (0.8, POWERED.at(SETBACK), settle),
          (1.15, POWERED.at(SETBACK)), (1.5, _CHARGING), (1.8, _CHARGING)],
    monster=[(0, LOOMING.at(SETBACK)), (0.6, COILED.at(SETBACK)), (0.8, REARING.at(SETBACK), settle),
             (1.15, REARING.but(tremble=1).at(SETBACK)), (1.5, _INHALING), (1.8, _INHALING)],
    events={0: "_destroy ActivateSpecialScript CamAon", 0.7: "Spawn2 Spawn3 Spawn4 StrongSound Swissh_Long",
            1.35: "Spawn1 PlaySuction", 1.5: "CamCon"},
    shots=[
        Shot("A", jolts=(0.75,), views=[
            (0.4, View((0, 2.7, SETBACK + 0.3), bearing=-10, distance=4.6, height=2.0, roll=5)),
            (1.5, View((0, 2.8, SETBACK), bearing=12, distance=5.8, height=1.8))]),
        Shot("C", [(0, _CHARGE_VIEW)]),
    ],
)

HOLD = Clip(
    "PlayerSpecial_hold", loop=True, beam=True,
    keys=held(_CHARGING, 4.0, _CHARGING.but(hips=(0, -0.57, -0.1), chest=(-4, 2, 0), wings=1)),
    monster=held(_INHALING, 4.0, _INHALING.but(hips=(0, -0.36, -0.14), chest=(-6, 0, 0), gaze=(-12, 0, 0))),
    shots=[Shot("C", held(_CHARGE_VIEW, 4.0, _CHARGE_VIEW.but(bearing=47, distance=6.8, height=2.1)))],
)

RELEASE = 0.68
OUTCOME = 2.1
_SPENT = round(OUTCOME + BLAST, 2)


def _fire(charging, drawn_back, firing, guard):
    recoiled = firing.at(SETBACK - 0.2)
    return [(0, charging), (0.45, drawn_back), (0.56, drawn_back), (RELEASE, firing, strike), (0.9, recoiled, settle),
            (_SPENT, recoiled), (3.1, guard.at(SETBACK)), (3.35, guard.at(SETBACK / 2, 0.4), strike),
            (3.55, guard.but(hips=(0, -0.5, 0.1)), settle), (3.8, guard)]


_MIDDLE = (0, 2.5, OPPONENT / 2)
FIRE = Clip(
    "PlayerSpecial_fire", beam=True,
    keys=_fire(_CHARGING, _DRAWN_BACK, _FIRING, GUARD),
    monster=_fire(_INHALING, REARING.at(SETBACK), _BREATHING_FIRE, PROWL),
    events={0.1: "Swissh_Long", 0.56: "CamBon Shout", RELEASE: "Release1 ShakeStage", 0.76: "DefenseHits",
            1.35: "CamAon ShakeStage", OUTCOME: "KillAllCam BlockingHits", _SPENT: "_flipPartA _destroy"},
    shots=[
        Shot("C", [(0, _CHARGE_VIEW), (0.56, _CHARGE_VIEW.but(distance=6, above=-2, roll=-7))]),
        Shot("B", jolts=(RELEASE, 1.0), ease=settle, views=[
            (0.56, View((0, 2.6, -0.6), bearing=122, distance=7.2, height=2.6, roll=3)),
            (1.35, View((0, 2.6, 0.3), bearing=132, distance=9.5, height=3.0, roll=3))]),
        Shot("A", jolts=(1.35, 1.7), ease=steady, views=[
            (1.35, View(_MIDDLE, bearing=82, distance=11.8, height=1.6, roll=-3)),
            (OUTCOME, View(_MIDDLE, bearing=92, distance=11.2, height=1.6, roll=-3))]),
    ],
)

STATES = [
    State(GATHER, 0, [then(HOLD.name)]),
    State(HOLD, transitions=[when("SpecialAttackReady", FIRE.name, 0.2)]),
    State(FIRE, transitions=[then("Fight Idle")]),
]
