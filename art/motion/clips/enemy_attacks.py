"""The enemy's three attacks: a wind-up, a hold while the player times the block, and the blow."""

import blows
from clip import Clip, State, held, then, when
from pose import both, settle, strike
from stances import GUARD, PROWL

IMPACT = 0.42
LENGTH = 1.35


def _attack(number, guardian, monster):
    """Each of `guardian` and `monster` is (the pose held, the pose on the way in, the blow)."""

    def wind_up(guard, poised, *_):
        return [(0, guard), (0.45, poised)]

    def hold(_guard, poised, *_):
        x, y, z = poised.hips
        return held(poised.but(breath=1.2), 1.6, poised.but(hips=(x, y - 0.06, z - 0.04), breath=1.2))

    def release(guard, poised, flying, blow):
        x, y, z = poised.hips
        through = blow.landed.at(blow.landed.place[2] + 0.14, blow.landed.place[1])
        home = guard.but(turn=blow.spin)
        return [(0, poised), (0.14, poised.but(hips=(x, y - 0.14, z - 0.1))), (0.31, flying),
                (IMPACT, blow.landed, strike), (0.62, through, settle),
                (1.0, home.at(0, 0.14)), (1.15, home.but(hips=(0, -0.48, 0)), settle), (LENGTH, home)]

    def clip(name, keys, **fields):
        return Clip(name, keys(GUARD, *guardian), monster=keys(PROWL, *monster), **fields)

    name = f"EnemyAttack{number}"
    events = {0.12: "AttSound", 0.24: "Swissh_Long", IMPACT: "GetReaction", 1.1: "Landing", LENGTH: "EndEA"}
    return [
        State(clip(name, wind_up, events={0.05: "Swissh_Mid"}), 0.12, [then(f"{name}_hold")]),
        State(clip(f"{name}_hold", hold, loop=True), transitions=[when("OpponentAttackReady", f"{name}_strike", 0.08)]),
        State(clip(f"{name}_strike", release, events=events), transitions=[then("Fight Idle")]),
    ]


_FIST_DRAWN = GUARD.but(
    hips=(-0.08, -0.42, -0.22), pelvis=(0, -42, 0), chest=(0, -22, -4), wings=0.6,
    right_hand=(0.45, 0.15, -0.1), right_elbow=(0.5, -0.2, -1), left_hand=(-0.1, -0.05, 1.2),
)
_CLAW_RAISED = PROWL.but(
    hips=(-0.08, -0.34, -0.25), pelvis=(2, -32, 0), chest=(2, -20, -10), wings=0.8, tail=(25, -30),
    right_hand=(0.7, 0.85, -0.1), right_elbow=(0.8, -0.4, -1), left_hand=(0.15, -0.3, 1.0),
)
_KNEE_RAISED = GUARD.but(
    hips=(-0.35, -0.2, -0.4), pelvis=(-4, -40, 6), chest=(10, 10, -4), wings=0.8,
    left_foot=(0.1, 1.0, 0.45), left_ankle=(35, -20, 0), left_knee=(0, 1.5, 0), right_ankle=(0, 55, 0),
    left_hand=(0.1, 0, 1.1), right_hand=(0.7, 0.3, 0),
)
_TAIL_COCKED = PROWL.but(
    hips=(0.1, -0.6, -0.1), pelvis=(16, 8, 0), chest=(20, 24, 0), tail=(55, 35), wings=-0.6,
    left_hand=(0.8, -0.4, -0.3), right_hand=(-0.3, -0.4, 0.8),
)
_CROUCHED = GUARD.but(
    hips=(0, -0.72, -0.15), pelvis=(18, -16, 0), chest=(20, 10, 0), gaze=(-4, 0, 0), wings=1, tail=(35, 0),
    **both(hand=(0.6, -0.6, -0.75), elbow=(0.6, 0.6, -0.6)),
)
_LEAPING = blows.HAMMER.wound.but(place=(0, 1.0, -0.5), left_foot=(0.42, 0.6, 1.0), right_ankle=(50, 20, 0), wind=0.8)
_POUNCE = (_CROUCHED, _LEAPING, blows.HAMMER)
_SPINNING = blows.TAIL_WHIP.landed.but(place=(0, 0.3, 0.2), turn=-60, tail=(45, 40))

STATES = [
    *_attack(1, (_FIST_DRAWN, blows.CROSS.wound, blows.CROSS),
             (_CLAW_RAISED, blows.RIGHT_CLAW.wound, blows.RIGHT_CLAW)),
    *_attack(2, (_KNEE_RAISED, blows.SIDE_KICK.wound.at(-0.4, 0.25), blows.SIDE_KICK),
             (_TAIL_COCKED, _SPINNING, blows.TAIL_WHIP)),
    *_attack(3, _POUNCE, _POUNCE),
]
