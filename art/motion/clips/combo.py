"""The run of blows that the player taps out, and the flinch of whoever takes them."""

import blows
from clip import Clip, State, then
from pose import both, settle, strike
from stances import GUARD, PROWL

LENGTH = 0.36
IMPACT = 0.15


def _keys(guard, blow):
    return [(0, guard), (0.08, blow.wound, settle), (IMPACT, blow.landed, strike), (0.22, blow.landed),
            (LENGTH, guard.but(turn=blow.spin))]


def _attack(name, blow, monster_blow=None, sounds="Swissh"):
    return Clip(name, _keys(blows.CLOSE, blow), {0.03: sounds, IMPACT: "GetReaction", LENGTH: "EndAttack"},
                monster=_keys(blows.CLOSE_PROWL, monster_blow) if monster_blow else None)


_HEAVY = "Swissh_Mid AttSound"
JAB = _attack("jab", blows.JAB, blows.LEFT_CLAW)
CROSS = _attack("cross", blows.CROSS, blows.RIGHT_CLAW, "Swissh AttSound")
HOOK = _attack("hook", blows.HOOK)
UPPERCUT = _attack("uppercut", blows.UPPERCUT, sounds=_HEAVY)
BODY_BLOW = _attack("body_blow", blows.BODY_BLOW)
ELBOW = _attack("elbow", blows.ELBOW, blows.HEADBUTT)
HAMMER = _attack("hammer", blows.HAMMER, sounds=_HEAVY)
DOUBLE_FIST = _attack("double_fist", blows.DOUBLE_FIST, sounds=_HEAVY)
FRONT_KICK = _attack("front_kick", blows.FRONT_KICK)
KNEE = _attack("knee", blows.KNEE)
ROUNDHOUSE = _attack("roundhouse", blows.ROUNDHOUSE, blows.TAIL_WHIP, _HEAVY)
SIDE_KICK = _attack("side_kick", blows.SIDE_KICK, blows.HEADBUTT)

# A first turn ends after 9, 12, 15 or 18 blows, so every third one from the ninth is a finisher.
RUN = [
    JAB, CROSS, HOOK, ROUNDHOUSE, BODY_BLOW, ELBOW, SIDE_KICK, KNEE, UPPERCUT, JAB,
    FRONT_KICK, HAMMER, HOOK, CROSS, ROUNDHOUSE, BODY_BLOW, KNEE, DOUBLE_FIST, JAB, ELBOW,
    UPPERCUT, SIDE_KICK, CROSS, HAMMER, HOOK, FRONT_KICK, ROUNDHOUSE, BODY_BLOW, KNEE, DOUBLE_FIST,
]
NAMES = [f"Attack{number + 1:02}" for number in range(len(RUN))]


def _flinch(guard):
    struck = guard.but(hips=(0, -0.3, -0.12), pelvis=(-2, -20, 0), chest=(-8, 10, 4), gaze=(-20, 14, 8), wings=0.8,
                       **both(hand=(0.55, -0.6, 0.45), elbow=(1, -0.5, -0.6)))
    reeling = struck.but(hips=(0, -0.36, -0.36), chest=(-17, 16, 7), gaze=(-30, 24, 12),
                         **both(hand=(0.8, -0.4, 0.45)))
    return [(0, guard), (0.06, struck.at(-0.25), settle), (0.11, struck.at(-0.3)), (0.24, reeling, settle),
            (0.6, guard)]


# It is played from a tenth of its length, which is the moment of the hit.
REACTION = Clip("Normal Reaction", _flinch(GUARD), {0.12: "GruntSound"}, monster=_flinch(PROWL))

STATES = [
    State(clip, 0.07, [then(NAMES[(index + 1) % len(RUN)], 0.04, provided="GoBE"), then("Fight Idle")], NAMES[index])
    for index, clip in enumerate(RUN)
] + [State(REACTION, 0.04, [then("Fight Idle")])]
