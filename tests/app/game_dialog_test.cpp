// The game's boxes: a question offers OK and キャンセル, a message OK, and a
// line that fits in the window is never broken in the middle of a word.
#include "app/game_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace sorvane {
namespace {

QStringList buttonsOf(const QDialog& box) {
  QStringList captions;
  for (const QPushButton* b : box.findChildren<QPushButton*>()) captions << b->text();
  return captions;
}

TEST(GameDialog, AQuestionOffersOkAndCancelAndAMessageOk) {
  EXPECT_EQ(buttonsOf(GameDialog(QStringLiteral("次のステージに進みます。よろしいですか？"), true, nullptr)),
            (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
  EXPECT_EQ(buttonsOf(GameDialog(QStringLiteral("BPが足りません。"), false, nullptr)),
            QStringList{QStringLiteral("OK")});
}

TEST(GameDialog, ALineThatFitsTheWindowStaysOnOneLine) {
  for (const QString& text : {QStringLiteral("[アリス]がBPを[12]消費して[スピンスラッシュ]を覚えます。"),
                              QStringLiteral("タイトル画面に戻ります。よろしいですか？")}) {
    GameDialog box(text, true, nullptr);
    box.show();
    const QLabel* label = box.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->height(), 2 * label->fontMetrics().lineSpacing()) << text.toStdString();
  }
  // Lines of their own stay lines; only the box's width follows the longest.
  GameDialog twoLines(QStringLiteral("セーブしていない進行があります。\n終了してよろしいですか？"), true, nullptr);
  twoLines.show();
  const QLabel* label = twoLines.findChild<QLabel*>();
  EXPECT_LT(label->height(), 3 * label->fontMetrics().lineSpacing());
}

}  // namespace
}  // namespace sorvane
