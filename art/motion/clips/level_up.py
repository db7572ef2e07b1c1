"""The level-up chance: a beaten hero gathers its strength, and either changes form or sinks back."""

from camera import Shot, View
from clip import Clip, State, held, then, when
from clips.entrances import CHALLENGE, DIVING, LANDED
from pose import both, settle, steady, strike
from stances import COILED, KNEELING, PLANTED, PORTRAIT, POWERED, SIDE_VIEW

_WINDED = PLANTED.but(
    hips=(0, -0.5, -0.22), pelvis=(18, 0, 0), chest=(26, 0, 0), gaze=(26, 0, 0), wings=-1,
    **both(hand=(0.08, -1.12, -0.05), elbow=(1, 0, -0.5)),
)
_PANTING = _WINDED.but(breath=2.6)
_DOWN = KNEELING.but(breath=2.6)
_ALOFT = POWERED.but(
    place=(0, 1.2, 0), hips=(0, 0, 0), chest=(-12, 0, 0), gaze=(-10, 0, 0), tremble=0.4,
    **both(hand=(1.1, -0.55, 0), elbow=(0, -0.3, -1), ankle=(45, 12, 0)),
    left_foot=(0.4, 0.55, 0.1), right_foot=(0.4, 0, 0.05),
)


def _on_stage(*fields, **options):
    """The stage cameras film these from the hero's right, so it turns towards them."""
    return Clip(*fields, heading=-45, **options)


# After a special attack this starts 0.8 s before the mini-game clears its flag, so the event must come late.
STANCE = _on_stage(
    "player_level_up_stance", [(0, _DOWN), (1.3, _DOWN), (1.6, _DOWN.but(gaze=(4, 0, 0))), (2.3, _PANTING)],
    {0: "CrashOff _destroy", 0.6: "PantSound", 2.3: "LevelUpIdleReady"},
    shots=[Shot("B", [(0, SIDE_VIEW.but(target=(0, 1.6, 0), bearing=50, distance=8))])],
)
WAITING = _on_stage("level_up_idle", held(_PANTING, 2.2), loop=True)

# Scrubbed by the gauge, so every step up must look stronger than the one before.
GENERATE = _on_stage("level_up_generate_one", [
    (0, _WINDED),
    (1.2, COILED.but(gaze=(14, 0, 0), tremble=0.5, wind=0.2), steady),
    (2.3, POWERED.but(hips=(0, -0.5, -0.04), chest=(6, 0, 0), gaze=(4, 0, 0), wings=0, wind=0.6, tail=(15, 0),
                      **both(hand=(0.3, -0.55, 0.6))), steady),
    (3.2, POWERED, steady),
    (3.7, POWERED.but(chest=(-21, 0, 0), gaze=(-18, 0, 0), **both(hand=(0.8, -0.15, 0.3))), steady),
])
SURGE = _on_stage(
    "level_up_surge", [(0, POWERED), (0.2, POWERED.but(hips=(0, -0.5, 0), chest=(2, 0, 0))), (0.5, POWERED)],
    {0: "StopPanting", 0.2: "Spawn3 Spawn4 Electric_A StrongSound"},
)
CHARGED = _on_stage("level_up_charged", held(POWERED, 2.0, POWERED.but(hips=(0, -0.44, 0.04))), loop=True)

SUCCESS = Clip(
    "level_up_success",
    [(0, POWERED), (0.45, COILED.but(tremble=1.5, wind=0.6)), (0.6, COILED.but(tremble=2, wind=0.6)),
     (0.95, _ALOFT, settle), (1.8, _ALOFT.at(0, 1.5), steady)],
    {0: "CamBon", 0.1: "PlaySuction Electric_B", 0.65: "Shout Success_Particles Swissh_Long",
     1.8: "_destroy LevelUpSuccessEnd"},
    shots=[Shot("B", jolts=(0.68,), views=[
        (0, View((0, 3.3, 0), bearing=34, distance=7.6, height=1.8)),
        (0.6, View((0, 3.1, 0), bearing=28, distance=6.8, height=1.5)),
        (1.2, View((0, 4.3, 0), bearing=14, distance=8.6, height=2.0, roll=-4))])],
)
FAILURE = _on_stage(
    "level_up_failed",
    [(0, _WINDED.but(chest=(4, 0, 0), gaze=(-14, 0, 0))), (0.35, _WINDED), (0.7, KNEELING, strike),
     (0.9, _DOWN.but(chest=(34, 4, 0), gaze=(46, 0, 0)), settle), (4.2, _DOWN)],
    {0: "_destroy StopPanting", 0.7: "Landing"},
)

# The swap switches all body cameras off a few frames in, so this one comes on just before the flash clears.
ENTER = Clip(
    "level_up_enter",
    [(0, _ALOFT.at(0, 1.5)), (0.7, _ALOFT.at(0, 1.7)), (0.95, DIVING.at(0, 1.9)), (1.15, LANDED, strike),
     (1.5, LANDED.but(gaze=(0, -8, 0), wings=0)), (1.85, COILED), (2.05, POWERED, settle), (2.5, POWERED),
     (3.0, CHALLENGE)],
    {0.45: "CamAon Reveal", 1.15: "Landing ShakeStage", 1.95: "Spawn2 Shout", 2.8: "_destroy", 3.0: "EndPlayerEntry"},
    shots=[Shot("A", jolts=(1.15, 2.0), views=[
        (0.5, View((0, 3.9, 0), bearing=-16, distance=7.8, height=2.2)),
        (1.3, View((0, 2.1, 0), bearing=4, distance=8.2, height=1.1)),
        (3.0, PORTRAIT.but(distance=7, above=1))])],
)

_VERDICTS = [when("ButtonPressSuccess", SUCCESS.name, 0), when("ButtonPressFailed", FAILURE.name, 0.2)]
STATES = [
    State(STANCE, 0.6, [then(WAITING.name)]),
    State(WAITING),
    State(GENERATE, 0.2, [when("GenerationSuccess", SURGE.name), when("GenerationFailed", FAILURE.name), *_VERDICTS]),
    State(SURGE, transitions=[then(CHARGED.name)]),
    State(CHARGED, transitions=_VERDICTS),
    State(SUCCESS, 0),
    State(FAILURE),
    State(ENTER, 0),
]
