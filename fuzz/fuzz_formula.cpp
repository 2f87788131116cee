// The fuzz target of the formula engine and the output formats: arbitrary bytes as a formula,
// as a value text and as variable fields, under every mode. It checks what every caller relies
// on: a failure always comes with a message, a success never does, the result field never
// overflows, a value text the engine leaves can always be read back, and a formula prepared for
// an unknown evaluates as its whole text does.
//
// Input: byte 0 and byte 1 choose the modes, the rest is the formula text.
//   byte 0: bits 0-1 integer width (0, 1, 2, 4 bytes), bit 2 unsigned, bit 3 German,
//           bit 4 radians, bit 6 the corrected division, bit 7 one more digit of precision
//   byte 1: bits 0-3 output format, bits 4-7 precision (with bit 7 of byte 0: 0 to 16)
// So " @2+3*4" is 2+3*4 with the program's start settings. For the variable fields the text is
// split at line feeds: the formula, then the fields X, Y, Z, V and W.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/formula.h"
#include "engine/number_reader.h"
#include "engine/variables.h"
#include "present/evaluation_path.h"
#include "present/output_formats.h"
#include "tests/unknown_places.h"

namespace {

void require(bool holds, const char* invariant, const std::string& text) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n  text: \"%s\"\n  errorText: \"%s\"\n  resultText: \"%s\"\n",
               invariant, text.c_str(), engine.errorText.c_str(), present.resultText.c_str());
  std::abort();
}

void setModes(unsigned char first, unsigned char second) {
  constexpr int kWidths[4] = {0, 1, 2, 4};
  engine.intFormat.width = kWidths[first & 3];
  engine.intFormat.isSigned = (first & 4) == 0;
  engine.language = (first & 8) ? German : English;
  engine.angleMode = (first & 16) ? Radians : Degrees;
  engine.divisionFlaw = (first & 64) != 0;
  present.outputFormat = second & 15;
  present.precision = (second >> 4) + ((first >> 7) & 1);
}

// formatResult either writes the result field or leaves a message and the field as it was.
void formatChecked(std::string& valueText) {
  const std::string before = present.resultText;
  const std::string input = valueText;
  engine.errorText.clear();
  formatResult(present.resultText, valueText);
  if (engine.errorText.empty()) {
    require(present.resultText.size() <= kResultRoom, "the result field holds at most 299 characters", input);
  } else {
    require(present.resultText == before, "a refused value keeps the previous result", input);
  }
}

// A value text the engine leaves holds one number only, as the formats and the next step read it.
void requireReadableValue(const std::string& value, const std::string& formula) {
  std::string number = value;
  for (char& c : number)
    if (c == 'm') c = '-';
  const std::string message = engine.errorText;
  const bool onlyNumberCharacters = checkOperandChars(number);
  engine.errorText = message;
  require(onlyNumberCharacters, "a successful evaluation leaves a number text", formula);
}

void evaluateFormulaChecked(const std::string& formula) {
  engine.formulaText = formula;
  const int ok = evaluateFormula(engine.formulaText, 1);
  if (!ok) {
    require(!engine.errorText.empty(), "no evaluation ever fails with an empty errorText", formula);
    return;
  }
  require(engine.errorText.empty(), "a successful evaluation leaves errorText empty", formula);
  requireReadableValue(engine.formulaText, formula);
  formatChecked(engine.formulaText);
}

// The solver's way: every X of the formula is the bracketed place of an unknown's value, the
// formula is prepared once and evaluated for a few values; each must give what the whole text
// with that value gives, return, text and message alike.
void evaluatePreparedChecked(const std::string& formula) {
  if (formula.find('X') == std::string::npos) return;
  std::vector<std::size_t> places;
  const std::string text = withUnknownPlaces(formula, places);
  PreparedFormula prepared;
  if (!prepareFormula(text, places, prepared)) return;
  for (const char* value : {"1.50000000000000000000e+00", "-2.50000000000000000000e-07", "0.00000000000000000000e+00"}) {
    std::string whole = withValueAt(text, places, value);
    const int expected = evaluateFormula(whole, 1);
    const std::string message = engine.errorText;
    std::string got;
    require(evaluatePrepared(prepared, value, got) == expected, "a prepared formula returns what the whole text returns", formula);
    require(got == whole, "a prepared formula leaves the text the whole text leaves", formula);
    require(engine.errorText == message, "a prepared formula ends with the whole text's message", formula);
  }
}

// The main window's formula field and variable fields.
struct Fields {
  std::string formula;
  std::string texts[5];  // X, Y, Z, V, W
};
constexpr int kFieldIds[5] = {FieldX, FieldY, FieldZ, FieldV, FieldW};
constexpr int kZ = 2;

Fields fields;
int zDepth = 0;
// The window's Z field evaluates on change, and that evaluation may set Z again; a faulty
// substitution must end in a report here, not in an overflowing stack.
constexpr int kZDepthLimit = 8;

std::string readField(int fieldId, void*) {
  for (int i = 0; i < 5; ++i)
    if (kFieldIds[i] == fieldId) return fields.texts[i];
  return std::string();
}

void evaluateForDisplayChecked(const std::string& formula) {
  const int ok = evaluateForDisplay(formula);
  require(ok == (engine.errorText.empty() ? 1 : 0), "evaluateForDisplay reports what errorText says", formula);
  require(present.resultText.size() <= kResultRoom, "the result field holds at most 299 characters", formula);
  if (ok && !lastValueText().empty()) requireReadableValue(lastValueText(), formula);
}

// As the window's Z field notification: store the text and recalculate when there is one.
void setZField(const std::string& text, void*) {
  fields.texts[kZ] = text;
  variables.storedZText = text;
  if (text.empty()) return;
  require(zDepth < kZDepthLimit, "setting the Z field ends its recalculations", fields.formula);
  ++zDepth;
  evaluateForDisplayChecked(fields.formula);
  --zDepth;
}

void splitIntoFields(const std::string& text) {
  fields = Fields{};
  std::size_t start = 0;
  for (int piece = 0; piece < 6; ++piece) {
    std::size_t end = text.find('\n', start);
    if (piece == 5 || end == std::string::npos) end = text.size();
    std::string& target = piece == 0 ? fields.formula : fields.texts[piece - 1];
    target = text.substr(start, end - start);
    constexpr std::size_t kFieldText = kZFieldLimit - 1;  // what the largest field holds
    if (target.size() > kFieldText) target.resize(kFieldText);
    if (end == text.size()) break;
    start = end + 1;
  }
}

// The window's formula-field change: one cycle, and a second when the Z field holds a text.
void evaluateAsWindow(const std::string& text) {
  splitIntoFields(text);
  resetVariables();
  variables.storedZText = fields.texts[kZ];
  hooks.variables.readField = readField;
  hooks.variables.setZField = setZField;
  zDepth = 0;
  engine.errorText.clear();
  ZFieldSteps steps;
  steps.evaluate = [](void*) { evaluateForDisplayChecked(fields.formula); };
  steps.readZField = [](void*) { return fields.texts[kZ]; };
  steps.emptyZField = [](void*) { fields.texts[kZ].clear(); };
  evaluateWithZRule(steps);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  resetEngine();
  resetPresent();
  resetVariables();
  const unsigned char first = size > 0 ? data[0] : ' ';
  const unsigned char second = size > 1 ? data[1] : '@';
  setModes(first, second);
  const std::string text = size > 2 ? std::string(reinterpret_cast<const char*>(data) + 2, size - 2) : std::string();

  evaluateFormulaChecked(text);
  evaluatePreparedChecked(text);
  std::string raw = text;
  formatChecked(raw);
  evaluateAsWindow(text);
  return 0;
}
