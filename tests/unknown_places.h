// The formula the way the solver hands it to prepareFormula, for the programs that check a
// prepared formula against the whole text (the engine tests, the formula fuzz target,
// bench/resolution_compare): every X as the bracketed place of the unknown's value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The formula with every X as "(0)"; `places` gets the place of each 0, ascending.
inline std::string withUnknownPlaces(const std::string& formula, std::vector<std::size_t>& places) {
  std::string text;
  for (char c : formula) {
    if (c != 'X') {
      text += c;
      continue;
    }
    text += '(';
    places.push_back(text.size());
    text += "0)";
  }
  return text;
}

// The whole text: `value` at each of the places.
inline std::string withValueAt(const std::string& text, const std::vector<std::size_t>& places, const std::string& value) {
  std::string whole;
  std::size_t from = 0;
  for (std::size_t place : places) {
    whole.append(text, from, place - from);
    whole += value;
    from = place + 1;
  }
  whole.append(text, from, std::string::npos);
  return whole;
}
