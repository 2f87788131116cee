// Colours as the widgets draw them: a style's gradient, hover and bevel must not turn a chosen
// face colour into a lighter one, and a border colour is the colour of the control's frame.
#include <cstdlib>

#include "platform/dialog_template.h"
#include "qt_fixture.h"

namespace {

bool near(int drawn, int wanted) {
  for (int shift : {16, 8, 0})
    if (std::abs(((drawn >> shift) & 0xFF) - ((wanted >> shift) & 0xFF)) > 10) return false;
  return drawn >= 0;
}

}  // namespace

TEST_F(QtBackend, AButtonsFaceShowsItsBackgroundAndItsFrameItsBorder) {
  run([](Window w) {
    setOwnColour(w, Digit7Button, ColourKind::Background, 0xFF0000);
    setOwnColour(w, Digit8Button, ColourKind::Background, 0x2040C0);
    setOwnColour(w, Digit8Button, ColourKind::Border, 0x00FF00);
    const ShownControl seven = qtShownControl(w, Digit7Button);
    const int middle = seven.geometry.cy / 2;
    for (int x : {3, 5, seven.geometry.cx / 4}) {
      SCOPED_TRACE(x);
      EXPECT_TRUE(near(qtDrawnPixel(w, Digit7Button, x, middle), 0xFF0000))
          << std::hex << qtDrawnPixel(w, Digit7Button, x, middle);
      EXPECT_TRUE(near(qtDrawnPixel(w, Digit8Button, x, middle), 0x2040C0))
          << std::hex << qtDrawnPixel(w, Digit8Button, x, middle);
    }
    EXPECT_TRUE(near(qtDrawnPixel(w, Digit8Button, 0, middle), 0x00FF00))
        << std::hex << qtDrawnPixel(w, Digit8Button, 0, middle);
    EXPECT_TRUE(near(qtDrawnPixel(w, Digit8Button, -1, middle), 0x00FF00));
    // the caption is still drawn, and reads on the dark face
    EXPECT_GE(qtShownControl(w, Digit8Button).contrast, 4.5);
  });
}

TEST_F(QtBackend, FramedControlsShowTheirBorderColour) {
  run([](Window w) {
    for (int id : {XField, PrecisionSpin, OutputFormatList}) {
      SCOPED_TRACE(id);
      const ShownControl before = qtShownControl(w, id);
      const int middle = before.geometry.cy / 2;
      EXPECT_FALSE(near(qtDrawnPixel(w, id, 0, middle), 0x00C000)) << "no green before";
      setOwnColour(w, id, ColourKind::Background, 0xC02020);
      setOwnColour(w, id, ColourKind::Border, 0x00C000);
      EXPECT_TRUE(near(qtDrawnPixel(w, id, 0, middle), 0x00C000)) << std::hex << qtDrawnPixel(w, id, 0, middle);
      EXPECT_TRUE(near(qtDrawnPixel(w, id, 3, 3), 0xC02020)) << std::hex << qtDrawnPixel(w, id, 3, 3);  // above the text
      // its own colours dropped, the frame is the style's again
      setOwnColour(w, id, ColourKind::Border, kNoColour);
      setOwnColour(w, id, ColourKind::Background, kNoColour);
      EXPECT_FALSE(near(qtDrawnPixel(w, id, 0, middle), 0x00C000));
    }
  });
}
