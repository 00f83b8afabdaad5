"""The six islands' colours, taken from their maps, and what grows on each."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Island:
    name: str  # As the maps name it.
    grass: str  # The walkable top, and its stripe.
    stripe: str
    rim: str  # The edge of the top.
    earth: str  # The sides, and the underside.
    under: str
    accent: str  # Posts and trims.
    wall: str
    sky: tuple[str, ...]  # From the top of the dome down to the horizon.
    sun: str
    sea: str
    haze: str  # What the farthest scenery fades into.
    land: tuple[str, ...]  # Near to far: the tones of the scenery's rings.
    leaves: str
    scenery: tuple[str, ...]  # The kinds of distant things, most common first.


ISLANDS = {island.name: island for island in (
    Island("banana", "#86d145", "#95db55", "#f6df9a", "#c98f52", "#9a6234", "#ffd43b", "#b9743a",
           ("#2fa4ee", "#6fcdf7", "#bfeefb", "#e9fcff"), "#fff6b8", "#27b7e6", "#d6f6fb",
           ("#5fba35", "#62a8c8", "#93c6e6"), "#43ad35", ("palm", "hill", "banana")),
    Island("savanna", "#e9c354", "#f0cf66", "#fbe7b4", "#c0683c", "#8c4526", "#ff9426", "#a9683a",
           ("#3f9fe0", "#7fc6f0", "#f7dfae", "#ffe9c4"), "#fff0b0", "#2fb5c4", "#fbe7c8",
           ("#c98a4b", "#d9a877", "#e9c7a4"), "#8fb53a", ("acacia", "mesa", "hill")),
    Island("jungle", "#3fa24a", "#4cb256", "#d2a468", "#7d6a55", "#5a4b3c", "#b05be0", "#9a6234",
           ("#1f96d8", "#4fc4e8", "#b8f0e4", "#d6fbee"), "#fff6b8", "#18a5a0", "#c8f0e0",
           ("#1f8f4e", "#4f9f86", "#86c4b0"), "#2aa85a", ("tree", "palm", "hill")),
    Island("temple", "#9dbb6a", "#a9c777", "#ead9ae", "#a39684", "#7a6e60", "#ffc526", "#b5a892",
           ("#5a44a8", "#c860ae", "#ff9478", "#ffd684"), "#ffe9a0", "#4a8fdc", "#ffd0a0",
           ("#8f7f98", "#c08aa8", "#e8a8a0"), "#6f9a4a", ("ruin", "column", "hill")),
    Island("volcano", "#6f5a68", "#7a6573", "#c9a58f", "#4a3848", "#33263a", "#f4621f", "#7a6a72",
           ("#2a2040", "#6a3050", "#d8604a", "#ffb070"), "#ffd84a", "#f4621f", "#e0806a",
           ("#4b3b4e", "#7a4a5a", "#a8607a"), "#5a7a3a", ("volcano", "crag", "hill")),
    Island("ice", "#e6f3fc", "#f4faff", "#a9e0f7", "#7cc6ee", "#5a9ad0", "#ef4b4b", "#b4c4e6",
           ("#6c9ae8", "#a6c8f5", "#dce6fb", "#ffe6f0"), "#fff6e0", "#2a78c4", "#e6eefc",
           ("#8fb8dc", "#b0c8ec", "#ccdaf4"), "#2f8f7a", ("peak", "pine", "hill")),
)}
FIRST = ISLANDS["banana"]
INK = "#3b2314"
