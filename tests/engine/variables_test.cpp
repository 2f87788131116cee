/*
 * Drives substituteVariables, which replaces variable letters in engine.formulaText by the
 * bracketed texts of their fields. The hooks read and write a map in the fixture instead of a
 * window. The state in variables outlasts a call, so some tests depend on the order of their
 * calls.
 */
#include <map>

#include "engine_fixture.h"

namespace {

// The variable fields of a window, and what the substitution did to the Z field.
struct Fields {
  std::map<int, std::string> texts;
  int zSets = 0;
};

class Variables : public EngineTest {
 protected:
  Fields fields;

  void SetUp() override {
    EngineTest::SetUp();
    // The lambdas capture nothing and reach the fixture through context. Looking up a missing id
    // creates an empty text, so a field never set reads as empty.
    hooks.variables.readField = [](int id, void* context) { return static_cast<Fields*>(context)->texts[id]; };
    hooks.variables.setZField = [](const std::string& text, void* context) {
      Fields& f = *static_cast<Fields*>(context);
      f.texts[FieldZ] = text;
      ++f.zSets;
    };
    hooks.variables.context = &fields;
  }

  std::string substituted(const std::string& formula) {
    engine.formulaText = formula;
    variables.substitutionDepth = 0;
    substituteVariables();
    return engine.formulaText;
  }
};

}  // namespace

TEST_F(Variables, FieldsReplaceTheirLettersInBrackets) {
  // The brackets keep the field's text together: 2*(3+4) is 14, where 2*3+4 would be 10.
  fields.texts[FieldX] = "3+4";
  EXPECT_EQ(substituted("2*X"), "2*(3+4)");
  EXPECT_EQ(substituted("x+1"), "(3+4)+1");
  fields.texts[FieldX] = "Y*2";
  fields.texts[FieldY] = "5";
  EXPECT_EQ(substituted("X"), "((5)*2)");
  fields.texts[FieldV] = "1";
  fields.texts[FieldW] = "2";
  EXPECT_EQ(substituted("w-v"), "(2)-(1)");
  EXPECT_EQ(variables.substitutionDepth, 3);  // two replacements and the turn that found none
}

TEST_F(Variables, CommentsAndCharacterCodesHoldNoVariables) {
  fields.texts[FieldX] = "7";
  EXPECT_EQ(substituted("[x] 2"), "[ ] 2");
  EXPECT_EQ(variables.substitutionDepth, 0);
  EXPECT_EQ(substituted("#aX"), "#aX");
  EXPECT_EQ(substituted("#aX+X"), "#aX+(7)");
  EXPECT_EQ(substituted("#Ax"), "#Ax");
}

TEST_F(Variables, EmptyFieldStopsWithItsMessage) {
  const MessageRow rows[] = {
      {"2*X", "X  variable entryfield empty", "X  Variable Eingabefeld leer"},
      {"V", "V  variable entryfield empty", "V  Variable Eingabefeld leer"},
  };
  expectMessages(rows, [&](const char* formula) {
    substituted(formula);
    return engine.errorText;
  });
}

TEST_F(Variables, DepthLimitForSelfReference) {
  fields.texts[FieldX] = "X";
  substituted("X");
  EXPECT_GT(variables.substitutionDepth, kRecursionLimit);
  fields.texts[FieldX] = "1";
  // Forty replacements stay within the limit and forty-one exceed it, although nothing is nested:
  // the counter counts replacements, not levels.
  std::string forty = "X";
  for (int i = 1; i < 40; ++i) forty += "+X";
  substituted(forty);
  EXPECT_LE(variables.substitutionDepth, kRecursionLimit);
  substituted(forty + "+X");
  EXPECT_GT(variables.substitutionDepth, kRecursionLimit);
}

TEST_F(Variables, FirstMeetingWithZOnlyBringsTheFieldUpToDate) {
  // The first call only writes the stored text to the field and leaves the letter standing; the
  // second one replaces it without writing again.
  variables.storedZText = "5";
  EXPECT_EQ(substituted("Z+1"), "Z+1");
  EXPECT_EQ(fields.zSets, 1);
  EXPECT_EQ(fields.texts[FieldZ], "5");
  EXPECT_EQ(variables.zInUse, 1);
  EXPECT_EQ(variables.zSeen, 1);
  EXPECT_EQ(variables.substitutionDepth, 0);
  EXPECT_EQ(substituted("Z+1"), "(5)+1");
  EXPECT_EQ(fields.zSets, 1);
  substituted("2");
  EXPECT_EQ(variables.zInUse, 0);
}

TEST_F(Variables, SolverProbeTakesThePlaceOfTheUnknown) {
  fields.texts[FieldX] = "99";
  variables.solverUnknownField = FieldX;
  variables.solverProbeText = "1.5";
  // The probe's text wins over the 99 in the field.
  EXPECT_EQ(substituted("2*X"), "2*(1.5)");
  EXPECT_EQ(variables.solverUnknownUsed, 1);
  variables.wantedLetter = 'Y';
  // The lowercase letter matches too, and it counts as seen although Y's field is empty.
  substituted("y+1");
  EXPECT_EQ(variables.wantedLetterSeen, 1);
}
