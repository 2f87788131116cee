// Reading and writing the colour file's bytes.
#include "files/colour_file.h"

#include <cstdint>

namespace {

// Drops a CR only when an LF follows, so a lone CR survives. Stored 0D 0D 0A gives 0D 0A: the
// first CR stands before another CR and stays.
std::string withoutCrLf(const std::string& stored) {
  std::string bytes;
  bytes.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') continue;  // the pair is one 0x0A
    bytes += stored[i];
  }
  return bytes;
}

// Unsigned, so that a byte of 0x80 or more does not sign-extend into the higher bits when the
// bytes are joined.
unsigned char byteAt(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

}  // namespace

ColourFileContent decodeColourFile(const std::string& stored) {
  ColourFileContent content;
  if (stored.size() > kMostColourFileBytes) {
    content.tooLarge = true;
    return content;
  }
  const std::string bytes = withoutCrLf(stored);
  int inGroup[kColourGroupCount + 1] = {};
  for (std::size_t at = kColourFileHeader; at + kColourRecordSize <= bytes.size(); at += kColourRecordSize) {
    // The top byte is widened before its shift, as 0x80 shifted by 24 does not fit an int.
    const std::uint32_t raw = byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
                              static_cast<std::uint32_t>(byteAt(bytes, at + 3)) << 24;
    ColourRecord record;
    record.number = static_cast<std::int32_t>(raw);
    // Records read so far are kept. Stopping here also holds the group index below to 4 at most.
    if (record.number >= kFirstWrongColourNumber) {
      content.wrongNumber = true;
      break;
    }
    record.foreground = byteAt(bytes, at + 4) != 0;
    record.rgb = byteAt(bytes, at + 7) << 16 | byteAt(bytes, at + 6) << 8 | byteAt(bytes, at + 5);
    // 200 to 499 give groups 2 to 4; anything lower, negatives included, counts in group 1, so
    // index 0 stays unused.
    const int group = record.number < 200 ? 1 : record.number / 100;
    if (++inGroup[group] > kMostGroupRecords) {
      content.tooLarge = true;
      content.records.clear();
      return content;
    }
    content.records.push_back(record);
  }
  return content;
}

std::string encodeColourFile(const std::vector<ColourRecord>& records) {
  std::string bytes(kColourFileHeader, '\0');
  for (const ColourRecord& r : records) {
    const auto number = static_cast<std::uint32_t>(r.number);
    const unsigned char record[kColourRecordSize] = {
        static_cast<unsigned char>(number),       static_cast<unsigned char>(number >> 8),
        static_cast<unsigned char>(number >> 16), static_cast<unsigned char>(number >> 24),
        static_cast<unsigned char>(r.foreground ? 1 : 0),
        static_cast<unsigned char>(r.rgb & 0xFF), static_cast<unsigned char>((r.rgb >> 8) & 0xFF),
        static_cast<unsigned char>((r.rgb >> 16) & 0xFF)};
    for (unsigned char b : record) {
      // Number 266 is 0x010A: its low byte goes out as 0D 0A, which withoutCrLf joins again before
      // records are cut at fixed offsets.
      if (b == '\n') bytes += '\r';
      bytes += static_cast<char>(b);
    }
  }
  return bytes;
}
