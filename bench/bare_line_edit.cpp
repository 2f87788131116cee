// The yardstick of the keystroke benchmark on Qt: a bare line edit, alone in its window, holding
// the same text as the formula field, and the same turn (the last digit deleted and typed again,
// each keystroke drawn the way driverDrawChanges draws the calculator's). Like bare_dialog.cpp it
// includes Qt headers, since it measures Qt itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "bench/keystroke_texts.h"

namespace {

// Counts the line edit's paint events, so that a turn that draws nothing shows.
struct PaintCount : QObject {
  long paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void press(QWidget* widget, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &up);
}

void drawChanges(QWidget* window) {
  QCoreApplication::processEvents();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(window, &request);
}

void BM_BareLineEdit(benchmark::State& state) {
  const int characters = static_cast<int>(state.range(0));
  QLineEdit edit;
  edit.setMaxLength(32767);
  edit.setText(QString::fromLatin1(keystrokeFormula(characters).c_str()));
  edit.show();
  edit.activateWindow();
  edit.setFocus();
  drawChanges(&edit);
  PaintCount counter;
  edit.installEventFilter(&counter);
  for (auto _ : state) {
    press(&edit, Qt::Key_1, QStringLiteral("1"));
    drawChanges(&edit);
    press(&edit, Qt::Key_Backspace, QString());
    drawChanges(&edit);
  }
  if (edit.text().toStdString() != keystrokeFormula(characters)) state.SkipWithError("the turn changed the text");
  if (counter.paints < 2 * static_cast<long>(state.iterations())) state.SkipWithError("a keystroke was not drawn");
  state.SetItemsProcessed(2 * static_cast<long>(state.iterations()));
}
BENCHMARK(BM_BareLineEdit)->ArgName("characters")->Arg(kShortFormula)->Arg(kLongFormula)->Unit(benchmark::kMicrosecond);

}  // namespace
