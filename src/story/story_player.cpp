/*
 * Interprets one scene script into a log of pages and a picture for each frame. storyCheck() runs
 * lines until one needs display time: a fade, a page of text, a wait, a sound hold or the end.
 * tick() advances the current state by one 30 ms frame and calls storyCheck() again when a fade or
 * hold finishes. The input handlers move between typing, the shown page and the backlog. Text is
 * kept in Shift-JIS, converted to UTF-8 only for the frame, and replaced by its wrapped English
 * when that language is active.
 */
#include "story/story_player.h"

#include <algorithm>

#include "story/characters.h"
#include "story/cues.h"
#include "story/english_page.h"
#include "text/cp932.h"
#include "text/translate.h"

namespace sorvane::story {
namespace {

// A page's text with every byte that is not Shift-JIS replaced by "?", so that
// the frames typing it out convert it without a failure each time.
std::string readable(std::string_view cp932) {
  // A text that converts as a whole is kept as it is; only a failing text is scanned unit by unit.
  try {
    text::fromCp932(cp932);
    return std::string(cp932);
  } catch (const text::EncodingError&) {
  }
  std::string out;
  for (std::size_t i = 0; i < cp932.size();) {
    // A lead byte with a byte after it is taken as one two-byte character. A failing unit becomes
    // a single "?", so a bad pair shrinks by a byte.
    const std::size_t n = text::isCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
    try {
      text::fromCp932(cp932.substr(i, n));
      out.append(cp932.substr(i, n));
    } catch (const text::EncodingError&) {
      out += '?';
    }
    i += n;
  }
  return out;
}

// Shift-JIS to UTF-8 for the screen.
std::string display(std::string_view cp932) {
  try {
    return text::fromCp932(cp932);
  } catch (const text::EncodingError&) {
    // Retries with every failing unit already turned into "?".
    return text::fromCp932(readable(cp932));
  }
}

// Each fade ends once its step times storyTick_ passes kFadeEnd: a backdrop at tick 26 (260 >
// 254), portraits at tick 13 (260 > 254).
constexpr int kBackdropStep = 10, kPortraitStep = 20, kFadeEnd = 254;
constexpr int kWindowAlpha = 220, kBacklogWindowAlpha = 160;

int pageBytes(const StoryPage& page) {
  return static_cast<int>(page.lines[0].size() + page.lines[1].size() + page.lines[2].size());
}

// Typing runs in Shift-JIS bytes, two to a Japanese character. An English
// letter takes as long as a Japanese character, so English types at the same
// pace in characters.
int typingCost(const StoryPage& page) { return page.english ? 2 : 1; }
// Counted in storyTick_ units: a 30-byte Japanese page types in 30 units, a 30-letter English one
// in 60.
int pageTyping(const StoryPage& page) { return pageBytes(page) * typingCost(page); }

// UTF-8 to the page's Shift-JIS; a character Shift-JIS lacks becomes "?".
std::string pageText(std::string_view utf8) {
  try {
    return text::toCp932(utf8);
  } catch (const text::EncodingError&) {
  }
  // Fallback: ASCII bytes are kept, each UTF-8 lead byte becomes "?" and continuation bytes are
  // dropped, so here every non-ASCII character turns into "?".
  std::string out;
  for (unsigned char c : utf8) {
    if (c < 0x80) out += static_cast<char>(c);
    else if ((c & 0xC0) != 0x80) out += '?';
  }
  return out;
}

// In English, the page's text and speaker are replaced by their translation,
// the text wrapped into the window's three lines. A page without one stays Japanese.
void translatePage(StoryPage& page, int textLines) {
  if (currentLanguage() != Language::English) return;
  // The speaker is translated even when the text has no translation.
  if (!page.speaker.empty()) page.speaker = pageText(tr(display(page.speaker)));
  std::vector<std::string> japanese;
  for (int k = 0; k < textLines; ++k) japanese.push_back(display(page.lines[k]));
  const std::string key = pageKey(japanese);
  const std::string english = tr(key);
  // An empty key (no text lines), or a translation equal to the key, leaves the page Japanese.
  if (key.empty() || english == key) return;
  const std::vector<std::string> wrapped = wrapWords(english);
  // Wrapped lines past the third are dropped, and unused lines are cleared.
  for (std::size_t k = 0; k < page.lines.size(); ++k) page.lines[k] = k < wrapped.size() ? pageText(wrapped[k]) : "";
  page.english = true;
}

// skip() writes these over the lines after the current one.
const char* const kSkipLines[] = {"#coall", "#hai@haikei0", "#wait@300", "#end"};

}  // namespace

StoryPlayer::StoryPlayer(int scene, Script script, StorySound& sound, StorySettings settings, ReadPages* read)
    : scene_(scene), script_(std::move(script)), sound_(sound), settings_(settings), read_(read) {
  if (script_.lines.empty()) script_.lines.emplace_back();
}

int StoryPlayer::characterOfSet(int set) const {
  const auto& sets = script_.header.characters;
  return set >= 0 && set < static_cast<int>(sets.size()) ? sets[set] : -1;
}

void StoryPlayer::start() {
  sound_.stopMusic(true);
  pages_.assign(1, StoryPage{});
  state_ = StoryState::PageShown;
  storyTick_ = lineIndex_ = pageIndex_ = 0;
  backdrop_ = kEmptyBackdrop;
  oldBackdrop_.clear();
  waitLeftMs_ = 0;
  resumeCommand_ = false;
  autoMs_ = 0;
  timerOn_ = true;
  // The scene ends before any line runs.
  if (settings_.skipStory) {
    endScene();
    return;
  }
  // The scene begins by itself; the page never stands black waiting for a first click.
  storyCheck();
}

// --- Input --------------------------------------------------------------------

bool StoryPlayer::currentPageUnread() const {
  if (!read_ || pages_.empty()) return false;
  const StoryPage& page = pages_[pageIndex_];
  // A page with no text (textLine -1) never counts as unread.
  return page.textLine >= 0 && !read_->contains({scene_, page.textLine});
}

void StoryPlayer::advanceFromInput() {
  // Only a fully shown page is marked read; a click that cuts a fade short marks nothing.
  if (state_ == StoryState::PageShown && read_ && !pages_.empty() && pages_[pageIndex_].textLine >= 0)
    read_->insert({scene_, pages_[pageIndex_].textLine});
  state_ = StoryState::PageShown;
  storyCheck();
}

void StoryPlayer::click() {
  if (inputLocked()) return;
  switch (state_) {
    case StoryState::Typing:
      // A click during typing shows the whole page, which then waits for another click.
      state_ = StoryState::PageShown;
      timerOn_ = true;
      break;
    case StoryState::Backlog:
      state_ = StoryState::PageShown;
      timerOn_ = true;
      break;
    case StoryState::SceneEnded: break;
    // Covers PageShown and the fade states: a fade is cut short and the script carries on.
    default: advanceFromInput();
  }
}

void StoryPlayer::wheelDown() {
  if (inputLocked()) return;
  if (state_ == StoryState::Backlog) {
    // Moves one page later; tick() leaves the backlog once storyTick_ reaches the current page.
    ++storyTick_;
    timerOn_ = true;
  } else if (state_ != StoryState::SceneEnded) {
    click();
  }
}

void StoryPlayer::wheelUp() {
  // The pages are gone once the scene has ended: no backlog then.
  if (inputLocked() || state_ == StoryState::SceneEnded) return;
  if (state_ == StoryState::Backlog) {
    // tick() brings a step before the first page back to 0; with pageIndex_ 0 the backlog closes
    // at once.
    --storyTick_;
  } else {
    state_ = StoryState::Backlog;
    // Typing or a fade that is left for the backlog is not resumed. The backlog closes to
    // PageShown, and the script waits for input.
    storyTick_ = pageIndex_ - 1;
  }
  timerOn_ = true;
}

void StoryPlayer::ctrl() {
  if (inputLocked() || state_ == StoryState::SceneEnded) return;
  // Unless the setting allows it, Ctrl stops at a page not yet read.
  if (!settings_.ctrlSkipsUnread && currentPageUnread()) return;
  click();
}

bool StoryPlayer::skip() {
  if (inputLocked() || state_ == StoryState::SceneEnded) return false;
  auto& lines = script_.lines;
  const std::size_t from = static_cast<std::size_t>(lineIndex_) + 1;
  // The four lines overwrite those after the current one, and the script grows when fewer remain.
  // resumeCommand_ is cleared, so a line held by a sound never runs its command.
  if (lines.size() < from + 4) lines.resize(from + 4);
  for (std::size_t k = 0; k < 4; ++k) lines[from + k] = kSkipLines[k];
  resumeCommand_ = false;
  state_ = StoryState::PageShown;
  storyCheck();
  return true;
}

void StoryPlayer::settingsOpening() {
  // Typing reuses the storyTick_ left by the fade, and the new backdrop shows at once, since
  // Typing draws no cross-fade. When typing ends, the script waits for a click instead of carrying
  // on.
  if (state_ == StoryState::BackdropFade) state_ = StoryState::Typing;
}

// --- The interpreter ------------------------------------------------------------

void StoryPlayer::storyCheck() {
  autoMs_ = 0;
  const int count = static_cast<int>(script_.lines.size());
  for (;;) {
    ScriptLine line;
    // This line's sounds already ran before their hold; only its command is left.
    if (resumeCommand_) {
      resumeCommand_ = false;
      line = ParseLine(script_.lines[lineIndex_]);
    } else {
      // Clamped, so repeated calls at the end stay at count.
      lineIndex_ = std::min(lineIndex_ + 1, count);
      if (lineIndex_ >= count) return;  // past the last line: the page stays
      line = ParseLine(script_.lines[lineIndex_]);
      // A sound hold stops the run before the command; tick() calls storyCheck() again when the
      // hold runs out.
      if (!runSounds(line)) {
        resumeCommand_ = true;
        return;
      }
    }
    // A false result ends this run; true goes on to the next line.
    if (!runCommand(line)) return;
  }
}

bool StoryPlayer::runSounds(const ScriptLine& line) {
  bool hold = false;
  for (const SoundCue& cue : line.sounds) {
    switch (cue.command) {
      case SoundCommand::PlayMusic:
        if (const auto music = MusicCue(cue.argument)) sound_.playMusic(*music);
        break;
      case SoundCommand::PlayEffect1:
        if (const auto effect = EffectCue(cue.argument)) {
          sound_.playEffect(1, *effect, false);
          // With Ctrl held, the effect plays without holding the scene.
          if (!ctrlHeld_) {
            holdFor(sound_.effectHoldMs(*effect));
            // inputLocked() also counts a hold that is already running, which holdFor() keeps if
            // it is longer. Every cue on the line still runs.
            hold = inputLocked();
          }
        }
        break;
      case SoundCommand::PlayEffect2:
        if (const auto effect = EffectCue(cue.argument)) sound_.playEffect(2, *effect, true);
        break;
      case SoundCommand::StopMusic: sound_.stopMusic(true); break;
      case SoundCommand::StopEffect1: sound_.stopEffect(1, true); break;
      case SoundCommand::StopEffect2: sound_.stopEffect(2, true); break;
    }
  }
  return !hold;
}

bool StoryPlayer::runCommand(const ScriptLine& line) {
  const auto setOf = [&](int character) {
    const auto& sets = script_.header.characters;
    const auto it = std::find(sets.begin(), sets.end(), character);
    // The set is the character's position in the header's declaration list, or -1 for an
    // undeclared character.
    return it == sets.end() ? -1 : static_cast<int>(it - sets.begin());
  };
  const auto fade = [&](StoryState state) {
    state_ = state;
    storyTick_ = 0;
    timerOn_ = true;
    // Returns false, so the interpreter stops until tick() ends the fade.
    return false;
  };
  switch (line.command) {
    case Command::Backdrop:
      oldBackdrop_ = backdrop_;
      backdrop_ = display(line.argument);
      return fade(StoryState::BackdropFade);
    case Command::CharacterIn: {
      // The new page copies the current one, text included, so the portraits change under the same
      // text.
      appendPage(true);
      StoryPage& page = pages_[pageIndex_];
      for (const Placement& p : line.placements) {
        const int set = setOf(p.character);
        // An undeclared character or a face it does not have would show nothing sensible.
        if (set < 0 || p.expression >= StoryCharacters()[p.character].expressions) continue;
        page.portrait[p.slot] = set;
        page.expression[p.slot] = p.expression;
      }
      return fade(StoryState::PortraitIn);
    }
    case Command::AllOut:
      appendPage(true);
      pages_[pageIndex_].portrait.fill(-1);
      return fade(StoryState::PortraitOut);
    case Command::CharacterOut: {
      appendPage(true);
      StoryPage& page = pages_[pageIndex_];
      for (int character : line.leaving) {
        const int set = setOf(character);
        for (int& slot : page.portrait)
          if (set >= 0 && slot == set) slot = -1;
      }
      return fade(StoryState::PortraitOut);
    }
    case Command::Page: {
      // A text page keeps the portraits but starts with no text.
      appendPage(false);
      StoryPage& page = pages_[pageIndex_];
      page.textLine = lineIndex_;
      page.speaker = readable(line.argument);
      const int count = static_cast<int>(script_.lines.size());
      int k = 0;
      // Up to three following lines without "#" become the text. lineIndex_ moves past them, so
      // the next run starts after the text.
      for (; k < 3 && lineIndex_ + 1 < count && script_.lines[lineIndex_ + 1].find('#') == std::string::npos; ++k)
        page.lines[k] = readable(script_.lines[++lineIndex_]);
      translatePage(page, k);
      // Only a page reached from PageShown types out; storyTick_ restarts either way.
      if (state_ == StoryState::PageShown) state_ = StoryState::Typing;
      storyTick_ = 0;
      timerOn_ = true;
      return false;
    }
    case Command::End: endScene(); return false;
    // A wait of 0 ms locks nothing, and the script goes straight on.
    case Command::Wait: holdFor(line.waitMs); return !inputLocked();
    case Command::None: return true;
  }
  return true;
}

// Keeps the longer of the current hold and the new one; with fast drawing, a 300 ms wait becomes
// 150 ms.
void StoryPlayer::holdFor(int ms) { waitLeftMs_ = std::max(waitLeftMs_, settings_.fastDrawing ? ms / 2 : ms); }

void StoryPlayer::appendPage(bool keepText) {
  StoryPage page = pages_[pageIndex_];
  if (!keepText) {
    page.speaker.clear();
    page.lines = {};
    page.textLine = -1;
    page.english = false;
  }
  // The resize drops any page after the current one before the copy is pushed: at index 2 of 3
  // pages, the new page becomes index 3 of 4.
  pages_.resize(++pageIndex_);
  pages_.push_back(std::move(page));
}

void StoryPlayer::endScene() {
  timerOn_ = false;
  waitLeftMs_ = 0;
  resumeCommand_ = false;
  sound_.stopMusic(false);
  sound_.stopEffect(2, false);
  // With no pages, frame() paints a blank picture, and the backlog is gone with them.
  pages_.clear();
  pageIndex_ = 0;
  oldBackdrop_.clear();
  state_ = StoryState::SceneEnded;
}

// --- Frames -------------------------------------------------------------------------

bool StoryPlayer::ticking() const {
  if (state_ == StoryState::SceneEnded) return false;
  // Auto mode keeps the timer running on a shown page so that tick() can count autoMs_.
  return timerOn_ || waitLeftMs_ > 0 || (settings_.autoAdvance && state_ == StoryState::PageShown);
}

void StoryPlayer::composeLayer(StoryFrame& f, const StoryPage& page, const StoryPage* other, int alpha, int slideSign,
                               int slideBy) const {
  for (int i = 0; i < 5; ++i) {
    if (page.portrait[i] < 0) continue;
    const int character = characterOfSet(page.portrait[i]);
    if (character < 0) continue;
    // Only a portrait that is not in the other page's slot slides; one that
    // stays, or only changes its face, fades in place.
    const bool moves = other && other->portrait[i] != page.portrait[i];
    // Alpha is clamped to 0..255, and a sliding portrait is offset by slideSign times slideBy
    // pixels.
    f.portraits.push_back({character, page.expression[i], i, layout::portraitCentre(i), std::clamp(alpha, 0, 255),
                           moves ? slideSign * slideBy : 0});
  }
}

void StoryPlayer::composeMessage(StoryFrame& f, const StoryPage& page, int typed) const {
  f.speaker = display(page.speaker);
  int left = typed / typingCost(page);
  for (int k = 0; k < 3; ++k) {
    if (left > 0) f.lines[k] = display(Prefix(page.lines[k], static_cast<std::size_t>(left)));
    left -= static_cast<int>(page.lines[k].size());
  }
}

StoryFrame StoryPlayer::frame() const {
  StoryFrame f;
  if (state_ == StoryState::SceneEnded || pages_.empty()) {
    f.blank = true;
    return f;
  }
  f.backdrop = backdrop_;
  const StoryPage& page = pages_[pageIndex_];
  const StoryPage* previous = pageIndex_ > 0 ? &pages_[pageIndex_ - 1] : nullptr;
  const int all = pageTyping(page);
  switch (state_) {
    case StoryState::PageShown:
      composeLayer(f, page, nullptr, 255, 0, 0);
      composeMessage(f, page, all);
      // The more-mark shows only when no hold locks input.
      f.more = waitLeftMs_ == 0;
      break;
    case StoryState::Typing:
      composeLayer(f, page, nullptr, 255, 0, 0);
      // A speed of 0 or less shows the whole page at once.
      composeMessage(f, page, settings_.bytesPerTick <= 0 ? all : storyTick_);
      break;
    case StoryState::BackdropFade:
      f.fadingFrom = oldBackdrop_;
      f.backdropAlpha = std::min(255, kBackdropStep * storyTick_);
      composeLayer(f, page, nullptr, 255, 0, 0);
      composeMessage(f, page, all);
      break;
    case StoryState::PortraitIn: {
      const int alpha = std::min(255, kPortraitStep * storyTick_);
      if (previous) composeLayer(f, *previous, nullptr, 255, 0, 0);
      // The previous page stays under the new portraits. Those not in the same slot before slide
      // with a positive offset that shrinks to 0: at tick 5, alpha is 100 and the offset is
      // 36*155/255 = 21 px.
      composeLayer(f, page, previous, alpha, 1, kSlidePx * (255 - alpha) / 255);
      composeMessage(f, page, all);
      break;
    }
    case StoryState::PortraitOut: {
      const int alpha = std::max(0, 255 - kPortraitStep * storyTick_);
      composeLayer(f, page, nullptr, 255, 0, 0);
      // The previous page's portraits fade out over the current ones, and those gone from their
      // slot slide with a negative offset: at tick 5, alpha is 155 and the offset is 14 px.
      if (previous) composeLayer(f, *previous, &page, alpha, -1, kSlidePx * (255 - alpha) / 255);
      composeMessage(f, page, all);
      break;
    }
    case StoryState::Backlog: {
      // storyTick_ may run past either end between ticks, so the page is clamped.
      const StoryPage& shown = pages_[std::clamp(storyTick_, 0, pageIndex_)];
      composeLayer(f, shown, nullptr, 255, 0, 0);
      composeMessage(f, shown, pageTyping(shown));
      f.windowAlpha = kBacklogWindowAlpha;
      f.log = true;
      // Returns early so that the backlog keeps its fainter window alpha.
      return f;
    }
    case StoryState::SceneEnded: break;
  }
  f.windowAlpha = kWindowAlpha;
  return f;
}

StoryFrame StoryPlayer::tick() {
  if (state_ == StoryState::SceneEnded) {
    timerOn_ = false;
    // Stops the timer; from here on, frame() is blank.
    return frame();
  }
  if (waitLeftMs_ > 0) {
    // The state is frozen during a hold: 300 ms takes 10 ticks, after which the script continues.
    waitLeftMs_ = std::max(0, waitLeftMs_ - kTickMs);
    if (waitLeftMs_ == 0) storyCheck();
    return frame();
  }
  if (state_ == StoryState::Backlog) {
    // A turn before the first page stays at page 0, and reaching the current page closes the
    // backlog.
    storyTick_ = std::max(storyTick_, 0);
    if (storyTick_ >= pageIndex_) {
      state_ = StoryState::PageShown;
      storyTick_ = pageIndex_;
    }
  }
  // The picture is taken before the state moves on, so the first frame of a fade shows tick 0.
  StoryFrame f = frame();
  bool fadeEnded = false;
  switch (state_) {
    case StoryState::PageShown:
      timerOn_ = false;
      if (settings_.autoAdvance) {
        autoMs_ += kTickMs;
        const StoryPage& page = pages_[pageIndex_];
        // With the defaults, a 30-byte page is held 1200 + 40 * 30 = 2400 ms, or 80 ticks; bytes
        // count once, even for English.
        if (autoMs_ >= settings_.autoHoldMs + settings_.autoHoldMsPerByte * pageBytes(page)) advanceFromInput();
      }
      break;
    case StoryState::Typing:
      // A speed of 0 or less jumps past the end in one tick. Typing ends once storyTick_ exceeds
      // the page's cost: 20 units at 2 per tick take 11 ticks.
      storyTick_ += settings_.bytesPerTick <= 0 ? pageTyping(pages_[pageIndex_]) + 1 : settings_.bytesPerTick;
      if (pageTyping(pages_[pageIndex_]) < storyTick_) {
        state_ = StoryState::PageShown;
        // The auto hold counts from the end of typing.
        autoMs_ = 0;
      }
      break;
    case StoryState::BackdropFade:
      if (kBackdropStep * ++storyTick_ > kFadeEnd) state_ = StoryState::PageShown, fadeEnded = true;
      break;
    case StoryState::PortraitIn:
    case StoryState::PortraitOut:
      if (kPortraitStep * ++storyTick_ > kFadeEnd) state_ = StoryState::PageShown, fadeEnded = true;
      break;
    // The backlog picture is still; the timer runs again on the next wheel turn.
    case StoryState::Backlog: timerOn_ = false; break;
    case StoryState::SceneEnded: break;
  }
  // A finished fade carries the script on by itself; finished typing waits.
  if (fadeEnded) storyCheck();
  return f;
}

}  // namespace sorvane::story
