"""What the clip modules are written in: clips with their events and shots, and the animator states that play them."""

from typing import NamedTuple, Sequence

from camera import Shot


class Clip(NamedTuple):
    """Written left foot forward and filmed from the right, which suits the hero's side of the stage.

    Monsters mostly stand on the other side, so they get the mirror image: of their own keys, or of these, hunched.
    """

    name: str
    keys: list
    events: dict[float, str] = {}  # seconds to the calls made then, in order
    shots: Sequence[Shot] = ()
    loop: bool = False
    monster: list | None = None
    beam: bool = False  # carries Mount1: in a guardian's hands, before a monster's jaws
    heading: float = 0  # turns the whole clip to the left, the same way for monsters

    @property
    def length(self):
        return self.keys[-1][0]


class State(NamedTuple):
    clip: Clip
    fade: float = 0.1
    transitions: Sequence[dict] = ()
    alias: str = ""  # for states that share a clip; the others go by their clip's name

    @property
    def name(self):
        return self.alias or self.clip.name


def then(state, fade=0.12, provided=None):
    """Leads on at the end of the clip."""
    return {"to": state, "atEnd": True, "fade": fade, **({"when": {provided: True}} if provided else {})}


def when(parameter, state, fade=0.12):
    """Leads on as soon as the parameter is true."""
    return {"to": state, "when": {parameter: True}, "fade": fade}


def held(pose, seconds, other=None):
    """The keys of a loop that rests in a pose, or drifts to another and back."""
    return [(0, pose), (seconds / 2, other or pose), (seconds, pose)]
