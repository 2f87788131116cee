// The fuzz target of the colour file's reader: arbitrary bytes as the file. It checks what the
// colour scheme relies on: every record read names a number below the first wrong one and a
// colour of three bytes, no more records come out than the file has room for, and what the
// program writes for the records read reads back as the same records, with no wrong number and
// never too large.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/colour_file.h"

namespace {

void require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", invariant);
  std::abort();
}

bool sameRecords(const std::vector<ColourRecord>& a, const std::vector<ColourRecord>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].number != b[i].number || a[i].foreground != b[i].foreground || a[i].rgb != b[i].rgb) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ColourFileContent content = decodeColourFile(bytes);
  const std::size_t room = size > kColourFileHeader ? (size - kColourFileHeader) / kColourRecordSize : 0;
  require(content.records.size() <= room, "no more records than the file has room for");
  for (const ColourRecord& record : content.records) {
    require(record.number < kFirstWrongColourNumber, "a record read names no wrong number");
    require(record.rgb >= 0 && record.rgb <= 0xFFFFFF, "a colour is three bytes");
  }
  const std::string written = encodeColourFile(content.records);
  const ColourFileContent again = decodeColourFile(written);
  require(!again.wrongNumber, "a written file holds no wrong number");
  require(!again.tooLarge, "a written file is never too large to be read again");
  require(!content.tooLarge || content.records.empty(), "nothing is taken from a file too large");
  require(sameRecords(again.records, content.records), "a written file reads back as the records it was written for");
  require(encodeColourFile(again.records) == written, "a second save changes nothing");
  return 0;
}
