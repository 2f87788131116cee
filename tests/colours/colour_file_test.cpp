// The colour file's bytes, both ways, and what a damaged file gives.
#include <gtest/gtest.h>

#include <string>

#include "files/colour_file.h"

namespace {

// The count-and-character constructor is needed here, as a literal of NULs would be taken to end
// at the first one.
std::string header() { return std::string(kColourFileHeader, '\0'); }

// Eight bytes: the number with its low byte first, then the kind, blue, green and red. 300 (0x12C)
// starts with 2C 01 00 00. A 0x0A stays a single byte here, unlike in what encodeColourFile
// stores.
std::string record(int number, int foreground, int blue, int green, int red) {
  std::string r;
  // The cast to unsigned lets a negative number give its two's complement bytes: -5 becomes FB FF
  // FF FF.
  for (int shift = 0; shift < 32; shift += 8) r += static_cast<char>((static_cast<unsigned>(number) >> shift) & 0xFF);
  for (int b : {foreground, blue, green, red}) r += static_cast<char>(b);
  return r;
}

}  // namespace

TEST(ColourFile, RecordsInTheirOrderAndTheirFields) {
  const ColourFileContent c = decodeColourFile(header() + record(110, 0, 0, 0, 255) + record(300, 7, 1, 2, 3));
  ASSERT_EQ(c.records.size(), 2u);
  EXPECT_EQ(c.records[0].number, 110);
  EXPECT_FALSE(c.records[0].foreground);
  EXPECT_EQ(c.records[0].rgb, 0xFF0000);
  EXPECT_TRUE(c.records[1].foreground) << "every value but 0 means the foreground";
  // Red is stored last but is the highest byte of rgb: blue 1, green 2, red 3 read as 0x030201.
  EXPECT_EQ(c.records[1].rgb, 0x030201);
  EXPECT_FALSE(c.wrongNumber);
  EXPECT_EQ(encodeColourFile({{110, false, 0xFF0000}}), header() + record(110, 0, 0, 0, 255));
}

// A byte 0x0A is stored as 0x0D 0x0A; 0x0D and 0x1A stay as they are.
TEST(ColourFile, LineFeedsAreStoredAsCrLfAndReadBack) {
  const std::vector<ColourRecord> records{{110, true, 0x000A00}, {141, false, 0x0D1A0D}, {0x010A, true, 0x0A0D0A}};
  const std::string stored = encodeColourFile(records);
  // Four number bytes and the kind precede blue, hence the 5. The length 3 is explicit because the
  // expected bytes begin with NUL.
  EXPECT_EQ(stored.substr(kColourFileHeader + 5, 3), std::string("\0\r\n", 3)) << "green 10 becomes CR LF";
  const ColourFileContent back = decodeColourFile(stored);
  ASSERT_EQ(back.records.size(), 3u);
  EXPECT_EQ(back.records[0].rgb, 0x000A00);
  EXPECT_EQ(back.records[1].rgb, 0x0D1A0D) << "13 and 26 unchanged";
  EXPECT_EQ(back.records[2].number, 0x010A) << "a 0x0A in the number too";
  EXPECT_EQ(back.records[2].rgb, 0x0A0D0A);
}

// The records of one group: each of its hundred numbers with both kinds, `count` of them.
std::string groupRecords(int group, int count, int component = 1) {
  std::string bytes;
  // Two records in a row share a number and differ in kind: i = 0 and 1 give group * 100, i = 199
  // gives group * 100 + 99, and i = 200 starts over.
  for (int i = 0; i < count; ++i) bytes += record(group * 100 + i / 2 % 100, i % 2, component, component, component);
  return bytes;
}

TEST(ColourFile, DamagedFilesGiveWhatCanBeRead) {
  std::string random;
  // Repeatable noise: 251 is prime, so the bytes run through 0 to 250 in a scattered order, the
  // same in every run.
  for (int i = 0; i < 5000; ++i) random += static_cast<char>((i * 7919) % 251);
  std::string full = header(), lineFeeds;
  for (int group = 1; group <= kColourGroupCount; ++group) {
    full += groupRecords(group, kMostGroupRecords);
    lineFeeds += groupRecords(group, kMostGroupRecords, '\n');
  }
  // Decoding takes the single line feeds as they are, and encoding then writes each as a pair, so
  // every record grows from 8 bytes to at least 11.
  lineFeeds = encodeColourFile(decodeColourFile(header() + lineFeeds).records);
  std::string tooLong;
  while (tooLong.size() <= kMostColourFileBytes) tooLong += "\r\n";
  std::string big = header();
  while (big.size() < (10u << 20)) big += record(141, 1, 1, 2, 3);
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t records;
    bool wrongNumber, tooLarge;
  };
  // A wrong number ends the reading but keeps the records before it, while a file too large gives
  // none. Where both occur, the one met first decides: 500 after ten records leaves those ten and
  // tooLarge false. Negative numbers are not wrong, and -1 counts towards the main window's limit.
  const Case cases[] = {
      {"empty", "", 0, false, false},
      {"only part of the reserved bytes", std::string(20, '\0'), 0, false, false},
      {"an incomplete last record", header() + record(110, 0, 0, 0, 255) + "\x01\x02\x03", 1, false, false},
      {"a wrong number first", header() + record(500, 0, 0, 0, 255) + record(110, 0, 0, 0, 255), 0, true, false},
      {"a wrong number after one", header() + record(110, 0, 0, 0, 255) + record(9999, 1, 1, 1, 1), 1, true, false},
      {"a negative number", header() + record(-5, 0, 0, 0, 255), 1, false, false},
      {"every number of every group, both kinds", full, kMostColourRecords, false, false},
      {"a full scheme of line feeds, stored as pairs", lineFeeds, kMostColourRecords, false, false},
      {"longer than any scheme is stored", tooLong, 0, false, true},
      {"one record more for the main window", header() + groupRecords(1, kMostGroupRecords) + record(-1, 0, 0, 0, 0), 0, false, true},
      {"one record more for the Regression window", header() + groupRecords(4, kMostGroupRecords + 1), 0, false, true},
      {"a wrong number before the records too many", header() + groupRecords(2, 10) + record(500, 0, 0, 0, 0) +
                                                         groupRecords(2, kMostGroupRecords), 10, true, false},
      {"10 MB", big, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColourFileContent content = decodeColourFile(c.bytes);
    EXPECT_EQ(content.records.size(), c.records);
    EXPECT_EQ(content.wrongNumber, c.wrongNumber);
    EXPECT_EQ(content.tooLarge, c.tooLarge);
  }
  // The noise has no expected count; the rule is only that no record with a number from
  // kFirstWrongColourNumber up gets through.
  for (const ColourRecord& r : decodeColourFile(random).records) EXPECT_LT(r.number, kFirstWrongColourNumber);
}
