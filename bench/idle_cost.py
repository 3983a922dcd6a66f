#!/usr/bin/env python3
"""What the game costs while it waits at the start menu in a window: share of one core, resident memory, threads.

Starts the window build under its own Xvfb (a display without a graphics card, as on a plain desktop machine
in the worst case), with a fresh data folder whose language is already chosen so that the start goes straight
to the menu, waits for the splash to end, then samples /proc for the measured seconds.

    bench/idle_cost.py [--game build/release/src/zorbalo] [--settle 8] [--seconds 10]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of the process so far, all threads included."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # Fields 14 and 15 of the whole line (utime, stime) are 12 and 13 after the command's closing bracket.
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def status_value(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    raise RuntimeError("no free X display number")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
    parser.add_argument("--game", default=os.path.join(root, "build", "release", "src", "zorbalo"))
    parser.add_argument("--settle", type=float, default=8.0, help="seconds to wait for the start menu")
    parser.add_argument("--seconds", type=float, default=10.0, help="seconds measured")
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        print(f"idle_cost: no game at {args.game} (build it: cmake --build --preset release)", file=sys.stderr)
        return 2
    if not shutil.which("Xvfb"):
        print("idle_cost: Xvfb is missing (scripts/install-deps.sh installs it)", file=sys.stderr)
        return 2

    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    data = tempfile.mkdtemp(prefix="zorbalo-idle-")
    game = None
    try:
        with open(os.path.join(data, "prefs.json"), "w") as prefs:
            json.dump({"activeLanguage": {"string": "EN"}}, prefs)
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy")
        game = subprocess.Popen([args.game, "--data-dir", data], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(args.settle)
        if game.poll() is not None:
            print(f"idle_cost: the game ended early with status {game.returncode}", file=sys.stderr)
            return 1
        start_cpu, start = cpu_seconds(game.pid), time.monotonic()
        peak_rss = peak_threads = 0
        while time.monotonic() - start < args.seconds:
            peak_rss = max(peak_rss, status_value(game.pid, "VmRSS"))
            peak_threads = max(peak_threads, status_value(game.pid, "Threads"))
            time.sleep(0.25)
        share = (cpu_seconds(game.pid) - start_cpu) / (time.monotonic() - start)
        print(f"idle at the start menu over {args.seconds:g} s: {share * 100:.1f} % of one core, "
              f"{peak_rss / 1024:.0f} MB resident at most, {peak_threads} threads at most")
        return 0
    finally:
        if game and game.poll() is None:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
