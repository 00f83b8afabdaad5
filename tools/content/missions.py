"""The mission table: one record for each level, and a last one without targets for the bonus levels."""

from pathlib import Path

SOURCES: list[str] = []

LEVELS = 396
LANGUAGES = 15


def record(level: int, coins: int) -> str:
    """Thirteen targets, the three-star score and the descriptions, which the game reads by position."""
    targets = [0] * 7 + [coins] + [0] * 5
    description = f"Collect {coins} coins" if coins else ""
    values = [*targets, coins * 20, *[description] * LANGUAGES]
    return f'<mission level="{level}" hero="runner">{"".join(f"<v>{value}</v>" for value in values)}</mission>'


def generate(_assets: Path) -> dict[str, str]:
    records = [record(level, 30) for level in range(1, LEVELS + 1)] + [record(LEVELS + 1, 0)]
    return {"Missions.xml": "<missions>\n" + "\n".join(records) + "\n</missions>\n"}
