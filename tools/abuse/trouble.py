"""A nearly full disk, and a second copy of the game on the same folder: no save is lost, and the player is told."""

import os
import shlex
import subprocess
import time
from pathlib import Path
from random import Random

from game import HANG_SECONDS, SANITIZER_OPTIONS, Bench, Launch, saved_game, store
from kills import DEEDS

DISK_KIB = 200
ROOMS_KIB = {True: [0, 48, 176], False: [0, 8, 16, 32, 40, 48, 64, 96, 128, 176]}
"""Free on the disk when the session starts, by whether the round is the short one."""
ENOUGH_KIB = 64
"""With this much free, every save of a session fits: one save's log and the log's index of 32 KiB, and the fast hero's
two small files, a page each, and a third while one is replaced."""
LEVELS = {True: 3, False: 20}
KEPT = ["AllLevels", "CurrentStars", "PoslednjiOdigranNivo", "TotalMoney", "TotalPoints", "PowerUps", "BonusLevel"]
NOT_SAVED = "The game ends with these preferences not saved: "
TOLD = "Your progress can't be saved"
IN_USE = "Corvella is already running with the data folder"
LOCK_FILE = "running.lock"


def own_disk() -> list[str]:
    """Runs a command with mounts of its own, which a user without rights gets in a namespace of their own."""
    mine = ["unshare", "--mount", "--propagation", "private"]
    return mine if os.geteuid() == 0 else [*mine, "--user", "--map-root-user"]


def on_small_disk(bench: Bench, room: int, levels: int) -> tuple[Launch, Launch, list[str]] | None:
    """A session of the campaign on a disk of DISK_KIB with `room` KiB left, and the start after it; None where no
    disk of our own can be mounted."""
    work = bench.folder()
    disk = work / "disk"
    disk.mkdir()
    driver = bench.build / "corvella-drive"
    scripts = {
        "prepare": [*store(saved_game(3, coins=500)), "boot showcase"],
        "play": ["boot", f"campaign {levels}", "print prefs", "print text SaveNotice/Banner/Text"],
        "check": ["print prefs"],
    }
    for name, script in scripts.items():
        (work / f"{name}.drive").write_text("\n".join(script) + "\n")
    run = " && ".join(
        [
            f'mount -t tmpfs -o size={DISK_KIB}k tmpfs "{disk}"',
            f'"{driver}" --data-dir "{disk}/data" "{work}/prepare.drive" >/dev/null 2>&1',
            f'free=$(df -k --output=avail "{disk}" | tail -1)',
            f'if [ "$free" -gt {room} ]; then head -c $(( (free - {room}) * 1024 )) /dev/zero > "{disk}/filler"; fi',
            f'{{ "{driver}" --data-dir "{disk}/data" "{work}/play.drive" > "{work}/play.out" 2> "{work}/play.log";'
            f' echo $? > "{work}/play.status"; }}',
            f'{{ "{driver}" --data-dir "{disk}/data" "{work}/check.drive" > "{work}/check.out" 2> "{work}/check.log";'
            f' echo $? > "{work}/check.status"; }}',
            f'ls -A "{disk}/data" > "{work}/files"',
        ]
    )
    command = [*own_disk(), "sh", "-c", run]
    done = subprocess.run(command, env=os.environ | SANITIZER_OPTIONS, capture_output=True, timeout=2 * HANG_SECONDS)
    if not (work / "files").exists():
        if "mount" in done.stderr.decode(errors="replace") or done.returncode != 0:
            return None
    launches = []
    for name in ["play", "check"]:
        status = int((work / f"{name}.status").read_text() or -1)
        output = (work / f"{name}.out").read_text(errors="replace").splitlines()
        log = (work / f"{name}.log").read_text(errors="replace")
        launches.append(Launch([*command[:-1], shlex.quote(run)], scripts[name], status, output, log))
    return launches[0], launches[1], (work / "files").read_text().split()


def full_disk(bench: Bench, room: int, levels: int) -> str:
    result = on_small_disk(bench, room, levels)
    if result is None:
        return "skipped"
    play, check, files = result
    lost = next((line[line.index(NOT_SAVED) + len(NOT_SAVED) :] for line in play.log.splitlines() if NOT_SAVED in line), "")
    unsaved = set(lost.split(", ")) - {""}
    memory, stored = play.preferences(), check.preferences()
    changed = [key for key in KEPT if key not in unsaved and memory.get(key) != stored.get(key)]
    if play.status != 0 or check.status != 0:
        bench.fault(f"a session with {room} KiB free", play if play.status != 0 else check)
    elif "preferences.db.new" in files:
        bench.fault(f"a session with {room} KiB free leaves an unfinished store behind", play)
    elif changed:
        bench.fault(f"a session with {room} KiB free loses {changed}, which it saved", check)
    elif room >= ENOUGH_KIB and "not saved" in play.log:
        bench.fault(f"saves fail with {room} KiB free", play)
    elif unsaved and not any(line.startswith(TOLD) for line in play.output):
        bench.fault(f"saves fail with {room} KiB free, and the player is not told", play)
    else:
        return "told" if unsaved else "saved"
    return "faulty"


def holds_lock(file: Path) -> bool:
    """Whether a process holds a lock on the file, which /proc/locks tells without taking it."""
    if not file.exists():
        return False
    inode = f":{file.stat().st_ino} "
    return any("FLOCK" in line and inode in line for line in Path("/proc/locks").read_text().splitlines())


def second_copy(bench: Bench, deed_number: int) -> str:
    deed = DEEDS[deed_number]
    data = bench.folder()
    bench.launch([*store(deed.saved), "boot showcase"], "--data-dir", data)
    driver = [str(bench.build / "corvella-drive"), "--data-dir", str(data), "-"]
    # The first copy waits for its script, holding the folder.
    first = subprocess.Popen(driver, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             env=os.environ | SANITIZER_OPTIONS)  # fmt: skip
    for _ in range(HANG_SECONDS * 10):
        if holds_lock(data / LOCK_FILE) or first.poll() is not None:
            break
        time.sleep(0.1)

    def snapshot() -> dict[str, bytes]:
        return {file.name: file.read_bytes() for file in data.iterdir() if file.name != LOCK_FILE}

    before = snapshot()
    second = bench.launch(deed.script, "--data-dir", data)
    try:
        window = subprocess.run([bench.build / "corvella", "--data-dir", data], capture_output=True, timeout=60,
                                env=os.environ | SANITIZER_OPTIONS | {"SDL_VIDEODRIVER": "offscreen"})  # fmt: skip
        game = Launch([str(bench.build / "corvella")], [], window.returncode, [], window.stderr.decode(errors="replace"))
    except subprocess.TimeoutExpired:
        game = Launch([str(bench.build / "corvella")], [], None, [], "it plays on beside the first copy")
    after = snapshot()
    output, log = first.communicate(b"boot MainScene\nframes 5\n", timeout=HANG_SECONDS)
    first_launch = Launch(driver, ["boot MainScene", "frames 5"], first.returncode, output.decode().splitlines(),
                          log.decode(errors="replace"))  # fmt: skip
    free_again = bench.launch(["print prefs"], "--data-dir", data)

    for copy, launch in [("driver", second), ("game", game)]:
        if launch.status != 1 or IN_USE not in launch.log:
            bench.fault(f"a second copy of the {copy} during {deed.name}", launch)
            return "faulty"
    if before != after:
        changed = sorted(name for name in before.keys() | after.keys() if before.get(name) != after.get(name))
        bench.fault(f"the second copies during {deed.name} changed {changed}", second)
    elif first_launch.status != 0:
        bench.fault(f"the first copy during {deed.name}", first_launch)
    elif free_again.status != 0:
        bench.fault(f"the folder after the first copy of {deed.name} ended", free_again)
    else:
        return "turned away"
    return "faulty"


def run(bench: Bench, random: Random, short: bool) -> str:
    rooms = ROOMS_KIB[short]
    outcomes = bench.each(lambda room: full_disk(bench, room, LEVELS[short]), rooms)
    deeds = [random.randrange(len(DEEDS))] if short else list(range(len(DEEDS)))
    copies = bench.each(lambda number: second_copy(bench, number), deeds)
    lines = [f"{len(rooms)} sessions on a disk of {DISK_KIB} KiB"]
    lines += [f"  with {room} KiB free: {outcome}" for room, outcome in zip(rooms, outcomes)]
    lines += [f"{len(deeds)} second copies: {copies.count('turned away')} turned away"]
    return "\n".join(lines)
