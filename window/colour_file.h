// The colour file: 36 reserved bytes, then one 8-byte record per colour (the number of a window
// or a control, 4 bytes signed little-endian; 1 for the foreground or 0 for the background; blue,
// green, red). Every byte 0x0A is stored as 0x0D 0x0A and read back from that pair.
#pragma once

#include <string>
#include <vector>

inline constexpr int kColourFileHeader = 36;
inline constexpr int kColourRecordSize = 8;
// Numbers from here on belong to no window: a file that holds one is damaged from there.
inline constexpr int kFirstWrongColourNumber = 500;

struct ColourRecord {
  int number = 0;           // N*100: the window of dialog N*100; else a control of its template
  bool foreground = false;  // else the background
  int rgb = 0;              // 0xRRGGBB
};

struct ColourFileContent {
  std::vector<ColourRecord> records;  // up to the end, or up to a wrong number
  bool wrongNumber = false;           // reading stopped at a number of 500 or more
};

// Whatever can be read: an incomplete last record is left out; a file shorter than its reserved
// bytes holds no record.
ColourFileContent decodeColourFile(const std::string& bytes);
std::string encodeColourFile(const std::vector<ColourRecord>& records);
