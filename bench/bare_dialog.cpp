// The yardstick of the start-up benchmark: a bare Qt Widgets dialog of 50 push buttons and 8 line
// edits, about as many controls as the calculator's main window, and nothing else. It is the one
// file outside the Qt backend that includes Qt headers, since it measures Qt itself.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("bare dialog"));
  auto* grid = new QGridLayout(&dialog);
  for (int i = 0; i < 8; ++i) {
    auto* edit = new QLineEdit(&dialog);
    edit->setAccessibleName(QStringLiteral("field %1").arg(i + 1));
    grid->addWidget(edit, i / 2, (i % 2) * 5, 1, 5);
  }
  for (int i = 0; i < 50; ++i) grid->addWidget(new QPushButton(QString::number(i + 1), &dialog), 4 + i / 10, i % 10);
  dialog.show();
  return dialog.exec();
}
