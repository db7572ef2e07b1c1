"""Taking a blow or a special attack: blocked, shielded, or felled by it."""

from camera import Shot, View
from clip import Clip, State, held, then
from pose import both, settle, steady, strike
from stances import CROSSED, FALLEN, FALLEN_AT, GUARD, SETBACK

# The hero freezes here until the enemy's blow lands; all that follows is the blow's effect.
READY = 0.2
HIT = 0.22
# How long a special's beam keeps burning after the outcome has started.
BLAST = 0.55

_STARTLED = GUARD.but(hips=(0, -0.2, -0.05), chest=(-2, 6, 0), gaze=(-6, 0, 0),
                      left_hand=(0.5, -0.3, 0.7), right_hand=(0.5, -0.45, 0.55))
_STRUCK = GUARD.but(
    hips=(0, -0.3, -0.25), pelvis=(-8, -14, 0), chest=(-22, 14, 6), gaze=(-36, 20, 10), wings=1,
    left_ankle=(-18, -8, 0), left_foot=(0.42, 0.14, 0.95), **both(hand=(0.75, -0.1, 0.8), elbow=(1, -0.6, -0.3)),
)
_DOUBLED = GUARD.but(hips=(0, -0.6, -0.15), pelvis=(14, -20, 0), chest=(26, 6, 0), gaze=(28, 0, 0), wings=-0.7,
                     left_hand=(0.4, -1.0, 0.3), right_hand=(-0.35, -0.65, 0.35), right_elbow=(1, -0.3, 0))
_BRACED = CROSSED.but(hips=(0, -0.56, -0.22), chest=(2, 8, 0), gaze=(20, 0, 0), wind=0.9, wings=0.6, tremble=1)
_WARDING = GUARD.but(hips=(0, -0.42, -0.2), pelvis=(4, -14, 0), chest=(4, 10, 0), wings=0.7, wind=0.4,
                     **both(hand=(-0.12, 0, 0.95), elbow=(1, -0.7, 0)))
_THROWN_OPEN = GUARD.but(hips=(0, -0.24, 0), pelvis=(0, -16, 0), chest=(-8, 8, 0), wings=1, wind=0.6,
                         **both(hand=(1.1, -0.55, 0.1), elbow=(0.3, -0.3, -1)))
_FLYING = FALLEN.but(
    hips=(0, 0.1, 0), pelvis=(-52, 0, 6), chest=(-14, 8, 0), gaze=(-70, 0, 10), wings=1, tail=(0, 60),
    left_foot=(0.5, 1.5, 1.55), right_foot=(0.55, 0.9, 1.2),
    **both(hand=(0.8, 0.5, 0.7), ankle=(-25, 10, 0), elbow=(1, -0.5, -0.3)),
)
_CRASHED = FALLEN.but(chest=(8, 0, 0), gaze=(-66, 0, 0), left_foot=(0.55, 1.3, 1.5), right_foot=(0.6, 1.6, 1.4),
                      **both(hand=(1.0, 0.4, 0.3), ankle=(-60, 15, 0)))


def _back_on_guard(time, distance):
    return [(time + 0.2, GUARD.at((distance + GUARD.place[2]) / 2, 0.16), strike),
            (time + 0.33, GUARD.but(hips=(0, -0.42, 0.1)), settle), (time + 0.52, GUARD)]


def _fall(time):
    """From the top of the flight to lying still; the crash comes 0.28 s after `time`."""
    return [(time + 0.28, _CRASHED.at(FALLEN_AT + 0.35), strike),
            (time + 0.44, _CRASHED.but(hips=(0, -1.4, 0), chest=(-4, 0, 0)).at(FALLEN_AT + 0.12), settle),
            (time + 0.68, FALLEN, strike)]


def _block(name, pose, keys, events, **fields):
    return Clip(name, [(0, GUARD), (READY - 0.02, pose, settle), (READY, pose), *keys], {READY: "BlockReady", **events},
                **fields)


FAILED = _block("EABlockFailed", _STARTLED, [
    (0.27, _STRUCK.at(-0.6), settle), (0.48, _STRUCK.at(-1.3), settle), (0.76, _DOUBLED.at(-1.5)),
    (1.0, _DOUBLED.but(gaze=(4, 0, 0)).at(-1.5)), *_back_on_guard(1.0, -1.5),
], {HIT: "GruntSound ShakeStage", 0.66: "Landing"})

BLOCKED = _block("EABlockSuccess", CROSSED, [
    (0.28, _BRACED.at(-0.6), settle), (0.6, _BRACED.at(-1.0), settle), (0.9, CROSSED.at(-1.0)),
    *_back_on_guard(0.9, -1.0),
], {0.02: "Swissh", HIT: "Landing AttSound"})

SHIELDED = _block("EABlockShield", _WARDING.at(-0.8), [
    (0.3, _WARDING.but(hips=(0, -0.5, -0.32), wind=1, tremble=1).at(-0.95), settle), (0.7, _WARDING.at(-0.95)),
    (0.88, _THROWN_OPEN.at(-0.95), settle), (1.0, _THROWN_OPEN.at(-0.95)), *_back_on_guard(1.0, -0.95),
], {0.02: "ShieldOn Swissh_Mid", HIT: "Reveal", 0.76: "_destroy StrongSound"})

_OVER_THE_FALLEN = View((0, 0.8, FALLEN_AT - 0.3), bearing=62, distance=7.5, height=3.4)
FELLED = _block("hit_died", _STARTLED, [
    (0.27, _STRUCK.at(-0.6), settle), (0.42, _STRUCK.at(-0.85, 0.1), steady), (0.72, _FLYING.at(-2.4), settle),
    *_fall(0.72), (2.0, FALLEN),
], {HIT: "Dead ShakeStage", 0.45: "CamBon CrashOff", 1.0: "CrashOn", 1.4: "Landing", 2.0: "CrashOff"},
    shots=[Shot("B", jolts=(1.0,), views=[
        (0.45, View((0, 2.3, -1.2), bearing=78, distance=9, height=1.5)), (1.3, _OVER_THE_FALLEN)])])

AWAITING = Clip("blocking_idle", held(CROSSED.but(breath=1.3, wind=0.2).at(SETBACK), 2.6), loop=True)
_UNDER_FIRE = _BRACED.but(tremble=2.4, wind=1.2).at(SETBACK)
UNDER_FIRE = Clip("blocking_light_hit", held(_UNDER_FIRE, 1.2, _UNDER_FIRE.but(hips=(0, -0.62, -0.3))), loop=True)

_PUSHED = SETBACK - 0.8
_FACING_THE_BEAM = View((0, 2.4, SETBACK), bearing=72, distance=7.5, height=1.8, roll=4)


def _outcome(name, keys, events, last_view):
    """The blocker's camera stays on, even if the battle ends here, until the next phase or pose takes over."""
    length = keys[-1][0]
    return Clip(name, keys, {**events, 0: f"CamBon {events[0]}", length: "CrashOff BlockingEnd CamBon"},
                shots=[Shot("B", jolts=(0, BLAST), views=[
                    (0, _FACING_THE_BEAM), (BLAST, _FACING_THE_BEAM.but(distance=7)),
                    (BLAST + 0.5, _FACING_THE_BEAM.but(target=(0, 2.5, _PUSHED), distance=9.5, height=2.4, roll=0)),
                    (length, last_view)])])


_STILL_STANDING = View((0, 2.3, _PUSHED), bearing=42, distance=8, height=1.8)
WITHSTOOD = _outcome("blocking_normal", [
    (0, _UNDER_FIRE), (BLAST, _UNDER_FIRE.at(SETBACK - 0.25), steady),
    (BLAST + 0.18, _STRUCK.at(_PUSHED + 0.2), settle), (1.15, _DOUBLED.at(_PUSHED)),
    (2.0, _DOUBLED.but(gaze=(0, 0, 0), breath=2).at(_PUSHED)), (2.5, GUARD.at(_PUSHED)),
], {0: "Wuah", BLAST: "Explod GruntSound", 1.05: "Landing"}, _STILL_STANDING)

_HOLDING = _WARDING.but(tremble=1.2, wind=1.2).at(_PUSHED)
DEFLECTED = _outcome("blocking_shield", [
    (0, _HOLDING), (BLAST, _HOLDING.but(hips=(0, -0.54, -0.34))), (1.6, _HOLDING),
    (1.8, _THROWN_OPEN.at(_PUSHED), settle), (2.1, _THROWN_OPEN.at(_PUSHED)), (2.5, GUARD.at(_PUSHED)),
], {0: "ShieldOn Reveal", BLAST: "Explod", 1.65: "_destroy Swissh_Mid StrongSound"}, _STILL_STANDING)

BLOWN_AWAY = _outcome("blocking_death", [
    (0, _UNDER_FIRE), (0.18, _STRUCK.but(tremble=3, wind=1.2).at(SETBACK), settle),
    (BLAST, _STRUCK.but(tremble=3, wind=1.2).at(SETBACK - 0.1, 0.25)), (1.0, _FLYING.at(SETBACK - 0.5, 0.6), settle),
    *_fall(1.0), (2.4, FALLEN),
], {0: "CrashOff Wuah", BLAST: "Explod Dead", 1.28: "CrashOn", 1.68: "Landing"}, _OVER_THE_FALLEN)

STATES = [
    *(State(clip, 0.08, [then("Fight Idle")]) for clip in (FAILED, BLOCKED, SHIELDED)),
    State(FELLED, 0.08),
    State(AWAITING, 0),
    State(UNDER_FIRE, 0.06),
    *(State(clip, 0) for clip in (WITHSTOOD, DEFLECTED, BLOWN_AWAY)),
]
