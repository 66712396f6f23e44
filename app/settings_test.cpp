#include "app/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "tests/harness/sim_run.h"

namespace {

std::vector<std::string> words;
std::vector<char*> argv;

struct Parsed {
    Fault fault;
    std::string screen;
    Settings settings;
    int bells;
};

Fault parsed;

Parsed parse(std::vector<std::string> args, const std::string& keys = "") {
    words = std::move(args);
    words.insert(words.begin(), "TAVIR");
    argv.clear();
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    SimRun pc;
    pc.typeKeys(keys);
    EXPECT_EQ(pc.call([] { parsed = parseSwitches(static_cast<int>(words.size()), argv.data()); }), -1);
    return Parsed{parsed, pc.screen(), settings, pc.bells};
}

// The parser refused a word; the run says so ("Invalid Parameter").
void expectRefused(const Parsed& p, const std::string& label = "") {
    EXPECT_EQ(p.fault.kind, FaultKind::invalidParameter) << label;
    EXPECT_NE(p.fault.word, nullptr) << label;
}

TEST(ParseSwitches, NoWordsKeepTheDefaults) {
    Parsed p = parse({});
    EXPECT_FALSE(p.fault);
    EXPECT_EQ(p.screen, "");
    EXPECT_EQ(p.settings.nameLength, 0);
    EXPECT_EQ(p.settings.baseSeconds, 2);
    EXPECT_EQ(p.settings.secondsPerLine, 2);
    EXPECT_EQ(p.settings.messageMode, 0);
    EXPECT_EQ(p.settings.waitForKey, 0);
    EXPECT_EQ(p.settings.dateMode, 1);
    EXPECT_STREQ(p.settings.messageFileName, "TAVIR.DAT");
    EXPECT_STREQ(p.settings.userName, "");
}

struct Accepted {
    std::vector<std::string> words;
    int16_t messageMode, dateMode, waitForKey, baseSeconds, secondsPerLine;
    int16_t anyYear = 0;
    platform::Date givenDate = {0, 0, 0};  // month 0: no day given
    int16_t messageByDate = 0;
};

TEST(ParseSwitches, AcceptedWordsSetTheirFields) {
    const Accepted cases[] = {
        {{"/M"}, 1, 1, 0, 2, 2},
        {{"/m"}, 1, 1, 0, 2, 2},
        {{"/D"}, 0, 0, 0, 2, 2},  // still the help pages: dateMode matters only with /M
        {{"/M", "/d"}, 1, 0, 0, 2, 2},
        {{"/M", "/?"}, 0, 1, 0, 2, 2},  // the later word wins
        {{"/?", "/M"}, 1, 1, 0, 2, 2},
        {{"/w"}, 0, 1, 1, 2, 2},
        {{"/I"}, 0, 1, 0, 0, 0},
        {{"!M0", "!N9"}, 0, 1, 0, 0, 9},
        {{"!m5", "!n1"}, 0, 1, 0, 5, 1},
        {{"/I", "!N3"}, 0, 1, 0, 0, 3},
        {{"!M5", "/I"}, 0, 1, 0, 0, 0},
        {{"/I", "!M5"}, 0, 1, 0, 5, 0},
        // Neither calendar switch chooses a display mode.
        {{"/Y"}, 0, 1, 0, 2, 2, 1},
        {{"/M", "/y"}, 1, 1, 0, 2, 2, 1},
        {{"/T2038-04-25"}, 0, 1, 0, 2, 2, 0, {2038, 4, 25}},
        {{"/t2000-02-29"}, 0, 1, 0, 2, 2, 0, {2000, 2, 29}},  // 2000 is a leap year
        {{"/T1600-02-29", "/Y"}, 0, 1, 0, 2, 2, 1, {1600, 2, 29}},
        {{"/T0001-01-01"}, 0, 1, 0, 2, 2, 0, {1, 1, 1}},  // a real date, which the year check will refuse
        {{"/T9999-12-31"}, 0, 1, 0, 2, 2, 0, {9999, 12, 31}},
        {{"/T2013-12-31", "/T2014-01-01"}, 0, 1, 0, 2, 2, 0, {2014, 1, 1}},  // the later word wins
        // Nor does the choice by the date.
        {{"/S"}, 0, 1, 0, 2, 2, 0, {0, 0, 0}, 1},
        {{"/M", "/Y", "/s"}, 1, 1, 0, 2, 2, 1, {0, 0, 0}, 1},
    };
    for (const Accepted& c : cases) {
        Parsed p = parse(c.words);
        std::string label = ::testing::PrintToString(c.words);
        EXPECT_FALSE(p.fault) << label;
        EXPECT_EQ(p.screen, "") << label;
        EXPECT_EQ(p.settings.messageMode, c.messageMode) << label;
        EXPECT_EQ(p.settings.dateMode, c.dateMode) << label;
        EXPECT_EQ(p.settings.waitForKey, c.waitForKey) << label;
        EXPECT_EQ(p.settings.baseSeconds, c.baseSeconds) << label;
        EXPECT_EQ(p.settings.secondsPerLine, c.secondsPerLine) << label;
        EXPECT_EQ(p.settings.anyYear, c.anyYear) << label;
        EXPECT_EQ(p.settings.dateGiven, c.givenDate.month != 0 ? 1 : 0) << label;
        EXPECT_EQ(p.settings.givenDate.year, c.givenDate.year) << label;
        EXPECT_EQ(p.settings.givenDate.month, c.givenDate.month) << label;
        EXPECT_EQ(p.settings.givenDate.day, c.givenDate.day) << label;
        EXPECT_EQ(p.settings.messageByDate, c.messageByDate) << label;
    }
}

TEST(ParseSwitches, BadWordsAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"-M"}, {"GO"}, {"/"}, {"!"}, {"/X"}, {"/Mx"}, {"/?x"}, {"/DD"}, {"/Ix"}, {"/W1"},
        {"!M"}, {"!M12"}, {"!Mx"}, {"!N"}, {"!O"}, {"!Q"}, {"!D"}, {"!?"}, {""},
        {"/M", "/X", "-q"},
        // The calendar switches: /Y alone, and /T with a real date in exactly yyyy-mm-dd.
        {"/Yx"}, {"/Y1"}, {"/T"}, {"/T2013-02-29"}, {"/T2100-02-29"}, {"/T2013-13-01"}, {"/T2013-04-31"},
        {"/T2013-1-1"}, {"/T20130101"}, {"/T2013-01-001"}, {"/T2013/01/01"}, {"/T2013-00-10"}, {"/T2013-01-00"},
        {"/T0000-01-01"}, {"/T+013-01-01"}, {"/T2013-0a-01"}, {"/M", "/Y", "/T2026-12-32"},
        {"/Sx"}, {"/S2"}, {"/M", "/SS"},
    };
    for (const auto& c : cases) {
        Parsed p = parse(c);
        std::string label = ::testing::PrintToString(c);
        expectRefused(p, label);
        EXPECT_EQ(p.screen, "") << label;
    }
}

// A bad date leaves the day as it was.
TEST(ParseSwitches, BadDateKeepsTheDayBefore) {
    Parsed bad = parse({"/T2013-04-30", "/T2013-04-31"});
    expectRefused(bad);
    EXPECT_EQ(bad.settings.dateGiven, 1);
    EXPECT_EQ(bad.settings.givenDate.day, 30);
}

TEST(ParseSwitches, FileNameOfUpTo78Characters) {
    std::string name78(78, 'f');
    Parsed ok = parse({"/F" + name78});
    EXPECT_FALSE(ok.fault);
    EXPECT_EQ(std::string(ok.settings.messageFileName), name78);

    Parsed empty = parse({"/f"});
    EXPECT_FALSE(empty.fault);
    EXPECT_STREQ(empty.settings.messageFileName, "");

    Parsed tooLong = parse({"/F" + std::string(79, 'f')});
    expectRefused(tooLong);
    EXPECT_EQ(tooLong.screen, "File name must be less than 80 characters\n");
    EXPECT_STREQ(tooLong.settings.messageFileName, "TAVIR.DAT");
}

TEST(ParseSwitches, NameOfUpTo19Characters) {
    Parsed ok = parse({"!L" + std::string(19, 'n')});
    EXPECT_FALSE(ok.fault);
    EXPECT_EQ(ok.settings.nameLength, 19);

    Parsed tooLong = parse({"!l" + std::string(20, 'n'), "/M"});
    expectRefused(tooLong);
    EXPECT_EQ(tooLong.screen, "Name must be less than 20 characters\n");
    EXPECT_EQ(tooLong.settings.nameLength, 0);
    EXPECT_STREQ(tooLong.settings.userName, "");
}

TEST(ParseSwitches, HugeWordsAreMeasuredWithoutWrapping) {
    // 65,536 + 2 characters would wrap a 16-bit count to 2 and pass.
    for (size_t length : {size_t(65536), size_t(70000)}) {
        Parsed file = parse({"/F" + std::string(length, 'x')});
        expectRefused(file);
        EXPECT_EQ(file.screen, "File name must be less than 80 characters\n");
        Parsed name = parse({"!L" + std::string(length, 'x')});
        expectRefused(name);
        EXPECT_EQ(name.screen, "Name must be less than 20 characters\n");
    }
}

TEST(ParseSwitches, TwoBadWordsOneOfThemLong) {
    Parsed p = parse({"/X", "/F" + std::string(100, 'a')});
    expectRefused(p);
    EXPECT_EQ(p.screen, "File name must be less than 80 characters\n");
}

TEST(ParseSwitches, LoneNamePromptsAtOnce) {
    Parsed p = parse({"!L", "/M"}, "john\n");
    EXPECT_FALSE(p.fault);
    EXPECT_EQ(p.screen, "What is your name? john\n");
    EXPECT_STREQ(p.settings.userName, "john");
    EXPECT_EQ(p.settings.nameLength, 4);
    EXPECT_EQ(p.settings.messageMode, 1);
}

TEST(ParseSwitches, PromptComesBeforeTheInvalidParameter) {
    Parsed p = parse({"!L", "/X"}, "ann\n");
    expectRefused(p);
    EXPECT_EQ(p.screen, "What is your name? ann\n");
}

TEST(ParseSwitches, EmptyAnswerLeavesTheGreetingOff) {
    Parsed p = parse({"!L"}, "\n");
    EXPECT_FALSE(p.fault);
    EXPECT_EQ(p.settings.nameLength, 0);
}

TEST(ParseSwitches, LaterNameReplacesTheEarlier) {
    Parsed p = parse({"!Lanne", "!Lbo"});
    EXPECT_STREQ(p.settings.userName, "bo");
    EXPECT_EQ(p.settings.nameLength, 2);
}


// What the parser writes is marked for a backend that keeps streams apart:
// the name prompt with its answer, and the length messages as errors; its
// fault names the first word refused.
TEST(ParseSwitches, MarksItsPromptsAndErrorsAndNamesTheFirstWordRefused) {
    using platform::Output;
    struct Case {
        std::vector<std::string> words;
        std::string keys;
        std::string prompt, lengthMessage, refused;
    } cases[] = {
        {{"/M", "/h", "/X"}, "", "", "", "/h"},
        {{"!L", "/M/Y"}, "ab\n", "What is your name? ab\n", "", "/M/Y"},
        {{"!L" + std::string(20, 'n'), "/F" + std::string(79, 'f')},
         "",
         "",
         "Name must be less than 20 characters\n\nFile name must be less than 80 characters\n\n",
         "!L" + std::string(20, 'n')},
        {{"/M", "!Ljo"}, "", "", "", ""},
    };
    for (const Case& c : cases) {
        words = c.words;
        words.insert(words.begin(), "TAVIR");
        argv.clear();
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        SimRun pc;
        pc.typeKeys(c.keys);
        pc.call([] { parsed = parseSwitches(static_cast<int>(words.size()), argv.data()); });
        EXPECT_EQ(pc.written[Output::prompt], c.prompt) << c.words[0];
        EXPECT_EQ(pc.written[Output::error], c.lengthMessage) << c.words[0];
        EXPECT_EQ(parsed.word != nullptr ? parsed.word : "", c.refused) << c.words[0];
        EXPECT_EQ(pc.written[Output::text], "") << c.words[0];
    }
}

}  // namespace
