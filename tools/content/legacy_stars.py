"""The star file of a new install, in the older form of progress: every stage locked but the first."""

from pathlib import Path

SOURCES: list[str] = []

STAR_REQUIREMENTS = (0, 133, 283, 450, 616, 783)
STAGES = 66


def generate(_assets: Path) -> dict[str, str]:
    worlds = []
    for number, requirement in enumerate(STAR_REQUIREMENTS, 1):
        stages = "".join(f"<stage>{0 if (number, stage) == (1, 0) else -1}</stage>" for stage in range(STAGES))
        worlds.append(f'<world id="{number}" req="{requirement}">{stages}</world>\n')
    return {"StarsAndStages.xml": f"<worlds>\n{''.join(worlds)}</worlds>\n"}
