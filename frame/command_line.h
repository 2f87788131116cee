// The command line: keywords, "input:" and "color:" arguments, a history file name, a precision
// and an output-format name, applied in order over the saved settings.
#pragma once

#include <string>
#include <vector>

void parseCommandLine(const std::vector<std::string>& arguments);
