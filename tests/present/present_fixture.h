// What the present tests share: start values for every test, and formatting a value text the
// way the recalculation does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine_state.h"
#include "engine/hooks.h"
#include "present/output_formats.h"

struct PresentTest : ::testing::Test {
  void SetUp() override {
    resetEngine();
    resetPresent();
    hooks = EngineHooks{};
  }
};

inline constexpr const char* kPreviousResult = "previous result";

// The text the result field shows for `valueText`; when the format refuses, the message
// instead, and then the field must still hold its previous text.
inline std::string show(const std::string& valueText, int format, int precision) {
  present.outputFormat = format;
  present.precision = precision;
  present.resultText = kPreviousResult;
  engine.errorText.clear();
  std::string text = valueText;
  formatResult(present.resultText, text);
  if (engine.errorText.empty()) return present.resultText;
  EXPECT_EQ(present.resultText, kPreviousResult) << "a refused value must keep the old result";
  return engine.errorText;
}

struct FormatCase {
  const char* value;
  int format;
  int precision;
  const char* shown;
};
