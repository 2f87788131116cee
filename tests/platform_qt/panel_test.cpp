// A line edit's panel copied from the pixels it left last time is the panel the style draws: in
// focus, read-only, in the colours the user chose, and after its state changed.
#include "platform/dialog_template.h"
#include "qt_fixture.h"

TEST_F(QtBackend, AKeptFieldPanelIsThePanelTheStyleDraws) {
  run([](Window w) {
    setOwnColour(w, XField, ColourKind::Background, 0x80C0FF);
    for (int id : {FormulaField, ResultField, XField, ZField}) {
      SCOPED_TRACE(id);
      const PanelCheck check = qtCheckPanel(w, id);
      EXPECT_GE(check.keptPanelsUsed, 1);
      for (bool same : check.sameAsStyle) EXPECT_TRUE(same);
    }
  });
}
