#include "cli/name_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

std::string pc(const char* text, bool utf8 = true, int capacity = 20) {
    char out[256];
    bool fitted = nameText::toPcCharacters(text, utf8, out, capacity);
    return std::string(out) + (fitted ? "" : "|cut");
}

TEST(NameText, CharactersOfTheCodePageBecomeItsBytesAndOthersAQuestionMark) {
    struct Case {
        const char* text;
        bool utf8;
        const char* expected;
    } cases[] = {
        {"john", true, "john"},
        {"Jos\xc3\xa9", true, "Jos\x82"},                        // é
        {"Zo\xc3\xab M\xc3\xbcller", true, "Zo\x89 M\x81ller"},  // ë ü
        {"\xc3\x89mile", true, "\x90mile"},                      // É
        {"\xce\xa3\xcf\x86", true, "\xe4\xed"},                  // Σ φ
        {"\xc5\x81\xc3\xb3" "d\xc5\xba", true, "?\xa2" "d?"},       // Ł ó d ź: Ł and ź are not there
        {"\xe6\x9d\xb1", true, "?"},                             // one character of three bytes
        {"\xf0\x9f\x99\x82!", true, "?!"},                       // four bytes
        {"a\xe9z", true, "a?z"},                                 // Latin-1, not UTF-8
        {"a\xc3", true, "a?"},                                   // cut short at the end
        {"\xc3\x28", true, "?("},                                // a lead byte, then no continuation
        {"\xe0\x80\xaf", true, "???"},                           // an over-long form
        {"\xed\xa0\x80", true, "???"},                           // a surrogate
        {"\xe2\x98\xba", true, "?"},                             // the smiling face of byte 1 is no name's
        {"Jos\xc3\xa9", false, "Jos??"},                         // not a UTF-8 locale
    };
    for (const Case& c : cases) EXPECT_EQ(pc(c.text, c.utf8), c.expected) << c.text;
}

TEST(NameText, TheLimitCountsCharacters) {
    std::string nineteen, twenty;
    for (int i = 0; i < 19; ++i) nineteen += "\xc3\xa9";
    twenty = nineteen + "e";
    EXPECT_EQ(pc(nineteen.c_str()), std::string(19, '\x82'));
    EXPECT_EQ(pc(twenty.c_str()), std::string(19, '\x82') + "|cut");
}

TEST(NameText, CapitalsAsTheCodePageHasThem) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"john", "John"},
        {"\x82lise", "\x90lise"},         // élise: É
        {"\x81" "ber", "\x9a" "ber"},     // über: Ü
        {"\xe5ofia", "\xe4ofia"},         // σ: Σ
        {"\x82LISE", "\x82LISE"},         // a capital already
        {"\x85nne", "\x85nne"},           // à has no capital there
        {"\x82mile \x9a" "ber", "\x82mile \x9a" "ber"},  // Ü is a capital
        {"", ""},
    };
    for (const Case& c : cases) {
        char name[32];
        snprintf(name, sizeof name, "%s", c.name);
        nameText::capitalise(name);
        EXPECT_STREQ(name, c.expected) << c.name;
    }
}

TEST(NameText, OnlyNamesThatFitAreRewritten) {
    std::vector<std::string> words = {"tavir", "!lzo\xc3\xab", "/Fcaf\xc3\xa9.dat", "!L", "!L\xc3\xa9" + std::string(19, 'e')};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    setenv("LC_ALL", "C.UTF-8", 1);  // the names are typed in UTF-8, whatever the locale of the tests
    nameText::readNameArguments(static_cast<int>(argv.size()), argv.data(), 20);
    unsetenv("LC_ALL");
    EXPECT_STREQ(argv[1], "!lZo\x89");
    EXPECT_STREQ(argv[2], "/Fcaf\xc3\xa9.dat");  // a file name is bytes
    EXPECT_STREQ(argv[3], "!L");
    EXPECT_EQ(std::string(argv[4]), "!L\xc3\xa9" + std::string(19, 'e'));  // 20 characters: refused as typed
}

}  // namespace
