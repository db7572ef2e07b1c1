"""The movement that nobody keys: breathing, trembling, and the sway and follow-through of tail, cape and wings."""

import numpy as np

from body import PARENTS, SIDES, SPANS
from pose import lying
from rotations import FORWARD, LEFT, UP, about, inverse, rotated, swing, unit


class Clock:
    """The frames of a clip, and waves over them that close on themselves when the clip loops."""

    RATE = 60

    def __init__(self, length, loop):
        self.length, self.loop = length, loop
        self.times = np.linspace(0, length, round(length * self.RATE) + 1)

    def wave(self, period, delay=0.0):
        if self.loop:
            period = self.length / max(1, round(self.length / period))
        return np.sin(2 * np.pi * (self.times / period - delay))

    def trailing(self, goals, frequency, damping):
        """A weight on a spring that follows the goals."""
        step, pull = self.times[1], 2 * np.pi * frequency
        place, speed, path = goals[0], 0, np.empty_like(goals)
        for _ in range(3 if self.loop else 1):
            path[0] = place
            for frame in range(1, len(goals)):
                speed = speed + (pull * pull * (goals[frame] - place) - 2 * damping * pull * speed) * step
                path[frame] = place = place + speed * step
        return path


def alive(poses, clock):
    def scaled(amount, wave, by):
        return np.outer(amount * wave, by)

    period = 2.6 if poses.breath.max() < 2 else 1.1
    breath, late = clock.wave(period), clock.wave(period, 0.12)
    shiver = scaled(poses.tremble, clock.wave(0.13), (0.9, 0, 0)) + scaled(poses.tremble, clock.wave(0.17), (0, 0, 0.9))
    hands = scaled(poses.breath, late, (0.015, 0.02, 0))
    return poses.but(
        hips=poses.hips + scaled(poses.breath, breath, (0, 0.014, 0)),
        chest=poses.chest + scaled(poses.breath, breath, (-1.8, 0, 0)) + shiver,
        gaze=poses.gaze + scaled(poses.breath, late, (-1.2, 0, 0)),
        left_hand=poses.left_hand + hands,
        right_hand=poses.right_hand + hands,
    )


def _trail(body, clock, directions, frequency, floor):
    """Points each bone of a chain after where it would like to be, a little late and never under the ground."""
    goal = body.joint(next(iter(directions)))
    for index, (name, direction) in enumerate(directions.items()):
        length = np.linalg.norm(SPANS[name])
        goal = goal + direction * length
        lag = clock.trailing(goal, frequency * 0.8**index, 0.5) - goal
        lag /= 1 + np.linalg.norm(lag, axis=-1, keepdims=True) / (0.6 * length)
        aim = unit(direction * length + lag)
        head = body.joint(name)
        rise = np.maximum(aim[:, 1], np.clip((floor - head[:, 1]) / length, -1, 0.5))[:, None]
        aim = unit(aim * (1, 0, 1)) * np.sqrt(1 - rise**2) + UP * rise
        parent = body.turns[PARENTS[name]]
        body.set(name, parent @ swing(SPANS[name], rotated(inverse(parent), aim)))


def _tail(body, poses, clock):
    directions = {}
    for index in range(4):
        name, curl = f"tail{index + 1}", 0.55 + 0.22 * index
        sway = (7 + 6 * index) * clock.wave(2.4, 0.13 * index) * (1 - lying(poses))
        heading = poses.turn + 0.7 * poses.pelvis[:, 1] + poses.tail[:, 1] * curl + sway
        lift = 6 + poses.tail[:, 0] * curl + 3 * index * clock.wave(1.2, 0.15 * index) * (1 - lying(poses))
        directions[name] = rotated(about(UP, heading) @ about(LEFT, lift), unit(SPANS[name]))
    _trail(body, clock, directions, 6.0, 0.22)


def _cape(body, poses, clock):
    bow = poses.pelvis[:, 0] + poses.chest[:, 0]
    heading = about(UP, poses.turn + poses.pelvis[:, 1] + 0.8 * poses.chest[:, 1])
    directions = {}
    for index in range(3):
        name = f"cape{index + 1}"
        # It lies on a bowed back and hangs free of an arched one.
        hang = np.maximum(bow, 0) * (1, 0.55, 0.3)[index] + np.minimum(bow, 0) * np.maximum(lying(poses), 0.25)
        gust = poses.wind * (26 + 16 * index + (4 + 5 * index) * clock.wave(0.4, 0.25 * index))
        breeze = (2 + 2 * index) * (1 + clock.wave(2.0, 0.18 * index)) * (1 - lying(poses))
        drift = about(FORWARD, 2 * index * clock.wave(3.1, 0.2 * index))
        directions[name] = rotated(heading @ drift @ about(LEFT, hang + gust + breeze), unit(SPANS[name]))
    _trail(body, clock, directions, 4.5, 0.08)


def _wings(body, poses, clock):
    spread = clock.trailing(poses.wings, 3.0, 0.45) + 0.15 * clock.wave(2.6, 0.2) * (1 - lying(poses))
    height = body.places["chest"][:, 1]
    droop = np.clip(25 * (clock.trailing(height, 3.0, 0.4) - height), -14, 14)
    # They stay upright however the back bends, and spread flat on the ground under a fallen fighter.
    bow = poses.pelvis[:, 0] + poses.chest[:, 0]
    back = body.turns["chest"] @ about(LEFT, -np.where(bow < 0, 1.0, 0.4) * bow * (1 - lying(poses)))
    for _, suffix, sign in SIDES:
        sweep = about(UP, sign * (4 - 16 * spread - 40 * lying(poses)))
        body.set(f"wing.{suffix}", back @ sweep @ about(FORWARD, sign * (12 * spread + droop)))


def follow_through(body, poses, clock):
    for part in (_tail, _cape, _wings):
        part(body, poses, clock)
