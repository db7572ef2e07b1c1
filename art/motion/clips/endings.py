"""Victory and defeat. The end screen takes the right half of the picture, so the last views keep to the left."""

from camera import Shot, View
from clip import Clip, State, held, then
from pose import both, settle, strike
from stances import COILED, FALLEN, FALLEN_AT, GUARD, LOOMING, PROUD, PROWL, REARING, ROARING

END = 2.4

_FIST_RAISED = PROUD.but(
    pelvis=(0, 4, -2), chest=(-9, 6, -6), gaze=(-6, -14, 0), wings=1, wind=0.5, tail=(25, 0),
    right_hand=(0.42, 1.22, 0.15), right_elbow=(1, 0, -0.3), left_hand=(0.4, -0.85, 0.25),
)
_VICTOR = _FIST_RAISED.but(gaze=(4, -28, 0), wings=0.6, wind=0.35, breath=1.2, right_hand=(0.6, 0.75, 0.25),
                           right_elbow=(1, -0.8, 0))
_GLOATING = LOOMING.but(chest=(6, 0, 0), gaze=(6, -24, 0), wings=0.7, breath=1.9,
                        **both(hand=(0.8, -0.4, 0.5), elbow=(0.6, -0.8, -0.6)))
_TRIUMPH = [(0, GUARD), (0.6, COILED.but(gaze=(16, 0, 0))), (0.85, _FIST_RAISED, settle),
            (1.8, _FIST_RAISED.but(chest=(-12, 6, -7))), (END, _VICTOR)]
_HOWL = [(0, PROWL), (0.6, COILED), (0.85, REARING.but(tremble=1.5, wings=1), settle), (1.3, REARING.but(tremble=1.5)),
         (1.55, ROARING.but(gaze=(-6, 12, 0)), settle), (2.0, ROARING.but(gaze=(-6, -22, 0))), (END, _GLOATING)]
_CHEER = {0.55: "Swissh_Mid", 0.75: "Shout"}
# From the winner's left, monster or not. Seen from its right, the fallen loser would lie across the picture's corner.
_BESIDE_THE_PANEL = View((0, 2.55, 0), bearing=-40, distance=9.2, height=2.2, left=15)


def _celebration(name, camera, events, views):
    """The flourish, and the loop that stands behind the end screen until the return to the menu."""
    hold = Clip(f"{name}_hold", held(_VICTOR, 5.2, _VICTOR.but(hips=(0.04, -0.13, 0.03), gaze=(-6, -10, 0))), loop=True,
                monster=held(_GLOATING, 5.2, _GLOATING.but(hips=(0.08, -0.32, -0.1), gaze=(0, 4, -8), tail=(25, -25))),
                shots=[Shot(camera, held(_BESIDE_THE_PANEL, 5.2, _BESIDE_THE_PANEL.but(bearing=-45)), mirrored=False)])
    flourish = Clip(name, _TRIUMPH, {**_CHEER, **events}, monster=_HOWL,
                    shots=[Shot(camera, [*views, (END, _BESIDE_THE_PANEL)], jolts=(0.8,), mirrored=False)])
    return [State(flourish, 0, [then(hold.name, 0.2)]), State(hold)]


_STIRRING = FALLEN.but(chest=(30, 0, 0), gaze=(-40, 0, 0), right_hand=(0.1, 0.95, 0.75), right_elbow=(1, -0.5, 0),
                       left_hand=(0.8, -0.75, 0), tremble=1.5)
# Both sides play this one, so it cannot hold a camera for the end screen: the winner's clip does that.
KNOCKED_OUT = Clip(
    "Knocked_B", [(0, FALLEN), (0.8, _STIRRING), (1.25, _STIRRING.but(right_hand=(0.05, 1.05, 0.8))),
                  (1.6, FALLEN, strike), (1.72, FALLEN.but(chest=(4, 0, 4)), settle), (1.9, FALLEN), (END, FALLEN)],
    {0: "CamBoff CrashOff StopPanting _destroy", 1.6: "Landing DeadLight", END: "EndingAnimation"},
    shots=[Shot("C", [(0, View((0, 0.9, FALLEN_AT - 0.5), bearing=72, distance=5.6, height=2.4, roll=-4)),
                      (END, View((0, 0.6, FALLEN_AT - 0.4), bearing=56, distance=5.6, height=5.0, roll=4))])],
)

STATES = [
    # `EndingAnimation` switches the hero's cameras off, so the winner's comes on again after it.
    *_celebration("Outro", "A", {0: "CamAon StopPanting", END: "EndingAnimation CamAon"}, [
        (0, View((0, 2.5, 0), bearing=58, distance=6.4, height=2.0)),
        (1.3, View((0, 2.9, 0), bearing=20, distance=7.0, height=1.5, roll=-4))]),
    *_celebration("Outro_Idle", "A", {END: "CamAon"}, []),
    State(KNOCKED_OUT, 0),
]
