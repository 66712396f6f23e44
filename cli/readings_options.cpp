// Reading the readings' options. Every value is checked before anything is
// read or written: a malformed one is refused as the other long options
// refuse one, a day outside the computed calendar gets the calendar's
// message.
#include "cli/readings_options.h"

#include <string.h>

#include <string>
#include <vector>

#include "cli/bible_passages.h"
#include "cli/listing_values.h"
#include "listings/church_days.h"
#include "listings/readings.h"

namespace {

struct ReadingsRequest {
    platform::Date date;
    bool dated = false;              // a day was given
    bool text = false;               // --text
    std::string bible;               // --bible NAME, else $TAVIR_BIBLE
    std::vector<std::string> words;  // --passage: the words of the reference
};

// The words after the option: for --readings (`takesDay`) one day and
// --text, for --passage the words of a reference; --bible NAME for both.
ReadingsRequest readRequest(int argc, char** argv, bool takesDay) {
    ReadingsRequest request;
    request.bible = bibleFromEnvironment();
    for (int i = 2; i < argc; ++i) {
        const char* word = argv[i];
        if (strcmp(word, "--bible") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') listingValues::refuse(nullptr, "--bible takes a module's name");
            request.bible = argv[++i];
        } else if (takesDay && strcmp(word, "--text") == 0 && !request.text) {
            request.text = true;
        } else if (takesDay && !request.dated && strncmp(word, "--", 2) != 0) {
            request.date = listingValues::day(word);
            request.dated = true;
        } else if (!takesDay && word[0] != '\0' && strncmp(word, "--", 2) != 0) {
            request.words.emplace_back(word);
        } else {
            listingValues::refuse(word, takesDay ? "it takes a day (yyyy-mm-dd), --text and --bible NAME, each once"
                                                 : "it takes the words of a reference and --bible NAME");
        }
    }
    if (!takesDay && request.words.empty()) listingValues::refuse(nullptr, "give a reference, such as Luke 15:1-10");
    return request;
}

int readings(int argc, char** argv) {
    ReadingsRequest request = readRequest(argc, argv, true);
    platform::Date date = request.dated ? request.date : platform::getDate();
    listingValues::checkDayYear(date, request.dated);
    listingValues::openListingMessageFile();
    ChurchDay day = churchDay(date.year, date.month, date.day);
    if (!request.text) return listingValues::writeMessages(readingsListing(day));
    PassageReading passages = readPassages(readingReferences(day), request.bible, passageWidth());
    if (!passages.read) return 1;
    return listingValues::writeMessages(readingsListing(day, &passages.texts));
}

int passage(int argc, char** argv) {
    ReadingsRequest request = readRequest(argc, argv, false);
    std::string reference;
    for (const std::string& w : request.words) reference += (reference.empty() ? "" : " ") + w;
    PassageReading passages = readPassages({reference}, request.bible, passageWidth());
    if (!passages.read) return 1;
    return listingValues::writeMessages(reference + "\n" + passages.texts.front());
}

}  // namespace

int runReadingsOption(int argc, char** argv) {
    if (argc < 2) return -1;
    if (strcmp(argv[1], "--readings") == 0) return readings(argc, argv);
    if (strcmp(argv[1], "--passage") == 0) return passage(argc, argv);
    return -1;
}
