#!/usr/bin/env python3
"""Peak resident memory of the window build: over a tour of all nine games
from the home screen, and on each game screen alone (a fresh start that opens
only that game). The tour's peak should stay near the heaviest single screen:
a screen's pictures are let go when it is left.

Usage: bench/memory_tour.py [BUILD_DIR] [--plain]
  --plain  plain --automation (virtual time) instead of --window
Runs under SDL's dummy video and audio drivers unless SDL_VIDEODRIVER and
SDL_AUDIODRIVER are set.
"""
import json
import os
import subprocess
import sys
import tempfile

GAMES = 9


class Casino:
    def __init__(self, binary, window):
        env = dict(os.environ)
        env.setdefault("SDL_VIDEODRIVER", "dummy")
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        self.data = tempfile.TemporaryDirectory()
        args = [binary, "--automation", "--data-dir", self.data.name,
                "--featured-server", "http://127.0.0.1:9/"]
        if window:
            args.append("--window")
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=open(os.environ.get("MEMORY_TOUR_LOG", os.devnull), "a"), text=True, env=env)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def peak_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def find(self, name):
        for o in self.send("tree")["objects"]:
            if o.get("name") == name:
                return o
        return None

    def close_adverts(self):
        for close in ("houseAd.close", "dailyAppBanner.close"):
            if self.find(close):
                self.send("tapname " + close)
                self.send("advance 500")

    def home(self):
        self.send("advance 1700")
        self.close_adverts()

    def open_game(self, tile):
        g = self.send("globals")["globals"]
        w, h = g["w"], g["h"]
        t = self.find(f"tile{tile}")
        if t is None:
            raise RuntimeError(f"tile{tile} is not on the home screen")
        y = h / 2 + 20
        shift = t["x"] - w / 2
        if shift > 1:
            self.send(f"touch began 600 {y}")
            self.send(f"touch moved {600 - shift} {y}")
            self.send(f"touch ended {600 - shift} {y}")
            self.send("advance 17")
        self.send(f"tapname tile{tile}")
        self.send("advance 1500")
        self.close_adverts()
        scene = self.send("scene")["scene"]
        self.send("advance 1000")
        return scene

    def leave_game(self):
        for _ in range(4):
            if self.send("scene")["scene"] == "homescreen":
                return
            self.send("key back down")
            self.send("key back up")
            self.send("advance 300")
            alert = self.send("alert")["alert"]
            if alert and "Yes" in alert["buttons"]:
                self.send("answer Yes")
            self.send("advance 1000")
            self.close_adverts()
        raise RuntimeError("cannot get back to the home screen from "
                           + self.send("scene")["scene"])

    def quit(self):
        try:
            self.send("quit")
        except (BrokenPipeError, json.JSONDecodeError):
            pass
        self.proc.wait(timeout=10)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    window = "--plain" not in sys.argv
    build = args[0] if args else "build/release"
    binary = os.path.join(build, "casino")
    mode = "--window" if window else "plain --automation"
    print(f"peak resident memory, {mode}, video driver "
          f"{os.environ.get('SDL_VIDEODRIVER', 'dummy')}")

    c = Casino(binary, window)
    c.home()
    print(f"  home screen alone: {c.peak_mb():.1f} MB")
    c.quit()

    single = {}
    for tile in range(1, GAMES + 1):
        c = Casino(binary, window)
        c.home()
        scene = c.open_game(tile)
        single[scene] = c.peak_mb()
        c.quit()
        print(f"  {scene} alone: {single[scene]:.1f} MB")

    c = Casino(binary, window)
    c.home()
    for tile in range(1, GAMES + 1):
        c.open_game(tile)
        c.leave_game()
    tour = c.peak_mb()
    c.quit()
    heaviest = max(single.values())
    print(f"  tour of all {GAMES} games: {tour:.1f} MB peak; heaviest single screen "
          f"{heaviest:.1f} MB; ratio {tour / heaviest:.2f}")


if __name__ == "__main__":
    main()
