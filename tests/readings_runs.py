#!/usr/bin/env python3
"""Runs of --readings and --passage.

- --readings for a table of days of 2027 and 2285 (a year of 27 Sundays
  after Trinity): the day's name, the Sunday a holy day takes, the propers
  borrowed, the Epistle and the Gospel; the message line is the first line
  of what /M /Y /I /S shows that day; every line of every day of 2027 within
  80 columns, and so are the readings' lines of --week.
- The errors: a malformed day, a year outside the calendar, a word the
  options do not take, --passage with no reference.
- With the Bible reader built: --readings --text for three references
  against diatheke's text of the same module, verse for verse; --passage
  with a book of one chapter; every reference of the propers table gives as
  many verses as it spans; an unknown Bible, an unknown passage and no Bible
  installed each give one line and exit 1; on a terminal the verses are
  folded to its width.

Usage: readings_runs.py BUILD_DIR SOURCE_DIR
"""
import datetime
import fcntl
import os
import pty
import re
import shutil
import struct
import subprocess
import sys
import termios

from program_runs import check, finish, message_lines, read_to_end, runner

build, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
program = os.path.join(build, "tavir")
reader = os.path.join(build, "tavir-bible")
run = runner(program, build)


def message_reference(date):
    _, out, _ = run("/M", "/Y", "/I", "/S", "/T" + date)
    return message_lines(out)[0]


# ---- --readings ---------------------------------------------------------------

# date, the name line, the lines between it and the Epistle, Epistle, Gospel.
cases = [
    ("2027-06-20", "Sun The Fourth Sunday after Trinity", [], "Romans 8:18-23", "Luke 6:36-42"),
    ("2027-06-23", "Wed Wednesday after the Fourth Sunday after Trinity", [], "Romans 8:18-23", "Luke 6:36-42"),
    ("2027-07-25", "Sun Saint James the Apostle", ["Sunday:  The Ninth Sunday after Trinity"],
     "Acts 11:27-12:3", "Matthew 20:20-28"),
    ("2027-07-26", "Mon Monday after the Ninth Sunday after Trinity", [], "1 Corinthians 10:1-13", "Luke 16:1-9"),
    ("2027-02-10", "Wed Ash Wednesday", [], "Joel 2:12-17", "Matthew 6:16-21"),
    ("2027-02-11", "Thu Thursday after Ash Wednesday", [], "Joel 2:12-17", "Matthew 6:16-21"),
    ("2027-03-21", "Sun The Sunday next before Easter", [], "Philippians 2:5-11", "Matthew 27:1-54"),
    ("2027-03-24", "Wed Wednesday before Easter", [], "Hebrews 9:16-28", "Luke 22:1-71"),
    ("2027-03-26", "Fri Good Friday", [], "Hebrews 10:1-25", "John 19:1-37"),
    ("2027-03-27", "Sat Easter Even", [], "1 Peter 3:17-22", "Matthew 27:57-66"),
    ("2027-03-28", "Sun Easter Day", [], "Colossians 3:1-7", "John 20:1-10"),
    ("2027-03-29", "Mon Monday in Easter week", [], "Acts 10:34-43", "Luke 24:13-35"),
    ("2027-04-01", "Thu Thursday in Easter week", ["Propers: those of Easter Day"], "Colossians 3:1-7", "John 20:1-10"),
    ("2027-05-18", "Tue Tuesday in Whitsun week", [], "Acts 8:14-17", "John 10:1-10"),
    ("2027-05-20", "Thu Thursday in Whitsun week", ["Propers: those of Whitsunday"], "Acts 2:1-11", "John 14:15-31"),
    ("2027-07-21", "Wed Saint Mary Magdalen's Day", ["Source:  BCP 1549"], "Proverbs 31:10-31", "Luke 7:36-50"),
    ("2027-11-21", "Sun The Sunday next before Advent", ["Propers: those of the Twenty-fifth Sunday after Trinity"],
     "Jeremiah 23:5-8", "John 6:5-14"),
    ("2285-11-08", "Sun The Twenty-fifth Sunday after Trinity", ["Propers: those of the Fifth Sunday after the Epiphany"],
     "Colossians 3:12-17", "Matthew 13:24-30"),
    ("2285-11-15", "Sun The Twenty-sixth Sunday after Trinity", ["Propers: those of the Sixth Sunday after the Epiphany"],
     "1 John 3:1-8", "Matthew 24:23-31"),
    ("2285-11-22", "Sun The Sunday next before Advent", ["Propers: those of the Twenty-fifth Sunday after Trinity"],
     "Jeremiah 23:5-8", "John 6:5-14"),
]
wrong = []
for date, name, between, epistle, gospel in cases:
    rc, out, err = run("--readings", date)
    want = [date + " " + name, *between, "Epistle: " + epistle, "Gospel:  " + gospel,
            "Message: " + message_reference(date)]
    if rc != 0 or out.splitlines() != want:
        wrong.append((date, rc, out.splitlines(), want, err))
check("--readings: each kind of day, its Epistle, Gospel and the /S message's passage", not wrong, wrong)

# Every day of a year: four lines at least, none wider than 80 columns.
wide = []
day = datetime.date(2027, 1, 1)
while day.year == 2027:
    date = day.isoformat()
    day += datetime.timedelta(days=1)
    rc, out, _ = run("--readings", date)
    if rc != 0:
        wide.append((date, rc))
        continue
    lines = out.splitlines()
    if len(lines) < 4 or any(len(line) > 80 for line in lines):
        wide.append((date, lines))
check("--readings: every day of 2027 in lines of at most 80 columns", not wide, wide)

# --week from every Sunday of 2027 and 2285: the readings' lines within 80 columns too.
wide = []
for year in (2027, 2285):
    d = datetime.date(year, 1, 3 if year == 2027 else 4)
    while d.year == year:
        rc, out, _ = run("--week", d.isoformat())
        added = [line for line in out.splitlines() if line.startswith(" ")]
        if rc != 0 or not added or any(len(line) > 80 for line in added):
            wide.append((d.isoformat(), rc, [line for line in added if len(line) > 80]))
        d += datetime.timedelta(days=7)
check("--week: every Sunday's readings line within 80 columns", not wide, wide)

for words, expected_err in [
    (("--readings", "2027-13-01"), "Invalid Parameter"),
    (("--readings", "1582-12-31"), "The TAVIR calendar only works from 1583 to 9999."),
    (("--readings", "2027-01-01", "--loud"), "Invalid Parameter"),
    (("--readings", "--bible"), "Invalid Parameter"),
    (("--passage",), "Invalid Parameter"),
]:
    rc, out, err = run(*words)
    check("%s: exit 1 with %r" % (" ".join(words), expected_err), rc == 1 and out == "" and expected_err in err,
          (rc, out, err))
# By a clock outside the calendar, the year is named as the clock's.
rc, out, err = run("--readings", clock="1500-06-01 12:00:00")
check("--readings by a clock of 1500: exit 1, the clock's year named", rc == 1 and out == "" and
      "tavir: --readings: 1500, the clock's year, is before 1583" in err, (rc, out, err))

# ---- the passages ----------------------------------------------------------------

if not os.path.exists(reader):
    rc, out, err = run("--readings", "2027-06-20", "--text")
    check("--text without the Bible reader: one line, exit 1", rc == 1 and out == "" and len(err.splitlines()) == 1,
          (rc, out, err))
    print("no Bible reader in this build: the passages' checks are left out")
    finish()

diatheke = shutil.which("diatheke")
bible = "engKJV2006eb"


def passages(text):
    """The passages of --text, each a dict (chapter or None, verse) -> text."""
    found, current, chapter, key = [], None, None, None
    for line in text.splitlines():
        m = re.match(r"^(Epistle|Gospel|Message): ", line)
        if m or (current is None and line and not line.startswith(" ")):
            current, chapter, key = {}, None, None
            found.append(current)
            continue
        v = re.match(r"^  (?:(\d+):)?(\d+) (.*)$", line)
        if v:
            if v.group(1):
                chapter = int(v.group(1))
            key = (chapter, int(v.group(2)))
            current[key] = v.group(3)
        elif line.startswith("    ") and key is not None:
            current[key] += " " + line.strip()
    return found


def diatheke_verses(reference, module):
    done = subprocess.run([diatheke, "-b", module, "-f", "plain", "-k", reference], capture_output=True)
    verses, first_chapter = {}, None
    for line in done.stdout.decode().splitlines():
        m = re.match(r"^.* (\d+):(\d+): (.*)$", line)
        if m:
            c = int(m.group(1))
            first_chapter = first_chapter or c
            verses[(None if c == first_chapter else c, int(m.group(2)))] = " ".join(m.group(3).split())
    return verses


rc, out, err = run("--readings", "2027-07-25", "--text", env={"TAVIR_BIBLE": bible})
check("--readings --text: exit 0", rc == 0, (rc, err))
got = passages(out)
references = ["Acts 11:27-12:3", "Matthew 20:20-28", message_reference("2027-07-25")]
if diatheke:
    for reference, verses in zip(references, got[1:]):
        want = diatheke_verses(reference, bible)
        check("--text %s: verse for verse as diatheke gives it" % reference, verses == want and len(want) > 0,
              (sorted(set(verses.items()) ^ set(want.items())))[:4])
else:
    check("diatheke is installed (scripts/setup installs it)", False)

rc, out, err = run("--passage", "Jude", "20-22", "--bible", "engWEB2015eb")
got = passages(out)
check("--passage Jude 20-22: the three verses of the one chapter, as diatheke gives them",
      rc == 0 and got and got[0] == diatheke_verses("Jude 1:20-22", "engWEB2015eb"), (rc, out, err))

rc, out, err = run("--passage", "Luke 15:1-3", env={"COLUMNS": "40"})
check("--passage: each verse folded to 80 columns off a terminal", rc == 0 and all(len(l) <= 80 for l in out.splitlines())
      and len(out.splitlines()) == 5, out)

# On a terminal of 50 columns, folded to 50.
primary, secondary = pty.openpty()
fcntl.ioctl(secondary, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 50, 0, 0))
done = subprocess.run([program, "--passage", "Luke 15:1-4"], stdin=subprocess.DEVNULL, stdout=secondary,
                      stderr=subprocess.PIPE, cwd=build)
os.close(secondary)
lines = read_to_end(primary).decode().replace("\r\n", "\n").splitlines()
check("--passage on a terminal of 50 columns: folded to 50", done.returncode == 0 and len(lines) > 5 and
      max(len(l) for l in lines) <= 50 and max(len(l) for l in lines) > 40, lines)

for words, env in [(("--passage", "Luke 15:1-3", "--bible", "NoSuchBible"), {}),
                   (("--readings", "2027-06-20", "--text"), {"TAVIR_BIBLE": "NoSuchBible"}),
                   (("--passage", "Hezekiah 1:1"), {}),
                   (("--passage", "Luke 15:40"), {}), (("--passage", "Acts 11:27-12:99"), {})]:
    rc, out, err = run(*words, env=env)
    check("%s: one line, exit 1" % " ".join(words), rc == 1 and out == "" and len(err.splitlines()) == 1
          and err.startswith("tavir: "), (rc, out, err))

# No Bible installed at all (libsword looking in an empty folder): one
# line that says what to install.
empty = os.path.join(build, "readings-runs-no-bible")
os.makedirs(os.path.join(empty, "mods.d"), exist_ok=True)
rc, out, err = run("--passage", "John 3:16", env={"SWORD_PATH": empty, "HOME": empty})
check("--passage with no Bible installed: one line naming what to install, exit 1",
      rc == 1 and out == "" and len(err.splitlines()) == 1 and "sword-text-kjv" in err, (rc, out, err))
shutil.rmtree(empty)

# Every reference of the table spans the verses it names: a range within a
# chapter gives end - start + 1 verses, one across chapters at least two.
short = []
with open(os.path.join(source, "data", "propers.tsv"), encoding="utf-8") as table:
    rows = [line.rstrip("\n").split("\t") for line in table][1:]
refs = [r for row in rows for r in row[2:4]]
done = subprocess.run([reader, "--bible", bible, *refs], capture_output=True)
texts = done.stdout.decode().split("\0")[:-1]
check("the table's references all read", done.returncode == 0 and len(texts) == len(refs), done.stderr.decode())
for reference, text in zip(refs, texts):
    verses = [l for l in text.splitlines() if re.match(r"^  \d", l)]
    m = re.match(r"^.* (\d+):(\d+)-(\d+)$", reference)
    if m and len(verses) != int(m.group(3)) - int(m.group(2)) + 1:
        short.append((reference, len(verses)))
    elif not m and len(verses) < 2:
        short.append((reference, len(verses)))
check("every reference of the table spans the verses it names", not short, short)

finish()
