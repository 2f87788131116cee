// The command line: keywords, "input:" and "color:" arguments, a history file name, a precision
// and an output-format name, applied in order over the saved settings.
#pragma once

#include <string>
#include <vector>

void parseCommandLine(const std::vector<std::string>& arguments);

// Arguments that the program answers before any window, each exactly as written here; every
// other argument goes to parseCommandLine.
enum class InfoRequest { None, Help, Version };
InfoRequest infoRequest(const std::vector<std::string>& arguments);
std::string usageText();    // what --help prints
std::string versionText();  // what --version prints
