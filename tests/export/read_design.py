#!/usr/bin/python3
"""Reads a fourbar design file on its own terms and compares it with what the
test expects. Usage: read_design.py DESIGN EXPECTED, where EXPECTED holds one
line per key: "text KEY HEX" (the value's UTF-8 bytes in hex), "speed N" or
"base XHEX YHEX" (float.hex forms). Prints what differs; exit status 1 then.
Imported, read(path) gives a design file's values by key."""
import sys


def read(path):
    """The values of the design file at path by key, as the file holds them;
    raises AssertionError on a file that is not a design file."""
    data = open(path, "rb").read()
    text = data.decode("utf-8")  # strict: raises on bytes that are not UTF-8
    assert text.endswith("\n"), "no line end at the end"
    lines = text[:-1].split("\n")
    assert lines[0] == "fourbar design 1", lines[0]
    values = {}
    for line in lines[1:]:
        key, sep, value = line.partition(" = ")
        assert sep, "not key = value: %r" % line
        assert key not in values, "twice: " + key
        assert not any(ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F for c in value), repr(value)
        values[key] = value
    return values


def main():
    values = read(sys.argv[1])
    problems = []
    for entry in open(sys.argv[2], encoding="ascii").read().splitlines():
        kind, key, *rest = entry.split(" ")
        if kind == "text":
            expected = bytes.fromhex(rest[0]).decode("utf-8")
            if values.pop(key, None) != expected:
                problems.append("%s: %r" % (key, expected))
        elif kind == "speed":
            if int(values.pop("speed")) != int(key):
                problems.append("speed " + key)
        elif kind == "base":
            x, y = values.pop("base").split(",")
            if (float(x), float(y)) != (float.fromhex(key), float.fromhex(rest[0])):
                problems.append("base %s,%s" % (x, y))
    if values:
        problems.append("keys not expected: %s" % sorted(values))
    print("\n".join(problems))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
