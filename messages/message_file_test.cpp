// The message-file reader over fixture files and a fixture index, on the
// simulated PC. The fixture dictionary writes every word as its own number,
// so the screen shows exactly which word numbers were read.
#include "messages/message_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/platform.h"
#include "console/screen.h"
#include "tests/harness/sim_run.h"
#include "tests/harness/stamped_file.h"
#include "messages/renderer.h"

namespace {

// ---- Fixture dictionary: word w reads as the digits of w -------------------

struct NumberDictionary {
    std::vector<uint8_t> pool;
    std::vector<WordEntry> words;
    Dictionary dictionary{};

    NumberDictionary() {
        for (int w = 0; w < wordTableSize; ++w) {
            std::string digits = std::to_string(w);
            words.push_back(WordEntry{static_cast<uint16_t>(pool.size()), static_cast<uint8_t>(digits.size()), Plain});
            for (char c : digits) pool.push_back(static_cast<uint8_t>(c - 31));
        }
        dictionary = Dictionary{words.data(), pool.data(), nullptr};
    }
};

const Dictionary* numberDictionary() {
    static NumberDictionary d;
    return &d.dictionary;
}

// ---- Fixture message file ---------------------------------------------------

// Lays records back to back from position 0 and pads the rest of the file.
// Each record is its marker and its word-number bytes; the index entry
// normally counts those bytes, but a test may give another byteLength.
class MessageFileBuilder {
public:
    int add(std::vector<uint8_t> stream, int byteLength = -1, uint8_t marker = 255) {
        index_.push_back(MessageIndexEntry{static_cast<uint16_t>(bytes_.size()),
                                           static_cast<int16_t>(byteLength < 0 ? stream.size() : byteLength)});
        bytes_.push_back(marker);
        bytes_.insert(bytes_.end(), stream.begin(), stream.end());
        return static_cast<int>(index_.size()) - 1;
    }
    int repeatLast() {
        index_.push_back(index_.back());
        return static_cast<int>(index_.size()) - 1;
    }
    // Padding up to a position, so that the next record can end the file.
    void padTo(size_t position) { bytes_.resize(position, padding); }
    std::vector<uint8_t> file(size_t length = messageFileLength) const {
        std::vector<uint8_t> out = bytes_;
        out.resize(length, padding);
        return stampedForThisBuild(out);
    }
    const std::vector<MessageIndexEntry>& index() const { return index_; }

    // A final byte that no record expects to see: reading it is a mistake.
    static constexpr uint8_t padding = 0x7E;

private:
    std::vector<uint8_t> bytes_;
    std::vector<MessageIndexEntry> index_;
};

std::vector<MessageIndexEntry> fixtureIndex;
int16_t messageToShow = 0;

void installFixture(SimRun& pc, const MessageFileBuilder& builder, size_t length = messageFileLength) {
    pc.files["TAVIR.DAT"] = builder.file(length);
    fixtureIndex = builder.index();
}

Fault fault;  // what the last operation returned

// The default name, as a run without /F opens it.
void openTheDefault() {
    fault = openMessageFile("TAVIR.DAT", false);
}

// Opens the file, as openMessageFile does it on this machine: its fault's kind.
FaultKind open(SimRun& pc, void (*opening)() = openTheDefault) {
    fault = Fault{};
    EXPECT_EQ(pc.call(opening), -1);
    return fault.kind;
}

// Opens the file, then counts from zero the bytes that showing reads.
void openAndShow() {
    activeDictionary = numberDictionary();
    activeMessageIndex = fixtureIndex.data();
    openTheDefault();
    currentSimPc->bytesReadFromFile = 0;
    if (!fault) fault = showMessage(messageToShow);
}

// Shows the message from the file: the fault's kind, damagedRecord after
// the words before the damage.
FaultKind show(SimRun& pc, int16_t message) {
    messageToShow = message;
    fault = Fault{};
    EXPECT_EQ(pc.call(openAndShow), -1);
    return fault.kind;
}

constexpr FaultKind damaged = FaultKind::damagedRecord;
constexpr FaultKind none = FaultKind::none;

// ---- Opening ------------------------------------------------------------------

class MessageFileLength : public testing::TestWithParam<size_t> {};

TEST_P(MessageFileLength, OtherThanTheOneLengthIsADataError) {
    MessageFileBuilder builder;
    builder.add({1, 2, 3});
    SimRun pc;
    installFixture(pc, builder, GetParam());
    EXPECT_EQ(open(pc), FaultKind::wrongFileLength);
    EXPECT_EQ(fault.file->length, static_cast<int32_t>(GetParam()));
    EXPECT_EQ(pc.screen(), "") << pc.describe();
    EXPECT_EQ(pc.bytesReadFromFile, 0u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, MessageFileLength, testing::Values(63677, 63679, 0, 63678 + 65536));

TEST(OpenMessageFile, AcceptsTheRightLengthAndLeavesTheFileOpen) {
    MessageFileBuilder builder;
    builder.add({1});
    SimRun pc;
    installFixture(pc, builder);
    EXPECT_EQ(open(pc), none);
    EXPECT_TRUE(pc.fileOpen);
    EXPECT_EQ(pc.openedName, "TAVIR.DAT");
    EXPECT_EQ(pc.screen(), "");
}

TEST(OpenMessageFile, OpensTheFileOfTheNameItIsGiven) {
    MessageFileBuilder builder;
    builder.add({1});
    SimRun pc;
    pc.files["OTHER.DAT"] = builder.file();
    EXPECT_EQ(open(pc, [] { fault = openMessageFile("OAVIR.DAT", false); }), FaultKind::noMessageFile);
    EXPECT_EQ(open(pc, [] { fault = openMessageFile("OTHER.DAT", true); }), none);
    EXPECT_EQ(pc.openedName, "OTHER.DAT");
}

TEST(OpenMessageFile, AMissingFileCannotBeOpened) {
    SimRun pc;
    EXPECT_EQ(open(pc), FaultKind::noMessageFile);
    ASSERT_EQ(fault.file->names.count, 1);
    EXPECT_STREQ(fault.file->names.file[0].name, "TAVIR.DAT");
    EXPECT_EQ(fault.file->names.file[0].reason, SimPc::fileNotFound);
    EXPECT_EQ(pc.screen(), "") << pc.describe();
    EXPECT_FALSE(pc.fileOpen);
}

TEST(OpenMessageFile, TheDefaultNameIsLookedForInTheOtherPlacesAfterTheCurrentFolder) {
    MessageFileBuilder builder;
    builder.add({1});
    SimRun pc;
    pc.otherPlaces = {"first/", "second/"};
    pc.files["second/TAVIR.DAT"] = builder.file();
    EXPECT_EQ(open(pc, [] { fault = openMessageFile("TAVIR.DAT", true); }), FaultKind::noMessageFile)
        << "a named file, only where it is named";
    EXPECT_EQ(fault.file->names.count, 1);
    pc.files.erase("second/TAVIR.DAT");
    EXPECT_EQ(open(pc), FaultKind::noMessageFile);
    // Every name tried, in order.
    ASSERT_EQ(fault.file->names.count, 3);
    EXPECT_STREQ(fault.file->names.file[0].name, "TAVIR.DAT");
    EXPECT_STREQ(fault.file->names.file[1].name, "first/TAVIR.DAT");
    EXPECT_STREQ(fault.file->names.file[2].name, "second/TAVIR.DAT");
    pc.files["second/TAVIR.DAT"] = builder.file();
    EXPECT_EQ(open(pc), none) << pc.describe();
    EXPECT_EQ(pc.openedName, "second/TAVIR.DAT");
    pc.files["TAVIR.DAT"] = builder.file();
    EXPECT_EQ(open(pc), none);
    EXPECT_EQ(pc.openedName, "TAVIR.DAT");
}

// A file of the right length made for another build: no stamp at all, or
// the stamp of other tables, this build's with one bit of its last byte
// changed.
std::vector<uint8_t> otherBuildsFile(bool withAStamp) {
    MessageFileBuilder builder;
    builder.add({1});
    std::vector<uint8_t> file = builder.file();
    if (withAStamp) {
        file[stampRecordOffset + stampSize] ^= 1;
    } else {
        for (int i = 0; i < stampSize; ++i) file[stampRecordOffset + 1u + i] = continuationFlag;
    }
    return file;
}

// The names of a search, each with "!" after it when it was passed over as
// made for another build.
std::vector<std::string> namesTried(const MessageFileSearch& search) {
    std::vector<std::string> names;
    for (int i = 0; i < search.names.count; ++i) {
        names.push_back(std::string(search.names.file[i].name) +
                        (search.names.file[i].reason == madeForAnotherBuild ? "!" : ""));
    }
    return names;
}

TEST(OpenMessageFile, AFileMadeForAnotherBuildIsPassedOverInTheSearch) {
    MessageFileBuilder builder;
    builder.add({1});
    struct Case {
        const char* what;
        std::vector<std::string> other;  // the places that hold a file made for another build
        std::vector<std::string> good;   // those that hold one made for this build
        FaultKind fault;
        std::vector<std::string> tried;  // in order, "!" after those passed over
    } cases[] = {
        {"the current folder's passed over", {"TAVIR.DAT"}, {"second/TAVIR.DAT"}, none,
         {"TAVIR.DAT!", "first/TAVIR.DAT", "second/TAVIR.DAT"}},
        {"two passed over, the last place used", {"TAVIR.DAT", "first/TAVIR.DAT"}, {"second/TAVIR.DAT"}, none,
         {"TAVIR.DAT!", "first/TAVIR.DAT!", "second/TAVIR.DAT"}},
        {"the first good one is used, the rest not looked at", {"first/TAVIR.DAT"}, {"TAVIR.DAT"}, none,
         {"TAVIR.DAT"}},
        {"every file found passed over", {"TAVIR.DAT", "second/TAVIR.DAT"}, {}, FaultKind::otherBuild,
         {"TAVIR.DAT!", "first/TAVIR.DAT", "second/TAVIR.DAT!"}},
    };
    for (const Case& c : cases) {
        for (bool withAStamp : {false, true}) {
            SimRun pc;
            pc.otherPlaces = {"first/", "second/"};
            for (const std::string& name : c.other) pc.files[name] = otherBuildsFile(withAStamp);
            for (const std::string& name : c.good) pc.files[name] = builder.file();
            EXPECT_EQ(open(pc), c.fault) << c.what << pc.describe();
            EXPECT_EQ(namesTried(messageFileSearch()), c.tried) << c.what;
            EXPECT_EQ(pc.fileOpen, c.fault == none) << c.what;
            if (c.fault == none) {
                EXPECT_EQ(pc.openedName, c.tried.back()) << c.what;
            }
        }
    }
}

TEST(OpenMessageFile, ANamedFileMadeForAnotherBuildIsRefused) {
    MessageFileBuilder builder;
    builder.add({1});
    SimRun pc;
    pc.files["OTHER.DAT"] = otherBuildsFile(true);
    pc.files["TAVIR.DAT"] = builder.file();  // never looked at: the name was given
    EXPECT_EQ(pc.run({"/FOTHER.DAT", "/M", "/D", "/I"}), 1);
    EXPECT_EQ(pc.screen(), "\nMessage file data error\n") << pc.describe();
    EXPECT_EQ(namesTried(messageFileSearch()), std::vector<std::string>{"OTHER.DAT!"});
    EXPECT_FALSE(pc.fileOpen);
}

TEST(OpenMessageFile, ADamagedFileEndsTheSearch) {
    // Only a file made for another build is passed over: one of the wrong
    // length is the file found, and damaged.
    MessageFileBuilder builder;
    builder.add({1});
    SimRun pc;
    pc.otherPlaces = {"first/"};
    pc.files["TAVIR.DAT"] = builder.file(100);
    pc.files["first/TAVIR.DAT"] = builder.file();
    EXPECT_EQ(open(pc), FaultKind::wrongFileLength);
    EXPECT_EQ(namesTried(messageFileSearch()), std::vector<std::string>{"TAVIR.DAT"});
}

TEST(OpenMessageFile, ANamedFileIsLookedForOnlyWhereItIsNamed) {
    MessageFileBuilder builder;
    builder.add({1});
    for (const char* word : {"/FTAVIR.DAT", "/fOTHER.DAT"}) {
        SimRun pc;
        pc.otherPlaces = {"elsewhere/"};
        pc.files["elsewhere/TAVIR.DAT"] = builder.file();
        pc.files["elsewhere/OTHER.DAT"] = builder.file();
        EXPECT_EQ(pc.run({word, "/M", "/D", "/I"}), 1) << word;
        EXPECT_NE(pc.screen().find("Unable to open message file"), std::string::npos) << pc.describe();
        EXPECT_FALSE(pc.fileOpen);
    }
}

// ---- Showing a message --------------------------------------------------------

TEST(ShowMessage, ReadsWordNumbersOfOneAndTwoBytes) {
    MessageFileBuilder builder;
    builder.add({7, 0, 127, 128 + 1, 0, 128 + 25, 99, 128, 5, 5, 128 + 20, 17});
    SimRun pc;
    installFixture(pc, builder);
    EXPECT_EQ(show(pc, 0), none) << pc.describe();
    EXPECT_EQ(pc.screen(), "7 0 127 128 3299 5 5 2577\n");
    EXPECT_EQ(lineCount, 0);
}

TEST(ShowMessage, LeadingBytesShiftedOutOfSixteenBitsReadAsNothing) {
    // As the stamp lies in a record: eight bytes of any seven bits, two bare
    // continuation bytes, then a word number of one byte or of two.
    MessageFileBuilder builder;
    std::vector<uint8_t> record;
    for (uint8_t bits : {0x7F, 0x55, 0x2A, 0x01, 0x7F, 0x40, 0x3C, 0x11}) record.push_back(128 + bits);
    std::vector<uint8_t> twoByte = record;
    record.insert(record.end(), {128, 128, 5, 6});
    twoByte.insert(twoByte.end(), {128, 128, 128 + 25, 99, 6});
    builder.add(record);
    builder.add(twoByte);
    SimRun pc;
    installFixture(pc, builder);
    EXPECT_EQ(show(pc, 0), none) << pc.describe();
    EXPECT_EQ(pc.screen(), "5 6\n");
    SimRun two;
    installFixture(two, builder);
    EXPECT_EQ(show(two, 1), none) << two.describe();
    EXPECT_EQ(two.screen(), "3299 6\n");
}

TEST(ShowMessage, ReadsOnlyItsOwnRecordStraightFromItsOffset) {
    MessageFileBuilder builder;
    builder.add({1, 2});
    builder.add({3, 128 + 3, 4});
    builder.add({5});
    SimRun pc;
    installFixture(pc, builder);
    ASSERT_EQ(show(pc, 1), none) << pc.describe();
    EXPECT_EQ(pc.screen(), "3 388\n");
    // The marker and the three bytes of numbers, nothing before and nothing after.
    EXPECT_EQ(pc.bytesReadFromFile, 4u);
    EXPECT_EQ(pc.filePosition, 3u + 4u);
    EXPECT_EQ(bytesRead, 3);
}

TEST(ShowMessage, EveryCallSeeksFirst) {
    MessageFileBuilder builder;
    builder.add({1, 2});
    builder.add({3});
    SimRun pc;
    installFixture(pc, builder);
    EXPECT_EQ(pc.call([] {
        activeDictionary = numberDictionary();
        activeMessageIndex = fixtureIndex.data();
        openTheDefault();
        fault = showMessage(1);
        putChar('|');
        if (!fault) fault = showMessage(0);
        putChar('|');
        if (!fault) fault = showMessage(1);
    }), -1) << pc.describe();
    EXPECT_EQ(pc.screen(), "3|1 2|3\n");
}

TEST(ShowMessage, RepeatedIndexEntriesShowTheSameRecord) {
    MessageFileBuilder builder;
    builder.add({10});
    int original = builder.add({20, 21, 128 + 1, 22});
    int repeat = builder.repeatLast();
    int next = builder.add({30});
    SimRun pc;
    installFixture(pc, builder);
    ASSERT_EQ(show(pc, static_cast<int16_t>(original)), none);
    std::string first = pc.screen();
    uint32_t endOfFirst = pc.filePosition;

    SimRun again;
    installFixture(again, builder);
    ASSERT_EQ(show(again, static_cast<int16_t>(repeat)), none);
    EXPECT_EQ(again.screen(), first);
    EXPECT_EQ(again.filePosition, endOfFirst);
    EXPECT_EQ(first, "20 21 150\n");

    SimRun after;
    installFixture(after, builder);
    ASSERT_EQ(show(after, static_cast<int16_t>(next)), none);
    EXPECT_EQ(after.screen(), "30\n");
}

TEST(ShowMessage, OffsetsAboveTheSignedRangeAreFilePositions) {
    MessageFileBuilder builder;
    builder.add({1});
    builder.padTo(40000);
    int high = builder.add({128 + 2, 3, 4});
    SimRun pc;
    installFixture(pc, builder);
    ASSERT_EQ(show(pc, static_cast<int16_t>(high)), none) << pc.describe();
    EXPECT_EQ(pc.screen(), "259 4\n");
    EXPECT_EQ(pc.filePosition, 40000u + 4u);
}

TEST(ShowMessage, EndsExactlyAtByteLengthWithoutTouchingTheNextRecord) {
    MessageFileBuilder builder;
    int first = builder.add({128 + 2, 1, 9});
    builder.add({1}, -1, 0);  // a bad marker right behind: reading it would fail
    SimRun pc;
    installFixture(pc, builder);
    ASSERT_EQ(show(pc, static_cast<int16_t>(first)), none) << pc.describe();
    EXPECT_EQ(pc.screen(), "257 9\n");
    EXPECT_EQ(pc.bytesReadFromFile, 4u);
    EXPECT_EQ(pc.filePosition, 4u);
}

TEST(ShowMessage, ABadMarkerIsFoundOnlyWhenItsMessageIsShown) {
    MessageFileBuilder builder;
    int before = builder.add({1, 2});
    int bad = builder.add({3, 4}, -1, 254);
    int after = builder.add({5, 6});
    SimRun pc;
    installFixture(pc, builder);
    EXPECT_EQ(open(pc), none);  // the length and the stamp are all that is checked at start

    EXPECT_EQ(show(pc, static_cast<int16_t>(before)), none);
    EXPECT_EQ(pc.screen(), "1 2\n");

    SimRun shown;
    installFixture(shown, builder);
    EXPECT_EQ(show(shown, static_cast<int16_t>(bad)), damaged);
    EXPECT_EQ(shown.row(0), "") << shown.describe();
    EXPECT_EQ(fault.record, bad);
    EXPECT_EQ(shown.bytesReadFromFile, 1u);

    SimRun later;
    installFixture(later, builder);
    EXPECT_EQ(show(later, static_cast<int16_t>(after)), none);
    EXPECT_EQ(later.screen(), "5 6\n");
}

TEST(ShowMessage, AWordNumberPastTheDictionaryEndsTheRunAfterTheWordsBeforeIt) {
    MessageFileBuilder builder;
    int bad = builder.add({12, 128 + 25, 99, 128 + 25, 100, 13});
    SimRun pc;
    installFixture(pc, builder);
    EXPECT_EQ(show(pc, static_cast<int16_t>(bad)), damaged);
    EXPECT_EQ(pc.row(0), "12 3299") << pc.describe();
    EXPECT_EQ(pc.bytesReadFromFile, 1u + 5u);  // the 13 after the bad number is never read
}

TEST(ShowMessage, AWordNumberThatWrapsNegativeIsADataError) {
    // Three continuation bytes of 127 fill the 16 bits; the final byte
    // shifts them on and leaves the value at -128.
    MessageFileBuilder builder;
    int bad = builder.add({128 + 127, 128 + 127, 128 + 127, 0});
    SimRun pc;
    installFixture(pc, builder);
    EXPECT_EQ(show(pc, static_cast<int16_t>(bad)), damaged);
    EXPECT_EQ(pc.row(0), "");
}

TEST(ShowMessage, EndOfFileInsideTheLastRecord) {
    struct Case {
        std::vector<uint8_t> stream;  // the record's bytes, which end the file
        int byteLength;               // what the index claims
        const char* row;
        FaultKind fault;
    };
    const Case cases[] = {
        // A continuation byte last: the end of the file ends the number as
        // value * 128 - 1.
        {{4, 128 + 2}, 3, "4 255", none},
        {{4, 128 + 30}, 3, "4", damaged},  // 30 * 128 - 1 = 3839, out of range
        // No continuation before the end: -1, out of range.
        {{4}, 3, "4", damaged},
        {{}, 1, "", damaged},
    };
    for (const Case& c : cases) {
        MessageFileBuilder builder;
        builder.add({1});
        builder.padTo(messageFileLength - 1 - c.stream.size());
        int last = builder.add(c.stream, c.byteLength);
        SimRun pc;
        installFixture(pc, builder);
        EXPECT_EQ(show(pc, static_cast<int16_t>(last)), c.fault) << pc.describe();
        EXPECT_EQ(pc.row(0), c.row);
    }
}

TEST(ShowMessage, ANumberUnfinishedAtByteLengthIsCompletedFromTheBytesAfter) {
    MessageFileBuilder builder;
    // The record claims two bytes; its second number runs one byte past them.
    int overrun = builder.add({3, 128 + 1, 2}, 2);
    // Here the next byte is the next record's marker, 255, a continuation
    // byte: 0 * 128 + 127 = 127, then 127 * 128 + 5 is out of range.
    int intoMarker = builder.add({6, 128}, 2);
    builder.add({5});
    SimRun pc;
    installFixture(pc, builder);
    ASSERT_EQ(show(pc, static_cast<int16_t>(overrun)), none) << pc.describe();
    EXPECT_EQ(pc.screen(), "3 130\n");
    EXPECT_EQ(bytesRead, 3);
    EXPECT_EQ(pc.bytesReadFromFile, 4u);

    SimRun marker;
    installFixture(marker, builder);
    EXPECT_EQ(show(marker, static_cast<int16_t>(intoMarker)), damaged);
    EXPECT_EQ(marker.row(0), "6") << marker.describe();
}

// ---- readWordNumber on its own -----------------------------------------------

int16_t readResult = 0;

int16_t readOne(SimRun& pc, std::vector<uint8_t> bytes) {
    pc.files["TAVIR.DAT"] = bytes;
    readResult = 0;
    EXPECT_EQ(pc.call([] {
        EXPECT_EQ(platform::openFile("TAVIR.DAT"), 0);
        readResult = readWordNumber();
    }), -1);
    return readResult;
}

TEST(ReadWordNumber, DecodesAndCountsItsBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        int16_t value;
        int16_t count;
    };
    const Case cases[] = {
        {{5}, 5, 1},
        {{128, 5}, 5, 2},
        {{128, 128, 5, 7}, 5, 3},
        {{153, 99}, 3299, 2},
        {{153, 100}, 3300, 2},
        {{255, 127}, 16383, 2},
        {{129, 128, 0}, 16384, 3},
        {{130, 128, 0}, -32768, 3},            // 2 * 16384 wraps into the sign bit
        {{132, 128, 0, 9}, 0, 3},              // 4 * 16384 is shifted out entirely
        {{255, 255, 255, 127}, -1, 4},         // every bit set
        {{}, -1, 1},                           // end of file at once
        {{128 + 3}, 3 * 128 - 1, 2},           // end of file after a continuation byte
    };
    for (const Case& c : cases) {
        SimRun pc;
        EXPECT_EQ(readOne(pc, c.bytes), c.value) << testing::PrintToString(c.bytes);
        EXPECT_EQ(bytesRead, c.count) << testing::PrintToString(c.bytes);
    }
}

}  // namespace
