/*
 * Reads the battle's pictures from the qda archives in the game directory and hands them out by
 * reference. The constructor reads every bitmap, terrain chip, minimap chip and confirmation
 * picture, and recaptions the confirmations when the language is not Japanese; an entry that is
 * missing or not a picture makes construction throw through load. The accessors return an empty
 * image for an index or name out of range. Portraits are read on demand and cached by picture
 * name, while terrain pictures are read again on every call.
 */
#include "view/battle_art.h"

#include "data/archive/qda.h"
#include "data/types.h"
#include "text/translate.h"
#include "view/confirmation_captions.h"

namespace sorvane {

namespace {

constexpr const char* kConfirmations[] = {"BFmi", "BFms", "BFmw", "BFmx", "BFmsi", "BFmsx", "BFmh", "BFmhx", "BFmk"};

}  // namespace

std::string UnitPictureName(const Tkst& unit) {
  // A master is a Type from kFirstMaster up to, but not including, masterEntry(11, 0). For example
  // a master with G 12 and job 3 gives "12_3", and a creature with G 12 gives "12".
  const bool master = unit.Type >= kFirstMaster && unit.Type < masterEntry(11, 0);
  return std::to_string(unit.G) + (master ? "_" + std::to_string(jobOf(unit.Type)) : "");
}

BattleArt::BattleArt(std::string gameDir) : dir_(std::move(gameDir)) {
  for (int i = 0; i < kBitmapCount; ++i)
    bitmaps_[static_cast<std::size_t>(i)] = load("bmp.qda", std::to_string(i) + ".bmp");
  for (int t = 0; t < kTerrainCount; ++t)
    chips_[static_cast<std::size_t>(t)] = load("png.qda", "chip" + std::to_string(t) + ".png");
  for (int i = 0; i < static_cast<int>(miniChips_.size()); ++i)
    miniChips_[static_cast<std::size_t>(i)] = load("png.qda", "mini" + std::to_string(i) + ".png");
  for (const char* name : kConfirmations) {
    QImage picture = load("bmp.qda", std::string(name) + ".bmp");
    // The language is read only here, so switching language afterwards does not recaption pictures
    // that are already loaded.
    if (currentLanguage() != Language::Japanese) picture = recaptionedConfirmation(picture, name);
    confirmations_[name] = std::move(picture);
  }
}

QImage BattleArt::load(const std::string& archive, const std::string& entry) const {
  const qda::Bytes bytes = qda::LoadEntry(dir_ + archive, entry);
  QImage image;
  if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size())))
    throw qda::EQDAError(entry + ": not a picture");
  // Each picture is converted once to premultiplied ARGB32, the format QPainter draws fastest.
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QImage& BattleArt::bitmap(int i) const {
  return i >= 0 && i < kBitmapCount ? bitmaps_[static_cast<std::size_t>(i)] : empty_;
}

const QImage& BattleArt::chip(int terrain) const {
  return terrain >= 0 && terrain < kTerrainCount ? chips_[static_cast<std::size_t>(terrain)] : empty_;
}

const QImage& BattleArt::miniChip(int i) const {
  return i >= 0 && i < static_cast<int>(miniChips_.size()) ? miniChips_[static_cast<std::size_t>(i)] : empty_;
}

const QImage& BattleArt::confirmation(const std::string& name) const {
  auto it = confirmations_.find(name);
  return it == confirmations_.end() ? empty_ : it->second;
}

const QImage& BattleArt::circle(i32 summonMethod, i32 element) const {
  // Circles start at bitmap 130 for a summoning method of 1 or less and at 137 otherwise, then add
  // the element. For example method 3 with element 2 gives bitmap 139.
  return bitmap((summonMethod <= 1 ? 130 : 137) + element);
}

QImage BattleArt::portrait(const Tkst& unit) const {
  // A master picture without job clothes shows its own; a unit without a portrait an empty frame.
  const std::string name = UnitPictureName(unit);
  const auto kept = portraits_.find(name);
  // The cached image is returned by value, which costs little because QImage shares its data.
  if (kept != portraits_.end()) return kept->second;
  QImage image;
  // Tries the full picture name first, then G alone. If both fail, the image stays null and the
  // null image is cached, so a missing portrait is not looked up again.
  for (const std::string& stem : {name, std::to_string(unit.G)}) {
    try {
      image = load("png.qda", "s" + stem + ".png");
      break;
    } catch (const std::exception&) {
    }
  }
  portraits_.emplace(name, image);
  return image;
}

QImage BattleArt::terrainPicture(i32 terrain) const {
  try {
    return load("png.qda", "map" + std::to_string(terrain) + ".png");
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace sorvane
