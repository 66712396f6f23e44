// The word renderer over a small fixture dictionary, on the simulated PC.
#include "messages/renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen.h"
#include "tests/harness/sim_run.h"

namespace {

constexpr uint8_t plain(char c) {
    return static_cast<uint8_t>(c - 31);
}

// Pair codes of the fixture: 95 two blanks, 96 "th", 97 "er", 98 "in".
constexpr uint8_t pairTh = 96;
constexpr uint8_t pairEr = 97;
constexpr uint8_t pairIn = 98;

// Expanded, the pool reads "th" "e" "er" "." line-break "in" "g" "5" "th".
const uint8_t fixturePool[] = {
    pairTh, plain('e'), pairEr, plain('.'), 0, pairIn, plain('g'), plain('5'), pairTh,
};

const Digram fixtureDigrams[digramTableSize] = {
    {' ', ' '}, {'t', 'h'}, {'e', 'r'}, {'i', 'n'},
};

enum FixtureWord : int16_t {
    theFirstPart,          // pair code, lengthCode 3: both characters of the pair start it
    heSecondPart,          // pair code, lengthCode 66: the pair's second character starts it
    tOnePair,              // lengthCode 1 on a pair code: the first character
    hOnePair,              // lengthCode 65 on a pair code: the second character
    eerFromPlain,          // plain first byte, lengthCode 67: written whole all the same
    gOnePlain,             // plain first byte, lengthCode 65
    theeLastPair,          // a pair at the last position gives its first character only
    theerEndsOnPair,       // a pair that ends exactly on the last position gives both
    ThePlainCapital,       // Capitalised on a pair start
    HeCapitalSecond,       // Capitalised, second-only start
    TCapitalOne,           // Capitalised, one character from a pair
    HCapitalOne,           // Capitalised, lengthCode 65
    ECapitalPlain,         // Capitalised on a plain letter
    dotCapital,            // Capitalised, first character not a letter
    fiveCapital,           // Capitalised digit
    breakCapital,          // Capitalised, a line break first: "\ning"
    breakTwice,            // a line break, "in", "g", "5", then "t" of a last pair
    dotJoined,             // a Joined word
    theJoined,             // a Joined word of letters
    fixtureWordCount,
};

const WordEntry fixtureWords[fixtureWordCount] = {
    {0, 3, Plain},        {0, 66, Plain},        {0, 1, Plain},        {0, 65, Plain},
    {1, 67, Plain},       {6, 65, Plain},        {0, 4, Plain},        {0, 5, Plain},
    {0, 3, Capitalised},  {0, 66, Capitalised},  {0, 1, Capitalised},  {0, 65, Capitalised},
    {1, 1, Capitalised},  {3, 1, Capitalised},   {7, 1, Capitalised},  {4, 4, Capitalised},
    {4, 6, Plain},        {3, 1, Joined},        {0, 3, Joined},
};

constexpr Dictionary fixtureDictionary{fixtureWords, fixturePool, fixtureDigrams};

// What a piece renders: one or more messages, each a list of words.
std::vector<std::vector<int16_t>> messagesToRender;

void renderMessages() {
    activeDictionary = &fixtureDictionary;
    for (const auto& message : messagesToRender) {
        beginMessageText();
        for (int16_t word : message) renderWord(word);
    }
}

struct Rendered {
    std::string screen;
    int column;   // where the cursor stands: a trailing blank shows here
    int lineCount;
};

Rendered render(std::vector<std::vector<int16_t>> messages) {
    SimRun pc;
    messagesToRender = std::move(messages);
    EXPECT_EQ(pc.call(renderMessages), -1) << pc.describe();
    return Rendered{pc.screen(), pc.cursorNow().column, lineCount};
}

struct WordCase {
    int16_t word;
    const char* text;  // rows, each ended by '\n'
    int lineCount;
};

void PrintTo(const WordCase& c, std::ostream* out) {
    *out << "word " << c.word << " \"" << c.text << "\"";
}

class RenderOneWord : public testing::TestWithParam<WordCase> {};

TEST_P(RenderOneWord, WritesItsWindowOfThePool) {
    const WordCase& c = GetParam();
    Rendered r = render({{c.word}});
    EXPECT_EQ(r.screen, c.text);
    EXPECT_EQ(r.lineCount, c.lineCount);
}

INSTANTIATE_TEST_SUITE_P(StartParts, RenderOneWord, testing::Values(
    WordCase{theFirstPart, "the\n", 0},
    WordCase{heSecondPart, "he\n", 0},
    WordCase{tOnePair, "t\n", 0},
    WordCase{hOnePair, "h\n", 0},
    WordCase{eerFromPlain, "eer\n", 0},
    WordCase{gOnePlain, "g\n", 0}));

INSTANTIATE_TEST_SUITE_P(PairAtTheEnd, RenderOneWord, testing::Values(
    WordCase{theeLastPair, "thee\n", 0},
    WordCase{theerEndsOnPair, "theer\n", 0}));

INSTANTIATE_TEST_SUITE_P(Capitals, RenderOneWord, testing::Values(
    WordCase{ThePlainCapital, "The\n", 0},
    WordCase{HeCapitalSecond, "He\n", 0},
    WordCase{TCapitalOne, "T\n", 0},
    WordCase{HCapitalOne, "H\n", 0},
    WordCase{ECapitalPlain, "E\n", 0},
    WordCase{dotCapital, ".\n", 0},
    WordCase{fiveCapital, "5\n", 0},
    WordCase{breakCapital, "\ning\n", 1}));

INSTANTIATE_TEST_SUITE_P(LineBreaks, RenderOneWord, testing::Values(
    WordCase{breakTwice, "\ning5t\n", 1}));

TEST(RenderChar, TurnsTheLineBreakCharacterIntoANewLineAndCountsIt) {
    SimRun pc;
    ASSERT_EQ(pc.call([] {
        renderChar('a');
        renderChar(lineBreakChar);
        renderChar('b');
    }), -1);
    EXPECT_EQ(lineCount, 1);
    EXPECT_EQ(pc.row(0), "a");
    EXPECT_EQ(pc.row(1), "b");
    EXPECT_EQ(pc.cursorNow().row, 1);
}

struct BlankCase {
    std::vector<int16_t> words;
    const char* text;
    int column;  // the cursor after the last word: no blank after it
};

void PrintTo(const BlankCase& c, std::ostream* out) {
    *out << "\"" << c.text << "\"";
}

class BlanksBetweenWords : public testing::TestWithParam<BlankCase> {};

TEST_P(BlanksBetweenWords, GoOnlyBetweenTwoWordsThatAreNotJoined) {
    const BlankCase& c = GetParam();
    Rendered r = render({c.words});
    EXPECT_EQ(r.screen, c.text);
    EXPECT_EQ(r.column, c.column);
    EXPECT_EQ(r.lineCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlanksBetweenWords, testing::Values(
    BlankCase{{theFirstPart, heSecondPart, ThePlainCapital}, "the he The\n", 10},
    BlankCase{{theFirstPart, dotJoined, heSecondPart}, "the.he\n", 6},
    BlankCase{{theFirstPart, dotJoined, theJoined, heSecondPart}, "the.thehe\n", 9},
    BlankCase{{dotJoined, theFirstPart}, ".the\n", 4},
    BlankCase{{theFirstPart, dotJoined}, "the.\n", 4},
    BlankCase{{theFirstPart}, "the\n", 3}));

TEST(BlanksBetweenWords, NeverStartAMessage) {
    // The message before ends on a Plain word; the next one starts fresh.
    Rendered r = render({{theFirstPart}, {heSecondPart, tOnePair}});
    EXPECT_EQ(r.screen, "thehe t\n");
    EXPECT_EQ(r.column, 7);
}

TEST(BlanksBetweenWords, NeverStartAMessageAfterOneEndingJoined) {
    Rendered r = render({{theFirstPart, dotJoined}, {dotJoined, theJoined}, {heSecondPart}});
    EXPECT_EQ(r.screen, "the..thehe\n");
}

TEST(LineCount, CountsOnlyTheLineBreaksOfTheCurrentMessage) {
    // Blanks and line breaks mixed; the first message's break is forgotten.
    Rendered r = render({{breakTwice}, {theFirstPart, breakCapital, heSecondPart, breakTwice, dotJoined}});
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_EQ(r.screen, "\ning5tthe\ning he\ning5t.\n");
}

TEST(LineCount, IsNotTouchedByBlanks) {
    Rendered r = render({{theFirstPart, heSecondPart, tOnePair, hOnePair, theeLastPair}});
    EXPECT_EQ(r.screen, "the he t h thee\n");
    EXPECT_EQ(r.lineCount, 0);
}

TEST(Renderer, ALongLineGoesOnOnTheNextRowsWithoutCountingLines) {
    std::vector<int16_t> words(30, theerEndsOnPair);  // 30 * 6 - 1 columns
    SimRun pc;
    messagesToRender = {words};
    ASSERT_EQ(pc.call(renderMessages), -1);
    std::string line;
    for (int i = 0; i < 30; ++i) line += i == 0 ? "theer" : " theer";
    EXPECT_EQ(pc.screen(), line.substr(0, 80) + "\n" + line.substr(80, 80) + "\n" + line.substr(160) + "\n");
    EXPECT_EQ(pc.cursorNow().row, 2);
    EXPECT_EQ(pc.cursorNow().column, 19);
    EXPECT_EQ(lineCount, 0);  // the pause counts the message's own line breaks only
}

TEST(Renderer, WritesInTheCurrentAttribute) {
    SimRun pc;
    messagesToRender = {{ThePlainCapital, dotJoined}};
    ASSERT_EQ(pc.call([] {
        consoleState.attribute = yellowAttribute;
        renderMessages();
    }), -1);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(pc.attributeAt(0, c), yellowAttribute) << c;
}

std::string sunk;

// With a sink set, a message's characters, its blanks and its line breaks
// (as line feeds) go there and nothing reaches the screen; the line breaks
// are still counted.
TEST(Renderer, HandsItsCharactersToTheSinkWhenOneIsSet) {
    SimRun pc;
    sunk.clear();
    messagesToRender = {{theFirstPart, breakCapital, heSecondPart, dotJoined}};
    ASSERT_EQ(pc.call([] {
        textSink = [](uint8_t c) { sunk += static_cast<char>(c); };
        renderMessages();
        textSink = nullptr;
    }), -1);
    EXPECT_EQ(sunk, "the \ning he.");  // the blank before a word that opens with a line break
    EXPECT_EQ(lineCount, 1);
    EXPECT_EQ(pc.screen(), "");
    EXPECT_EQ(render({{theFirstPart, breakCapital, heSecondPart, dotJoined}}).screen, "the\ning he.\n");
}

}  // namespace
