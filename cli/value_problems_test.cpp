#include "cli/value_problems.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string dateProblem(const char* text) {
    char out[80];
    valueProblems::describeDate(text, "/T", out, sizeof out);
    return out;
}

}  // namespace

TEST(ValueProblems, SaysWhyADateIsNone) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"2024-02-29", ""},
        {"2100-02-29", "no day 29 in February 2100"},
        {"2026-13-01", "no month 13"},
        {"2026-00-10", "no month 0"},
        {"2026-04-31", "no day 31 in April 2026"},
        {"2026-04-00", "no day 0 in April 2026"},
        {"0000-01-01", "no year 0"},
        {"2026-2-3", "a date is yyyy-mm-dd, such as /T2026-02-03"},
        {"2026-02-03x", "a date is yyyy-mm-dd, such as /T2026-02-03"},
        {"", "a date is yyyy-mm-dd, such as /T2026-02-03"},
        {"2026/02/03", "a date is yyyy-mm-dd, such as /T2026-02-03"},
    };
    for (const auto& c : cases) EXPECT_EQ(dateProblem(c.text), c.problem) << c.text;
}

TEST(ValueProblems, SuggestsTheLongOptionMeant) {
    const struct {
        const char* typed;
        const char* meant;
    } cases[] = {
        {"--todya", "--today"}, {"--yaer", "--year"}, {"-year", "--year"},
        {"--ic", "--ics"},      {"--frobnicate", nullptr}, {"--", nullptr},
        {"--readngs", "--readings"}, {"--pasage", "--passage"}, {"--wher", "--where"},
    };
    for (const auto& c : cases) {
        const char* found = valueProblems::nearestLongOption(c.typed);
        EXPECT_STREQ(found, c.meant) << c.typed;
    }
}
