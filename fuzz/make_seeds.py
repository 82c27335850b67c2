#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/...), byte by byte from the
file format, independently of the app's own writer. Every saved-wheel seed is a valid file;
the corpus replay test checks that the app reads each one."""
import json
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def i32(v):
    return struct.pack("<i", v)


def text(s):
    data = s.encode("utf-8") if isinstance(s, str) else s
    n, out = len(data), bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n:
            return bytes(out) + data


def wheel(slots, size, capacity, version=0):
    """slots: the array records as bytes, already encoded."""
    out = bytearray(b"\x00" + i32(1) + i32(-1) + i32(1) + i32(0))
    out += b"\x04" + i32(1) + text("System.Collections.ArrayList") + i32(3)
    for name in ("_items", "_size", "_version"):
        out += text(name)
    out += bytes([5, 0, 0, 8, 8]) + b"\x09" + i32(2) + i32(size) + i32(version)
    out += b"\x10" + i32(2) + i32(capacity)
    for s in slots:
        out += s
    return bytes(out + b"\x0b")


def string(obj_id, s):
    return b"\x06" + i32(obj_id) + text(s)


def ref(obj_id):
    return b"\x09" + i32(obj_id)


def nulls(n):
    if n == 0:
        return b""
    if n == 1:
        return b"\x0a"
    if n <= 255:
        return b"\x0d" + bytes([n])
    return b"\x0e" + i32(n)


def strings(texts, first_id=3):
    return [string(first_id + i, t) for i, t in enumerate(texts)]


def saved_wheel_seeds():
    yield "example-129", wheel(strings(["12", "40", "7"]) + [nulls(1)], 3, 4, 3)
    yield "empty-never-filled-105", wheel([], 0, 0)
    yield "emptied-capacity-4", wheel([nulls(4)], 0, 4, 5)
    yield "null-run-2", wheel(strings(["1", "2"]) + [nulls(2)], 2, 4, 2)
    yield "null-run-300", wheel(strings(["436"]) + [nulls(300)], 1, 301, 1)
    yield "null-run-256", wheel([nulls(256)], 0, 256, 9)
    yield "size-3-capacity-8", wheel(strings(["20", "21", "22"]) + [nulls(5)], 3, 8, 3)
    yield "reference-to-first", wheel(strings(["12", "40"]) + [ref(3), nulls(1)], 3, 4, 3)
    yield "references-mixed", wheel([string(3, "5"), ref(3), string(4, "6"), ref(4), ref(3), nulls(3)], 5, 8, 7)
    yield "text-200-bytes", wheel([string(3, "7" * 200)], 1, 1, 1)
    yield "text-5000-bytes", wheel([string(3, "1" * 5000), nulls(3)], 1, 4, 1)
    yield "utf8-names", wheel(strings(["Fenerbah\u00e7e", "Be\u015fikta\u015f", "\u0141\u00f3d\u017a", "S\u00e3o Paulo"]), 4, 4, 4)
    yield "not-numbers", wheel(strings(["", " 12", "-3", "abc"]), 4, 4, 4)
    yield "full-catalogue", wheel(strings([str(n) for n in range(1, 437)]) + [nulls(76)], 436, 512, 436)
    yield "removed-elements", wheel(strings(["100", "200", "300", "400", "5"]) + [nulls(11)], 5, 16, 20)
    yield "negative-version", wheel(strings(["1"]) + [nulls(3)], 1, 4, -2147483648)


def preferences_seeds():
    yield "empty-object", "{}"
    yield "all-six-keys", json.dumps({"SoundState": 1, "FightModeState": 1, "AutoRotateState": 0,
                                      "Background": 3, "rated": 1, "playAppTime": 12}, indent=2) + "\n"
    yield "limits", json.dumps({"a": 2147483647, "b": -2147483648, "c": 0})
    yield "unicode-key", '{"Fenerbah\\u00e7e": 1, "\u015f": 2}'
    yield "one-key", '{"SoundState":1}'


def config_seeds():
    yield "defaults", json.dumps({
        "linkStore": "https://play.google.com/store/apps/details?id=io.razuvad.wheel",
        "linkStoreThangBan": "https://play.google.com/store/apps/details?id=io.razuvad.quiz",
        "appId": "house-app-razuvad", "bannerId": "house-banner-bottom",
        "interstitialId": "house-interstitial"}, indent=2) + "\n"
    yield "partial", '{"bannerId": "b", "other": [1, 2, {"x": null}]}'
    yield "wrong-types", '{"linkStore": 5, "appId": ["a"], "interstitialId": "\\u00e7"}'
    yield "empty-object", "{}"


def write(directory, name, data):
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, name), "wb") as f:
        f.write(data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "corpus")
    for name, data in saved_wheel_seeds():
        write(os.path.join(out, "saved_wheel"), name + ".bin", data)
    for target in ("preferences", "preferences_file"):
        for name, data in preferences_seeds():
            write(os.path.join(out, target), name + ".json", data.encode("utf-8"))
    for name, data in config_seeds():
        write(os.path.join(out, "config"), name + ".json", data.encode("utf-8"))


if __name__ == "__main__":
    main()
