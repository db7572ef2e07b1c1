"""A view of each stage that the versus page offers."""

from studio import publish, shoot

STAGES = (("city", "daylight"), ("desert", "daylight"), ("metal", "night"))


def export(scratch):
    pictures = [{
        "out": str(scratch / f"stage_{number}.png"), "size": (564, 216), "supersample": 3, "sky": sky,
        "camera": {"eye": (3, 2.6, 12), "target": (0, 2.9, 0), "fov": 34},
        "models": [{"path": f"stages/{stage}.glb"}],
    } for number, (stage, sky) in enumerate(STAGES, 1)]
    shoot(pictures)
    for number, picture in enumerate(pictures, 1):
        publish(picture["out"], f"assets/portraits/stage_{number}.png", 256)
