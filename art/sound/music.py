"""The arrangements: who plays what in each section of the scores."""

from dataclasses import dataclass
from functools import partial

import dsp
import master
from ensemble import Backing, Drums, Melody, Score, perform

LOUDNESS = -17
MENU_SECONDS = 53

ELECTRIC_PIANO, CLAVINET, CELESTA, GLOCKENSPIEL, VIBRAPHONE, BELLS, ORGAN = 4, 7, 8, 9, 11, 14, 18
NYLON_GUITAR, OVERDRIVE, DISTORTION, FINGER_BASS, PICK_BASS, FRETLESS, SYNTH_BASS = 24, 29, 30, 33, 34, 35, 38
CONTRABASS, TREMOLO, HARP, TIMPANI, STRINGS, CHOIR = 43, 44, 46, 47, 48, 52
TRUMPET, TROMBONE, HORNS, BRASS, SYNTH_BRASS, FLUTE, PAN_FLUTE = 56, 57, 60, 61, 62, 73, 75
SQUARE_LEAD, SAW_LEAD, WARM_PAD, KOTO, TAIKO = 80, 81, 89, 107, 116
STANDARD_KIT, POWER_KIT, ELECTRONIC_KIT = 0, 16, 24
KICK, RIM, SNARE, CLAP, FLOOR_TOM, HAT, LOW_TOM, OPEN_HAT, HIGH_TOM = 36, 37, 38, 39, 41, 42, 45, 46, 48
CRASH, RIDE, CHINA, TAMBOURINE, HIGH_CONGA, LOW_CONGA, SHAKER = 49, 51, 52, 54, 63, 64, 70

HELD = "c---------------"
GALLOP = "1-111-111-113-44"
MARCH = {KICK: "X.......X.....x.", SNARE: "o.ooX.o.o.ooX.oo"}
ROCK = {KICK: "X.....x.X.x.....", SNARE: "....X.......X...", HAT: "x.o.x.o.x.o.x.o."}
HALF_TIME = {KICK: "X.....x....x..x.", SNARE: "........X.......", RIDE: "x.o.x.o.x.o.x.o."}
DRIVING = {KICK: "X.xx..x.X.xx..x.", SNARE: "....X.......X...", OPEN_HAT: "x...x...x...x..."}
TOM_FILL = {KICK: "X...x...", SNARE: "Xx.x....", HIGH_TOM: "..x.X...", LOW_TOM: ".....x..", FLOOR_TOM: "......Xx"}


@dataclass
class Song:
    players: list
    hall: float = 1.8
    loop: bool = False


SONGS = {
    "menu_1": Song([
        Melody(HORNS, 0, -0.15, "IAB", -12), Melody(TRUMPET, -1, 0.15, "AC"), Melody(STRINGS, -1, 0.2, "BC"),
        Melody(GLOCKENSPIEL, -11, 0.4, "C", 12),
        Backing(STRINGS, -7, -0.4, 52, {"IAC": "c-.cc-c-c-.cc-c-"}), Backing(CHOIR, -8, 0.3, 57, {"BC": HELD}),
        Backing(HARP, -7, -0.5, 50, {"B": "1234565412345654"}),
        Backing(CONTRABASS, -5, 0, 31, {"IAC": "1--.1-3-1--.4-3-", "B": "1-------1---3---"}),
        Backing(TIMPANI, -7, 0.1, 40, {"IAC": "1-----------1-1-"}),
        Drums(STANDARD_KIT, -6, 0, {"IAC": MARCH, "B": HALF_TIME}, {SNARE: "ooooxxXX"}, CRASH)], hall=2.2),
    "menu_2": Song([
        Melody(VIBRAPHONE, 0, 0.1, "A"), Melody(FLUTE, 0, 0.1, "B"), Melody(CELESTA, -9, -0.4, "AB", 12),
        Backing(WARM_PAD, -6, 0, 55, {"IAB": HELD}), Backing(HARP, -5, -0.45, 48, {"IAB": "1-3-4-5-6-5-4-3-"}),
        Backing(ELECTRIC_PIANO, -7, 0.45, 57, {"B": "c-----c-----c---"}),
        Backing(FRETLESS, -5, 0, 33, {"AB": "1---------1-3---"}),
        Drums(STANDARD_KIT, -10, 0, {"AB": {KICK: "x.........x.....", RIM: "....x.......x...", SHAKER: "o.oo" * 4}},
              {LOW_CONGA: "o..o..o.", RIDE: "o.o.o.x."}, RIDE)], hall=3),
    "menu_3": Song([
        Melody(SQUARE_LEAD, 0, 0, "AC"), Melody(SYNTH_BRASS, -1, 0.2, "BC"), Melody(VIBRAPHONE, -8, -0.3, "BC", 12),
        Backing(CLAVINET, -8, -0.55, 52, {"IAC": "..c..c.c..c..c.."}),
        Backing(ELECTRIC_PIANO, -6, 0.5, 55, {"IAC": "c--...c-....c-..", "B": HELD}),
        Backing(SAW_LEAD, -12, -0.4, 60, {"BC": "1.43.54.1.43.65."}),
        Backing(SYNTH_BASS, -3, 0, 28, {"IABC": "1-.4..1.1-.3.14."}),
        Drums(ELECTRONIC_KIT, -3, 0, {"IABC": {KICK: "X..x..x...X.....", CLAP: "....X.......X...",
                                               HAT: "xo.oxoxoxo.oxoxo", OPEN_HAT: "..o.......o....."}},
              TOM_FILL, CRASH)], hall=1.3),
    "menu_4": Song([
        Melody(KOTO, -1, -0.2, "ACD"), Melody(PAN_FLUTE, 0, 0.2, "BD"), Melody(STRINGS, -4, 0, "BD", -12),
        Backing(NYLON_GUITAR, -6, 0.5, 48, {"IAD": "1-3-4-3-5-3-4-3-", "B": "c--c--c-c--c--c-"}),
        Backing(TREMOLO, -10, -0.4, 55, {"IABD": HELD}),
        Backing(FINGER_BASS, -5, 0, 31, {"ABCD": "1-----1-----3-4-"}),
        Backing(TAIKO, -6, 0, 43, {"IABD": "1-----1-----4---", "C": "1--1--4-1-1-4-44"}),
        Drums(STANDARD_KIT, -8, 0, {"IABCD": {LOW_CONGA: "x.....x...o.x...", HIGH_CONGA: "..oo...ox.....xo",
                                              TAMBOURINE: "....x.......x..o"}}, TOM_FILL, CHINA)], hall=2.2),
    "hero_theme": Song([
        Melody(TRUMPET, 0, 0.15, "AB"), Melody(HORNS, -2, -0.2, "AB", -12), Melody(GLOCKENSPIEL, -12, 0.4, "B", 12),
        Backing(STRINGS, -7, -0.5, 55, {"AB": "1-343-4-1-343-5-"}), Backing(CHOIR, -9, 0, 57, {"AB": HELD}),
        Backing(BRASS, -7, 0.45, 50, {"AB": "c-....c-....c-c-"}), Backing(PICK_BASS, -4, 0, 31, {"AB": GALLOP}),
        Backing(TIMPANI, -8, 0, 40, {"AB": "1-----1-........"}),
        Drums(POWER_KIT, -3, 0, {"A": ROCK, "B": DRIVING}, TOM_FILL, CRASH)], loop=True),
    "monster_theme": Song([
        Melody(TROMBONE, 0, -0.1, "AB", -12), Melody(HORNS, -4, 0.2, "AB"), Melody(CHOIR, -4, 0, "B"),
        Backing(TREMOLO, -8, -0.5, 63, {"AB": HELD}), Backing(DISTORTION, -7, 0.5, 36, {"AB": "p-.p-.p-..p.p-p."}),
        Backing(CONTRABASS, -5, 0, 31, {"AB": "1-.1-.1---1-1-1-"}), Backing(BELLS, -11, -0.3, 60, {"AB": "1-------"}),
        Backing(TAIKO, -5, 0, 40, {"AB": "1--1--1---4-1-11"}),
        Drums(POWER_KIT, -5, 0, {"AB": HALF_TIME}, TOM_FILL, CHINA)], hall=2.6, loop=True),
    "fight_theme": Song([
        Melody(OVERDRIVE, -1, -0.2, "RAC", -12), Melody(SAW_LEAD, -2, 0.1, "ACD"), Melody(HORNS, -1, 0, "B", -12),
        Melody(STRINGS, -3, 0.3, "BC"), Melody(BRASS, -4, -0.2, "RC"),
        Backing(DISTORTION, -5, 0.6, 40, {"RAD": "p-p.p.p-p.p.p-p.", "B": "p-----------", "C": "p-----p-----p-p-"}),
        Backing(ORGAN, -10, -0.6, 55, {"AC": HELD}), Backing(SQUARE_LEAD, -11, -0.5, 59, {"BD": "1343534313435343"}),
        Backing(PICK_BASS, -4, 0, 28, {"RACD": GALLOP, "B": "1-----1----1--3-"}),
        Drums(POWER_KIT, -2, 0, {"RA": ROCK, "B": HALF_TIME, "CD": DRIVING}, TOM_FILL, CRASH)], hall=1.3, loop=True),
}


def _export(title, name):
    song, score = SONGS[title], Score(title)
    sound = perform(score, song.players, song.hall)
    # The deepest octave only eats headroom on a phone.
    sound = dsp.equalise(sound, lambda f: 1 - 0.5 / (1 + (f / 95) ** 4))
    sound = dsp.wrap(sound, score.seconds) if song.loop else dsp.fade(sound[:dsp.frames(MENU_SECONDS)], 1)
    return master.write(name, sound, LOUDNESS, song.loop)


CLIPS = {f"music/{title}": partial(_export, title) for title in SONGS}
