"""The tuneful sounds: buttons, pickups, rewards and jingles."""

import notation as gm
from action import METAL, WOOD, debris, thud
from dsp import Sound, eased_in, in_room, mix, noise, ring, samples, shaped, struck, tone, wobble
from notation import hertz_of, phrase

BELL = [(1, 1), (2, 0.3), (3.01, 0.14), (4.2, 0.06)]


def whoosh(hertz: list[float], seconds: float) -> Sound:
    """Air, faint enough to lie under a phrase."""
    return 0.2 * shaped(noise(hertz, seconds, 0.5), [0, 0.5, 1, 0.4, 0])


def sparkle(seconds: float) -> Sound:
    """A faint glitter of high bells."""
    notes = "C7 G7 E7 A7 D7 C8 G7 E7 A7 C8".split()
    bells = [(1 - i / len(notes)) * ring(hertz_of(note), 0.25, BELL[:2]) for i, note in enumerate(notes)]
    return 0.16 * mix(*[(i * seconds / len(bells), bell) for i, bell in enumerate(bells)])


def button(program: int, line: str, step: float = 0.06) -> Sound:
    """A pop under the finger, and a few short notes."""
    notes = phrase(program, line, step)
    short = struck(notes[: samples(step * len(line.split()) + 0.45)], 0.001)
    return in_room(mix((0, 0.25 * struck(tone([420, 900], 0.035))), (0, short)), -20, 0.35)


def refusal() -> Sound:
    """A padlock rattles and holds."""
    rattle = mix((0, ring(196, 0.13, WOOD)), (0, 0.3 * ring(1250, 0.07, METAL)), (0.03, 0.2 * ring(1500, 0.06, METAL)))
    return mix((0, rattle), (0.12, 0.8 * rattle), (0.12, 0.6 * ring(147, 0.2, WOOD)))


def coin(note: str) -> Sound:
    """A clink that rings on at a note."""
    hertz = hertz_of(note)
    clink = mix((0, 0.2 * ring(hertz * 2.4, 0.04, METAL[:2])), (0, 0.5 * ring(hertz * 2 / 3, 0.07, BELL)))
    return in_room(mix((0, clink), (0.035, ring(hertz, 0.3, BELL))), -22, 0.3)


def coins_counted() -> Sound:
    """A handful of coins poured out."""
    return in_room(mix((0, 0.5 * debris(16, 0.6, (2100, 3300), METAL[:3])), (0.6, ring(hertz_of("C7"), 0.5, BELL) / 2)))


def no_coins() -> Sound:
    """A shake of the head."""
    return in_room(phrase(gm.BASSOON, "E3 . C3 _ _", 0.08), -22, 0.3)


def banana() -> Sound:
    """A juicy pop and a happy steel drum."""
    pop = struck(tone([260, 700, 1100], 0.09, (1, 0.2)), 0.006)
    return in_room(mix((0, 0.7 * pop), (0.05, phrase(gm.STEEL_DRUM, "G5 E5 C6 _", 0.075))))


def diamond() -> Sound:
    """Crystal."""
    return in_room(mix((0, phrase(gm.CELESTA, "A5 E6 A6+D7 _", 0.05)), (0.1, sparkle(0.35))), -12)


def power_up() -> Sound:
    """A surge that climbs two octaves."""
    surge = shaped(tone(wobble([262, 1047], 0.42, 24, 0.07), 0.42, (1, 0.4, 0.2)), [0, 0.7, 1, 0.8, 0])
    climb = phrase(gm.XYLOPHONE, "C5 D5 G5 A5 C6 D6 G6+C6", 0.06)
    return in_room(eased_in(mix((0, 0.25 * surge), (0, climb), (0.36, sparkle(0.35))), 0.004), -13)


def star(chord: str, glitter: float) -> Sound:
    """A star lands in its place."""
    bells = mix((0, phrase(gm.GLOCKENSPIEL, f"{chord} _", 0.2)), (0, 0.7 * phrase(gm.STEEL_DRUM, f"{chord} _", 0.2)))
    return in_room(mix((0, 0.5 * thud(150, 0.12)), (0, bells), (0.08, sparkle(glitter))), -13)


def unlock() -> Sound:
    """In time with a level card's padlock, which rattles from 0.7 s and bursts at 1.4 s."""
    rattle = debris(11, 0.6, (900, 1500), METAL)
    burst = mix((0, 0.5 * ring(850, 0.12, METAL)), (0, 0.6 * thud(180, 0.12)), (0, 0.4 * struck(noise(2200, 0.15))))
    bells = phrase(gm.CELESTA, "G5 C6 D6 E6+G6 _ _", 0.08)
    rise = shaped(noise([300, 2400], 1.4, 0.4), [0.03, 0.04, 0.07, 0.14, 0.01])
    return in_room(mix((0, rise), (0.7, 0.2 * rattle), (1.4, burst), (1.42, bells), (1.65, sparkle(0.5))), -12)


def chest() -> Sound:
    """In time with a chest, which rattles at 1 s and 1.5 s and flies open at 2.2 s."""
    latch = 0.3 * ring(1100, 0.08, METAL)
    rattle = 0.35 * debris(5, 0.24, (170, 260), WOOD)
    hinge = tone(wobble([95, 150, 130, 210], 0.36, 27, 0.05), 0.36, [0.1, 0.2, 0.3, 0.6, 1, 0.8, 0.4, 0.6, 0.3])
    shine = struck(phrase(gm.HARP, "C4 G4 C5 D5 E5 G5 A5 C6 E6+G6 _ _ _ _ _", 0.05))
    opening = mix((0, 0.1 * shaped(hinge, [0, 1, 0.6, 1, 0])), (0.35, 0.5 * ring(190, 0.16, WOOD)), (0.35, 1.6 * shine))
    return in_room(mix((0, latch), (1, rattle), (1.5, rattle), (1.85, opening), (2.6, sparkle(0.6))), -12)


def new_world() -> Sound:
    """Setting off for an island."""
    return in_room(mix((0, whoosh([400, 3000], 0.45)), (0, phrase(gm.MARIMBA, "C4 G4 C5 E5 G5", 0.06)),
                       (0.3, 0.8 * phrase(gm.PAN_FLUTE, "C6 _", 0.16))))  # fmt: skip


def together(step: float, *parts: tuple[int, float, str]) -> Sound:
    """Lines played at once, each given as instrument, level and notes."""
    return in_room(mix(*[(0, level * phrase(program, line, step)) for program, level, line in parts]), -14, 1.1)


def won() -> Sound:
    """A fanfare on the gameplay theme, which ends as the stars begin to land."""
    tune = "G4 C5 . E5 . G5 A5 B5 C6 _ _ _ _"
    return together(
        0.14,
        (gm.STEEL_DRUM, 0.8, tune),
        (gm.MARIMBA, 0.7, tune),
        (gm.BRASS, 0.7, ". G3+C4+E4 . G3+C4+E4 . . A3+C4+F4 B3+D4+G4 E4+G4+C5 _ _ _ _"),
        (gm.BASS, 0.5, ". C2 . C2 . . F2 G2 C2 _ _ _ _"),
        (gm.PERCUSSION, 0.6, "h,h K+O . K+O . U,u T,t S,s K+Y"),
    )


def lost() -> Sound:
    """The theme tumbles down the stairs, in the minor."""
    return together(
        0.17,
        (gm.MUTED_TRUMPET, 0.7, "G4 Eb4 . C4 . Ab3 _ B3 _ C4 _ _"),
        (gm.MARIMBA, 0.6, "G5 Eb5 . C5 . Ab4,Ab4 Ab4,Ab4 G4,G4 G4,G4 C4 _ _"),
        (gm.BASSOON, 0.6, "C3 _ . Eb3 . F2 _ G2 _ C2 _ _"),
        (gm.PERCUSSION, 0.4, ". . w . w . . . . K+T"),
    )


def logo() -> Sound:
    """The logo drops in to the first notes of the menu's tune."""
    drop = shaped(tone([1500, 480], 0.4, (1, 0.1)), [0, 0.2, 0.25, 0.2, 0])
    tune = together(0.12, (gm.STEEL_DRUM, 1, "A4 C5 F5 . G5 A5+F5 _ _"), (gm.PERCUSSION, 0.6, "K+L . O . h,h K+y"))
    return mix((0, drop), (0.4, tune), (1, sparkle(0.5)))


def cut_short(sound: Sound, seconds: float) -> Sound:
    """A phrase's ringing cut short, dying away over `seconds`."""
    return struck(sound[: samples(seconds)], 0.001)


def lock_on() -> Sound:
    """The homing reticle closes on a new target."""
    sweep = shaped(tone([1200, 2400], 0.08, (1, 0.2)), [0, 1, 0.6, 0])
    return in_room(mix((0, 0.4 * sweep), (0.07, cut_short(phrase(gm.GLOCKENSPIEL, "E7 B7 _", 0.05), 0.45))), -22, 0.3)


def trick_shown() -> Sound:
    """The buttons of a trick pop up, asking to be pressed."""
    notes = cut_short(phrase(gm.KALIMBA, "C6 E6 G6 C7 _", 0.045), 0.6)
    return in_room(mix((0, whoosh([600, 2400], 0.2)), (0.03, notes)), -22, 0.35)


def trick_press() -> Sound:
    """A trick's button hit in time."""
    pop = struck(tone([500, 1300], 0.05, (1, 0.3)), 0.002)
    return in_room(mix((0, 0.5 * pop), (0.01, phrase(gm.STEEL_DRUM, "A6 _", 0.08))), -22, 0.3)


def prompt() -> Sound:
    """A button to press is shown on the screen."""
    return in_room(phrase(gm.VIBRAPHONE, "G5 D6 _ _", 0.09), -20, 0.5)


def effects_test() -> Sound:
    """What the menu plays to try the effects volume: a spin, a hop and a ring."""
    hop = struck(tone([330, 800, 880], 0.14, (1, 0.35)), 0.01)
    return in_room(mix((0, 0.5 * whoosh([700, 3000], 0.3)), (0.05, 0.6 * hop), (0.18, coin("A6"))), -20, 0.4)
