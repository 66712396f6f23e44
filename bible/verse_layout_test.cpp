// The layout of a passage: numbers, chapters and books where they change,
// folding at blanks to the width with the later lines under the text, and
// a character of several bytes counted as one column.
#include <gtest/gtest.h>

#include "bible/verse_layout.h"

namespace {

TEST(VerseLayout, NumbersChaptersAndBooksWhereTheyChange) {
    std::vector<Verse> verses = {
        {"Acts", 11, 30, "Which also they did."},
        {"Acts", 12, 1, "Now about that time."},
        {"Acts", 12, 2, "And he killed James."},
        {"I John", 4, 8, "God is love."},
    };
    EXPECT_EQ(laidOutVerses(verses, 80),
              "  30 Which also they did.\n"
              "  12:1 Now about that time.\n"
              "  2 And he killed James.\n"
              "  I John 4:8 God is love.\n");
}

TEST(VerseLayout, FoldedAtBlanksUnderTheText) {
    std::vector<Verse> verses = {{"Luke", 15, 2, "And the Pharisees and scribes murmured, saying"}};
    EXPECT_EQ(laidOutVerses(verses, 24),
              "  2 And the Pharisees\n"
              "    and scribes\n"
              "    murmured, saying\n");
    // A word longer than the width stands on a line of its own, uncut.
    verses = {{"Luke", 1, 1, "a Mahershalalhashbaz b"}};
    EXPECT_EQ(laidOutVerses(verses, 10), "  1 a\n    Mahershalalhashbaz\n    b\n");
    // "¶" and "æ" are two bytes each and one column.
    verses = {{"Acts", 11, 29, "\xC2\xB6 in Jud\xC3\xA6" "a: x"}};
    EXPECT_EQ(laidOutVerses(verses, 18), "  29 \xC2\xB6 in Jud\xC3\xA6" "a: x\n");
    // A book named with such letters takes as many columns as it has letters,
    // on its first line and in the indent under it.
    verses = {{"Apg", 1, 1, "x"}, {"R\xC3\xB6m", 1, 1, "Paulus ein Knecht"}};
    EXPECT_EQ(laidOutVerses(verses, 18), "  1 x\n  R\xC3\xB6m 1:1 Paulus\n          ein\n          Knecht\n");
    EXPECT_EQ(laidOutVerses({}, 80), "");
}

}  // namespace
