/*
 * Plays a battle's animations, sounds and dialogs on the battle page. Each wait runs a nested
 * event loop, so the window stays live while rule code is calling in. Timing goes through scaled:
 * Instant speed, or skipped computer turns (phaseTeam other than 1), make every wait zero, and
 * Fast halves it. abort sets a flag, quits the innermost wait loop and rejects any open dialog;
 * checkAbort, called around waits and dialogs, then throws BattleAborted. actionStarts records the
 * action in action_, so later floating texts can play one landing effect per target until MapPaint
 * clears it.
 */
#include "app/window_presenter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include "app/battle_page.h"
#include "app/game_dialog.h"
#include "rules/battle.h"
#include "text/translate.h"
#include "view/banner_view.h"
#include "view/battlefield_view.h"
#include "view/creature_list.h"
#include "view/floating_text.h"
#include "view/map_painter.h"
#include "view/minimap_view.h"
#include "view/skill_panel.h"
#include "view/status_panel.h"
#include "view/token_marks.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

constexpr int kFrameMs = 30, kHopMs = 16, kScrollStepMs = 16;
constexpr int kFrames = 13, kHopFrames = 11;
// kScrollWeight is the sum of (16 - n) squared for n from 1 to 15, that is 225 + 196 + … + 1 =
// 1240. This makes the last scroll step land exactly on the target.
constexpr int kScrollSteps = 15, kScrollWeight = 1240;

// The colour an action's lunge and effects are drawn in: its skill's element,
// or a warm light for a usable ability and for a skill of no element (the
// captions' grey would vanish on the grey tokens).
QColor actionColour(const Battle& b, int skill) {
  const QColor light(0xff, 0xf2, 0x80);
  // A skill of 0 or one out of range, meaning an ability, takes the warm light.
  if (skill <= 0 || skill >= kSkillCount) return light;
  const i32 element = b.skill(skill).Elem;
  return element >= Fire && element <= Water ? style::element(element) : light;
}

}  // namespace

void WindowPresenter::abort() {
  aborting_ = true;
  // loop_ is the innermost wait loop. Quitting it returns control to that wait, whose checkAbort
  // throws and unwinds the caller.
  if (loop_) loop_->quit();
  if (dialog_) dialog_->reject();
}

void WindowPresenter::checkAbort() const {
  if (aborting_) throw BattleAborted{};
}

bool WindowPresenter::instant() const {
  if (speed == AnimationSpeed::Instant) return true;
  // Computer turns are skipped only when skipComputerAnimations is set, a page exists and the
  // acting team is not team 1.
  return skipComputerAnimations && page_ && page_->battle().phaseTeam != 1;
}

int WindowPresenter::scaled(int ms) const {
  if (instant()) return 0;
  // For example, a 30 ms frame at Fast speed waits 15 ms.
  return speed == AnimationSpeed::Fast ? ms / 2 : ms;
}

void WindowPresenter::wait(int ms) {
  checkAbort();
  // Restarting the clock keeps breathe from pumping events again within 8 ms of this wait.
  sinceEvents_.start();
  const int t = scaled(ms);
  if (t <= 0) {
    // A zero wait still processes pending events, so painting, input and abort keep working at
    // Instant speed.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } else {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(t);
    // The outer loop pointer is saved so a wait started from inside another wait restores it
    // afterwards.
    QEventLoop* outer = loop_;
    loop_ = &loop;
    loop.exec();
    loop_ = outer;
  }
  checkAbort();
}

void WindowPresenter::breathe() {
  constexpr int kEveryMs = 8;
  // Events are pumped at most once every 8 ms, however often rule code calls in.
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEveryMs) return;
  sinceEvents_.start();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  checkAbort();
}

void WindowPresenter::actionStarts(int user, int skill) {
  checkAbort();
  // action_ is reset first, so an instant action or a missing page leaves no stale action for
  // landEffect.
  action_.reset();
  if (!page_ || instant()) return;
  const Battle& b = page_->battle();
  const BattleArt& art = page_->art();
  action_ = Action{user, skill, {}};
  const Tkst& unit = b.d.k[user];
  const bool bySkill = skill > 0 && skill < kSkillCount;
  const QColor colour = actionColour(b, skill);
  int x = 0, y = 0;
  // A unit that is not found on the grid gets no lunge and no burst.
  if (!b.findCell(b.s.unitAt, user, x, y)) return;
  // The lunge leans toward the target's cell; a unit acting on itself only glows.
  const QPoint target = bySkill ? QPoint(b.s.tgtX, b.s.tgtY) : QPoint(b.s.spTgtX, b.s.spTgtY);
  // The lunge direction is the sign of the difference on each axis. A user at (3,5) aiming at
  // (6,5) gives (1,0); aiming at its own cell gives (0,0).
  const QPoint step(target.x() > x ? 1 : target.x() < x ? -1 : 0, target.y() > y ? 1 : target.y() < y ? -1 : 0);
  BattlefieldView& field = page_->battlefield();
  // Fast speed skips every other frame.
  for (int f = 0; f < kLungeFrames; f += fast() ? 2 : 1) {
    field.setCellOverlay(
        QPoint(x * kCell - kLungeMargin, y * kCell - kLungeMargin),
        lungeFrame(field.groundCell(x, y), art.bitmap(unit.G), token::teamMark(unit.Team), step, colour, f));
    wait(kLungeFrameMs);
  }
  field.setCellOverlay({}, {});
  // Skills that change the ground, the weather or call a familiar land on their target cell.
  if (bySkill && b.skill(skill).Cat != 1 && target.x() >= 0) playEffect(EffectKind::Burst, target);
}

void WindowPresenter::playEffect(EffectKind kind, QPoint cell) {
  const Battle& b = page_->battle();
  const QColor colour = actionColour(b, action_ ? action_->skill : 0);
  BattlefieldView& field = page_->battlefield();
  for (int f = 0; f < kEffectFrames; f += fast() ? 2 : 1) {
    field.setCellOverlay(cell * kCell, effectFrame(kind, colour, f));
    wait(kEffectFrameMs);
  }
  field.setCellOverlay({}, {});
}

void WindowPresenter::landEffect(int u, const FloatingText& text, int x, int y) {
  const Battle& b = page_->battle();
  // Landing effects play only while the action is resolving, and at most once per unit for each
  // action.
  if (!b.resolving || action_->landed.count(u)) return;
  // The user's own feedback (its price, a drain) is no target unless it stands in the area.
  if (u == action_->user && b.s.areaPath[x][y].empty()) return;
  // A name (the ability used, a passive that steps in) says nothing of how the
  // action lands: the outcome that follows it picks the effect.
  if (text.kind == FloatKind::Usable || text.kind == FloatKind::Ability) return;
  // The unit is recorded only after the filters above, so a name text does not use up its landing
  // effect.
  action_->landed.insert(u);
  EffectKind kind = EffectKind::Burst;
  const bool heals = text.kind == FloatKind::Amount && text.amount > 0;
  // The effect is picked in this order: a miss; then sparkles for healing, gains or cures; then a
  // slash for a skill with Special 0; otherwise a burst.
  if (text.kind == FloatKind::Miss) kind = EffectKind::Miss;
  else if (heals || text.kind == FloatKind::Gained || text.kind == FloatKind::Cured) kind = EffectKind::Sparkles;
  else if (action_->skill > 0 && action_->skill < kSkillCount && b.skill(action_->skill).Special == 0)
    kind = EffectKind::Slash;
  if (onCellEffect) onCellEffect(u, kind);
  playEffect(kind, QPoint(x, y));
}

void WindowPresenter::LAnime(int u, const FloatingText& text, int x, int y) {
  checkAbort();
  if (!page_) return;
  BattlefieldView& field = page_->battlefield();
  // The landing effect plays before the floating text rises.
  if (action_ && !instant()) landEffect(u, text, x, y);
  if (instant()) {
    // At instant speed the sounds still play, but no label is shown.
    for (int channel : floatingTextSounds(text)) sound_.effect(channel);
    wait(0);
    return;
  }
  FloatingLabel label = floatingLabel(text);
  const int width = QFontMetrics(style::font(kFloatingTextPixels, true)).horizontalAdvance(label.text);
  // The label is centred horizontally on the cell and placed 3 pixels below the cell's top.
  label.at = QPoint(x * kCell - (width - kCell) / 2, y * kCell + 3);
  int step = 0;
  for (const FloatStep& s : kFloatSteps) {
    if (step++ == 2)  // between the second step and the third
      for (int channel : floatingTextSounds(text)) sound_.effect(channel);
    label.at.ry() += s.dy;
    field.setFloatingText(label);
    wait(s.waitMs);
  }
  if (floatingTextLingers(text)) wait(kLingerMs);
  field.setFloatingText({});
}

void WindowPresenter::KAnime(int u, CellAnim kind, int x, int y) {
  checkAbort();
  if (!page_) return;
  if (instant()) {
    wait(0);
    return;
  }
  const Battle& b = page_->battle();
  const BattleArt& art = page_->art();
  const Tkst& unit = b.d.k[u];
  BattlefieldView& field = page_->battlefield();
  const QImage& picture = art.bitmap(unit.G);
  const QImage& circle = art.circle(unit.SH, unit.Elem);

  if (kind == CellAnim::Hop) {
    // The unit rises 36 pixels above its cell and comes back down.
    const int top = std::max(0, y - 1);
    for (int i = 1; i <= kHopFrames; ++i) {
      // At Fast speed m advances by 2 each frame: 2, 4, …, 12, which is 6 frames instead of 11.
      const int m = fast() ? 2 * i : i;
      // The overlay covers the unit's cell and the cell above it, so the rising unit can be drawn
      // across both.
      QImage cells(kCell, kCell * (y - top + 1), QImage::Format_ARGB32_Premultiplied);
      QPainter p(&cells);
      p.drawImage(0, (y - top) * kCell, field.groundCell(x, y));
      if (y > 0) {
        p.drawImage(0, 0, field.groundCell(x, top));
        const i32 w = b.s.unitAt[x][top];
        // Whatever stands in the cell above is redrawn, so the overlay does not hide it; the
        // hopping unit is then drawn over it.
        if (w >= 0 && w != u) {
          if (b.d.k[w].State == OnField) p.drawImage(0, 0, art.bitmap(b.d.k[w].G));
          else if (b.d.k[w].State == BeingSummoned) p.drawImage(0, 0, art.circle(b.d.k[w].SH, b.d.k[w].Elem));
        }
      }
      // The offset is -36 + 6·|m - 6|: -6 at m 1, -36 (the peak) at m 6, and back to -6 at m 11.
      p.drawImage(0, (y - top) * kCell - 36 + 6 * std::abs(m - 6), picture);
      p.end();
      field.setCellOverlay(QPoint(x * kCell, top * kCell), cells);
      wait(kHopMs);
      // At Fast speed m reaches 12 and the loop ends here.
      if (m > 10) break;
    }
    field.setCellOverlay({}, {});
    return;
  }

  // Alpha moves 20 per frame over 13 frames, so a fade runs from 255 down to 15, or from 0 up to
  // 240. At Fast speed only the even frames are drawn.
  for (int s = 0; s < kFrames; s += fast() ? 2 : 1) {
    QImage cell(kCell, kCell, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&cell);
    p.drawImage(0, 0, field.groundCell(x, y));
    auto blend = [&p](const QImage& image, int alpha) {
      p.setOpacity(std::clamp(alpha, 0, 255) / 255.0);
      p.drawImage(0, 0, image);
    };
    switch (kind) {
      case CellAnim::Death:
      case CellAnim::Vanish: blend(picture, 255 - 20 * s); break;
      // When a summon completes, the circle fades out while the unit fades in over it.
      case CellAnim::Summoned:
        blend(circle, 255 - 20 * s);
        blend(picture, 20 * s);
        break;
      case CellAnim::SummonStarts: blend(circle, 20 * s); break;
      case CellAnim::FamiliarArrives: blend(picture, 20 * s); break;
      // A warp fades in the circle if the unit is still being summoned, and the unit's picture
      // otherwise.
      case CellAnim::Warp: blend(unit.State == BeingSummoned ? circle : picture, 20 * s); break;
      default: break;
    }
    p.end();
    field.setCellOverlay(QPoint(x * kCell, y * kCell), cell);
    wait(kFrameMs);
  }
  field.setCellOverlay({}, {});
}

void WindowPresenter::DLAnime(const Banner& banner, int ms) {
  checkAbort();
  if (!page_) return;
  const Battle& b = page_->battle();
  // The previous banner's colour is passed in, and this banner's colour is kept for the next call.
  const BannerLabel label = bannerLabel(banner, b.turn, b.s.storyStage, lastBanner_);
  lastBanner_ = label.colour;
  BattlefieldView& field = page_->battlefield();
  // The field is repainted before the banner goes up, so the banner sits over the current state.
  MapPaint();
  field.setBanner(label);
  wait(ms);
  field.setBanner({});
  // A win-condition banner is followed by a second banner in the same colour that states the
  // condition with unit 0's name, held for kConditionMs.
  if (banner.kind == BannerKind::WinCondition && b.s.winCondition > 0) {
    field.setBanner({winConditionText(b.s.winCondition, style::text(sorvane::tr(b.d.k[0].N.str()))), label.colour});
    wait(kConditionMs);
    field.setBanner({});
  }
}

void WindowPresenter::MapPaint() {
  if (!page_) return;
  // The action's results are in, unless a death or an arrival amid them draws
  // the field from the live records for a moment: its other targets are to come.
  const Battle& b = page_->battle();
  if (!b.resolving && !b.onLiveRecords) action_.reset();
  page_->battlefield().refresh();
  // The list and the unit panel take the records the field was just drawn from.
  sidePanels();
}

void WindowPresenter::miniMapPaint() {
  if (page_) page_->minimap().refresh();
}

void WindowPresenter::scrollView(QPoint target) {
  BattlefieldView& field = page_->battlefield();
  const QPoint start = field.scrollPos();
  if (start == target) return;
  if (instant()) {
    field.setScrollPos(target);
    page_->viewMoved();
    return;
  }
  SE(Sound::Swing);
  int weight = 0;
  for (int n = 1; n <= kScrollSteps; ++n) {
    // The weights added per step are 225, 196, … 1, so the scroll eases out. After the first step
    // the view has covered about 18% of the way.
    weight += (16 - n) * (16 - n);
    field.setScrollPos(start + (target - start) * weight / kScrollWeight);
    page_->viewMoved();
    wait(kScrollStepMs);
  }
}

void WindowPresenter::scrollTo(int x, int y) {
  checkAbort();
  // The view scrolls only when the cell is not already comfortably visible.
  if (!page_ || page_->battlefield().comfortablyVisible(x, y)) return;
  scrollView(BattlefieldView::scrollTarget(x, y));
}

void WindowPresenter::unitPanel(int u) {
  if (page_) page_->statusPanel().showUnit(u);
}

void WindowPresenter::skillPanel(int skill) {
  if (page_) page_->skillPanel().showSkill(skill);
}

void WindowPresenter::sidePanels() {
  if (page_) {
    page_->creatureList().refresh();
    page_->statusPanel().refresh();
  }
}

void WindowPresenter::weatherLabel() {
  if (page_) page_->refreshLabels();
}

void WindowPresenter::elementFieldLabels() {
  if (page_) page_->refreshLabels();
}

void WindowPresenter::phaseLabel() {
  if (page_) page_->refreshLabels();
}

void WindowPresenter::SE(Sound effect) { sound_.effect(effect); }

void WindowPresenter::BGM(Music music) { sound_.music(music); }

void WindowPresenter::EnabledCheck(bool on) {
  if (page_) page_->setInputLocked(!on);
}

int WindowPresenter::showDialog(const std::string& text, bool question) {
  checkAbort();
  GameDialog dialog(style::lines(text), question, page_ ? page_->window() : nullptr);
  // dialog_ lets abort reject the open dialog. It is cleared after exec so abort never touches a
  // destroyed dialog.
  dialog_ = &dialog;
  const int answer = dialog.exec();
  dialog_ = nullptr;
  checkAbort();
  return answer;
}

bool WindowPresenter::question(const std::string& text) {
  // With autoAnswer set, every question is answered no and no dialog is shown.
  if (autoAnswer) return false;
  SE(Sound::Open);
  return showDialog(text, true) == QDialog::Accepted;
}

void WindowPresenter::message(const std::string& text) {
  if (autoAnswer) return;
  showDialog(text, false);
}

void WindowPresenter::showPage(Page page) {
  if (onShowPage) onShowPage(page);
}

}  // namespace sorvane
