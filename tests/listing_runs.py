#!/usr/bin/env python3
"""Runs of the church-year listings against independent sources.

- --year: Easter by dateutil's computus, the other movable feasts and the
  season starts at their distances from it, a fixed feast, both eves, the
  weekdays by Python's calendar, date order, no date twice.
- --today on a feast, a season day and an eve by the clock, and on a day given.
- /S: three times of one day give one message; two months of season days more.
- --week: its references are the first lines of what /M /Y /I /S shows, and
  the readings of its Sundays and holy days.
- --ics parsed with icalendar: CRLF, lines of at most 75 octets, unique UIDs,
  Easter's message word for word as /M /Y /I /S shows it, each paragraph on
  one line, and its readings after it, an event for each titled day, seasons
  that cover the year once, a COLOR for every event.
- --search against the message texts themselves.
- The errors: malformed values and years outside the calendar.

Usage: listing_runs.py BUILD_DIR SOURCE_DIR
"""
import datetime
import os
import re
import subprocess
import sys

import dateutil.easter
import icalendar

from program_runs import check, finish, message_lines, runner

build, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
program = os.path.join(build, "tavir")
run = runner(program, build)


def day(text):
    return datetime.date.fromisoformat(text)


def shown_message(date):
    """What /M /Y /I /S shows on that day, its title lines taken off."""
    rc, out, _ = run("/M", "/Y", "/I", "/S", "/T" + date.isoformat())
    return rc, "\n".join(message_lines(out)).strip("\n")


# ---- --year -----------------------------------------------------------------

rc, out, _ = run("--year", "2027")
lines = out.splitlines()
# Each line ends with the day's colour: "2027-03-28 Sun Easter Sunday. (white)".
colour_of = {day(line[:10]): line[line.rfind(" (") + 2:-1] for line in lines}
entries = [(day(line[:10]), line[11:14], line[15:line.rfind(" (")]) for line in lines]
by_date = {d: name for d, _, name in entries}
check("--year 2027 exits 0", rc == 0, rc)
check("--year: dates in order, none twice", [d for d, _, _ in entries] == sorted(set(d for d, _, _ in entries)))
check("--year: the weekday of every line", all(w == d.strftime("%a") for d, w, _ in entries),
      [l for (d, w, _), l in zip(entries, lines) if w != d.strftime("%a")])

easter = dateutil.easter.easter(2027)
christmas = datetime.date(2027, 12, 25)
advent = christmas - datetime.timedelta(days=(christmas.weekday() + 1) % 7 or 7) - datetime.timedelta(weeks=3)
E = lambda offset: easter + datetime.timedelta(days=offset)
expected = {
    E(-46): "Ash Wednesday.", E(-7): "Palm Sunday.", E(-2): "Good Friday.", E(0): "Easter Sunday.",
    E(39): "The Ascension Day.", E(49): "Pentecost.", E(56): "Trinity Sunday.", advent: "Advent Sunday.",
    christmas: "Christmas Day.", datetime.date(2027, 7, 21): "Saint Mary Magdalen's Day.",
    datetime.date(2027, 12, 24): "Christmas Eve.", datetime.date(2027, 12, 31): "New Year's Eve.",
    # The seasons, on the first day that shows them: after the feast that
    # opens them, where one does.
    datetime.date(2027, 1, 2): "Christmastide", datetime.date(2027, 1, 7): "Epiphanytide",
    E(-63): "Septuagesima", E(-56): "Sexagesima", E(-49): "Quinquagesima", E(-47): "Shrove Tuesday",
    E(-45): "Lent", E(-6): "Holy Week", E(-1): "Holy Saturday", E(1): "Eastertide",
    E(40): "Ascensiontide", E(50): "Whitsun week", E(57): "Trinity season", advent + datetime.timedelta(days=1): "Advent",
    datetime.date(2027, 12, 29): "Christmastide",
}
wrong = {d.isoformat(): (want, by_date.get(d)) for d, want in expected.items() if by_date.get(d) != want}
check("--year 2027: movable feasts, a fixed feast, the eves and the season starts", not wrong, wrong)
check("--year 2027: Easter 03-28, Ash Wednesday 02-10, Pentecost 05-16, Advent Sunday 11-28",
      all(l in lines for l in ("2027-03-28 Sun Easter Sunday. (white)", "2027-02-10 Wed Ash Wednesday. (violet)",
                               "2027-05-16 Sun Pentecost. (red)", "2027-11-28 Sun Advent Sunday. (violet)")))
colours = {E(0): "white", E(-2): "black", E(-46): "violet", E(49): "red", E(57): "green", E(-63): "violet",
           datetime.date(2027, 12, 28): "red", datetime.date(2027, 12, 24): "violet"}
check("--year 2027: the colours at the lines' ends", all(colour_of.get(d) == c for d, c in colours.items()),
      {d.isoformat(): (c, colour_of.get(d)) for d, c in colours.items()})
check("--year 2027: 36 titled days, 26 fixed feasts, 8 movable ones and 2 eves", sum(1 for _, _, n in entries if n.endswith(".")) == 26 + 8 + 2,
      sum(1 for _, _, n in entries if n.endswith(".")))

# Easter over the calendar's years, by the computus of dateutil.
differ = []
for year in list(range(1583, 10000, 97)) + [1583, 1700, 1900, 2000, 2100, 9999]:
    _, out, _ = run("--year", str(year))
    found = [l[:10] for l in out.splitlines() if l.endswith(" Easter Sunday. (white)")]
    if found != [dateutil.easter.easter(year).isoformat()]:
        differ.append((year, found))
check("--year: Easter as dateutil gives it, 1583 to 9999", not differ, differ)

# ---- --today and /S ------------------------------------------------------------

cases = [
    (("--today",), "2027-12-26 08:00:00", "Saint Stephen's Day."),
    (("--today",), "2027-07-22 23:59:00", "Trinity season"),
    (("--today", "2027-12-20"), None, "Advent"),
    (("--today", "2026-04-02"), None, "Maundy Thursday"),
    (("--today", "2026-01-01"), None, "The Naming and Circumcision of Christ."),
    (("--today",), "2027-12-24 12:00:00", "Christmas Eve."),
    (("--today", "2027-03-28"), "2030-01-01 12:00:00", "Easter Sunday."),
    (("--today", "2027-11-30"), None, "Saint Andrew's Day."),
]
for words, clock, want in cases:
    rc, out, _ = run(*words, clock=clock)
    check(f"{' '.join(words)} at {clock}: {want}", rc == 0 and out == want + "\n", (rc, out))

outputs = {run("/M", "/Y", "/I", "/S", clock=f"2027-06-20 {t}")[1] for t in ("00:00:01", "12:34:56", "23:59:30")}
check("/S: three times of one day show one message", len(outputs) == 1 and "\n" in next(iter(outputs)), outputs)
season_days = [datetime.date(2027, 6, 1) + datetime.timedelta(days=i) for i in range(61)]
texts = {shown_message(d)[1] for d in season_days if d.isoformat()[5:] not in by_date or
         not by_date[d].endswith(".")}
check("/S: two months of season days show more than one message", len(texts) > 30, len(texts))

# ---- --week --------------------------------------------------------------------

rc, out, _ = run("--week", "2027-03-25")
week = [line for line in out.splitlines() if not line.startswith(" ")]
start = datetime.date(2027, 3, 25)
check("--week: seven days in a row", rc == 0 and [l[:10] for l in week] ==
      [(start + datetime.timedelta(days=i)).isoformat() for i in range(7)], week)
wrong = []
for line in week:
    d = day(line[:10])
    reference = shown_message(d)[1].split("\n")[0]
    if " -- " + reference + " (" not in line:
        wrong.append((line, reference))
check("--week: each reference is that of the /S message", not wrong, wrong)
check("--week: each Sunday's and holy day's readings under it",
      "\n    Easter Day: Colossians 3:1-7; John 20:1-10\n" in out and
      "\n    The Annunciation of the Blessed Virgin Mary: Isaiah 7:10-15; Luke 1:26-38\n" in out and
      len(out.splitlines()) == 7 + 6, out)  # Easter Even, Monday and Tuesday have their own too
check("--week: titles and seasons", "2027-03-28 Sun Easter Sunday. -- " in out and
      "2027-03-29 Mon Eastertide -- " in out and "2027-03-26 Fri Good Friday. -- " in out and
      next(l for l in out.splitlines() if l.startswith("2027-03-26")).endswith(" (black)"), out)
rc, out, _ = run("--week", clock="2027-12-29 10:00:00")
check("--week from today", rc == 0 and out.startswith("2027-12-29 Wed ") and
      "2027-12-31 Fri New Year's Eve. -- " in out and out.splitlines()[-1].startswith("2028-01-04 Tue "), out)

# ---- --ics ---------------------------------------------------------------------

done = subprocess.run([program, "--ics", "2027"], capture_output=True, cwd=build, stdin=subprocess.DEVNULL)
raw = done.stdout
check("--ics 2027 exits 0", done.returncode == 0, done.returncode)
physical = raw.split(b"\r\n")
check("--ics: every line ends in CRLF", raw.endswith(b"\r\n") and b"\n" not in raw.replace(b"\r\n", b"") and
      b"\r" not in raw.replace(b"\r\n", b""))
check("--ics: no line longer than 75 octets", max(len(p) for p in physical) <= 75, max(len(p) for p in physical))
calendar = icalendar.Calendar.from_ical(raw)
check("--ics: the calendar's properties", str(calendar["VERSION"]) == "2.0" and "PRODID" in calendar and
      str(calendar["CALSCALE"]) == "GREGORIAN" and "TAVIR" in str(calendar.get("X-WR-CALNAME", "")))
events = [e for e in calendar.walk("VEVENT")]
uids = [str(e["UID"]) for e in events]
check("--ics: unique UIDs", len(uids) == len(set(uids)), len(uids) - len(set(uids)))
check("--ics: all-day, transparent, one fixed DTSTAMP",
      all(type(e.decoded("DTSTART")) is datetime.date and
          e.decoded("DTEND") > e.decoded("DTSTART") and str(e["TRANSP"]) == "TRANSPARENT" for e in events) and
      len({e.decoded("DTSTAMP") for e in events}) == 1)
feasts = [e for e in events if "DESCRIPTION" in e]
seasons = [e for e in events if "DESCRIPTION" not in e]
titled = {(d, name) for d, _, name in entries if name.endswith(".")}
check("--ics: one event for each titled day of --year",
      {(e.decoded("DTSTART"), str(e["SUMMARY"]) + ".") for e in feasts} == titled and len(feasts) == len(titled),
      len(feasts))
check("--ics: each titled day's event lasts that day",
      all(e.decoded("DTEND") - e.decoded("DTSTART") == datetime.timedelta(days=1) for e in feasts))
easter_events = [e for e in feasts if e.decoded("DTSTART") == easter]
_, message = shown_message(easter)
check("--ics: Easter on 2027-03-28 with the message of /M /Y /I /S /T2027-03-28",
      len(easter_events) == 1 and str(easter_events[0]["SUMMARY"]) == "Easter Sunday" and
      str(easter_events[0]["DESCRIPTION"]).split("\n\n")[-1] ==
      "Easter Day -- Epistle: Colossians 3:1-7; Gospel: John 20:1-10" and
      str(easter_events[0]["DESCRIPTION"]).rsplit("\n\n", 1)[0].split() == message.split() and
      str(easter_events[0]["DESCRIPTION"]).startswith(message.split("\n")[0] + "\n"),
      [str(e.get("DESCRIPTION"))[:60] for e in easter_events])
css = {"purple", "gold", "red", "green", "hotpink", "black"}
check("--ics: every event has a COLOR, a CSS3 name", all(str(e.get("COLOR")) in css for e in events),
      {str(e.get("COLOR")) for e in events})
by_summary = {(e.decoded("DTSTART"), str(e["SUMMARY"])): str(e["COLOR"]) for e in events}
check("--ics: Easter gold (white), Good Friday black, Whitsunday red, Trinity season green",
      by_summary.get((easter, "Easter Sunday")) == "gold" and by_summary.get((E(-2), "Good Friday")) == "black" and
      by_summary.get((E(49), "Pentecost")) == "red" and by_summary.get((E(56), "Trinity season")) == "green",
      {k: v for k, v in by_summary.items() if k[0] in (easter, E(-2), E(49), E(56))})
# Each paragraph of a message one line of its DESCRIPTION, a blank line between them.
broken = [str(e["SUMMARY"]) for e in feasts
          if any("\n" in p or p != p.strip() or not p for p in str(e["DESCRIPTION"]).split("\n\n"))]
check("--ics: no DESCRIPTION has a line break inside a paragraph", not broken, broken[:5])
paragraphs = [" ".join(p.split()) for p in message.split("\n\n")]
check("--ics: Easter's paragraphs are those of /M /Y /I /S, then its readings",
      str(easter_events[0]["DESCRIPTION"]).split("\n\n")[:-1] == paragraphs, str(easter_events[0]["DESCRIPTION"])[:200])
covered = []
for e in seasons:
    d = e.decoded("DTSTART")
    while d < e.decoded("DTEND"):
        covered.append(d)
        d += datetime.timedelta(days=1)
check("--ics: the seasons cover every day of the year once", sorted(covered) ==
      [datetime.date(2027, 1, 1) + datetime.timedelta(days=i) for i in range(365)], len(covered))
check("--ics: Lent begins on Ash Wednesday", any(str(e["SUMMARY"]) == "Lent" and
                                               e.decoded("DTSTART") == E(-46) for e in seasons))
again = subprocess.run([program, "--ics", "2027"], capture_output=True, cwd=build, stdin=subprocess.DEVNULL).stdout
check("--ics: the same file every run", again == raw)
done = subprocess.run([program, "--ics", "2027", "2036"], capture_output=True, cwd=build, stdin=subprocess.DEVNULL)
ten = icalendar.Calendar.from_ical(done.stdout)
easters = sorted(e.decoded("DTSTART") for e in ten.walk("VEVENT") if str(e["SUMMARY"]) == "Easter Sunday")
check("--ics 2027 2036: an Easter a year, as dateutil gives it",
      easters == [dateutil.easter.easter(y) for y in range(2027, 2037)], easters)

done = subprocess.run([program, "--ics", "9999"], capture_output=True, cwd=build, stdin=subprocess.DEVNULL)
last = icalendar.Calendar.from_ical(done.stdout).walk("VEVENT")
check("--ics 9999: the events of 31 December last a day, Christmastide 7 days",
      done.returncode == 0 and b"DTEND;VALUE=DATE:1000" not in done.stdout and
      {(str(e["SUMMARY"]), e.decoded("DURATION").days) for e in last if "DURATION" in e} ==
      {("New Year's Eve", 1), ("Christmastide", 7)}, done.stdout[-600:])

# ---- --search ------------------------------------------------------------------

sources = {}
for name in os.listdir(os.path.join(source, "data", "messages")):
    with open(os.path.join(source, "data", "messages", name)) as f:
        sources[int(name[:3])] = f.read()


def holding(*words):
    return {n for n, text in sources.items()
            if all(re.search(r"(?<![A-Za-z0-9])" + re.escape(w), text, re.I) for w in words)}


for words in (("Zacchaeus",), ("bread", "hands"), ("SHEPHERD",), ("light", "darkness", "morning")):
    rc, out, _ = run("--search", *words)
    found = {int(l.split(" ")[0]) for l in out.splitlines()}
    want = holding(*words)
    check(f"--search {' '.join(words)}: the messages whose texts hold the words ({len(want)})",
          rc == 0 and found == want and want, (found ^ want))
rc, out, _ = run("--search", "Zacchaeus")
check("--search: the reference and the days", all(
    l.split(" -- ")[0].split(" ", 1)[1] == sources[int(l.split(" ")[0])].split("\n")[0] and " -- " in l
    for l in out.splitlines()), out)
rc, out, _ = run("--search", "Zacchaeuses")
check("--search with no match: no lines, exit 1 as grep", rc == 1 and out == "", (rc, out))
# The start of a word, in either case, without the punctuation typed around it.
zacchaeus = run("--search", "Zacchaeus")[1]
for typed in ("zacch", "Zacchaeus.", "(ZACCHAEUS,"):
    rc, out, _ = run("--search", typed)
    check(f"--search {typed}: as for Zacchaeus", rc == 0 and out == zacchaeus and out, (rc, out))

# ---- errors --------------------------------------------------------------------

year_message = "The TAVIR calendar only works from 1583 to 9999."
errors = [
    (("--year", "1582"), year_message), (("--year", "10000"), year_message), (("--year", "20x7"), None),
    (("--year", ""), None), (("--year", "2027", "2028"), None), (("--today", "1582-12-31"), year_message),
    (("--today", "2027-02-30"), None), (("--today", "2027-3-28"), None), (("--week", "9999-12-26"), year_message),
    (("--week", "tomorrow"), None), (("--ics", "2027", "2127"), None), (("--ics", "2036", "2027"), None),
    (("--ics", "1500"), year_message), (("--ics", "2027", "2028", "2029"), None), (("--search",), None),
    (("--search", ""), None), (("/M", "--year"), None),
]
for words, message in errors:
    rc, out, err = run(*words)
    text = message or "Invalid Parameter"
    check(f"{' '.join(words) or '(empty)'}: exit 1 with \"{text}\"", rc == 1 and text in out + err, (rc, out, err))

# Each error's line on standard error names the option and what is wrong:
# the words, then standard output, standard error and the exit code.
invalid = "Invalid Parameter\n"
said = [
    (("--ics", "2027", "2200"), invalid + "tavir: --ics: at most 100 years (2027 to 2126)\n"),
    (("--ics", "9950", "9999"), None),
    (("--ics", "9950", "10000"), "The TAVIR calendar only works from 1583 to 9999.\n"
                                 "tavir: --ics: 10000 is past 9999, the calendar's last year\n"),
    (("--year", "1582"), "The TAVIR calendar only works from 1583 to 9999.\n"
                         "tavir: --year: 1582 is before 1583, the calendar's first year\n"),
    (("--today", "1582-12-31"), "The TAVIR calendar only works from 1583 to 9999.\n"
                                "tavir: --today: 1582-12-31 is before 1583, the calendar's first year\n"),
    (("--week", "9999-12-26"), "The TAVIR calendar only works from 1583 to 9999.\n"
                               "tavir: --week: the week from 9999-12-26 runs past 9999-12-31, the calendar's last day\n"),
    (("--ics", "2030", "2027"), invalid + "tavir: --ics: the first year comes first\n"),
    (("--search",), invalid + "tavir: --search: give a word to look for\n"),
    (("--search", "..."), invalid + "tavir: --search: give a word to look for\n"),
    (("--week", "2026-13-01"), invalid + "tavir: --week: no month 13\n"),
    (("--today", "2026-02-29"), invalid + "tavir: --today: no day 29 in February 2026\n"),
    (("--week", "tomorrow"), invalid + "tavir: --week: a date is yyyy-mm-dd, such as 2026-02-03\n"),
    (("--year", "20x7"), invalid + "tavir: --year: a year is written in digits, such as 2027\n"),
    (("--year", "2027", "2028"), invalid + "tavir: --year: one value at most, and '2028' is one more\n"),
    (("/M", "/Y", "/t2026-2-3"), invalid + "tavir: /T: a date is yyyy-mm-dd, such as /T2026-02-03\n"),
    (("/M", "/Y", "/T2026-02-30"), invalid + "tavir: /T: no day 30 in February 2026\n"),
    (("--todya",), invalid + "tavir: bad switch '--todya'; did you mean --today?\n"),
    (("--serch", "light"), invalid + "tavir: bad switch '--serch'; did you mean --search?\n"),
    (("--frobnicate",), invalid + "tavir: bad switch '--frobnicate'; tavir --help lists the switches\n"),
]
for words, stderr in said:
    rc, out, err = run(*words)
    if stderr is None:
        check(f"{' '.join(words)}: taken", rc == 0 and out and not err, (rc, err))
    else:
        check(f"{' '.join(words)}: nothing out, {stderr.splitlines()[-1]!r}, exit 1",
              (rc, out, err) == (1, "", stderr), (rc, out, err))

# Output that cannot be written: the program and every listing say so and exit 1.
for words in (("/M", "/Y", "/I"), ("--year", "2027"), ("--today",), ("--week",), ("--ics", "2027"),
              ("--search", "light")):
    with open("/dev/full", "w") as full:
        done = subprocess.run([program, *words], stdout=full, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                              cwd=build, start_new_session=True)
    check(f"{' '.join(words)} to a full disk: exit 1 and why",
          (done.returncode, done.stderr.decode()) == (1, "tavir: cannot write the output: No space left on device\n"),
          (done.returncode, done.stderr))
rc, out, err = run("--year", "1500", clock="2027-01-01 00:00:00")
check("the year message alone, with no advice on /D", "/D" not in out + err, out + err)
rc, _, _ = run("--year", clock="1500-06-01 12:00:00")
check("--year with a clock outside the calendar exits 1", rc == 1, rc)
with open("/dev/full", "w") as full:
    rc = subprocess.run([program, "--year", "2027"], stdout=full, stderr=subprocess.DEVNULL, cwd=build).returncode
check("--year to a full disk exits 1", rc == 1, rc)
rc = subprocess.run([program, "--week", "2027-01-01"], capture_output=True, cwd="/").returncode
check("--week from another folder finds the message file beside the program", rc == 0, rc)

# The message file: missing, of the wrong length, or with a damaged record,
# for a copy of the program alone in a folder, with no data folder of its own.
import shutil
import tempfile
with tempfile.TemporaryDirectory() as alone:
    shutil.copy(program, alone)
    env = dict(os.environ, HOME=alone, XDG_DATA_HOME=os.path.join(alone, "data"))

    def run_alone(*words):
        done = subprocess.run([os.path.join(alone, "tavir"), *words], capture_output=True, cwd=alone, env=env,
                              stdin=subprocess.DEVNULL, start_new_session=True)
        return done.returncode, done.stdout.decode() + done.stderr.decode()

    rc, out = run_alone("--year", "2027")
    check("--year needs no message file", rc == 0 and "Easter Sunday." in out, (rc, out[:80]))
    rc, out = run_alone("--today", "2027-03-28")
    check("--today needs no message file", rc == 0 and out == "Easter Sunday.\n", (rc, out))
    for words in (("--week",), ("--ics", "2027"), ("--search", "light")):
        rc, out = run_alone(*words)
        check(f"{words[0]} without a message file: exit 1", rc == 1 and "Unable to open message file" in out,
              (rc, out))
    with open(os.path.join(alone, "TAVIR.DAT"), "wb") as f:
        f.write(b"\xff" * 100)
    rc, out = run_alone("--week", "2027-01-01")
    check("--week with a message file of the wrong length: exit 1", rc == 1 and "Message file data error" in out,
          (rc, out))
    with open(os.path.join(build, "TAVIR.DAT"), "rb") as f:
        data = bytearray(f.read())
    data[:] = bytes(len(data))  # no record has its marker byte
    with open(os.path.join(alone, "TAVIR.DAT"), "wb") as f:
        f.write(data)
    for words in (("--week", "2027-01-01"), ("--ics", "2027"), ("--search", "light")):
        rc, out = run_alone(*words)
        check(f"{words[0]} with damaged records: exit 1 with the reader's message",
              rc == 1 and "Message file data error" in out and "BEGIN:VCALENDAR" not in out, (rc, out[:200]))

finish()
