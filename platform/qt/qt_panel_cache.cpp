// The panel of a line edit (its base and antialiased frame) drawn again from the pixels it gave
// last time, when everything it is drawn from is the same: its size and place in the window's
// image, its state and palette, and the pixels beneath it. Anything else is drawn by the style.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstring>
#include <unordered_map>

#include "platform/qt/qt_state.h"

namespace qtbackend {

// While this is false each panel goes to the style, but the kept pixels stay, so switching it on
// again can hit at once.
bool panelCacheInUse = true;
long panelCacheHits = 0;

namespace {

// The comparison is defaulted, so a field added here takes part in it by itself. A default key
// matches no real one, because imageOf refuses an empty place.
struct PanelKey {
  QRect place;  // in the image
  int state = 0, lineWidth = 0, midLineWidth = 0, features = 0, direction = 0;
  qint64 palette = 0;
  QImage::Format format = QImage::Format_Invalid;
  qreal pixelRatio = 1;
  bool operator==(const PanelKey&) const = default;
};

struct PanelPixels {
  PanelKey key;
  QImage before, after;
};

// Needs place to lie inside image and pixels to have its size and format. With 32-bit pixels, a
// place 100 wide at x 10 compares 400 bytes a row, starting 40 bytes in.
bool samePixels(const QImage& image, const QRect& place, const QImage& pixels) {
  const std::size_t bytes = static_cast<std::size_t>(place.width()) * static_cast<std::size_t>(image.depth() / 8);
  for (int y = 0; y < place.height(); ++y)
    if (std::memcmp(image.constScanLine(place.y() + y) + static_cast<std::size_t>(place.x()) * (image.depth() / 8),
                    pixels.constScanLine(y), bytes) != 0)
      return false;
  return true;
}

class PanelCacheStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    PanelKey key;
    QImage* image = element == PE_PanelLineEdit && panelCacheInUse ? imageOf(option, painter, widget, key) : nullptr;
    if (!image) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    PanelPixels& kept = panels[widget];
    // The key is compared first: a new entry has null images, and samePixels must not read them.
    if (kept.key == key && samePixels(*image, key.place, kept.before)) {
      painter->save();
      // The kept pixels already contain what lay beneath, so they replace the target instead of
      // being blended over it a second time.
      painter->setCompositionMode(QPainter::CompositionMode_Source);
      painter->drawImage(option->rect.topLeft(), kept.after);
      painter->restore();
      ++panelCacheHits;
      return;
    }
    kept.key = key;
    // This copy must be taken before the style paints and the other one after it; together they
    // tie the result to its background.
    kept.before = image->copy(key.place);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    kept.after = image->copy(key.place);
  }

 private:
  // The window's image when the panel goes into it whole, unscaled, unclipped and opaque.
  static QImage* imageOf(const QStyleOption* option, QPainter* painter, const QWidget* widget, PanelKey& key) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || !widget || qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())) return nullptr;
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
      return nullptr;
    if (painter->hasClipping() || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
      return nullptr;
    const QTransform shift = painter->deviceTransform();
    // A shift of 10.5 would put the panel between pixels, where no whole rectangle of the image
    // holds it.
    if (shift.type() > QTransform::TxTranslate || shift.dx() != qRound(shift.dx()) || shift.dy() != qRound(shift.dy()))
      return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if (image->depth() != 32 || image->devicePixelRatio() != 1.0) return nullptr;
    key.place = option->rect.translated(qRound(shift.dx()), qRound(shift.dy()));
    // This bound is what keeps samePixels from reading past a row or beyond the last one.
    if (key.place.isEmpty() || !image->rect().contains(key.place)) return nullptr;
    const QRegion clip = engine->systemClip();
    // Whatever the system clip cuts off the place would be missing from the kept result, so one
    // uncovered column is enough to refuse. An empty clip counts as no clip.
    if (!clip.isEmpty() && !(QRegion(key.place) - clip).isEmpty()) return nullptr;
    key.state = static_cast<int>(option->state);
    key.lineWidth = frame->lineWidth;
    key.midLineWidth = frame->midLineWidth;
    key.features = static_cast<int>(frame->features);
    key.direction = static_cast<int>(option->direction);
    key.palette = option->palette.cacheKey();
    key.format = image->format();
    key.pixelRatio = image->devicePixelRatio();
    return image;
  }

  // Mutable because drawPrimitive is const in QStyle and still has to update the entries.
  mutable std::unordered_map<const QWidget*, PanelPixels> panels;
};

}  // namespace

void installPanelCache(QApplication& application) {
  const QString base = application.style()->name();
  // A second instance of the current style is wrapped, since the proxy takes ownership of its base
  // and setStyle deletes the application's old style. If the factory knows no such name, the style
  // stays as it is.
  if (QStyle* style = QStyleFactory::create(base)) application.setStyle(new PanelCacheStyle(style));
}

}  // namespace qtbackend
