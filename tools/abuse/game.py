"""Launching the game through its driver, and the saved games to start from."""

import os
import shlex
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, TypeVar

LEVELS, STAGES = 396, 66
MAPS = ["_Mapa 1 Banana", "_Mapa 2 Savanna", "_Mapa 3 Jungle", "_Mapa 4 Temple", "_Mapa 5 Volcano", "_Mapa 6 Ice"]
LANGUAGES = ["_en", "_us", "_es", "_ru", "_pt", "_br", "_fr", "_th", "_ch", "_tch", "_de", "_it", "_srb", "_tr", "_ko"]

HANG_SECONDS = 400
SANITIZER_STATUS = 99
SANITIZER_OPTIONS = {
    # A preloaded library comes before the sanitizer's own. The sanitizer's record of the thread-local storage of
    # libraries that the graphics driver opens can hold a stale block, which its leak check then trips over at exit.
    "ASAN_OPTIONS": f"exitcode={SANITIZER_STATUS}:hard_rss_limit_mb=3000:verify_asan_link_order=0"
    ":intercept_tls_get_addr=0",
    "UBSAN_OPTIONS": f"exitcode={SANITIZER_STATUS}:print_stacktrace=1",
    "LSAN_OPTIONS": f"suppressions={Path(__file__).with_name('leaks.supp')}",
}

Saved = dict[str, int | float | str]
Case = TypeVar("Case")
Result = TypeVar("Result")


def saved_game(won: int, coins: int = 0, bananas: int = 0, stock: int = 0) -> Saved:
    """A player past the tutorial, who has won that many levels with three stars and stands on the next."""
    stars = [3] * won + [0] + [-1] * LEVELS
    return {
        "AllLevels": "_".join(f"{slot + 1}#{stars[slot]}#0" for slot in range(LEVELS)),
        f"TrenutniNivoNaOstrvu{won // STAGES}": won % STAGES + 1,
        "OdgledaoTutorial": "2#1",
        "VecPokrenuto": 1,
        "TotalMoney": coins,
        "TotalBananas": bananas,
        "PowerUps": f"{stock}#{stock}#{stock}",
    }


def store(saved: Saved) -> list[str]:
    """The script lines that store these preferences."""
    commands = {int: "set-int", float: "set-float", str: "set-text"}
    return [f'{commands[type(value)]} {key} "{value}"' for key, value in saved.items()]


@dataclass
class Launch:
    command: list[str]
    script: list[str]
    status: int | None
    """Negative after a signal, and None after a hang."""
    output: list[str]
    log: str

    @property
    def crashed(self) -> bool:
        return self.status not in (0, 1)

    def preferences(self) -> dict[str, str]:
        """What "print prefs" has printed."""
        return dict(line.split("=", 1) for line in self.output if "=" in line)


class Bench:
    """Launches the game of one build folder, and counts the faults that the rounds find."""

    def __init__(self, build: Path, jobs: int) -> None:
        self.build = build
        self.assets = build / "assets"
        self.jobs = jobs
        self.faults = 0
        self.scratch = Path(tempfile.mkdtemp(prefix="corvella-abuse-")).resolve()

    def __enter__(self) -> "Bench":
        return self

    def __exit__(self, *_: object) -> None:
        """After a fault the folders stay, so that it can be replayed."""
        if not self.faults:
            shutil.rmtree(self.scratch)

    def folder(self) -> Path:
        return Path(tempfile.mkdtemp(dir=self.scratch))

    def launch(self, script: list[str], *options: str | int | Path, environment: dict[str, str] = {}) -> Launch:
        command = [str(self.build / "corvella-drive"), *map(str, options)]
        try:
            done = subprocess.run(
                [*command, "-"],
                input="\n".join(script).encode(errors="surrogateescape"),
                env=os.environ | SANITIZER_OPTIONS | environment,
                capture_output=True,
                timeout=HANG_SECONDS,
            )
        except subprocess.TimeoutExpired:
            return Launch(command, script, None, [], "it hangs")
        output, log = (stream.decode(errors="replace") for stream in (done.stdout, done.stderr))
        return Launch(command, script, done.returncode, output.splitlines(), log)

    def fault(self, what: str, launch: Launch) -> None:
        script = self.folder() / "fault.drive"
        script.write_text("\n".join(launch.script) + "\n", errors="surrogateescape")
        self.faults += 1
        log = launch.log if len(launch.log) < 6000 else f"{launch.log[:1000]}\n...\n{launch.log[-5000:]}"
        print(f"FAULT: {what} (status {launch.status})\n{shlex.join(launch.command)} {script}\n{log}", flush=True)

    def each(self, work: Callable[[Case], Result], cases: Iterable[Case]) -> list[Result]:
        with ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(work, cases))
