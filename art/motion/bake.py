"""Bakes clips into the tracks of a glTF animation, and writes the clip library."""

import numpy as np

from body import HEADS, PARENTS, Body
from camera import Shot, film
from kit.glb import Glb
from kit.skeleton import BONES
from pose import hunched, mirrored, sample
from rotations import FORWARD, facing, quaternions, rotated
from secondary import Clock, alive, follow_through
from stances import BEAM_TARGET, PORTRAIT, SIDE_VIEW, WIDE_VIEW

CAMERAS = {"A": PORTRAIT, "B": SIDE_VIEW, "C": WIDE_VIEW}
MOUNTS = {
    "Mount1": (None, (0, 2.7, 1.4)),
    "Mount2": ("root", (0, 0, 0)),
    "Mount3": ("hand.L", (0.09, -0.18, 0.03)),
    "Mount4": ("hand.R", (-0.09, -0.18, 0.03)),
    "MountShield": ("root", (0, 2.5, 1.3)),
}


def _muzzle(body, monster):
    if monster:
        return body.places["head"] + rotated(body.turns["head"], (0, 0.05, 1.3))
    left, right = (body.places[hand] + rotated(body.turns[hand], offset)
                   for hand, offset in (MOUNTS["Mount3"], MOUNTS["Mount4"]))
    return (left + right) / 2 + 0.15 * FORWARD


def _tracks(clip, clock, monster):
    """The value of every animated channel in every frame, by node and path."""
    own = monster and clip.monster
    if own and own[-1][0] != clip.length:
        raise ValueError(f"{clip.name}: the monster's keys must be as long as the guardian's")
    poses = sample(own or clip.keys, clock.times)
    if monster:
        poses = mirrored(poses if own else hunched(poses))
    poses = alive(poses.but(turn=poses.turn + clip.heading), clock)
    body = Body(poses)
    follow_through(body, poses, clock)

    tracks = {(name, "rotation"): quaternions(body.local_turn(name)) for name in PARENTS}
    tracks["root", "translation"] = poses.place
    tracks["hips", "translation"] = HEADS["hips"] + poses.hips
    placements = {f"Camera{shot.camera}": film(shot, clock.times, monster and shot.mirrored) for shot in clip.shots}
    if clip.beam:
        muzzle = _muzzle(body, monster)
        placements["Mount1"] = muzzle, facing(BEAM_TARGET - muzzle)
    for name, (places, turns) in placements.items():
        tracks[name, "translation"], tracks[name, "rotation"] = places, quaternions(turns)
    return tracks


def _tolerance(name, path):
    """How far a track may stray from the baked frames when keys are dropped."""
    if name.startswith(("tail", "cape", "wing")):
        return 0.03
    return 0.001 if name.startswith("Camera") and path == "rotation" else 0.012


def _needed_frames(tracks):
    """The frames from which straight lines give back all the others."""
    values = np.hstack([track / _tolerance(*channel) for channel, track in tracks.items()])
    frames = [0]
    for end in range(2, len(values)):
        start = frames[-1]
        if np.abs(np.linspace(values[start], values[end], end - start + 1) - values[start:end + 1]).max() > 1:
            frames.append(end - 1)
    return frames + [len(values) - 1]


class Library:
    def __init__(self):
        self._glb = Glb()
        self._nodes = self._glb.skeleton(BONES)
        for letter, view in CAMERAS.items():
            places, turns = film(Shot(letter, [(0, view)]), np.zeros(1))
            self._add_node(f"Camera{letter}", None, places[0].tolist(), rotation=quaternions(turns)[0].tolist())
        for name, (parent, offset) in MOUNTS.items():
            self._add_node(name, parent, list(offset))

    def add(self, clip):
        clock = Clock(clip.length, clip.loop)
        self._add_animation(clip.name, clock, _tracks(clip, clock, monster=False))
        self._add_animation(f"{clip.name}@monster", clock, _tracks(clip, clock, monster=True))

    def save(self, asset_path):
        self._glb.save(asset_path)

    def _add_node(self, name, parent, translation, **fields):
        self._nodes[name] = self._glb.node(name, self._nodes.get(parent), translation=translation, **fields)

    def _rests(self, name, path, track):
        rest = self._glb.document["nodes"][self._nodes[name]].get(path, (0, 0, 0, 1))
        return np.abs(track - rest).max() < 1e-4

    def _add_animation(self, title, clock, tracks):
        tracks = {key: track for key, track in tracks.items() if not self._rests(*key, track)}
        frames = _needed_frames(tracks)
        times = self._glb.accessor(clock.times[frames].astype(np.float32), bounds=True)
        values = [np.round(track[frames] * 32767).astype(np.int16) if path == "rotation"
                  else track[frames].astype(np.float32) for (_, path), track in tracks.items()]
        self._glb.add("animations", {
            "name": title,
            "samplers": [{"input": times, "output": output} for output in self._glb.packed_accessors(values)],
            "channels": [{"sampler": index, "target": {"node": self._nodes[name], "path": path}}
                         for index, (name, path) in enumerate(tracks)],
        })
