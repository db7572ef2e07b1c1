"""The face of each character's card, and the blur that a spinning card shows."""

import colorsys
import math

from cast import CAST
from studio import draw_svg, picture, publish, run, shoot

WIDTH, HEIGHT = 300, 420
# Discs behind the fighter, paler towards the middle: radius, saturation and value.
_BACKDROP = [(225, 0.9, 0.4), (185, 0.9, 0.68), (150, 0.72, 0.95), (112, 0.36, 1.0)]

# For each character: the clip, the time in it, the turn towards the right, and the point that the camera looks at.
_POSES = {
    1: ("level_up_charged", 0.4, 18, (0, 2.65, 0.1)),
    2: ("level_up_success", 0.9, 24, (0, 4.0, 0)),
    3: ("Fight Idle", 0, 38, (0.2, 2.45, 0.5)),
    4: ("Outro_hold", 1, 14, (-0.15, 3.05, 0)),
    5: ("EnemyAttack1_hold", 0.3, 26, (0, 2.45, 0)),
    6: ("player_get_ready_idle", 1, 18, (-0.1, 2.75, 0)),
    7: ("EnemyAttack2_hold", 0.3, 24, (-0.4, 2.85, 0)),
    8: ("Intro", 1.2, 18, (0.05, 1.4, 0.6)),
    9: ("Intro", 1.2, 22, (0.15, 2.5, 1.1)),
    10: ("Outro_hold", 1, 35, (0.1, 2.7, 0.3)),
    11: ("Fight Idle", 0, 18, (0.1, 2.5, 0.4)),
    12: ("EnemyAttack2_hold", 0.3, 30, (0.1, 2.45, 0.6)),
    13: ("Fight Idle", 0, 12, (-0.05, 2.6, 0.6)),
    14: ("Outro_hold", 1, 14, (0, 2.9, 0.4)),
}


def tone(colour, saturation, value):
    """The hue of a colour at another strength, as SVG writes it."""
    channels = colorsys.hsv_to_rgb(colorsys.rgb_to_hsv(*colour)[0], saturation, value)
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def _rays(count=14):
    def point(step):
        angle = step * math.tau / count
        return f"{150 + 500 * math.sin(angle):.0f},{150 + 500 * math.cos(angle):.0f}"

    return " ".join(f"M150,150 L{point(ray + 0.1)} L{point(ray + 0.55)}z" for ray in range(count))


def _outline(inset):
    """The card's shape, with the interface's two slanted corners."""
    right, bottom, cut = WIDTH - inset, HEIGHT - inset, 34 - inset * 0.6
    return f"M{inset + cut},{inset} H{right} V{bottom - cut} L{right - cut},{bottom} H{inset} V{inset + cut}z"


def _card(aura, content):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
      <clipPath id="face"><path d="{_outline(8)}"/></clipPath>
      <filter id="halo">
        <feMorphology operator="dilate" radius="2" in="SourceAlpha" result="shape"/>
        <feFlood flood-color="{tone(aura, 0.2, 1)}"/><feComposite operator="in" in2="shape"/>
        <feComposite in="SourceGraphic"/>
      </filter>
      <path d="{_outline(0)}" fill="#0a0e22"/>
      <g clip-path="url(#face)">
        <rect width="{WIDTH}" height="{HEIGHT}" fill="{tone(aura, 0.9, 0.24)}"/>
        {"".join(f'<circle cx="150" cy="150" r="{radius}" fill="{tone(aura, *strength)}"/>'
                 for radius, *strength in _BACKDROP)}
        <path d="{_rays()}" fill="{tone(aura, 0.6, 1)}" opacity="0.22"/>
        {content}
      </g>
      <path d="{_outline(11)}" fill="none" stroke="#0a0e22" stroke-width="5"/>
      <path d="{_outline(6.5)}" fill="none" stroke="{tone(aura, 0.55, 1)}" stroke-width="6"/>
    </svg>"""


def _face(number):
    model = CAST[f"{number}a"]
    return _card(model.aura, f"""
      <image href="pose_{number}.png" width="{WIDTH}" height="{HEIGHT}" filter="url(#halo)"/>
      <path d="M0,356 L300,338 V420 H0z" fill="#0a0e22" stroke="{tone(model.aura, 0.55, 1)}" stroke-width="4"/>
      <text x="146" y="392" text-anchor="middle" font-family="Play" font-weight="bold" font-size="42"
            fill="white">{model.name.upper()}</text>""")


def _pose(scratch, number):
    clip, time, turn, (x, y, z) = _POSES[number]
    clip += "@monster" if CAST[f"{number}a"].monster else ""
    return picture(scratch / f"pose_{number}.png", f"{number}b", (WIDTH, HEIGHT), (x, y - 0.6, z + 5.4), (x, y, z), 42,
                   clip=clip, time=time, turn=turn)


def export(scratch):
    shoot(_pose(scratch, number) for number in _POSES)
    for number in _POSES:
        draw_svg(_face(number), scratch / f"card_{number}.png")
    # The blur is three cards smeared together, so that it gives none of them away.
    run("convert", *(scratch / f"card_{number}.png" for number in (8, 4, 2)), "-evaluate-sequence", "mean",
        "-virtual-pixel", "tile", "-morphology", "Convolve", "Blur:0x55,90", "-alpha", "off", "-modulate", "105,190",
        scratch / "smear.png")
    draw_svg(_card(CAST["8a"].aura, f'<image href="smear.png" width="{WIDTH}" height="{HEIGHT}"/>'),
             scratch / "card_blur.png")
    for name in [*_POSES, "blur"]:
        publish(scratch / f"card_{name}.png", f"assets/portraits/card_{name}.png", 160)
