// The help viewer on Qt Widgets: the contents and the index beside the page, the page rendered
// from its Markdown, and the buttons and links that the core's history of pages follows.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

constexpr int kPageRole = Qt::UserRole;
constexpr int kStartWidth = 720, kStartHeight = 520;
// How long a shown viewer is watched until the window manager has placed it.
constexpr int kSettleMilliseconds = 50, kSettleSteps = 40;

struct Viewer {
  QPointer<QWidget> window;
  QTabWidget* tabs = nullptr;
  QListWidget* contents = nullptr;
  QLineEdit* filter = nullptr;
  QListWidget* index = nullptr;
  QTextBrowser* text = nullptr;
  QPushButton* back = nullptr;
  QPushButton* forward = nullptr;
};

Viewer& viewer() {
  static Viewer v;
  return v;
}

// A page shows what its own text holds and nothing else: an image, a style sheet or a file that the
// text names is never read (a help file could otherwise point the viewer at an endless device or a
// pipe that never answers). Qt reads such a name as a local file when nobody answers for it, and
// an image that comes back empty is loaded from the file by its name, so the page's document answers
// every image with one blank pixel and everything else with nothing.
class PageDocument : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int type, const QUrl&) override {
    if (type != QTextDocument::ImageResource) return QVariant();
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
  }
};

// The page where the core's history stands, and whether Back and Forward lead anywhere.
void render() {
  Viewer& v = viewer();
  if (!v.text) return;
  const HelpPosition at = helpPosition();
  const int number = at.page;
  if (number == kUsingHelpPage) {
    v.text->setMarkdown(QString::fromStdString(helpBook().usingHelp));
  } else if (const HelpPage* page = helpPage(number)) {
    v.text->setMarkdown(QString::fromStdString("# " + page->title + "\n\n" + page->markdown));
    for (int row = 0; row < v.contents->count(); ++row)
      if (v.contents->item(row)->data(kPageRole).toInt() == number) v.contents->setCurrentRow(row);
  }
  v.back->setEnabled(at.back);
  v.forward->setEnabled(at.forward);
}

void filterIndex(const QString& filter) {
  QListWidget* index = viewer().index;
  for (int row = 0; row < index->count(); ++row)
    index->item(row)->setHidden(!index->item(row)->text().contains(filter, Qt::CaseInsensitive));
}

void fill() {
  Viewer& v = viewer();
  v.contents->clear();
  v.index->clear();
  std::vector<std::pair<QString, int>> keywords;
  for (const HelpPage& page : helpBook().pages) {
    auto* item = new QListWidgetItem(QString::fromStdString(page.title), v.contents);
    item->setData(kPageRole, page.number);
    for (const std::string& keyword : page.keywords) keywords.emplace_back(QString::fromStdString(keyword), page.number);
  }
  std::stable_sort(keywords.begin(), keywords.end(), [](const auto& a, const auto& b) {
    return QString::localeAwareCompare(a.first, b.first) < 0;
  });
  for (const auto& [keyword, number] : keywords) {
    auto* item = new QListWidgetItem(keyword, v.index);
    item->setData(kPageRole, number);
  }
}

// A list of titles or keywords wraps a line that is wider than the list, rather than cutting it off.
QListWidget* wrappingList(const std::string& name) {
  auto* list = new QListWidget;
  list->setAccessibleName(QString::fromStdString(name));
  list->setWordWrap(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setResizeMode(QListView::Adjust);
  list->setSpacing(1);  // the lines of one entry stand closer than two entries
  return list;
}

QPushButton* button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setAccessibleName(caption);
  b->setAutoDefault(false);
  return b;
}

void build() {
  Viewer& v = viewer();
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(kStartWidth, kStartHeight);
  window->resize(std::min(kStartWidth, room.width()), std::min(kStartHeight, room.height()));
  v.window = window;
  window->setWindowTitle(QString::fromStdString(helpBook().title));

  const HelpCaptions& captions = helpBook().captions;
  auto* buttons = new QHBoxLayout;
  v.back = button(QString::fromStdString(captions.back), window);
  v.forward = button(QString::fromStdString(captions.forward), window);
  QPushButton* usingHelp = button(QString::fromStdString(captions.usingHelp), window);
  buttons->addWidget(v.back);
  buttons->addWidget(v.forward);
  buttons->addStretch();
  buttons->addWidget(usingHelp);

  v.tabs = new QTabWidget;
  v.contents = wrappingList(captions.contents);
  auto* indexPane = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPane);
  indexLayout->setContentsMargins(0, 0, 0, 0);
  v.filter = new QLineEdit;
  v.filter->setAccessibleName(QString::fromStdString(captions.filter));
  v.filter->setPlaceholderText(QString::fromStdString(captions.filter));
  v.index = wrappingList(captions.index);
  indexLayout->addWidget(v.filter);
  indexLayout->addWidget(v.index);
  v.tabs->addTab(v.contents, QString::fromStdString(captions.contents));
  v.tabs->addTab(indexPane, QString::fromStdString(captions.index));

  v.text = new QTextBrowser;
  v.text->setDocument(new PageDocument(v.text));
  v.text->setAccessibleName(v.window->windowTitle());
  v.text->setOpenLinks(false);

  auto* splitter = new QSplitter;
  splitter->addWidget(v.tabs);
  splitter->addWidget(v.text);
  splitter->setStretchFactor(1, 3);
  auto* layout = new QVBoxLayout(window);
  layout->addLayout(buttons);
  layout->addWidget(splitter);

  // Escape closes the viewer as its close button does (the book stays open for the next request)
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(escape, &QShortcut::activated, window, [window] { window->close(); });
  QObject::connect(v.back, &QPushButton::clicked, window, [] { stepHelpHistory(-1); });
  QObject::connect(v.forward, &QPushButton::clicked, window, [] { stepHelpHistory(1); });
  QObject::connect(usingHelp, &QPushButton::clicked, window, [] { visitHelpPage(kUsingHelpPage); });
  const auto choose = [](QListWidgetItem* item) { visitHelpPage(item->data(kPageRole).toInt()); };
  for (QListWidget* list : {v.contents, v.index}) {
    QObject::connect(list, &QListWidget::itemActivated, window, choose);
    QObject::connect(list, &QListWidget::itemClicked, window, choose);
  }
  QObject::connect(v.filter, &QLineEdit::textChanged, window, filterIndex);
  // the core decides where a link leads: to a page of the book, or nowhere
  QObject::connect(v.text, &QTextBrowser::anchorClicked, window,
                   [](const QUrl& url) { followHelpLink(url.toString(QUrl::FullyEncoded).toStdString()); });
}

// Moves the viewer, with its frame, wholly onto the screen: a window manager that centres a new
// window in the free room beside the others lets it hang over the screen's edge when that room is
// smaller than the window.
void keepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect outer = window->frameGeometry();
  if (area.contains(outer)) return;
  const int x = std::clamp(outer.x(), area.x(), std::max(area.x(), area.x() + area.width() - outer.width()));
  const int y = std::clamp(outer.y(), area.y(), std::max(area.y(), area.y() + area.height() - outer.height()));
  window->move(x, y);
}

// Once the window manager has mapped the viewer it goes wholly onto the screen, and takes the
// keyboard (activateWhenMapped).
void settle(int stepsLeft) {
  Viewer& v = viewer();
  if (!v.window || !v.window->isVisible()) return;
  const QWindow* handle = v.window->windowHandle();
  if (handle && handle->isExposed()) {
    keepOnScreen(v.window);
    return;
  }
  if (stepsLeft > 0)
    QTimer::singleShot(kSettleMilliseconds, v.window.data(), [stepsLeft] { settle(stepsLeft - 1); });
}

}  // namespace

}  // namespace qtbackend

using namespace qtbackend;

namespace platformcore {

void backendCloseHelp() {
  Viewer& v = viewer();
  if (v.window) delete v.window.data();
  v = Viewer{};
}

void backendShowHelpPage() { render(); }

void backendShowHelp(HelpView view, bool showPage) {
  Viewer& v = viewer();
  if (!v.window) {
    build();
    fill();
  }
  if (view == HelpView::Contents) v.tabs->setCurrentIndex(0);
  if (view == HelpView::Index) {
    v.tabs->setCurrentIndex(1);
    v.filter->setFocus();
  }
  if (showPage) render();
  v.window->show();
  v.window->raise();
  activateWhenMapped(v.window);
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) settle(kSettleSteps);
}

}  // namespace platformcore

void driverPressF1(Window window) {
  noteDriverUse();
  const Frame* frame = frameOf(window);
  if (!isOpen(window) || !frame->widget || !frame->widget->isVisible()) return;
  QWidget* target = frame->widget;
  if (const Control* focused = findControl(window, focusedControl(window)); focused && focused->widget)
    target = focused->widget;
  deliverKey(target, Qt::Key_F1, QString());
}
