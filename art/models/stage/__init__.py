"""The fast hero's stage objects: launchers, rides, pickups, gates, hazards and robots, in course units."""
from stage import (cannons, crab, dash_rings, extras, fighter, gates, hanging, hazards, launchers, pickups, rides,
                   vehicles)

# The make script's name for each: how to build it, and the centre and span of its preview.
STAGE = {
    "spring": (launchers.spring_model, (0, 0.8), 3.2),
    "dash_panel": (launchers.dash_panel_model, (0, 0.3), 6.5),
    "jump_board": (launchers.jump_board_model, (0, 1.0), 6.5),
    "grind_dash_panel": (extras.grind_dash_panel_model, (0, 0), 2.4),
    "jump_pole": (extras.jump_pole_model, (0, 2.3), 6),
    "snowboard": (extras.snowboard_model, (0, 0.8), 2.4),
    "dash_ring": (dash_rings.dash_ring_model, (0, 0), 4.5),
    "rainbow_ring": (dash_rings.rainbow_ring_model, (0, 0), 6),
    "ring": (pickups.ring_model, (0, 0), 2.0),
    "super_ring": (pickups.super_ring_model, (0, 0), 2.6),
    "red_medal": (pickups.red_medal_model, (0, 0), 1.8),
    **{f"diamond_{colour}": (pickups.diamond_model(colour), (0, 0), 1.4) for colour in pickups.DIAMOND_SHADES},
    "goal_ring": (gates.goal_ring_model, (0, 3.0), 6.5),
    "checkpoint": (gates.checkpoint_model, (0, 2.2), 15),
    "cannon": (cannons.cannon_model, (0, 2.0), 7),
    "balloon": (rides.balloon_model, (0, -0.5), 4.5),
    "fan": (rides.fan_model, (0, 0.4), 5),
    "up_reel": (hanging.up_reel_model, (0, -1.0), 5),
    "pulley": (hanging.pulley_model, (0, 2.8), 15),
    "rocket": (vehicles.rocket_model, (0, 0.6), 6),
    "plane": (vehicles.plane_model, (0, 1.2), 7.5),
    "crab": (crab.crab_model, (0, 1.0), 4),
    "fighter": (fighter.fighter_model, (0, 1.2), 3.6),
    "switch": (hazards.switch_model, (0, 0.3), 3.4),
    "flame": (hazards.flame_model, (0, 1.8), 4.5),
    "bomb": (hazards.bomb_model, (0, 0.9), 2.4),
}
