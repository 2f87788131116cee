// The test suites' one way to read a file whole, as bytes; a file that cannot be read reads empty.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string wholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
