// The title page: the game's name (title.png) fades in over the backdrop,
// then the menu plates blend in: はじめ (new game), つづき (load), うらめん
// (the extra stages, once a job has cleared the campaign) along the bottom,
// 設定 and 終了 in the top corner. A plate lights under the pointer or the
// keys; arrows move between them (↑ up to the corner) and Enter picks. In the
// top left corner a switch between 日本語 and English starts the game again in
// the other language. The pictures are read when the sequence starts and let
// go while the game is elsewhere.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "text/translate.h"

class QPushButton;
class QTimer;

namespace sorvane {

class TitlePage : public QWidget {
  Q_OBJECT

 public:
  TitlePage(const std::string& gameDir, QWidget* parent = nullptr);

  // Runs the title sequence from the start; `extraOpen` offers うらめん.
  void start(bool extraOpen);
  // The menu entry lit (0 はじめ … 4 終了), or -1 before the menu is up.
  int litEntry() const;
  // Shows "BGM読み込み中…" until start() (the music is being decoded).
  void showLoading();
  // 描写速度 高速: the steps of the sequence come twice as fast.
  void setFastDrawing(bool fast);
  int stepMs() const;

  std::function<void()> onNewGame, onContinue, onExtra, onSettings, onQuit;
  std::function<void()> onHover;  // a menu entry is pointed at
  // The language switch in the top left corner chose another language.
  std::function<void(Language)> onLanguage;
  std::function<void()> onPainted;  // after every paint (timing)

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void loadPictures();
  void releasePictures();
  void tick();
  void layOutMenu();
  // Lights `entry` and gives it the keys; every other plate goes dark.
  void light(int entry);
  // The entry an arrow key leads to from `entry`.
  int entryTowards(int entry, int arrowKey) const;
  // Arrows and Enter on the lit plate; false when the key is not the menu's.
  bool menuKey(int key);
  void paintNameWithoutPicture(QPainter& p, qreal opacity);
  // The line under the name in the language shown, over the picture's own.
  void paintTitleLine(QPainter& p);
  void addLanguageSwitch();

  std::string gameDir_;
  QImage background_;
  QImage title_;  // the name and its line with alpha; null when the archive lacks it
  QTimer* timer_;
  std::vector<QPushButton*> menu_;
  QPushButton* extra_;
  std::vector<QPushButton*> languages_;  // 日本語, English
  bool picturesLoaded_ = false;
  bool loading_ = false;
  bool extraOpen_ = false;
  int step_ = 0;  // 0..20 the name fades in, 21..30 the menu
};

}  // namespace sorvane
