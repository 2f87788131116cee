// Conversion between the program's code page 850 texts and UTF-8 (Unicode), used where texts
// leave or enter the program: widgets, the clipboard, the command line.
#include "engine/code_page.h"

#include <cstdint>

namespace {

// Unicode of the bytes 0x80 to 0xFF.
constexpr std::uint16_t kUpper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The glyphs a PC display shows for the control codes 0x01 to 0x1F (and 0x7F below).
constexpr std::uint16_t kControlGlyphs[31] = {
    0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8,
    0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA,
    0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191,
    0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr std::uint16_t kDeleteGlyph = 0x2302;
// A PC display shows 0 as a blank, which would hide it; the symbol for null shows it.
constexpr std::uint16_t kNullGlyph = 0x2400;

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at i (advancing i); a malformed byte decodes as U+FFFD.
std::uint32_t decodeUtf8(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i++);
  if (b0 < 0x80) return b0;
  int extra;
  std::uint32_t cp;
  if (b0 >= 0xC2 && b0 <= 0xDF) { extra = 1; cp = b0 & 0x1F; }
  else if (b0 >= 0xE0 && b0 <= 0xEF) { extra = 2; cp = b0 & 0x0F; }
  else if (b0 >= 0xF0 && b0 <= 0xF4) { extra = 3; cp = b0 & 0x07; }
  else return 0xFFFD;
  std::size_t k = i;
  for (int n = 0; n < extra; ++n, ++k) {
    if (k >= s.size() || (byte(k) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(k) & 0x3F);
  }
  i = k;
  const std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

}  // namespace

std::uint32_t cp850ToUnicode(unsigned char byte, bool showControls) {
  if (byte >= 0x80) return kUpper[byte - 0x80];
  if (showControls && byte >= 0x01 && byte <= 0x1F) return kControlGlyphs[byte - 1];
  if (showControls && byte == 0x7F) return kDeleteGlyph;
  if (showControls && byte == 0) return kNullGlyph;
  return byte;
}

int unicodeToCp850(std::uint32_t codePoint) {
  if (codePoint < 0x80) return static_cast<int>(codePoint);
  for (int i = 0; i < 128; ++i)
    if (kUpper[i] == codePoint) return 0x80 + i;
  for (int i = 0; i < 31; ++i)
    if (kControlGlyphs[i] == codePoint) return 1 + i;
  if (codePoint == kDeleteGlyph) return 0x7F;
  if (codePoint == kNullGlyph) return 0;
  return -1;
}

namespace {

// Characters that are the same in both: the printable ASCII range (and the controls, when they
// are not shown as glyphs).
bool allPlainAscii(const std::string& text, bool showControls) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x7F || (showControls && byte < 0x20)) return false;
  }
  return true;
}

}  // namespace

std::string cp850ToUtf8(const std::string& text, bool showControls) {
  if (allPlainAscii(text, showControls)) return text;
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) appendUtf8(out, cp850ToUnicode(static_cast<unsigned char>(c), showControls));
  return out;
}

std::string utf8ToCp850(const std::string& text) {
  if (allPlainAscii(text, false)) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const int byte = unicodeToCp850(decodeUtf8(text, i));
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}
