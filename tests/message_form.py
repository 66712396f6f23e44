#!/usr/bin/env python3
"""Checks the shape the devotional messages share.

- Every devotional text opens with its main reference on a line of its own:
  "Book c:v", "Book c:v-v" or "Book c:v-c:v" ("1 John 4:7-12"), or for a
  one-chapter book "Jude 20-22".
- Closings are varied: at most one in six begins with an address to God, and
  at most one in six leans on "today". The closing is the last paragraph.

Usage: message_form.py SOURCE_DIR
"""
import os
import re
import sys

BOOK = r"(?:[123] )?[A-Z][a-z]+(?: of [A-Z][a-z]+)?"
REFERENCE_LINE = re.compile(
    r"^(?:" + BOOK + r" \d+:\d+(?:-\d+(?::\d+)?)?|(?:Jude|Philemon|Obadiah) \d+(?:-\d+)?)$")
# Words that open a prayer spoken to God: a name of God, perhaps with a few
# words more ("Lord Jesus", "God of peace"), then the comma of the address.
ADDRESS = re.compile(r"^(?:O |Dear )?(?:Lord|God|Father|Jesus|Christ|Holy Spirit|Spirit|"
                     r"Almighty|Heavenly|Merciful|Gracious|Loving|Living|Risen|Eternal|"
                     r"Prince|Word|Shepherd|King|Savior)\b[\w' ]{0,30},")
TODAY = re.compile(r"\btoday\b", re.I)
SHARE = 6


def paragraphs(text):
    return [p.strip() for p in re.split(r"\n\s*\n", text.strip()) if p.strip()]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = os.path.join(sys.argv[1], "data", "messages")
    names = sorted(n for n in os.listdir(folder)
                   if n.endswith(".txt") and n not in ("000.txt", "001.txt"))
    problems = []
    address, today = [], []
    for name in names:
        with open(os.path.join(folder, name)) as f:
            text = f.read()
        first = text.split("\n", 1)[0].strip()
        if not REFERENCE_LINE.match(first):
            problems.append(f"{name}: the first line is not a reference line: {first[:60]}")
        closing = paragraphs(text)[-1]
        if ADDRESS.match(closing):
            address.append(name[:3])
        if TODAY.search(closing):
            today.append(name[:3])
    limit = len(names) // SHARE
    print(f"{len(names)} devotional texts; at most {limit} closings of each kind")
    print(f"closings that open with an address to God: {len(address)}")
    print(f"closings that lean on 'today': {len(today)}")
    if len(address) > limit:
        problems.append(f"{len(address)} closings open with an address to God: {' '.join(address)}")
    if len(today) > limit:
        problems.append(f"{len(today)} closings lean on 'today': {' '.join(today)}")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("message form: every text opens with its reference; closings varied")
    return 0


if __name__ == "__main__":
    sys.exit(main())
