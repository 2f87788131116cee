// The colour file: 36 reserved bytes, then one 8-byte record per colour (the number of a window
// or a control, 4 bytes signed little-endian; 1 for the foreground or 0 for the background; blue,
// green, red). Every byte 0x0A is stored as 0x0D 0x0A and read back from that pair.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr int kColourFileHeader = 36;
inline constexpr int kColourRecordSize = 8;
// Numbers from here on belong to no window: a file that holds one is damaged from there.
inline constexpr int kFirstWrongColourNumber = 500;

// What a scheme can hold: for each number of a group's hundred (its window and the controls of
// its template) one colour of each kind, and no more. The program writes no more than that for
// a group: the main window's from its controls, a tool window's from its controls or, when it
// was not opened, as many as the file gave. A file with more is no scheme but damage (or a trap),
// and reading it would only cost time.
inline constexpr int kColourGroupCount = 4;  // the main window, scientific, programmer's, Regression
inline constexpr int kColourGroupNumbers = 100;
inline constexpr int kColourKindsStored = 2;  // foreground and background; a border follows the background
inline constexpr int kMostGroupRecords = kColourGroupNumbers * kColourKindsStored;
inline constexpr int kMostColourRecords = kColourGroupCount * kMostGroupRecords;
// The longest file such a scheme gives: every byte a 0x0A, stored as two.
inline constexpr std::size_t kMostColourFileBytes = 2 * (kColourFileHeader + kMostColourRecords * kColourRecordSize);

struct ColourRecord {
  int number = 0;           // N*100: the window of dialog N*100; else a control of its template
  bool foreground = false;  // else the background
  int rgb = 0;              // 0xRRGGBB
};

struct ColourFileContent {
  std::vector<ColourRecord> records;  // up to the end, or up to a wrong number
  bool wrongNumber = false;           // reading stopped at a number of 500 or more
  bool tooLarge = false;              // more than a scheme can hold: no record is taken from it
};

// Whatever can be read: an incomplete last record is left out; a file shorter than its reserved
// bytes holds no record. A file longer than kMostColourFileBytes, or one with more than
// kMostGroupRecords records for one group (the numbers below 200 count as the main window's)
// before a wrong number, is too large.
ColourFileContent decodeColourFile(const std::string& bytes);
std::string encodeColourFile(const std::vector<ColourRecord>& records);
