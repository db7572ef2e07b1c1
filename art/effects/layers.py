"""The layers that effects are put together from. The fields are explained in src/platform/render/effect_design.hpp.

A single number serves for a range or a curve, and colours are written in hex. Whatever is given no colour takes the
effect's tint, round a white core.
"""

RANGES = ("delay", "life", "distance", "speed", "scale", "angle", "spin")
CURVES = ("size", "opacity", "erosion")

UP, FORWARD = (0, 1, 0), (0, 0, 1)
LEVEL, UPRIGHT, NONE = (1, 0, 1), (1, 1, 0), (0, 0, 0)  # ways to scatter
ANY_ANGLE = (0, 360)


def _rounded(value):
    return [_rounded(item) for item in value] if isinstance(value, (list, tuple)) else round(value, 3)


def layer(shape, sprite, **fields):
    fields.setdefault("tinting", (0, 0) if "colour" in fields else (1, 0))
    for key, value in fields.items():
        if key in ("colour", "core"):
            value = [[byte / 255 for byte in bytes.fromhex(code)] for code in value.split()]
        elif key in RANGES + CURVES and isinstance(value, (int, float)):
            value = [value] * (2 if key in RANGES else 1)
        fields[key] = _rounded(value)
    return {"shape": shape, "sprite": sprite, **fields}


def _preset(shape, sprite, **defaults):
    return lambda **fields: layer(shape, sprite, **(defaults | fields))


def swelling(size, start=0.25):
    """A size that shoots out and then slows."""
    return [size * (1 - (1 - start) * (1 - step / 6) ** 3) for step in range(7)]


def throbbing(size, depth=0.12):
    return size, size * (1 + depth), size


def looping(*layers):
    return [each | {"loop": True} for each in layers]


def later(seconds, layers):
    return [each | {"delay": _rounded([seconds + time for time in each.get("delay", (0, 0))])} for each in layers]


glow = _preset("billboard", "glow", softness=1, cover=0.45)
flash = _preset("billboard", "glow", softness=1, cover=0.45, opacity=(1, 0.55, 0))
orb = _preset("billboard", "orb", softness=0.1)
star = _preset("billboard", "star", angle=ANY_ANGLE, erosion=(0, 0, 0, 0.3, 1))
glints = _preset("billboard", "glint", erosion=(0, 0, 0.3))
sparks = _preset("streak", "spark", stretch=7, erosion=(0, 0, 0.2, 0.9))
flames = _preset("streak", "flame", stretch=1.8, aim=UP, erosion=(0.6, 0, 0, 0.3, 1))
blaze = _preset("streak", "blaze", aim=UP, scatter=(0.06, 0, 0.06), softness=1, cover=0.85)
bolts = _preset("billboard", "bolt", angle=ANY_ANGLE, erosion=(0, 0, 0.3))
arcs = _preset("billboard", "arc", angle=ANY_ANGLE, erosion=(0, 0, 0.3))
puffs = _preset("billboard", "puff", angle=(-25, 25), spin=(-20, 20), scale=(0.7, 1.15), erosion=(0, 0, 0.05, 0.4, 1))
rocks = _preset("billboard", "rock", colour="3c3444", core="8c8088", angle=ANY_ANGLE, spin=(-400, 400),
                scale=(0.4, 1.1), acceleration=(0, -13, 0), erosion=(0, 0, 0, 0, 1))
shockwave = _preset("ring", "band", stretch=0.16, angle=ANY_ANGLE, erosion=(0, 0, 0.3, 0.9))
halo = _preset("ring", "band", stretch=0.06)
whirl = _preset("ring", "swoosh", stretch=0.14, angle=ANY_ANGLE, erosion=(0.8, 0, 0, 0.8))
shaft = _preset("beam", "band", softness=0.08)
shaft_glow = _preset("beam", "haze", softness=1, cover=0.55)
veil = _preset("dome", "honeycomb", softness=1, cover=0.8)
