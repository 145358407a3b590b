#include "app/game_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// Japanese has no spaces to break at: a line breaks anywhere, even inside a
// word or a bracketed skill name. The box is made as wide as its longest line,
// so a line breaks only when it is wider than the window.
constexpr int kNarrowest = 280, kWidest = 700;

int textWidth(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QChar('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return std::clamp(widest + 2, kNarrowest, kWidest);
}

}  // namespace

GameDialog::GameDialog(const QString& text, bool question, QWidget* parent) : QDialog(parent) {
  setModal(true);
  setWindowTitle(QStringLiteral("Sorvane"));
  setStyleSheet(
      QStringLiteral("QDialog { background: #262e3b; border: 1px solid #d8b45a; }"
                     "QLabel { color: #e8e4d8; }"
                     "QPushButton { color: #e8e4d8; background: #333d4e; border: 1px solid #d8b45a;"
                     " border-radius: 3px; padding: 4px 18px; }"
                     "QPushButton:hover { background: #3f4b60; }"));
  auto* label = new QLabel(text, this);
  label->setFont(style::font(15));
  label->setWordWrap(true);
  label->setMinimumWidth(textWidth(text, label->font()));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setFont(style::font(14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(ok);
  if (question) {
    auto* cancel = new QPushButton(style::text(sorvane::tr("キャンセル")), this);
    cancel->setFont(style::font(14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
  }
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->setSpacing(14);
  layout->addWidget(label);
  layout->addLayout(buttons);
}

}  // namespace sorvane
