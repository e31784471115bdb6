#!/usr/bin/env python3
"""Writes src/framework/text/Emoji.inc, the table of Unicode 13.0's emoji.

Usage: generate.py EMOJI_JSON [EMOJI_TEST_TXT]

EMOJI_JSON is emoji.json from the npm package emoji.json 13.0.0, which gives the order that the numbers of the enumeration
depend on. EMOJI_TEST_TXT, by default that of Debian's unicode-data, says which forms are fully qualified and names them.
"""

import json
import pathlib
import re
import sys

COUNT = 1805
SKIN_TONES = {f"{code:X}" for code in range(0x1F3FB, 0x1F400)}
WORDS = {"#": "Numbersign", "*": "Asterisk", "&": "And", "1st": "First", "2nd": "Second", "3rd": "Third"}
OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "src/framework/text/Emoji.inc"


def fully_qualified(path):
    """Maps code points, as in "263A FE0F", to short names."""
    pattern = re.compile(r"([0-9A-F ]+?) *; fully-qualified +# \S+ E[\d.]+ (.+)")
    lines = pathlib.Path(path).read_text(encoding="utf-8").splitlines()
    return dict(match.groups() for match in map(pattern.match, lines) if match)


def identifier(short_name):
    def pascal_case(text):
        words = (re.sub(r"\W", "", WORDS.get(word, word)) for word in re.split(r"[ -]", text))
        return "".join(word[:1].upper() + word[1:] for word in words)

    return "_".join(map(pascal_case, short_name.split(":")))


def main(emoji_json, emoji_test="/usr/share/unicode/emoji/emoji-test.txt"):
    names = fully_qualified(emoji_test)
    rows = {}
    for entry in json.loads(pathlib.Path(emoji_json).read_text(encoding="utf-8")):
        codes = entry["codes"]
        if codes in names and not SKIN_TONES.intersection(codes.split()):
            text = "".join(f"\\x{byte:02X}" for code in codes.split() for byte in chr(int(code, 16)).encode())
            rows[identifier(names[codes])] = text
    if len(rows) != COUNT:
        sys.exit(f"Expected {COUNT} emoji with distinct names, found {len(rows)}")
    lines = [f'EMOJI({name}, "{text}")\n' for name, text in rows.items()]
    OUTPUT.write_text("// Made by tools/emoji/generate.py; do not edit.\n" + "".join(lines), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
