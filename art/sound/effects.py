"""A recipe for every effect, grouped by how loud it is in the mix. Chimes are in D major, with the hero's theme."""

from functools import partial

import master
from dsp import band, crossfade_loop, curve, decay, drive, glide, hertz, mix, reverb, saw, sweep
from layers import (air, announcement, arcs, bell, blast, blip, brass, breath, burst, chimes, creak, debris, metal,
                    rumble, scatter, sparkle, swarm, thump, tremolo)

RISING = (0.15, 0.3, 0.5, 0.75, 1)
STEADY = (1, 1)


def click(note):
    pitch = hertz(note)
    return reverb(mix(blip(0.11, pitch), 0.5 * burst(0.02, 2000, 8000), 0.5 * thump(0.07, 420, 170)), 0.2, 0.12)


def beep(note):
    return reverb(mix(blip(0.17, hertz(note), 0.6), 0.3 * blip(0.12, hertz(note - 12))), 0.2, 0.15)


def tick(pitch):
    return mix(blip(0.05, pitch, 0.4), 0.2 * burst(0.012, 1500, 5000))


def buzz(seconds, pitch):
    tones = saw(glide(seconds, (pitch, pitch * 0.93))) + saw(glide(seconds, pitch * 1.06))
    return band(drive(tones, 3), 140, 2200) * curve(seconds, (1, 1, 0.9, 0.8, 0.7, 0))


def whoosh(seconds, pitch):
    return reverb(mix(air(seconds, (pitch * 0.4, pitch, pitch * 0.7, pitch * 0.25)),
                      0.6 * air(seconds, (110, 240, 90))), 0.4, 0.15)


def hit(pitch, ring):
    blow = mix(thump(0.32, pitch, 58), 1.8 * burst(0.24, 300, 2000),
               burst(0.07, 1500, 8000), 0.6 * metal(0.45, ring))
    return reverb(mix(drive(blow, 3), (0.05, 0.12 * debris(0.3))), 0.7, 0.25)


def explosion(brightness, second):
    return reverb(mix(blast(2.6, brightness), 0.7 * burst(0.1, 800, 8000), (second, 0.6 * blast(1.6, 1200)),
                      (0.3, 0.25 * debris(2))), 1.4, 0.3)


def riser(seconds, pitches):
    hum = sweep(swarm(seconds, pitches), (400, 2200), 1.3) * tremolo(seconds, (7, 28), 0.5) * curve(seconds, RISING)
    return mix(hum, 0.6 * air(seconds, (300, 4200), RISING))


def fanfare(*chords):
    """Chords in turn, each (seconds, notes)."""
    layers, start = [], 0
    for seconds, notes in chords:
        layers += [(start, brass(seconds, notes)), (start, 0.4 * thump(0.4, 150, hertz(notes[0] - 12)))]
        start += seconds
    return mix(*layers)


def gate_close():
    return reverb(mix(thump(0.7, 170, 48), 1.2 * metal(1, 230), 1.5 * burst(0.25, 250, 3000),
                      (0.13, 0.4 * metal(0.2, 520)), (0.2, 0.15 * air(0.5, (5000, 3000)))), 1, 0.3)


def gate_open():
    motor = band(swarm(0.9, (70, 120, 135, 90)), 120, 1100) * curve(0.9, (0, 1, 1, 0.8, 0))
    return reverb(mix(0.7 * metal(0.25, 430), 0.7 * thump(0.2, 200, 80), 0.4 * air(0.5, (5500, 3000), (1, 0.6, 0)),
                      (0.08, 0.6 * motor), (0.1, 0.4 * air(0.9, (250, 800, 400)))), 0.8, 0.25)


def beam():
    ray = mix(sweep(swarm(2.2, (330, 165, 150, 147, 147, 140, 110)), (2600, 1100, 1100, 500), 1.8),
              0.25 * air(2.2, (3000, 1500, 900), STEADY, 1.2), 0.1 * arcs(2.2))
    ray = drive(ray * tremolo(2.2, 24, 0.35), 2.5) * curve(2.2, (1, 0.9, 0.85, 0.8, 0.6, 0))
    return reverb(mix(ray, thump(0.6, 260, 50), 0.5 * blip(0.3, (3200, 300))), 0.9, 0.25)


def charge():
    hum = sweep(swarm(2.3, 147), 700, 1.4) * tremolo(2.3, 12, 0.5)
    inrush = mix(*((start / 2, air(0.8, (500, 3800))) for start in range(4)))
    return crossfade_loop(mix(hum, 0.45 * inrush, 0.12 * arcs(2.3)), 2)


def aura():
    flame = air(2.8, (350, 520, 330, 480, 350), STEADY, 1.4) * tremolo(2.8, 6, 0.4)
    return crossfade_loop(mix(flame, 0.4 * band(swarm(2.8, 110), 60, 600), 0.1 * air(2.8, 4200, STEADY)), 2.5)


_TICKS = {f"type_{number}": partial(tick, pitch) for number, pitch in enumerate((660, 740, 590), 1)}

_BODY = {
    "breathe_hero": lambda: reverb(mix(0.6 * breath(0.8, 950), (0.85, breath(1.1, 620))), 0.7, 0.3),
    "breathe_monster": lambda: reverb(mix(0.6 * breath(0.9, 520, 0.6), (0.95, breath(1.3, 300, 0.95))), 0.8, 0.3),
    "panting": lambda: reverb(mix(*((index * 0.33, 0.5 * breath(0.26, 1050) if index % 2 else breath(0.33, 720, 0.3))
                                    for index in range(7))), 0.6, 0.3),
    "mech_breathe": lambda: reverb(mix(0.6 * breath(0.7, 1500), (0.72, 0.4 * metal(0.1, 700)),
                                       (0.8, breath(0.9, 800) * saw(glide(0.9, (95, 70))))), 0.6, 0.3),
    "creak_short": lambda: reverb(creak(0.3, (45, 90)), 0.6, 0.3),
    "creak_mid": lambda: reverb(creak(0.7, (30, 75, 50)), 0.7, 0.3),
    "creak_long": lambda: reverb(creak(1.4, (22, 60, 110, 70, 28)), 0.8, 0.3),
    "aura": aura,
}

_INTERFACE = {
    **{f"click_{number}": partial(click, note) for number, note in enumerate((81, 83, 86), 1)},
    **{f"beep_{number}": partial(beep, note) for number, note in enumerate((78, 81, 86), 1)},
    "click": partial(click, 79),
    "beep": partial(beep, 83),
    "button": lambda: mix(0.8 * click(74), (0.055, click(81))),
    "back": lambda: mix(click(76), (0.06, 0.8 * click(69))),
}

_MOVEMENT = {
    "whoosh_short": partial(whoosh, 0.2, 2000),
    "whoosh_mid": partial(whoosh, 0.42, 1500),
    "whoosh_long": partial(whoosh, 0.9, 1200),
    "fly_by": lambda: mix(whoosh(1.1, 2400), 0.4 * band(swarm(1.1, (420, 410, 380, 210, 170, 160)), 200, 2500)
                          * curve(1.1, (0.1, 0.5, 1, 0.4, 0.1, 0))),
    "suction": lambda: reverb(mix(air(0.32, (250, 700, 3600), RISING), 0.4 * blip(0.32, (900, 110))[::-1],
                                  (0.31, 0.6 * thump(0.15, 300, 90))), 0.5, 0.25),
    "steam": lambda: mix(air(1.3, (5200, 3800, 2600), (1, 0.9, 0.7, 0.4, 0), 0.9), 0.4 * burst(0.1, 300, 1500)),
    "electric": lambda: reverb(mix(arcs(0.9) * curve(0.9, (1, 0.7, 0.9, 0)), burst(0.05, 2000, 9000)), 0.4, 0.2),
    "charge": charge,
}

_SIGNALS = {
    "wrong": lambda: reverb(mix(buzz(0.11, 185), (0.13, buzz(0.22, 147))), 0.3, 0.15),
    "success": lambda: reverb(mix(chimes((74, 78, 81, 86), 0.055, 0.6), (0.15, 0.2 * sparkle(0.4))), 0.7, 0.3),
    "coin": lambda: reverb(mix(chimes((86, 90, 98), 0.04, 0.4), 0.4 * metal(0.15, 1900)), 0.4, 0.2),
    "confirm": lambda: reverb(mix(0.7 * metal(0.7, 1500), chimes((81, 93), 0.03, 0.8), thump(0.2, 260, 90)), 0.8, 0.3),
    "select_stage": lambda: reverb(mix(0.5 * whoosh(0.3, 2200), (0.1, chimes((69, 76, 81), 0.1, 0.7))), 0.8, 0.35),
    "reveal": lambda: reverb(mix(0.5 * air(0.16, (800, 5000), RISING), (0.14, thump(0.5, 190, 73)),
                                 (0.14, chimes((74, 81, 86, 88), 0.02, 1)), (0.2, 0.25 * sparkle(0.6))), 0.9, 0.35),
    "card_win": lambda: reverb(mix(chimes((74, 78, 81, 86, 81, 86, 90), 0.07, 0.6), (0.42, brass(0.7, (62, 69, 78))),
                                   (0.42, 0.3 * sparkle(0.9))), 0.9, 0.3),
    "card_lose": lambda: reverb(mix(chimes((74, 70, 67), 0.16, 0.5), (0.48, brass(0.6, (50, 57, 65)))), 0.7, 0.3),
    "shield_chance": lambda: reverb(mix(*((index * 0.22, mix(brass(0.2, (note - 12, note)), 0.6 * bell(0.5, note + 12)))
                                          for index, note in enumerate((69, 74, 69, 74, 81)))), 0.8, 0.3),
    "press_the_right_button": lambda: reverb(announcement("Press the right button!"), 0.6, 0.25),
    "gate_open": gate_open,
}

_EVENTS = {
    "landing": lambda: reverb(mix(thump(0.6, 150, 45), 1.6 * burst(0.4, 200, 1100), 0.5 * rumble(1),
                                  (0.06, 0.25 * debris(0.6))), 0.8, 0.25),
    "hit_1": partial(hit, 260, 410),
    "hit_2": partial(hit, 200, 290),
    "gate_close": gate_close,
    "shield": lambda: reverb(mix(0.7 * metal(1.3, 587), 0.7 * thump(0.3, 240, 90), 0.4 * air(0.25, (900, 5000)),
                                 sweep(swarm(1.3, 294), (500, 2400, 1200), 0.8) * tremolo(1.3, 17, 0.6)
                                 * decay(1.3, 0.05) ** 0.5), 1, 0.35),
    "spawn": lambda: reverb(mix(0.6 * riser(0.35, (147, 587)), (0.34, thump(0.5, 220, 55)),
                                (0.34, 0.6 * burst(0.6, 600, 6000)), (0.34, 0.4 * sparkle(0.7))), 1, 0.35),
    "unlock": lambda: reverb(mix(0.6 * metal(0.12, 800), (0.1, metal(0.25, 520)), (0.25, brass(1, (50, 62, 69, 78))),
                                 (0.25, chimes((74, 78, 81, 86, 90, 93), 0.06, 0.8)), (0.5, 0.3 * sparkle(1))), 1, 0.3),
    "level_up_success": lambda: reverb(mix(fanfare((0.16, (58, 65, 74)), (0.16, (60, 67, 76)), (1.2, (50, 69, 74, 78))),
                                           (0.32, 0.4 * blast(1.2, 3000)), (0.35, 0.4 * sparkle(1.3))), 1.2, 0.35),
    "level_up_failed": lambda: reverb(mix(sweep(swarm(1.3, (330, 220, 110, 45)), (1800, 200), 1.4)
                                          * tremolo(1.3, (22, 5), 0.7) * curve(1.3, (1, 0.9, 0.6, 0)),
                                          0.6 * arcs(0.5) * decay(0.5), 0.7 * thump(0.4, 180, 50)), 0.9, 0.3),
    "win": lambda: reverb(mix(fanfare((0.39, (50, 57, 62)), (0.13, (50, 62, 69)), (0.39, (58, 65, 70)),
                                      (0.13, (58, 65, 74)), (0.52, (48, 67, 72, 76)), (1.5, (50, 66, 69, 74, 78))),
                              (1.56, 0.3 * burst(1.6, 4000, 11000)), (1.56, 0.3 * sparkle(1.4))), 1.5, 0.4),
    "lose": lambda: reverb(mix(fanfare((0.5, (50, 65, 69)), (0.5, (46, 62, 67)), (0.6, (45, 61, 64)),
                                       (1.5, (38, 53, 57, 62))), (1.6, 0.4 * metal(2, 147))), 1.6, 0.4),
}

_DESTRUCTION = {
    "boom": lambda: reverb(mix(blast(1.4, 700), 0.7 * thump(0.7, 170, 45), 0.4 * burst(0.06, 500, 4000)), 1.1, 0.3),
    "crash": lambda: reverb(mix(blast(1.3, 1800), 0.4 * metal(0.8, 210), (0.05, 0.8 * debris(1.4)),
                                (0.1, 0.2 * scatter(0.9, 14, lambda: metal(0.15, 1900)))), 1, 0.3),
    "explosion_1": partial(explosion, 2600, 0.22),
    "explosion_2": partial(explosion, 1500, 0.45),
    "beam": beam,
    "fusion": lambda: reverb(mix(0.6 * riser(0.8, (110, 440)), 0.4 * riser(0.8, (880, 440)), (0.8, blast(1.5, 2800)),
                                 (0.8, 0.9 * brass(1.3, (50, 62, 69, 74))), (0.85, 0.3 * sparkle(1.2))), 1.3, 0.35),
}

_LOOPS = {"charge", "aura"}
_GROUPS = ((-30, _TICKS), (-22, _BODY), (-19, _INTERFACE), (-18, _MOVEMENT), (-16, _SIGNALS), (-14, _EVENTS),
           (-12.5, _DESTRUCTION))


def _export(recipe, loudness, loop, name):
    return master.write(name, recipe(), loudness, loop)


CLIPS = {f"effects/{name}": partial(_export, recipe, loudness, name in _LOOPS)
         for loudness, recipes in _GROUPS for name, recipe in recipes.items()}
