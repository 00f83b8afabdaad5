"""The lighter robots of the islands and the villain's machines: a wheeled patroller, a round bumper, a hovering
shooter, a beetle, a rotor, a darting flyer, an aerial cannon, the villain's hover craft, his racer and his water
machine, with the shots, missiles and scrap they leave. Each faces +z and stands on y = 0 unless it hovers."""
from palette import WHITE
from stage.kit import CHROME, DEEP_STEEL, NAVY, PAD_YELLOW, PropRig, moves, turning
from toolkit.mesh import Mesh, join
from toolkit.motion import Clip, wave
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, hoop, lathe, tube

EYE, GLOW = "#ff4a5a", "#7ff7ff"
WARNING = "#ffb21f"  # The band round a hazard's foot.
VILLAIN, VILLAIN_DARK, VILLAIN_GOLD = "#8a3fd1", "#55207f", "#ffcf3a"


def rigged(name: str, joints: dict, parts: list[Part], clips: dict[str, tuple]) -> Model:
    """A model of plain bones whose clips go through keyed poses: `clips` maps a name to (seconds, keys, loop, events),
    each key a pose of "Bone_at" and "Bone_turn" values."""
    rig = PropRig(joints)
    rest = {f"{bone}_{key}": (0, 0, 0) for bone in rig.position for key in ("at", "turn")}
    made = [Clip(clip, seconds, moves(rest, keys, loop), loop=loop, events=events)
            for clip, (seconds, keys, loop, events) in clips.items()]
    return Model(name, rig, parts, made)


def eye(at, size=0.12) -> Mesh:
    return ball(at, size, WHITE, 8) + ball((at[0], at[1], at[2] + size * 0.8), size * 0.55, EYE, 6)


def wheeled_robot_model() -> Model:
    """A one-wheeled patroller with a dome head and a bumper."""
    paint, dark = "#2f9be0", "#1c6aa8"
    body = (ball((0, 0.55, 0), (0.55, 0.5, 0.5), bands(dark, paint, paint, paint, PAD_YELLOW), 12)
            + box((0, 0.2, 0.45), (0.45, 0.12, 0.1), PAD_YELLOW, 8) + eye((0, 0.75, 0.42), 0.14)
            + tube([(0.35, 0.9, 0, 0.03), (0.45, 1.3, -0.1, 0.03)], CHROME, 5, 1) + ball((0.45, 1.33, -0.1), 0.07, EYE, 6))
    tire = (hoop(0.42, 0.14, bands(NAVY, DEEP_STEEL), 12).placed(turn=(0, 0, 90))
            + join(box((0, 0, 0), (0.05, 0.3, 0.05), CHROME, 6).placed(turn=(a, 0, 0)) for a in (0, 60, 120)))
    joints = {"Body": (None, (0, 1.0, 0)), "Tire": ("Body", (0, 0.42, 0))}
    fork = join(tube([(x, -0.3, 0, 0.05), (x, -0.58, 0, 0.05)], CHROME, 5, 1) for x in (-0.2, 0.2))
    parts = [Part("body", body.placed((0, -0.55, 0)) + fork, "Body", (0, 1.0, 0)),
             Part("tire", tire, "Tire", (0, 0.42, 0))]
    return rigged("stage/wheeled_robot", joints, parts, {
        "idle": (1.0, {0: {}, 0.5: {"Body_at": (0, 0.04, 0), "Body_turn": (4, 0, 0)}}, True, ()),
        "move": (0.6, {0: {"Body_turn": (8, 0, 0)}, 0.5: {"Body_turn": (10, 0, 3)}}, True, ((0, "IdleMove"),)),
        "damage": (0.6, {0: {}, 0.4: {"Body_turn": (-40, 0, 20), "Body_at": (0, 0.4, 0)}, 1: {"Body_turn": (-80, 0, 40)}},
                   False, ()),
    })


def bumper_model() -> Model:
    """A round simple robot on stubby feet that runs head first at the hero."""
    paint, dark = "#f0c020", "#c08a10"
    shell = (ball((0, 0, 0), (0.55, 0.5, 0.55), bands(dark, paint, paint, paint, dark), 12)
             + box((0, 0, 0.45), (0.35, 0.15, 0.12), NAVY, 8) + eye((-0.16, 0.02, 0.5), 0.1) + eye((0.16, 0.02, 0.5), 0.1)
             + join(ball((x, 0.45, 0), 0.1, CHROME, 6) for x in (-0.3, 0.3)))
    foot = box((0, 0.08, 0.1), (0.16, 0.08, 0.22), NAVY, 6)
    joints = {"Base": (None, (0, 0, 0)), "Body": ("Base", (0, 0.65, 0)), "FootL": ("Base", (0.25, 0, 0))}
    parts = [Part("shell", shell, "Body", (0, 0.65, 0)), Part("footL", foot, "FootL", (0.25, 0, 0)),
             Part("footR", foot, "FootR", (-0.25, 0, 0))]
    run = {0: {"FootL_at": (0, 0.1, 0.15), "FootR_at": (0, 0, -0.15), "Body_turn": (10, 0, 4)},
           0.5: {"FootL_at": (0, 0, -0.15), "FootR_at": (0, 0.1, 0.15), "Body_turn": (10, 0, -4)}}
    return rigged("stage/bumper", joints, parts, {
        "idle": (1.2, {0: {}, 0.5: {"Body_at": (0, 0.05, 0)}}, True, ()),
        "run": (0.4, run, True, ()),
        "damage": (0.5, {0: {}, 0.5: {"Body_turn": (-60, 30, 0)}, 1: {"Body_turn": (-120, 60, 0)}}, False, ()),
    })


def shooter_model() -> Model:
    """A hovering drone with a single cannon under its chin and a spinning rotor on top."""
    paint, dark = "#e0405a", "#9a2038"
    body = (ball((0, 0, 0), (0.6, 0.4, 0.6), bands(dark, paint, paint, CHROME), 12) + eye((0, 0.05, 0.5), 0.16)
            + tube([(0, -0.25, 0.2, 0.09), (0, -0.3, 0.75, 0.09)], DEEP_STEEL, 6, 1) + ball((0, -0.3, 0.78), 0.11, NAVY, 6))
    rotor = join(box((0, 0, 0), (0.7, 0.03, 0.1), CHROME, 6).placed(turn=(0, a, 0)) for a in (0, 90)) + ball(
        (0, 0, 0), 0.1, NAVY, 6)
    joints = {"Body": (None, (0, 0, 0)), "Rotor": ("Body", (0, 0.5, 0))}
    parts = [Part("body", body, "Body", (0, 0, 0)), Part("rotor", rotor, "Rotor", (0, 0.5, 0))]
    spin = {t: {"Rotor_turn": (0, 360 * t, 0), "Body_at": (0, 0.08 * wave(t), 0)} for t in (0, 0.25, 0.5, 0.75, 1)}
    attack = {0: {}, 0.3: {"Body_turn": (-15, 0, 0)}, 0.5: {"Body_turn": (10, 0, 0), "Body_at": (0, 0, -0.2)}, 1: {}}
    return rigged("stage/shooter", joints, parts, {
        "hover": (0.8, spin, False, ()),
        "attack": (0.8, attack, False, ((0.5, "Shot"),)),
    })


def beetle_model() -> Model:
    """A shelled beetle robot with a turret nose that turns to watch the hero."""
    shell, dark = "#3fbf6a", "#24864a"
    body = (ball((0, 0.45, 0), (0.65, 0.4, 0.8), bands(dark, shell, shell, PAD_YELLOW), 12)
            + box((0, 0.5, 0.75), (0.25, 0.18, 0.15), NAVY, 8) + eye((-0.14, 0.6, 0.85), 0.08) + eye((0.14, 0.6, 0.85), 0.08)
            + tube([(0, 0.45, 0.85, 0.06), (0, 0.45, 1.2, 0.06)], CHROME, 5, 1))
    legs = join(tube([(s * 0.5, 0.3, z, 0.05), (s * 0.8, 0.15, z, 0.05), (s * 0.85, 0, z, 0.03)], DEEP_STEEL, 5, 1)
                for s in (-1, 1) for z in (-0.4, 0, 0.4))
    joints = {"Body": (None, (0, 0, 0))}
    return rigged("stage/beetle", joints, [Part("body", body + legs, "Body", (0, 0, 0))], {
        "idle": (1.4, {0: {}, 0.5: {"Body_at": (0, 0.03, 0), "Body_turn": (0, 0, 2)}}, True, ()),
    })


def rotor_model() -> Model:
    """A little watching robot with a propeller on its head."""
    body = ball((0, 0.5, 0), (0.4, 0.5, 0.4), bands(NAVY, "#ff9a2f", "#ff9a2f", CHROME), 10) + eye((0, 0.65, 0.32), 0.12)
    blades = join(box((0, 0, 0), (0.6, 0.03, 0.08), CHROME, 6).placed(turn=(0, a, 0)) for a in (0, 120, 240))
    joints = {"Body": (None, (0, 0, 0)), "Blades": ("Body", (0, 1.1, 0))}
    parts = [Part("body", body, "Body", (0, 0, 0)), Part("blades", blades, "Blades", (0, 1.1, 0))]
    spin = {t: {"Blades_turn": (0, 360 * t, 0)} for t in (0, 0.25, 0.5, 0.75, 1)}
    return rigged("stage/rotor", joints, parts, {"spin": (0.5, spin, False, ())})


def darter_model() -> Model:
    """A pointed flyer with swept wings that hovers and dives nose first."""
    paint = "#4ad0c0"
    body = (lathe([(0, -0.6), (0.18, -0.4), (0.22, 0.1), (0.12, 0.5), (0, 0.7)], bands(NAVY, paint, paint, CHROME), 10)
            .placed(turn=(90, 0, 0)) + eye((0, 0.12, 0.3), 0.09))
    wing = box((0.45, 0, -0.1), (0.45, 0.03, 0.18), paint, 6).placed(turn=(0, -20, 0))
    joints = {"Body": (None, (0, 0, 0)), "WingL": ("Body", (0.15, 0, 0))}
    parts = [Part("body", body, "Body", (0, 0, 0)), Part("wingL", wing, "WingL", (0.15, 0, 0)),
             Part("wingR", wing.placed(scale=(-1, 1, 1)), "WingR", (-0.15, 0, 0))]
    flap = {0: {"WingL_turn": (0, 0, 25), "WingR_turn": (0, 0, -25)}, 0.5: {"WingL_turn": (0, 0, -20),
                                                                           "WingR_turn": (0, 0, 20)}}
    return rigged("stage/darter", joints, parts, {"flap": (0.3, flap, True, ())})


def sky_turret_model() -> Model:
    """The aerial cannon: a floating pod with a barrel and three fins."""
    pod = (ball((0, 0, 0), (0.7, 0.6, 0.7), bands(NAVY, DEEP_STEEL, CHROME, DEEP_STEEL), 12) + eye((0, 0.1, 0.6), 0.15)
           + tube([(0, -0.1, 0.5, 0.16), (0, -0.1, 1.3, 0.14)], bands(DEEP_STEEL, EYE), 8, 1)
           + join(box((0, -0.55, 0), (0.05, 0.3, 0.35), EYE, 6).placed(turn=(0, a, 0)) for a in (0, 120, 240)))
    joints = {"Body": (None, (0, 0, 0))}
    return rigged("stage/sky_turret", joints, [Part("pod", pod, "Body", (0, 0, 0))], {
        "hover": (1.6, {0: {}, 0.5: {"Body_at": (0, 0.15, 0), "Body_turn": (0, 20, 0)}}, True, ()),
    })


def villain() -> Mesh:
    """The villain in his seat: a round purple figure with goggles, a gold badge and a big moustache."""
    return (ball((0, 0.35, 0), (0.35, 0.35, 0.3), VILLAIN, 10) + ball((0, 0.85, 0), 0.28, "#ffd9b0", 10)
            + box((0, 0.92, 0.22), (0.22, 0.07, 0.05), NAVY, 6) + join(ball((x, 0.92, 0.27), 0.06, GLOW, 6)
                                                                     for x in (-0.1, 0.1))
            + ball((0, 0.76, 0.26), (0.2, 0.05, 0.05), "#3a2416", 6) + ball((0, 0.42, 0.3), 0.07, VILLAIN_GOLD, 6)
            + ball((0, 1.08, -0.05), (0.3, 0.1, 0.3), VILLAIN_DARK, 8))


def craft_model() -> Model:
    """The villain's hover craft: a purple saucer with a glass dome over him and two claw arms."""
    hull = (lathe([(0, -0.55), (1.1, -0.35), (1.7, 0), (1.2, 0.3), (0, 0.35)],
                  bands(VILLAIN_DARK, VILLAIN, VILLAIN_GOLD, VILLAIN), 16)
            + join(ball((1.35 * x, -0.15, 1.35 * z), 0.13, GLOW, 6) for x, z in ((0, 1), (0.87, -0.5), (-0.87, -0.5)))
            + ball((0, -0.6, 0), (0.5, 0.2, 0.5), NAVY, 10))
    dome = ball((0, 0.35, 0), (0.75, 0.7, 0.75), "#bfe9ffaa", 12)
    arm = (tube([(0, 0, 0, 0.1), (0.5, -0.3, 0.4, 0.09), (0.55, -0.6, 0.8, 0.09)], DEEP_STEEL, 6, 2)
           + ball((0.55, -0.7, 0.9), 0.2, VILLAIN_GOLD, 8))
    joints = {"Hull": (None, (0, 0, 0)), "Pilot": ("Hull", (0, 0.25, 0)), "ArmL": ("Hull", (1.0, -0.2, 0.3))}
    parts = [Part("hull", hull, "Hull", (0, 0, 0)), Part("pilot", villain().placed(scale=0.7), "Pilot", (0, 0.25, 0)),
             Part("dome", dome, "Hull", (0, 0, 0)), Part("armL", arm, "ArmL", (1.0, -0.2, 0.3)),
             Part("armR", arm.placed(scale=(-1, 1, 1)), "ArmR", (-1.0, -0.2, 0.3))]
    hover = {0: {}, 0.5: {"Hull_at": (0, 0.12, 0), "Hull_turn": (0, 0, 3), "Pilot_turn": (0, 15, 0)}}
    hit = {0: {}, 0.3: {"Hull_turn": (-20, 0, 15), "Pilot_at": (0, 0.2, 0)}, 1: {}}
    attack = {0: {}, 0.4: {"ArmL_turn": (-60, 0, 0), "ArmR_turn": (-60, 0, 0), "Pilot_turn": (10, 0, 0)}, 1: {}}
    died = {0: {}, 0.5: {"Hull_turn": (25, 0, -30), "Pilot_at": (0, 0.4, 0)}, 1: {"Hull_turn": (35, 0, -45)}}
    return rigged("stage/craft", joints, parts, {
        "hover": (1.6, hover, True, ()), "hit": (0.6, hit, False, ()), "attack": (0.8, attack, False, ()),
        "died": (1.2, died, False, ()),
    })


def racer_model() -> Model:
    """The villain's racer: a low purple car with four fat wheels and two missile racks."""
    body = (box((0, 0.55, 0), (0.9, 0.3, 1.6), VILLAIN, 12) + box((0, 0.85, -0.3), (0.6, 0.25, 0.6), VILLAIN_DARK, 10)
            + box((0, 0.6, 1.55), (0.8, 0.15, 0.12), VILLAIN_GOLD, 8)
            + join(tube([(x, 0.9, -0.6, 0.12), (x, 0.9, 0.4, 0.12)], bands(DEEP_STEEL, EYE), 6, 1) for x in (-0.95, 0.95)))
    wheel = hoop(0.28, 0.16, bands(NAVY, DEEP_STEEL), 10).placed(turn=(0, 0, 90))
    joints = {"Body": (None, (0, 0, 0))}
    parts = [Part("body", body, "Body", (0, 0, 0)), Part("pilot", villain().placed((0, 0.75, 0.2), scale=0.6), "Body"),
             Part("wheels", join(wheel.placed((x, 0.42, z)) for x in (-0.95, 0.95) for z in (-1.0, 1.0)), "Body")]
    return rigged("stage/racer", joints, parts, {
        "race": (0.3, {0: {}, 0.5: {"Body_at": (0, 0.04, 0)}}, True, ()),
    })


def water_boss_model() -> Model:
    """The villain's water machine: a round hull on floats, a drum of whirling blades beneath and him on top."""
    hull = (lathe([(0, -0.4), (1.4, -0.3), (1.6, 0.2), (1.2, 0.6), (0, 0.7)], bands(VILLAIN_DARK, VILLAIN, VILLAIN_GOLD), 14)
            + join(ball((1.7 * x, -0.2, 1.7 * z), (0.35, 0.25, 0.7), CHROME, 8) for x, z in ((1, 0), (-1, 0))))
    drum = lathe([(0, -0.8), (0.7, -0.7), (0.7, 0), (0, 0)], bands(DEEP_STEEL, NAVY), 10).placed((0, -0.3, 0))
    blades = join(box((0.7, 0, 0), (0.45, 0.05, 0.12), GLOW, 6).placed(turn=(0, a, 0)) for a in (0, 90, 180, 270))
    joints = {"Hull": (None, (0, 0, 0)), "Blades": ("Hull", (0, -0.7, 0)), "Pilot": ("Hull", (0, 0.6, 0))}
    parts = [Part("hull", hull + drum, "Hull", (0, 0, 0)), Part("blades", blades, "Blades", (0, -0.7, 0)),
             Part("pilot", villain().placed(scale=0.8), "Pilot", (0, 0.6, 0))]
    whirl = {t: {"Blades_turn": (0, 360 * t, 0), "Hull_turn": (0, 0, 3 * wave(t))} for t in (0, 0.25, 0.5, 0.75, 1)}
    return rigged("stage/water_boss", joints, parts, {"whirl": (1.0, whirl, False, ())})


def shot_model() -> Model:
    """The shooter's glowing shot."""
    ball_ = ball((0, 0, 0), 0.22, bands(WHITE, EYE, EYE), 8) + ball((0, 0, -0.25), (0.12, 0.12, 0.25), "#ffb0b8", 6)
    return Model("stage/shot", None, [Part("shot", ball_)], [])


def missile_model() -> Model:
    """A small red-and-white missile with fins, nose along +z."""
    body = lathe([(0, -0.45), (0.1, -0.4), (0.1, 0.25), (0, 0.45)], bands(DEEP_STEEL, WHITE, "#ff3b4f"), 8)
    fins = join(box((0, 0, 0), (0.02, 0.14, 0.08), "#ff3b4f", 4).placed((0, 0, -0.3), (0, 0, a)) for a in (0, 90))
    return Model("stage/missile", None, [Part("missile", body.placed(turn=(90, 0, 0)) + fins)], [])


def scrap_model() -> Model:
    """A piece of a broken robot: a bolt, a gear and a bent plate."""
    gear = hoop(0.22, 0.06, CHROME, 8).placed(turn=(90, 0, 0)) + box((0.3, 0.05, 0), (0.18, 0.04, 0.12), DEEP_STEEL, 6)
    return Model("stage/scrap", None, [Part("scrap", gear + ball((-0.2, 0, 0.1), 0.07, PAD_YELLOW, 6))], [])


def spikes_model() -> Model:
    """A ring of steel thorns on a round base, sharp side up. The base stands higher than the road's crown, with a
    warning band round it, and each thorn darkens to its foot and ends in a red point, so that it reads as a danger
    from afar."""
    base = lathe([(0, 0), (0.85, 0), (0.85, 0.16), (0.8, 0.24), (0.7, 0.3), (0, 0.32)],
                 bands(NAVY, NAVY, WARNING, WARNING, NAVY), 12)
    thorn = lathe([(0, 0), (0.15, 0), (0.12, 0.3), (0.07, 0.52), (0, 0.75)], bands(DEEP_STEEL, DEEP_STEEL, CHROME, EYE),
                  6)
    ring = join(thorn.placed((0.55 * x, 0.28, 0.55 * z)) for x, z in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0),
                                                                       (-0.5, -0.87), (0.5, -0.87)))
    return Model("stage/spikes", None, [Part("spikes", base + ring + thorn.placed((0, 0.28, 0), scale=1.3))], [])
