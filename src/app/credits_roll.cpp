/*
 * Builds the credits as a list of pages and plays them one at a time. creditsPages puts a title
 * page, one page per staff role, one page per paragraph of the credits file under its latest
 * section heading, and a closing page, in that order. CreditsRoll counts frames through tick,
 * turns the page after its hold time, and derives the text's fade from the frame count. paint
 * draws the backdrop and a darkening band every frame, and re-renders the page text into a cached
 * image only when the page or the device's pixel ratio has changed.
 */
#include "app/credits_roll.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/outlined_text.h"
#include "campaign/user_files.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {
namespace {

constexpr int kPageWidth = 800, kPageHeight = 600;
constexpr int kTextWidth = 740;  // longer lines are set smaller

struct KindLook {
  int pixels;
  QColor fill;
  double lineHeight;  // times the pixel size
};

KindLook lookOf(RollKind kind) {
  const QColor gold(0xf0, 0xd0, 0x80), white(0xff, 0xff, 0xff), pale(0xd8, 0xdc, 0xe8);
  switch (kind) {
    case RollKind::Title: return {64, gold, 1.6};
    case RollKind::Heading: return {36, gold, 1.55};
    case RollKind::Name: return {30, white, 1.5};
    case RollKind::Label: return {24, gold, 1.6};
    case RollKind::Text: return {24, white, 1.5};
    case RollKind::Link: return {20, pale, 1.6};
    case RollKind::Gap: return {24, white, 1.0};
  }
  // Fallback for a value outside the listed kinds.
  return {28, white, 1.5};
}

// A line's height in pixels comes from its nominal size even when render shrinks the text; a
// title, for example, is round(64 × 1.6) = 102.
double lineBox(RollKind kind) { return std::round(lookOf(kind).pixels * lookOf(kind).lineHeight); }

// clang-format off
// The staff: a role, then who; a page each.
const std::vector<std::pair<const char*, std::vector<const char*>>> kStaff = {
    {N_("制作"),                 {N_("Sorvane 開発チーム")}},
    {N_("シナリオ"),             {N_("Sorvane 開発チーム")}},
    {N_("チビキャラ"),           {N_("シルエット　game-icons.net の作者たち"), N_("彩色　sorvane-artgen")}},
    {N_("マスターキャラ"),       {N_("顔　Lisa Wischofsky「Lorelei」(DiceBear)"), N_("体・衣装・彩色　sorvane-artgen")}},
    {N_("マップチップ"),         {"sorvane-artgen"}},
    {"BGM",                      {N_("Sorvane 開発チーム")}},
    {N_("クリーチャー デザイン"), {N_("Sorvane 開発チーム")}},
    {N_("ライブラリ"),           {"Qt 6 (LGPL 3)", "SDL2 / SDL2_mixer (zlib License)", "libogg / libvorbis (BSD License)",
                              "FluidSynth (LGPL 2.1)", "libpng (PNG Reference Library License)", "zlib (zlib License)"}},
};
// clang-format on

RollKind kindOfFileLine(const QString& line) {
  const QString t = line.trimmed();
  // A blank line ends the current paragraph.
  if (t.isEmpty()) return RollKind::Gap;
  // A line opening with a horizontal bar, an em dash or two hyphens starts a section.
  if (t.startsWith(QChar(0x2015)) || t.startsWith(QChar(0x2014)) || t.startsWith(QStringLiteral("--")))
    return RollKind::Heading;
  // Tested before the colon check, so an address that ends in a colon is still a link.
  if (t.contains(QStringLiteral("://"))) return RollKind::Link;
  // A colon at the end, ASCII or full-width, marks a label.
  if (t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xff1a))) return RollKind::Label;
  return RollKind::Text;
}

}  // namespace

std::vector<CreditsPage> creditsPages(std::string_view creditsFile) {
  std::vector<CreditsPage> pages;
  const RollLine gap{RollKind::Gap, {}};
  pages.push_back(
      {{{RollKind::Title, QStringLiteral("Sorvane")}, gap, {RollKind::Heading, style::text(sorvane::tr("スタッフ"))}},
       CreditsRoll::kStaffTicks});
  for (const auto& [role, names] : kStaff) {
    CreditsPage page{{{RollKind::Heading, style::text(sorvane::tr(role))}, gap}, CreditsRoll::kStaffTicks};
    for (const char* name : names) page.lines.push_back({RollKind::Name, style::text(sorvane::tr(name))});
    pages.push_back(std::move(page));
  }

  // Each paragraph of the file is a page under the heading of its section.
  std::vector<std::string> file = fileLines(creditsFile);
  // The file opens with the game's name, which the first page has shown already.
  if (!file.empty() && QString::fromUtf8(file.front()).trimmed() == QStringLiteral("Sorvane")) file.erase(file.begin());
  // Stays empty until the file's first heading, so paragraphs before it get no heading line.
  QString section;
  CreditsPage paragraph;
  const auto closeParagraph = [&] {
    // Runs of blank lines, and headings that follow blank lines, make no empty pages.
    if (paragraph.lines.empty()) return;
    CreditsPage page{{}, CreditsRoll::kFileTicks};
    if (!section.isEmpty()) page.lines = {{RollKind::Heading, section}, gap};
    page.lines.insert(page.lines.end(), paragraph.lines.begin(), paragraph.lines.end());
    pages.push_back(std::move(page));
    paragraph.lines.clear();
  };
  for (const std::string& raw : file) {
    const QString line = QString::fromUtf8(raw).trimmed();
    const RollKind kind = kindOfFileLine(line);
    // A heading closes the open paragraph first, so that paragraph stays under the previous
    // section.
    if (kind == RollKind::Gap || kind == RollKind::Heading) closeParagraph();
    if (kind == RollKind::Heading) section = line;
    else if (kind != RollKind::Gap) paragraph.lines.push_back({kind, line});
  }
  // Flushes a final paragraph that no blank line or heading follows.
  closeParagraph();

  pages.push_back({{{RollKind::Title, style::text(sorvane::tr("おしまい"))}}, CreditsRoll::kEndTicks});
  return pages;
}

CreditsRoll::CreditsRoll(std::vector<CreditsPage> pages, QImage backdrop, QString face)
    : pages_(std::move(pages)), backdrop_(std::move(backdrop)), face_(std::move(face)) {
  // An empty list still gets the closing page, so currentPage and tick always have a page to read.
  if (pages_.empty()) pages_.push_back({{{RollKind::Title, style::text(sorvane::tr("おしまい"))}}, kEndTicks});
}

void CreditsRoll::turnTo(int page) {
  // Clamped to pageCount, which means the roll has ended; the frame count restarts so the new page
  // fades in from alpha 0.
  page_ = std::min(page, pageCount());
  tick_ = 0;
}

void CreditsRoll::tick() {
  if (ended()) return;
  // The page turns on the tick after holdTicks, so a staff page shows for 221 frames, about 6.6 s
  // at 30 ms each.
  if (++tick_ > pages_[std::size_t(page_)].holdTicks) turnTo(page_ + 1);
}

void CreditsRoll::nextPage() {
  if (!ended()) turnTo(page_ + 1);
}

void CreditsRoll::skipToEnd() {
  // From any earlier page this goes to the last page, and from the last page past it to the end.
  if (!ended()) turnTo(page_ < pageCount() - 1 ? pageCount() - 1 : pageCount());
}

// Alpha rises by 8 a frame and tops out at tick 32 (8 × 32 = 256, clamped to 255); at tick 0 the
// text is invisible.
int CreditsRoll::textAlpha() const { return ended() ? 0 : std::min(255, kFadeStep * tick_); }

void CreditsRoll::render(qreal pixelRatio) {
  renderedRatio_ = pixelRatio;
  renderedPage_ = page_;
  // The image is sized in device pixels, the page size times the ratio, so the text stays sharp on
  // high-density screens.
  text_ = QImage(QSize(kPageWidth, kPageHeight) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  text_.setDevicePixelRatio(pixelRatio);
  text_.fill(Qt::transparent);
  const std::vector<RollLine>& lines = currentPage().lines;
  double height = 0;
  for (const RollLine& line : lines) height += lineBox(line.kind);
  // The page's lines stand together in the middle of the page.
  double top = (kPageHeight - height) / 2;
  QPainter painter(&text_);
  for (const RollLine& line : lines) {
    const double box = lineBox(line.kind);
    if (line.kind != RollKind::Gap && !line.text.isEmpty()) {
      const KindLook look = lookOf(line.kind);
      OutlinedStyle style;
      style.fill = look.fill;
      style.outline = QColor(40, 36, 48);
      style.outlineWidth = line.kind == RollKind::Title ? 2.2 : 1.4;
      int pixels = look.pixels;
      style.font = storyFont(pixels, face_);
      // Shrinks the font one pixel at a time until the line fits in 740 pixels or the size reaches
      // 12.
      while (pixels > 12 && QFontMetricsF(style.font).horizontalAdvance(line.text) > kTextWidth)
        style.font = storyFont(--pixels, face_);
      const QFontMetricsF metrics(style.font);
      const double x = (kPageWidth - metrics.horizontalAdvance(line.text)) / 2;
      // Centres the text in its line box, which keeps the height of the nominal size.
      drawOutlinedText(painter, QPointF(x, top + (box - metrics.height()) / 2), line.text, style);
    }
    top += box;
  }
}

void CreditsRoll::paint(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), Qt::black);
  if (!backdrop_.isNull()) painter.drawImage(QPointF(0, 0), backdrop_);
  // A darker band behind the text keeps every line readable over the picture.
  QLinearGradient veil(QPointF(0, 0), QPointF(kPageWidth, 0));
  veil.setColorAt(0.0, QColor(0, 0, 0, 60));
  veil.setColorAt(0.5, QColor(0, 0, 0, 150));
  veil.setColorAt(1.0, QColor(0, 0, 0, 60));
  painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), veil);
  if (!ended() && textAlpha() > 0) {
    // Without a paint device, the ratio falls back to 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The first paint always renders, because renderedPage_ starts at -1.
    if (ratio != renderedRatio_ || renderedPage_ != page_) render(ratio);
    // The fade is applied as opacity, so the cached image is not redrawn every frame.
    painter.setOpacity(textAlpha() / 255.0);
    painter.drawImage(QPointF(0, 0), text_);
  }
  painter.restore();
}

}  // namespace sorvane
