#!/usr/bin/python3
"""Counts the pixels of a picture by the colour they are closest to, the
picture turned into raw RGB by ImageMagick's convert: prints one line
"<name> <count>" for black, white, green, cyan, yellow, magenta, red and
other. Antialiased edges count where one channel pattern clearly dominates."""
import subprocess
import sys

raw = subprocess.run(["convert", sys.argv[1], "-alpha", "remove", "-background", "black", "rgb:-"],
                     check=True, capture_output=True).stdout
names = {
    (0, 0, 0): "black", (1, 1, 1): "white", (0, 1, 0): "green", (0, 1, 1): "cyan",
    (1, 1, 0): "yellow", (1, 0, 1): "magenta", (1, 0, 0): "red",
}
counts = dict.fromkeys(list(names.values()) + ["other"], 0)
for i in range(0, len(raw) - 2, 3):
    pixel = raw[i:i + 3]
    high = tuple(1 if c >= 128 else 0 for c in pixel)
    # A channel is off where it is well below the others that are on.
    if all(c >= 128 or c < 64 for c in pixel):
        counts[names[high]] += 1
    else:
        counts["other"] += 1
for name, count in counts.items():
    print(name, count)
