// Conversion between code page 850 texts (the program's own) and Unicode / UTF-8.
#pragma once

#include <cstdint>
#include <string>

// The Unicode character of a byte; with showControls the control codes (0 as U+2400) become
// visible glyphs.
std::uint32_t cp850ToUnicode(unsigned char byte, bool showControls = false);

// The byte of a Unicode character, or -1 when code page 850 has none.
int unicodeToCp850(std::uint32_t codePoint);

std::string cp850ToUtf8(const std::string& text, bool showControls = false);

// Characters that code page 850 lacks (and malformed UTF-8) become '?'.
std::string utf8ToCp850(const std::string& text);
