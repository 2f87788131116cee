// Colours on the widgets: every control shows its own colours or those it takes over from its
// window and the window's owner, through its palette, so they show on every kind of widget.
#include <QApplication>
#include <QColorDialog>
#include <QPalette>
#include <QWidget>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace qtbackend {

void showColours(Window window, int id) {
  Frame* frame = frameOf(window);
  if (!frame || !frame->widget) return;
  if (id == 0) {
    QWidget* widget = frame->widget;
    widget->setPalette(QPalette());
    const int foreground = shownColour(window, 0, ColourKind::Foreground);
    const int background = shownColour(window, 0, ColourKind::Background);
    QPalette palette = widget->palette();
    if (foreground != kNoColour) palette.setColor(QPalette::WindowText, QColor(QRgb(foreground)));
    if (background != kNoColour) palette.setColor(QPalette::Window, QColor(QRgb(background)));
    widget->setPalette(palette);
    return;
  }
  const Control* control = findControl(window, id);
  if (!control || !control->widget) return;
  QWidget* widget = control->widget;
  widget->setPalette(QPalette());
  widget->setAutoFillBackground(false);
  paintColours(widget, control->kind, shownColour(window, id, ColourKind::Foreground),
               shownColour(window, id, ColourKind::Background), shownColour(window, id, ColourKind::Border));
}

}  // namespace qtbackend

namespace platformcore {

void backendShowColours(Window window, int id) { qtbackend::showColours(window, id); }

bool backendChooseColour(Window owner, int initial, int& chosen) {
  const QColor start = initial != kNoColour ? QColor(QRgb(initial)) : QColor(Qt::white);
  QColorDialog chooser(start, qtbackend::widgetOf(owner));
  // modal to the window whose colour it chooses (and its owner) only
  if (qtbackend::runBlocking(chooser, chooser.parentWidget()) != QDialog::Accepted) return false;
  const QColor colour = chooser.selectedColor();
  if (!colour.isValid()) return false;
  chosen = static_cast<int>(colour.rgb() & 0xFFFFFF);
  return true;
}

}  // namespace platformcore
