/*
 * Reads and writes the window settings as an INI file through QSettings, one key per field, and
 * converts scale text and screen sizes for the scene. Loading passes each field's current value as
 * the fallback, so a missing key or file leaves that field as it was. The numeric keys are clamped
 * into their ranges, so a hand-edited file cannot produce an enum value outside the enum.
 */
#include "app/window_settings.h"

#include <QSettings>
#include <QString>
#include <algorithm>

namespace sorvane {

namespace {
// A value that is not a number reads as 0 before clamping. For example, speed=7 becomes 2
// (Instant), and scale=-1 becomes 0 (One).
int clamped(const QSettings& ini, const char* key, int fallback, int low, int high) {
  return std::clamp(ini.value(key, fallback).toInt(), low, high);
}
}  // namespace

void loadWindowSettings(const std::filesystem::path& file, WindowSettings& settings) {
  const QSettings ini(QString::fromStdString(file.string()), QSettings::IniFormat);
  settings.scale = static_cast<SceneScale>(clamped(ini, "scale", int(settings.scale), 0, 2));
  settings.speed = static_cast<AnimationSpeed>(clamped(ini, "speed", int(settings.speed), 0, 2));
  settings.skipComputerAnimations = ini.value("skipComputerAnimations", settings.skipComputerAnimations).toBool();
  settings.confirmEndPhase = ini.value("confirmEndPhase", settings.confirmEndPhase).toBool();
  story::StorySettings& story = settings.story;
  // The story text speed is kept within 0..8.
  story.bytesPerTick = clamped(ini, "storyTextSpeed", story.bytesPerTick, 0, 8);
  story.autoAdvance = ini.value("storyAutoAdvance", story.autoAdvance).toBool();
  story.ctrlSkipsUnread = ini.value("storyCtrlSkipsUnread", story.ctrlSkipsUnread).toBool();
  story.skipStory = ini.value("storySkip", story.skipStory).toBool();
}

// QSettings keeps keys in the file that are not set here, and writes the changes when `ini` is
// destroyed at the end of this function.
void saveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings) {
  QSettings ini(QString::fromStdString(file.string()), QSettings::IniFormat);
  ini.setValue("scale", static_cast<int>(settings.scale));
  ini.setValue("speed", static_cast<int>(settings.speed));
  ini.setValue("skipComputerAnimations", settings.skipComputerAnimations);
  ini.setValue("confirmEndPhase", settings.confirmEndPhase);
  ini.setValue("storyTextSpeed", settings.story.bytesPerTick);
  ini.setValue("storyAutoAdvance", settings.story.autoAdvance);
  ini.setValue("storyCtrlSkipsUnread", settings.story.ctrlSkipsUnread);
  ini.setValue("storySkip", settings.story.skipStory);
}

bool parseScale(const std::string& text, SceneScale& scale) {
  if (text == "1") scale = SceneScale::One;
  else if (text == "2") scale = SceneScale::Two;
  else if (text == "fit") scale = SceneScale::Fit;
  else return false;
  return true;
}

// Each axis counts how many whole 800 x 600 copies fit, and the smaller count wins. For example,
// 1920 x 1080 gives min(2, 1) = 1, and 1700 x 1300 gives 2. A space smaller than 800 x 600 gives
// 0, which is raised to 1.
int fitFactor(int availableWidth, int availableHeight) {
  return std::max(1, std::min(availableWidth / 800, availableHeight / 600));
}

}  // namespace sorvane
