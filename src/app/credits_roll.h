// The credits on the story page, page by page: the staff, then the credits
// file beside the game (the outside authors and licences of the art, the faces
// and the music), a page for each of its paragraphs under its section's
// heading, then "おしまい". Each page's text fades in over the background and
// holds for its time; a click turns to the next page at once, the right button
// jumps to "おしまい" and, from there, to the end.
#pragma once

#include <QImage>
#include <QString>
#include <algorithm>
#include <string_view>
#include <vector>

class QPainter;

namespace sorvane {

enum class RollKind {
  Title,    // the game's name and "おしまい"
  Heading,  // a role or a section
  Name,     // who
  Label,    // a line of the credits file that introduces the next ones
  Text,     // a line of the credits file
  Link,     // an address or a licence's page
  Gap,      // an empty line
};

struct RollLine {
  RollKind kind;
  QString text;
};

struct CreditsPage {
  std::vector<RollLine> lines;
  int holdTicks = 0;  // frames the page stays, its fade-in included
};

// The staff pages, a page for each paragraph of the credits file (UTF-8),
// then "おしまい", the last page.
std::vector<CreditsPage> creditsPages(std::string_view creditsFile);

class CreditsRoll {
 public:
  static constexpr int kTickMs = 30;
  static constexpr int kFadeStep = 8;  // the text's alpha rises by this much a frame
  // How long the pages stay: the staff about 6.6 s, the credits file's 7.8 s
  // (more to read), "おしまい" about 10 s.
  static constexpr int kStaffTicks = 220, kFileTicks = 260, kEndTicks = 340;

  // `pages` ends with "おしまい"; `face`: the story text's face (empty: the game's own).
  CreditsRoll(std::vector<CreditsPage> pages, QImage backdrop, QString face = {});

  // One frame: the page's text comes up, holds, and gives way to the next page.
  void tick();
  // A click: the next page at once.
  void nextPage();
  // The right button: from any page to "おしまい", from "おしまい" to the end.
  void skipToEnd();
  bool ended() const { return page_ >= pageCount(); }

  int page() const { return page_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const CreditsPage& currentPage() const { return pages_[std::size_t(std::min(page_, pageCount() - 1))]; }
  // The alpha (0..255) the page's text is drawn with now.
  int textAlpha() const;

  // The whole 800 x 600 page.
  void paint(QPainter& painter);

 private:
  void turnTo(int page);
  void render(qreal pixelRatio);

  std::vector<CreditsPage> pages_;
  QImage backdrop_;
  QString face_;
  int page_ = 0;
  int tick_ = 0;
  QImage text_;  // the current page's lines, rendered for the painter's pixel ratio
  int renderedPage_ = -1;
  qreal renderedRatio_ = 0;
};

}  // namespace sorvane
