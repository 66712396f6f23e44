#!/usr/bin/env python3
"""Measures how far the message texts keep to their own words.

For every text it finds the longest run of words that also stands, word for
word, in the King James Version or the World English Bible, counting
lower-cased words with punctuation dropped and scripture references left out.
It prints the worst runs and fails when any run reaches LIMIT words, unless
the run lies inside a phrase of the allowed list (plain lists of names).

Usage: originality.py SOURCE_DIR CACHE_DIR [--all]
  CACHE_DIR keeps the two translations as plain word lists between runs.
  --all lists every text's longest run instead of the worst ones.
"""
import os
import re
import subprocess
import sys

LIMIT = 8      # a run of this many words fails
SEED = 5       # runs shorter than this are not worth reporting
WORST = 15     # how many runs to print

WORD = re.compile(r"[a-z0-9]+")
TAG = re.compile(r"<[^>]*>")
NOTE = re.compile(r"<note[^>]*>.*?</note>", re.S)
# "Luke 2:1-7", "1 John 4:7-12", "Acts 12:1-2; 13:1", "Jude 20-22", "Psalm 23".
BOOK = r"(?:[123] )?[A-Z][a-z]+(?: of [A-Z][a-z]+)?"
REFERENCE = re.compile(
    BOOK + r" \d+(?::\d+(?:-\d+(?::\d+)?)?)?(?:(?:, ?|; ?)\d+(?::\d+)?(?:-\d+(?::\d+)?)?)*")


def words(text):
    """Lower-cased words, punctuation and apostrophes dropped."""
    text = text.lower().replace("\u2019", "").replace("'", "")
    return WORD.findall(text)


def kjv_verses():
    out = subprocess.run(["bible", "-f", "Gen1:1-Rev22:21"], check=True,
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        # "Ge1:1 In the beginning ..."; the reference is the first field.
        _, _, verse = line.partition(" ")
        yield verse


def web_verses():
    out = subprocess.run(["diatheke", "-b", "engWEB2015eb", "-f", "OSIS", "-k",
                          "Genesis 1:1-Revelation of John 22:21"],
                         check=True, capture_output=True, text=True).stdout
    # Word elements stand next to each other without a blank, so every tag
    # becomes a blank; a verse's own reference ("I Samuel 17:26: ") is no text.
    text = TAG.sub(" ", NOTE.sub(" ", out))
    yield re.sub(r"(?:I{1,3} )?[A-Z][A-Za-z ]*? \d+:\d+: ", " ", text)


def corpus(cache_dir, name, verses):
    """One translation as one word list, cached as a file of words."""
    path = os.path.join(cache_dir, name + ".words")
    if not os.path.exists(path):
        os.makedirs(cache_dir, exist_ok=True)
        tokens = []
        for verse in verses():
            tokens.extend(words(verse))
        with open(path + ".tmp", "w") as f:
            f.write(" ".join(tokens))
        os.replace(path + ".tmp", path)
    with open(path) as f:
        return f.read().split(" ")


def message_words(path):
    with open(path, encoding="ascii", errors="replace") as f:
        text = f.read()
    return words(REFERENCE.sub(" ", text))


def longest_runs(texts, bible):
    """For every text, its longest run shared with `bible`: (length, start)."""
    seeds = {}
    for number, tokens in texts.items():
        for i in range(len(tokens) - SEED + 1):
            seeds.setdefault(tuple(tokens[i:i + SEED]), []).append((number, i))
    best = {number: (0, 0) for number in texts}
    for j in range(len(bible) - SEED + 1):
        places = seeds.get(tuple(bible[j:j + SEED]))
        if not places:
            continue
        for number, i in places:
            tokens = texts[number]
            n = SEED
            while i + n < len(tokens) and j + n < len(bible) and tokens[i + n] == bible[j + n]:
                n += 1
            if n > best[number][0]:
                best[number] = (n, i)
    return best


def allowed_phrases(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [" ".join(words(line)) for line in f
                if line.strip() and not line.startswith("#")]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    top, cache_dir = sys.argv[1], sys.argv[2]
    list_all = "--all" in sys.argv[3:]
    folder = os.path.join(top, "data", "messages")
    texts = {}
    for name in sorted(os.listdir(folder)):
        number = name[:-4]
        # The help pages tell how to run the program; they retell nothing.
        if name.endswith(".txt") and number not in ("000", "001"):
            texts[number] = message_words(os.path.join(folder, name))
    allowed = allowed_phrases(os.path.join(top, "tests", "originality_allowed.txt"))

    runs = []
    for translation, verses in (("KJV", kjv_verses), ("WEB", web_verses)):
        bible = corpus(cache_dir, translation.lower(), verses)
        for number, (length, start) in longest_runs(texts, bible).items():
            phrase = " ".join(texts[number][start:start + length])
            runs.append((length, number, translation, phrase))
    runs.sort(key=lambda run: (-run[0], run[1]))

    failures = [run for run in runs
                if run[0] >= LIMIT and not any(run[3] in phrase for phrase in allowed)]
    shown = runs if list_all else runs[:WORST]
    print("longest runs shared with a translation (words, text, translation):")
    for length, number, translation, phrase in shown:
        if length:
            mark = "  FAIL" if (length, number, translation, phrase) in failures else ""
            print(f"  {length:2} {number} {translation}: {phrase}{mark}")
    if failures:
        print(f"{len(failures)} runs of {LIMIT} or more words; retell them in other words")
        return 1
    print(f"originality: no run of {LIMIT} or more words outside the allowed name lists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
