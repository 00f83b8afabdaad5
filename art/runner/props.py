"""Draws the pickups, hazards and fixtures of the runner, at 32 pixels to the world unit."""

from drawing import INK, box, define, disc, fade, glow, group, inked, line, merged, oval, path, save, tag, use

GOLD = fade("gold", "#fff08a", "#ffd43b", "#f59f14")
BANANA = "M22 -30 C32 0 10 32 -32 20 C-37 17 -36 12 -31 11 C-6 10 10 -4 12 -28 Z"


def sparkle(x: float, y: float, size: float) -> str:
    """A four-pointed glint."""
    return path("M0 -1 Q.15 -.15 1 0 Q.15 .15 0 1 Q-.15 .15 -1 0 Q-.15 -.15 0 -1", "#fff",
                transform=f"translate({x} {y}) scale({size})")


def banana(fill: str = "url(#gold)", shade: str = "#e08a12") -> str:
    """Defines "banana", about 70 across."""
    return define("banana", inked(box(12, -38, 10, 12, "#7a5a22", 2), path(BANANA, fill), width=4),
                  line("M19 -18 C19 2 2 18 -26 16", shade, 2.5), line("M11 -10 Q4 4 -10 10", "#fff", 3, opacity=0.7))


def coin() -> str:
    """Defines "coin", 60 across, stamped with a banana."""
    return define("coin", inked(disc(0, 0, 28, "url(#gold)"), width=4.5),
                  disc(0, 0, 19.5, "#f7b11d", stroke="#d98410", stroke_width=2.5),
                  path(BANANA, "#fff3a6", stroke="#c9740c", stroke_width=4, transform="translate(2 1) scale(.42)"),
                  line("M-21 -9 A23 23 0 0 1 -7 -22", "#fff", 3))


def treasure() -> None:
    """Coin, bananas, heart, bags and diamonds."""
    save("props/coin", 64, 64, GOLD, coin(), use("coin", 32, 32))
    save("props/banana", 96, 96, GOLD, banana(), use("banana", 52, 53, 1.2), sparkle(24, 30, 12), sparkle(42, 14, 6))
    save("props/fog_banana", 112, 112, fade("rot", "#c7a4ee", "#7a4fc0"), banana("url(#rot)", "#553094"),
         merged("mist", *(disc(x, y, r, "#cfd3e6") for x, y, r in
                          ((26, 66, 20), (46, 84, 22), (76, 82, 22), (90, 56, 17), (64, 36, 24), (36, 40, 19),
                           (56, 60, 24))), width=3, colour="#6c6a92"),
         use("banana", 60, 60, 1.1), *(disc(x, y, 3, "#3f8f3a") for x, y in ((74, 62), (62, 76), (80, 44))))
    save("props/heart", 80, 80, fade("red", "#ff8a8a", "#ef4b4b", "#c22a3c"),
         inked(path("M40 73 C-14 38 10 -8 40 20 C70 -8 94 38 40 73Z", "url(#red)")),
         line("M15 30 Q16 19 26 19", "#fff", 5, opacity=0.8))
    for size, scale, cloth, spilt in (("small", 0.7, ("#e6bd7f", "#a8702f"), ()),
                                      ("medium", 0.85, ("#6cc8f5", "#2470bd"), (22,)),
                                      ("big", 1.0, ("#ff7b6b", "#b52a3a"), (20, 108, 90))):
        save(f"props/bag_{size}", 128, 128, GOLD, coin(), fade("cloth", *cloth), use("coin", 54, 18, 0.45),
             use("coin", 73, 17, 0.45),
             inked(path("M50 42 L36 20 Q46 16 52 24 Q64 18 74 24 Q84 16 92 20 L78 42Z", "url(#cloth)"),
                   path("M50 42 C10 62 2 122 44 122 H84 C126 122 118 62 78 42Z", "url(#cloth)"),
                   box(44, 37, 40, 10, "#fdeec8", 5)),
             line("M44 60 Q30 72 28 88", "#fff", 5, opacity=0.5), use("coin", 64, 86, 0.8),
             *(use("coin", x, 110, 0.5) for x in spilt), scale=scale)
    for colour, (light, middle, dark) in {"red": ("#ffb0ac", "#f5424f", "#b01835"),
                                          "blue": ("#bdf0ff", "#2aaef5", "#1561c4"),
                                          "green": ("#c9ffb0", "#3fd65a", "#14893f")}.items():
        gem = "M24 12 H64 L84 36 L44 80 L4 36Z"
        save(f"props/diamond_{colour}", 88, 88, path(gem, middle), path("M24 12 L30 36 H4Z M44 12 L58 36 H30Z", light),
             path("M64 12 L84 36 H58Z M4 36 H30 L44 80Z", light, opacity=0.35), path("M58 36 H84 L44 80Z", dark),
             line("M4 36 H84 M30 36 L44 80 L58 36", "#fff", 1.5, opacity=0.6), inked(path(gem)), sparkle(26, 24, 11))


def power_ups() -> None:
    """Each power-up is an emblem in a coloured orb."""
    emblems = {
        "magnet": ("#8fe3ff", "#1d8fd6", group(
            inked(path("M-26 -24 V4 A26 26 0 0 0 26 4 V-24 H9 V4 A9 9 0 0 1 -9 4 V-24Z", "#ef4b4b"),
                  box(-26, -26, 17, 14, "#f2f6fa", 2), box(9, -26, 17, 14, "#f2f6fa", 2), width=4),
            line("M-20 -4 V4 Q-19 14 -12 19", "#fff", 3, opacity=0.6), transform="rotate(30)")),
        "double_coins": ("#e5b0ff", "#8a3fd6", group(
            use("coin", -13, -11, 0.72), use("coin", 10, -8, 0.72),
            *(line("M-20 12 L-7 26 M-7 12 L-20 26 M5 8 C8 -2 24 0 20 11 L6 27 H22", colour, width)
              for colour, width in ((INK, 13), ("#fff", 6))))),
        "shield": ("#c4f58a", "#3da32a", group(
            inked(path("M0 -31 Q12 -22 27 -22 Q30 18 0 33 Q-30 18 -27 -22 Q-12 -22 0 -31Z", "url(#gold)"), width=4),
            path("M0 -22 Q9 -16 19 -15 Q20 13 0 24 Q-20 13 -19 -15 Q-9 -16 0 -22Z", "#27b7e6"),
            path("M0 -22 Q9 -16 19 -15 Q20 13 0 24Z", "#1a8cc9"), sparkle(0, -1, 13))),
    }
    for name, (light, dark, emblem) in emblems.items():
        save(f"props/{name}", 104, 104, GOLD, coin(), glow("orb", light, light, dark, y=0.4, r=0.6),
             inked(disc(52, 52, 49, "#fff"), width=4), disc(52, 52, 42.5, "url(#orb)"),
             group(emblem, transform="translate(52 52)"), line("M18 38 A37 37 0 0 1 34 20", "#fff", 4, opacity=0.8))
    save("props/shield_bubble", 208, 208, glow("film", *["#7fe3ff14"] * 4, "#7fe3ff40", "#aef0ffc8"),
         disc(104, 104, 100, "url(#film)", stroke="#eaffff", stroke_width=4),
         line("M26 80 A82 82 0 0 1 72 29", "#fff", 9, opacity=0.85), disc(90, 23, 5, "#fff"),
         line("M182 132 A83 83 0 0 1 140 179", "#fff", 5, opacity=0.5))


def barrels() -> None:
    """The barrel, what is left of it, and its explosive cousin."""
    body = "M18 10 Q52 0 86 10 Q110 62 86 112 Q52 121 18 112 Q-6 62 18 10Z"
    staves = "M36 14 Q24 62 36 115 M54 16 V116 M71 14 Q84 62 71 115"
    low_hoop = path("M9 84 Q52 95 95 84 L92 97 Q52 108 12 97Z", "url(#iron)")
    iron = fade("iron", "#8e9aa8", "#e6edf2", "#8e9aa8", "#5d6875", across=True)
    wood = fade("wood", "#b9743a", "#eab06a", "#c07c3e", "#8a4f24", across=True)
    letters = line("M21 55 H37 M29 55 V74 M44 75 V56 L59 75 V56 M66 55 H82 M74 55 V74", "#fff3b0", 5.5)
    red = fade("wood", "#d63434", "#ff7a62", "#e03c3c", "#9c1f2b", across=True)
    for name, paint, marks in (("barrel", wood, disc(53, 66, 6, "#6b3c1b")), ("barrel_tnt", red, letters)):
        save(f"props/{name}", 104, 120, iron, paint, path(body, "url(#wood)"), line(staves, INK, 2.5, opacity=0.4),
             inked(path("M12 26 Q52 36 92 26 L95 39 Q52 49 9 39Z", "url(#iron)"), low_hoop,
                   oval(52, 12, 33, 7, "url(#wood)"), width=3.5), inked(path(body)), marks, pivot="0.5 0")
    save("props/barrel_broken", 104, 120, iron, wood,
         inked(path("M14 84 L24 62 L38 76 L52 60 L66 76 L80 64 L90 84 V100 H14Z", "#5e3417"),
               path("M7 66 L22 80 L32 68 L44 86 L57 72 L70 84 L80 74 L88 80 L97 62 Q97 90 86 112 Q52 121 18 112 "
                    "Q8 90 7 66Z", "url(#wood)"), width=4.5), inked(low_hoop, width=3.5), pivot="0.5 0")


def hazards() -> None:
    """Spikes, and the biting plant: both jaws hinge on their pivot, at the top of the stem, and face left."""
    spike = define("spike", inked(path("M-13 0 Q-8 -36 0 -62 Q8 -36 13 0Z", "url(#steel)"), width=4.5),
                   path("M0 -56 Q4 -44 5 -36 L0 -39 L-5 -36 Q-4 -44 0 -56Z", "#ef4b4b"))
    save("props/spikes", 128, 84, fade("steel", "#fff", "#d5dde6", "#7d8a9c", across=True), spike,
         use("spike", 24, 72, 0.82, -16), use("spike", 104, 72, 0.82, 16), use("spike", 50, 70, 1, -5),
         use("spike", 78, 70, 1, 5), inked(box(5, 63, 118, 18, "#8a4f24", 8)),
         *(path(f"M{x} 66 h11 l-7 12 h-11Z", "#ffd43b") for x in range(22, 112, 22)), pivot="0.5 0")
    green = fade("green", "#9be04a", "#3f9a2a")
    leaf = define("leaf", inked(path("M0 0 C10 -36 44 -44 66 -22 Q54 -22 52 -12 Q40 -16 36 -4 Q20 -8 0 0Z",
                                     "url(#green)"), width=4), line("M6 -5 Q28 -28 54 -25", "#2c7a22", 2.5))
    save("props/plant_leaves", 144, 64, green, leaf,
         *(use("leaf", 72, 59, scale, -turn * side, side < 0) for scale, turn in ((0.8, 28), (1, 0))
           for side in (-1, 1)), pivot="0.5 0")
    save("props/plant_stem", 48, 96, inked(path("M28 62 l16 -8 l-13 -7Z M16 42 l-13 -8 l14 -6Z", "#fdeec8"), width=3),
         *(line("M24 86 C40 60 8 40 24 10", colour, width) for colour, width in
           ((INK, 20), ("#56b32e", 12), ("#9be04a", 3))), pivot="0.5 0")
    skin = fade("skin", "#ff6f91", "#c2205c")
    save("props/plant_jaw_top", 112, 80, skin,
         inked(*(path(f"M{x} 58 l7 18 l8 -18Z", "#fff") for x in (12, 32, 52)), width=3),
         inked(path("M8 56 C8 -6 112 -14 106 56Z", "url(#skin)"), box(4, 50, 96, 12, "#b9ec5a", 6), width=4.5),
         disc(34, 32, 6, "#ffe0a8"), disc(90, 34, 5, "#ffe0a8"), disc(52, 19, 3.5, "#ffe0a8"),
         inked(disc(66, 32, 10, "#fff"), width=3), disc(62, 34, 4.5, INK), line("M54 27 L78 17", INK, 5),
         pivot="0.85 0.28")
    save("props/plant_jaw_bottom", 112, 64, skin,
         inked(*(path(f"M{x} 22 l7 -17 l8 17Z", "#fff") for x in (23, 43, 63)), width=3),
         inked(path("M14 24 C20 70 106 74 106 20Z", "url(#skin)"), box(9, 17, 91, 12, "#b9ec5a", 6), width=4.5),
         disc(44, 43, 5, "#ffe0a8"), disc(76, 44, 6, "#ffe0a8"), pivot="0.85 0.66")


def vine() -> None:
    """A liana that hangs from its pivot, with a flower where the hero takes hold."""
    rope = "M40 0 " + "q9 30 0 60 q-9 30 0 60 " * 3 + "q4 20 0 44"
    leaf = define("leaf", inked(path("M0 0 Q14 -18 33 -2 Q18 16 0 0Z", "#7fd435"), width=3.5),
                  line("M4 0 H22", "#3f9a2a", 2))
    petals = [oval(40, 402, 8, 13, "#ff9426", transform=f"rotate({turn} 40 416)") for turn in range(0, 360, 72)]
    save("props/vine", 80, 448, leaf,
         *(use("leaf", 40, y, 1, 25 if index % 2 else -25, index % 2 == 0) for index, y in enumerate(range(30, 380, 48))),
         line(rope, INK, 16), line(rope, "#4ea52b", 8.5), line(rope, "#a5e35a", 3, stroke_dasharray="14 16"),
         merged("flower", *petals, width=3.5), inked(disc(40, 416, 7, "#ffd43b"), width=3), pivot="0.5 1")


def finish_gate() -> None:
    """Two bamboo poles under a chequered banner."""
    pole = define("pole", *(inked(box(-14, y, 28, 66, "url(#bamboo)", 8)) for y in range(379, 40, -62)),
                  *(use("banana", x, 44, 0.85, turn) for x, turn in ((-14, 20), (-2, -5), (12, -32))))
    banner = "M44 92 Q192 124 340 92 V176 Q192 208 44 176Z"
    squares = [box(44 + 37 * column, 80 + 30 * row + (0, 8, 13, 15, 15, 13, 8, 0)[column], 37, 30, "#4a3a48")
               for column in range(8) for row in range(4) if (column + row) % 2]
    flags = [path(f"M{x - 15} {y} l15 34 l15 -34Z", colour) for (x, y), colour in
             zip(((84, 178), (128, 184), (170, 188), (214, 188), (256, 184), (300, 178)),
                 ("#ef4b4b", "#ffd43b", "#27b7e6") * 2)]
    save("props/finish_gate", 384, 448, GOLD, banana(), pole, fade("bamboo", "#c9a23e", "#f7e08a", "#b98a2e", across=True),
         tag("clipPath", path(banner), id="cloth"), inked(*flags, width=4), path(banner, "#fff"),
         group(*squares, clip_path="url(#cloth)"), inked(path(banner)), use("pole", 44), use("pole", 340, flip=True),
         inked(path("M192 70 l19 38 42 6 -30 30 7 41 -38 -19 -38 19 7 -41 -30 -30 42 -6Z", "url(#gold)")), pivot="0.5 0")


def shades() -> None:
    """The blob shadow, and the fog of war: two banks of mist around a clear middle third."""
    save("props/shadow", 96, 32, glow("shade", "#1d120870", "#1d120860", "#1d120800"), oval(48, 16, 48, 16, "url(#shade)"))
    billows = [oval(150 + 14 * (index % 2), y, 44, 34, "url(#mist)") for index, y in enumerate(range(0, 257, 32))]
    curls = [oval(x, y, 40, 26, "url(#curl)") for x, y in ((40, 40), (110, 90), (50, 140), (120, 200), (30, 226))]
    save("props/fog_of_war", 512, 256, glow("mist", "#cfd3e6", "#cfd3e6e0", "#cfd3e600"), glow("curl", "#f2f3fb", "#f2f3fb00"),
         define("bank", box(0, 0, 146, 256, "#cfd3e6"), *billows, *curls), use("bank"), use("bank", 512, flip=True))


def effects() -> None:
    """Particles. All but the splinter, the leaf and the star are white, to be tinted."""
    soft = glow("soft", "#fff", "#ffffff90", "#ffffff00")
    lumps = [disc(x, y, r, "url(#puff)") for x, y, r in ((32, 22, 16), (47, 32, 14), (17, 32, 14), (40, 44, 14), (25, 44, 14))]
    save("effects/puff", 64, 64, fade("puff", "#fff", "#fff", "#dde3ee"), *lumps, disc(32, 32, 14, "#fff"))
    save("effects/dust", 32, 32, glow("soft", "#fff", "#fff", "#ffffffc0", "#ffffff00"), disc(16, 16, 16, "url(#soft)"))
    save("effects/glow", 96, 96, soft, disc(48, 48, 48, "url(#soft)"))
    save("effects/spark", 48, 48, soft, disc(24, 24, 13, "url(#soft)"), sparkle(24, 24, 23))
    save("effects/star", 48, 48, GOLD, inked(path("M24 4 l6 13 14 2 -10 10 2 14 -12 -7 -12 7 2 -14 -10 -10 14 -2Z",
                                                   "url(#gold)"), width=3))
    save("effects/leaf", 32, 32, inked(path("M4 28 Q0 4 28 4 Q30 30 4 28Z", "#7fd435"), width=2.5, colour="#2c6a1e"),
         line("M6 26 L21 11", "#2c6a1e", 1.5))
    save("effects/splinter", 48, 24, inked(path("M3 8 L38 4 L34 10 L45 12 L38 19 L6 20 L11 14Z", "#d99a55"), width=3),
         line("M15 12 H29", "#8a4f24", 2))
    save("effects/ring", 96, 96, glow("ring", *["#ffffff00"] * 4, "#ffffff70"),
         disc(48, 48, 43, "url(#ring)", stroke="#fff", stroke_width=6))
    save("effects/trail", 32, 32, fade("trail", "#ffffff00", "#fff", "#fff", "#ffffff00"), box(0, 0, 32, 32, "url(#trail)"))
    save("effects/confetti", 24, 24, path("M3 7 Q10 2 21 5 V17 Q10 14 3 19Z", "#fff"))


if __name__ == "__main__":
    for draw in (treasure, power_ups, barrels, hazards, vine, finish_gate, shades, effects):
        draw()
