// Every control reads under the system's palette, light or dark: a template that colours only
// one side of a control must not leave dark blue text on a dark button.
#include "platform/dialog_template.h"
#include "qt_fixture.h"

namespace {

int quiet(Window, const Message&) { return 0; }

void expectReadable(Window w, int templateId) {
  const DialogTemplate& dialog = *findDialogTemplate(templateId);
  for (int i = 0; i < dialog.controlCount; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    const ShownControl shown = qtShownControl(w, c.id);
    ASSERT_TRUE(shown.exists) << c.id;
    // A pair the template gives whole is its own choice (the Regression window's green on grey
    // reads 3.2:1); where the palette gives a side, the pair reads as body text should.
    const bool templatePair = c.foreground != kNoColour && c.background != kNoColour;
    EXPECT_GE(shown.contrast, templatePair ? 3.0 : 4.5) << "control " << c.id << " of dialog " << templateId;
  }
}

}  // namespace

TEST_F(QtBackend, EveryControlReadsUnderALightAndADarkPalette) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    qtUseSystemPalette(dark);
    run([](Window w) {
      expectReadable(w, kMainDialog);
      const Window regression = loadDialog(kRegressionDialog, quiet, w);
      ASSERT_NE(regression, kNoWindow);
      expectReadable(regression, kRegressionDialog);
      dismissDialog(regression, 0);
      dismissDialog(w, 0);
    });
  }
  qtUseSystemPalette(false);
}
