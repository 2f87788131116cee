// What the engine tests share: every test starts from the program's start values, and a
// formula's outcome reads as its value text or as "error: " and the message.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/engine_state.h"
#include "engine/formula.h"
#include "engine/number_reader.h"
#include "engine/variables.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngine();
    resetVariables();
    hooks = EngineHooks{};  // no hook of an earlier test reaches into its ended fixture
  }

  void integerMode(int width, bool isSigned) {
    engine.intFormat.width = width;
    engine.intFormat.isSigned = isSigned;
  }

  // The value text, or "error: " and the message.
  static std::string outcome(const std::string& formula) {
    std::string text = formula;
    for (int& counter : engine.warningCounters) counter = 0;
    const int ok = evaluateFormula(text, 1);
    EXPECT_EQ(ok == 1, engine.errorText.empty()) << formula;
    return ok ? text : "error: " + engine.errorText;
  }

  // The value with 16 significant digits, as a check that does not depend on the last digits.
  static std::string approx(const std::string& formula) {
    std::string text = formula;
    if (!evaluateFormula(text, 1)) return "error: " + engine.errorText;
    for (char& c : text)
      if (c == 'm') c = '-';
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.16Lg", parseNumber(text));
    return buffer;
  }

  static std::string warnings() {
    std::string w;
    for (int counter : engine.warningCounters) w += std::to_string(counter);
    return w;
  }
};

struct Case {
  const char* formula;
  const char* expected;
};

// A message in both languages, one row a formula: a message without its German text shows.
struct MessageRow {
  const char* formula;
  const char* english;
  const char* german;
};

// Expects `message(formula)` to be `prefix` and the row's text, in English and in German.
template <typename Message, std::size_t N>
void expectMessages(const MessageRow (&rows)[N], Message message, const std::string& prefix = "") {
  for (const MessageRow& r : rows) {
    for (Language language : {English, German}) {
      engine.language = language;
      EXPECT_EQ(message(r.formula), prefix + (language == German ? r.german : r.english)) << r.formula;
    }
  }
}
