#!/usr/bin/env python3
"""The window build's start against a bare SDL window's (bench/bare_window.c),
the two in turn, run after run, so that both meet the same machine.

For the window build (SDL's dummy drivers, the real clock) it reports how long
after the 1 s splash the home screen is named (the first "scene" answer that
says "homescreen") and drawn (the next answer, which comes only after a frame
has been drawn), against the bare window's whole start, and the ratios pair by
pair. Each run starts from a copy of one store played by the window build, as
a player's every start but the first does (played twice: the second start
still writes what the first left out, with a synchronous commit).

Usage: bench/startup_window.py CASINO BARE_WINDOW [RUNS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SPLASH_MS = 1000
POLL_MS = 1
POLLS = 2400  # 2.4 s of polling: the home screen comes well within it


def env():
    e = dict(os.environ)
    e.setdefault("SDL_VIDEODRIVER", "dummy")
    e.setdefault("SDL_AUDIODRIVER", "dummy")
    return e


def play_seed(casino, data):
    subprocess.run([casino, "--automation", "--window", "--data-dir", data],
                   input=b"advance 1700\nquit\n", stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, env=env(), check=True)


def home(casino, data):
    """ms from starting the program until the home screen is named and drawn,
    each less the splash."""
    polls = (f"advance {POLL_MS}\nscene\n" * POLLS + "quit\n").encode()
    t0 = time.monotonic_ns()
    p = subprocess.Popen([casino, "--automation", "--window", "--data-dir", data],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, env=env())
    p.stdin.write(polls)
    p.stdin.close()
    seen = []
    for line in p.stdout:
        if b'"scene":"homescreen"' in line:
            seen.append(time.monotonic_ns())
            if len(seen) == 2:
                break
    p.terminate()
    p.stdout.close()
    p.wait()
    if len(seen) < 2:
        raise SystemExit("the home screen never came")
    return [(t - t0) / 1e6 - SPLASH_MS for t in seen]


def bare(binary):
    t0 = time.monotonic_ns()
    subprocess.run([binary], env=env(), check=True)
    return (time.monotonic_ns() - t0) / 1e6


def summary(name, values):
    v = sorted(values)
    p90 = v[min(len(v) - 1, round(len(v) * 0.9) - 1)]
    print(f"{name}: median {statistics.median(v):.1f} ms, p90 {p90:.1f} ms, "
          f"min {v[0]:.1f} ms over {len(v)} runs")


def ratio(name, a, b):
    pairs = sorted(x / y for x, y in zip(a, b))
    print(f"{name}: median {statistics.median(pairs):.2f}x pair by pair "
          f"(min {pairs[0]:.2f}x, max {pairs[-1]:.2f}x); "
          f"{statistics.median(a) / statistics.median(b):.2f}x of the medians")


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    casino, bare_window = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    with tempfile.TemporaryDirectory() as tmp:
        seed = os.path.join(tmp, "seed")
        os.mkdir(seed)
        play_seed(casino, seed)
        play_seed(casino, seed)
        named, drawn, bares = [], [], []
        for i in range(runs):
            data = os.path.join(tmp, f"run{i}")
            shutil.copytree(seed, data)
            n, d = home(casino, data)
            named.append(n)
            drawn.append(d)
            shutil.rmtree(data)
            bares.append(bare(bare_window))
    summary("window: home screen named beyond the splash", named)
    summary("window: home screen drawn beyond the splash", drawn)
    summary("window: a bare SDL window's whole start", bares)
    ratio("named / bare", named, bares)
    ratio("drawn / bare", drawn, bares)


if __name__ == "__main__":
    main()
