"""White light and shade, to be tinted: glows, fades, rays and speed lines."""

import random

from svg import WHITE, box, circle, down, fill, polar, polygon, radial, save, star, tag


def fading_out(*stops, radius):
    return radial(*((offset, WHITE, opacity) for offset, opacity in stops), gradientUnits="userSpaceOnUse", cx=0, cy=0,
                  r=radius)


def glow(radius):
    return fill(circle(radius), fading_out(*((i / 8, (1 - (i / 8) ** 2) ** 3) for i in range(9)), radius=radius))


def flare(radius):
    return glow(radius * 0.4) + fill(star(4, radius * 0.07, radius), WHITE)


def rays(count, radius):
    step = 360 / count
    wedges = "".join(polygon((0, 0), polar(radius, i * step), polar(radius, (i + (0.3 if i % 2 else 0.55)) * step))
                     for i in range(count))
    return fill(wedges, fading_out((0, 0.95), (0.45, 0.45), (0.97, 0), radius=radius))


def speed_lines():
    dice = random.Random(4)
    lines = ""
    for index in range(110):
        angle, half = (index + dice.random()) * 360 / 110, dice.uniform(0.1, 0.75)
        lines += polygon(polar(dice.uniform(250, 460), angle), polar(760, angle - half), polar(760, angle + half))
    return tag("g", fill(lines, WHITE), transform="scale(1 0.5625)")


def export():
    soft = dict(centred=True, palette=False)
    save("glow", (128, 128), glow(64), **soft)
    save("flare", (192, 192), flare(94), **soft)
    save("fade", (8, 128), fill(box(-4, -64, 8, 128), down((0, WHITE), (0.5, WHITE, 0.4), (1, WHITE, 0))), **soft)
    save("vignette", (128, 128), fill(box(-64, -64, 128, 128), fading_out((0.4, 0), (0.7, 0.35), (1, 1), radius=91)),
         **soft)
    save("rays", (512, 512), rays(20, 256), centred=True)
    save("speed_lines", (1024, 576), speed_lines(), centred=True)
