/*
 * Paints every picture the game needs from the art tables and sorts them into two lists, one for
 * bmp.qda and one for png.qda. Battle pictures are keyed by number, and any number a table does
 * not paint gets a placeholder. A unit whose picture number has a bust in masterFaces is painted
 * from the face library; the others are painted from icons alone. EncodeBmpEntries and
 * EncodePngEntries turn either list into archive entries by name. PaintContactSheet looks pictures
 * up by name in a PaintedArt, so it needs the result of PaintAll for the same tables.
 */
#include "art_build.h"

#include <QPainter>
#include <algorithm>
#include <map>

#include "board_art.h"
#include "caption_art.h"
#include "image_files.h"
#include "master_art.h"
#include "portrait_art.h"
#include "skin_art.h"
#include "story_art.h"
#include "style.h"
#include "terrain_art.h"
#include "title_art.h"
#include "token_art.h"

namespace sorvane::artgen {
namespace {

// Battle picture numbers: circles 130..136 are painted with the last PaintSummoningCircle argument
// false, and 137..143 with it true.
constexpr int kFirstStoneCircle = 130, kFirstCircle = 137;
constexpr int kSpentMarkers = 119;
constexpr int kTeam1Tint = 166, kTeam2Tint = 167, kMoveRings = 168, kThreatRings = 169;
constexpr int kFirstMasterPicture = 170;  // アリス

std::string number(int n) { return std::to_string(n); }

// The bust a master picture wears, or null for a picture without a face.
const StoryPortraitArt* bustOf(const ArtTables& tables, int g) {
  // masterFaces maps a picture number to a key that tables.bust turns into the bust.
  const auto it = tables.masterFaces.find(g);
  return it == tables.masterFaces.end() ? nullptr : &tables.bust(it->second);
}

std::vector<PaintedPicture> paintBattlePictures(const ArtTables& tables, IconLibrary& icons, FaceLibrary& faces) {
  const Palette& palette = tables.palette;
  std::map<int, QImage> pictures;
  for (const UnitArt& unit : tables.units) {
    const StoryPortraitArt* bust = bustOf(tables, unit.g);
    // Assigning into the map means a later unit with the same picture number replaces an earlier
    // one.
    pictures[unit.g] =
        bust ? PaintMasterToken(faces, icons, palette, unit, *bust) : PaintUnitToken(icons, palette, unit);
  }
  // These are painted after the units, so they replace any unit token that shares one of these
  // numbers.
  pictures[kSpentMarkers] = PaintSpentMarkers(icons, palette, tables);
  for (int e = 0; e < 7; ++e) {
    pictures[kFirstStoneCircle + e] = PaintSummoningCircle(icons, palette, tables, e, false);
    pictures[kFirstCircle + e] = PaintSummoningCircle(icons, palette, tables, e, true);
  }
  pictures[kTeam1Tint] = PaintCellWash(toColor(palette.colour("team1")));
  pictures[kTeam2Tint] = PaintCellWash(toColor(palette.colour("team2")));
  pictures[kMoveRings] = PaintCellWash(QColor(0xFF, 0xF0, 0x90));
  pictures[kThreatRings] = PaintCellWash(QColor(0xFF, 0xA0, 0x50));

  // Every number from 0 to kBattlePictureCount - 1 gets exactly one entry, in order, named
  // "<n>.bmp". A missing number gets the placeholder, and a painted number outside that range is
  // left out.
  const QImage placeholder = PaintPlaceholderToken(palette);
  std::vector<PaintedPicture> out;
  for (int n = 0; n < kBattlePictureCount; ++n) {
    const auto it = pictures.find(n);
    out.push_back({number(n) + ".bmp", it == pictures.end() ? placeholder : it->second});
  }
  return out;
}

// The title and the shell pages' pictures: the menu plates into bmp.qda, the rest into png.qda.
void paintShellArt(const ArtTables& tables, PaintedArt& art) {
  const Palette& palette = tables.palette;
  for (const ShellArt& shell : tables.shell) {
    switch (shell.kind) {
      // A menu shell gives kMenuStates plates, so an entry E becomes "E0.bmp", "E1.bmp" and so on.
      case ShellKind::Title: art.png.push_back({shell.entry, PaintTitle(palette, shell)}); break;
      case ShellKind::Menu:
        for (int state = 0; state < kMenuStates; ++state)
          art.bmp.push_back({shell.entry + number(state) + ".bmp", PaintMenuPlate(palette, shell, state)});
        break;
      case ShellKind::Panel: art.png.push_back({shell.entry, PaintPanelSkin(palette, shell)}); break;
      case ShellKind::Button: art.png.push_back({shell.entry, PaintButtonSkin(palette, shell)}); break;
      case ShellKind::Well: art.png.push_back({shell.entry, PaintWellSkin(palette, shell)}); break;
      case ShellKind::Glyph: art.png.push_back({shell.entry, PaintGlyph(palette, shell)}); break;
      case ShellKind::Board: {
        // A board's text holds a terrain index in decimal. std::stoi throws on text that is not a
        // number, and at() throws on an index past the terrain table.
        const TerrainArt& ground = tables.terrain.at(std::stoi(shell.text));
        art.png.push_back({shell.entry, PaintPreparationBoard(palette, shell, ground)});
        break;
      }
    }
  }
}

// The picture number is -1 - job, so job 0 gets -1 and job 3 gets -4. That keeps job tokens below
// the 0-based range that battle pictures use.
UnitArt jobArt(const JobArt& job) { return {-1 - job.job, 0, Frame::Master, job.icon, job.name}; }

}  // namespace

PaintedArt PaintAll(const ArtTables& tables, IconLibrary& icons, FaceLibrary& faces) {
  const Palette& palette = tables.palette;
  PaintedArt art;
  // The battle pictures go first, so bmp.qda lists 0..kBattlePictureCount-1 before the captions,
  // overlays and job tokens.
  art.bmp = paintBattlePictures(tables, icons, faces);
  for (const CaptionArt& caption : tables.captions)
    art.bmp.push_back({caption.entry, PaintConfirmation(palette, caption)});
  art.bmp.push_back({"ms0.bmp", PaintSelectionRing(palette)});
  art.bmp.push_back({"ms1.bmp", PaintSelectionGlow(palette)});
  for (const JobArt& job : tables.jobs) {
    art.bmp.push_back({"job" + number(job.job) + ".bmp", PaintUnitToken(icons, palette, jobArt(job))});
  }

  for (const UnitArt& unit : tables.units) {
    // The band at the foot stays empty: the window writes the name of the unit
    // shown there, since a stage's unit may wear another's picture.
    UnitArt unnamed = unit;
    unnamed.name.clear();
    const std::string g = number(unit.g);
    const StoryPortraitArt* bust = bustOf(tables, unit.g);
    // A unit without a bust gets just its small and large portrait.
    if (!bust) {
      art.png.push_back({"s" + g + ".png", PaintPortrait(icons, palette, unnamed, kPortraitSize)});
      art.png.push_back({g + ".png", PaintPortrait(icons, palette, unnamed, kLargePictureSize)});
      continue;
    }
    // A master in the character's own clothes, then in each job's: "s170_3.png" is アリス as an assassin.
    const auto paint = [&](const JobArt* job, QSize size) {
      return PaintMasterPortrait(faces, icons, palette, unnamed, *bust, job, size);
    };
    art.png.push_back({"s" + g + ".png", paint(nullptr, kPortraitSize)});
    art.png.push_back({g + ".png", paint(nullptr, kLargePictureSize)});
    // Each unit with a bust gets 2 + 2 × (number of jobs) png files; with 5 jobs that is 12.
    for (const JobArt& job : tables.jobs) {
      const std::string suffix = "_" + number(job.job) + ".png";
      art.png.push_back({"s" + g + suffix, paint(&job, kPortraitSize)});
      art.png.push_back({g + suffix, paint(&job, kLargePictureSize)});
    }
  }
  // The job cards show the first master, a new game's, in the job's clothes.
  const StoryPortraitArt* first = bustOf(tables, kFirstMasterPicture);
  for (const JobArt& job : tables.jobs) {
    const QImage card = first ? PaintMasterPortrait(faces, icons, palette, jobArt(job), *first, &job, kPortraitSize)
                              : PaintPortrait(icons, palette, jobArt(job), kPortraitSize);
    art.png.push_back({"job" + number(job.job) + ".png", card});
  }
  for (const TerrainArt& t : tables.terrain) {
    art.png.push_back({"map" + number(t.code) + ".png", PaintTerrainPicture(palette, t)});
    art.png.push_back({"chip" + number(t.code) + ".png", PaintTerrainChip(t)});
    art.png.push_back({"mini" + number(t.code) + ".png", PaintMiniChip(t)});
  }
  for (int team = 1; team <= 2; ++team) {
    for (int kind = 0; kind < 3; ++kind) {
      // For example, team 2 and kind 1 give 14 + 3 + 1 = 18, which is "mini18.png".
      const int index = 14 + 3 * (team - 1) + kind;  // 14..16 team 1, 17..19 team 2
      art.png.push_back({"mini" + number(index) + ".png", PaintMiniUnit(palette, team, kind)});
    }
  }
  // Story art and then the shell pages are appended after the terrain and minimap pictures.
  for (PaintedPicture& picture : PaintStoryArt(tables, icons, faces)) art.png.push_back(std::move(picture));
  paintShellArt(tables, art);
  return art;
}

// Entries keep the pictures' order and names.
std::vector<qda::ArchiveEntry> EncodeBmpEntries(const std::vector<PaintedPicture>& pictures) {
  std::vector<qda::ArchiveEntry> entries;
  for (const PaintedPicture& p : pictures) entries.push_back({p.name, EncodeBmp32(p.image)});
  return entries;
}

std::vector<qda::ArchiveEntry> EncodePngEntries(const std::vector<PaintedPicture>& pictures) {
  std::vector<qda::ArchiveEntry> entries;
  for (const PaintedPicture& p : pictures) entries.push_back({p.name, EncodePng(p.image)});
  return entries;
}

QImage PaintContactSheet(const PaintedArt& art, const ArtTables& tables) {
  // Searches linearly and returns a static empty image when no name matches, so a missing picture
  // draws nothing on the sheet.
  auto find = [](const std::vector<PaintedPicture>& list, const std::string& name) -> const QImage& {
    static const QImage none;
    for (const PaintedPicture& p : list)
      if (p.name == name) return p.image;
    return none;
  };
  constexpr int kWidth = 1560, kGap = 6;
  // The sheet starts 6400 px tall and is cropped to the height actually used before it is
  // returned.
  QImage sheet(kWidth, 6400, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0xFF, 0xFB, 0xF0));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  int y = 10;
  auto heading = [&](const QString& text) {
    p.setFont(uiFont(18));
    p.setPen(QColor(0x40, 0x40, 0x48));
    p.drawText(10, y + 20, text);
    y += 30;
  };

  // Battle pictures over grass, so their alpha shows; every picture number in order.
  heading("battle pictures 0..186 (bmp.qda), over terrain 6");
  const QImage& grass = find(art.png, "chip6.png");
  int x = 10;
  // Wraps before a 60 px cell would pass the right margin. The row step adds 12 px under the gap
  // for the number label drawn at y + 71.
  for (int n = 0; n < kBattlePictureCount; ++n) {
    if (x + 60 > kWidth - 10) {
      x = 10;
      y += 60 + kGap + 12;
    }
    p.drawImage(x, y, grass);
    p.drawImage(x, y, find(art.bmp, std::to_string(n) + ".bmp"));
    p.setFont(uiFont(10, false));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawText(x, y + 71, QString::number(n));
    x += 60 + kGap;
  }
  y += 60 + 24;
  x = 10;
  for (const JobArt& job : tables.jobs) {
    p.drawImage(x, y, grass);
    p.drawImage(x, y, find(art.bmp, "job" + std::to_string(job.job) + ".bmp"));
    x += 60 + kGap;
  }
  y += 70;

  heading("terrain chips 0..13 tiled 2×2, minimap chips 0..19 (×4), terrain pictures (½)");
  x = 10;
  for (const TerrainArt& t : tables.terrain) {
    const QImage& chip = find(art.png, "chip" + std::to_string(t.code) + ".png");
    // Four copies of each chip at 60 px offsets show whether its edges tile.
    for (int i = 0; i < 4; ++i) p.drawImage(x + 60 * (i % 2), y + 60 * (i / 2), chip);
    x += 120 + kGap;
    if (x + 120 > kWidth) {
      x = 10;
      y += 120 + kGap;
    }
  }
  y += 120 + kGap;
  x = 10;
  for (int i = 0; i < 20; ++i) {
    const QImage& mini = find(art.png, "mini" + std::to_string(i) + ".png");
    // The unit markers 14..19 are drawn over terrain chip 1 so their transparency shows.
    if (i >= 14) p.drawImage(QRect(x, y, 36, 36), find(art.png, "mini1.png"));
    p.drawImage(QRect(x, y, 36, 36), mini);
    x += 36 + kGap;
  }
  y += 36 + 2 * kGap;
  x = 10;
  for (const TerrainArt& t : tables.terrain) {
    p.drawImage(QRect(x, y, 180, 240), find(art.png, "map" + std::to_string(t.code) + ".png"));
    x += 180 + kGap;
    if (x + 180 > kWidth) {
      x = 10;
      y += 240 + kGap;
    }
  }
  y += 240 + kGap;

  heading("confirmation pictures and selection overlays (bmp.qda), over terrain 1");
  y += 12;
  x = 10;
  const QImage& plain = find(art.png, "chip1.png");
  int column = 0;
  for (const CaptionArt& c : tables.captions) {
    // Behind each caption, 14 chips form a 7 × 2 ground shifted 10 px up. Three captions fit on a
    // row, each column 440 px wide.
    for (int i = 0; i < 14; ++i) p.drawImage(x + 60 * (i % 7), y + 60 * (i / 7) - 10, plain);
    p.drawImage(x, y, find(art.bmp, c.entry));
    if (++column % 3 == 0) {
      x = 10;
      y += 100;
    } else {
      x += 420 + 20;
    }
  }
  // The two selection overlays go where the next caption would have gone.
  p.drawImage(x, y, find(art.bmp, "ms0.bmp"));
  p.drawImage(x + 120, y, find(art.bmp, "ms1.bmp"));
  y += 130;

  heading("portraits s<G>.png (½ size) and the job cards");
  x = 10;
  std::vector<std::string> portraits;
  for (const UnitArt& u : tables.units) portraits.push_back("s" + std::to_string(u.g) + ".png");
  for (const JobArt& j : tables.jobs) portraits.push_back("job" + std::to_string(j.job) + ".png");
  for (const std::string& name : portraits) {
    if (x + 90 > kWidth - 10) {
      x = 10;
      y += 120 + kGap;
    }
    p.drawImage(QRect(x, y, 90, 120), find(art.png, name));
    x += 90 + kGap;
  }
  y += 120 + kGap;

  heading("story busts <stem>0..2 through their mask <stem>a (⅓), over haikei2");
  x = 10;
  const QImage& field = find(art.png, "haikei2.png");
  for (const StoryPortraitArt& bust : tables.storyPortraits) {
    // The row is checked against all expressions of a bust at once, so one character's expressions
    // never split across rows.
    if (x + kStoryExpressions * 108 > kWidth - 10) {  // a character's expressions stay on one row
      x = 10;
      y += 200 + kGap;
    }
    for (int e = 0; e < kStoryExpressions; ++e) {
      QImage face = find(art.png, bust.stem + std::to_string(e) + ".png").convertToFormat(QImage::Format_ARGB32);
      face.setAlphaChannel(find(art.png, bust.stem + "a.png").convertToFormat(QImage::Format_Grayscale8));
      // Only the 320 × 600 strip of the backdrop starting at x = 240 is scaled in behind each
      // face.
      p.drawImage(QRect(x, y, 107, 200), field, QRect(240, 0, 320, 600));
      p.drawImage(QRect(x, y, 107, 200), face);
      // There is 1 px between a character's expressions and 3 gaps after the last one.
      x += 107 + (e + 1 == kStoryExpressions ? 3 * kGap : 1);
    }
  }
  y += 200 + kGap;

  heading("the title over haikei1 (½), its menu plates 0, 1, 2, the skins stretched, the preparation boards");
  const QImage& backdrop = find(art.png, "haikei1.png");
  p.drawImage(QRect(10, y, 400, 300), backdrop);
  p.drawImage(QRect(10, y, 400, 300), find(art.png, "title.png"));
  x = 420;
  int rowTop = y;
  for (const ShellArt& shell : tables.shell) {
    if (shell.kind != ShellKind::Menu) continue;
    for (int state = 0; state < 3; ++state) {
      // The three states of a plate sit side by side, and rowTop stacks successive menus under one
      // another beside the title.
      const QRect at(x + state * (shell.width + kGap), rowTop, shell.width, shell.height);
      p.drawImage(at, backdrop, QRect(200, 480, shell.width, shell.height));
      p.drawImage(at, find(art.bmp, shell.entry + std::to_string(state) + ".bmp"));
    }
    rowTop += shell.height + kGap;
  }
  // The next section starts below whichever is taller, the 300 px title or the column of menu
  // plates.
  y = std::max(y + 300, rowTop) + kGap;
  x = 10;
  for (const ShellArt& shell : tables.shell) {
    if (shell.kind != ShellKind::Panel && shell.kind != ShellKind::Button && shell.kind != ShellKind::Well) continue;
    // Stretched as the pages stretch them: corners kept, edges and middle drawn out.
    const QImage& skin = find(art.png, shell.entry);
    // This is a nine-slice stretch of the skin, cut into thirds. For example, a 30 × 30 skin at
    // button size 90 × 26 gives cw = ch = 10, xs {0, 10, 80, 90} and ys {0, 10, 16, 26}. Only the
    // middle strip is stretched, from 10 px to 70 px across.
    const int cw = skin.width() / 3, ch = skin.height() / 3;
    const QSize size = shell.kind == ShellKind::Button ? QSize(90, 26) : QSize(160, 90);
    const int xs[4] = {0, cw, size.width() - cw, size.width()}, sxs[4] = {0, cw, 2 * cw, skin.width()};
    const int ys[4] = {0, ch, size.height() - ch, size.height()}, sys[4] = {0, ch, 2 * ch, skin.height()};
    p.fillRect(QRect(x - 4, y - 4, size.width() + 8, size.height() + 8), QColor(0x1b, 0x21, 0x2b));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        p.drawImage(QRect(x + xs[i], y + ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]), skin,
                    QRect(sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]));
    x += size.width() + 3 * kGap;
  }
  // The row advances by the height of the taller size, 90 px, whichever skins were drawn.
  y += 90 + 3 * kGap;
  x = 10;
  for (const ShellArt& shell : tables.shell) {
    if (shell.kind != ShellKind::Board) continue;
    p.drawImage(x, y, find(art.png, shell.entry));
    x += shell.width + kGap;
  }
  // The board row advances a fixed 480 px, whatever the boards' heights.
  y += 480 + kGap;
  p.end();
  // Crops to 10 px below the last row, but never past the sheet's 6400 px.
  return sheet.copy(0, 0, kWidth, std::min(y + 10, sheet.height()));
}

}  // namespace sorvane::artgen
