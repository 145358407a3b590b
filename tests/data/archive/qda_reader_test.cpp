/*
 * Tests reading entries from QDA archives laid out by hand here, so the reader is checked against
 * the byte format rather than against the writer. An archive is a 256-byte header holding a flag,
 * the QDA0 signature and an entry count. One 268-byte record per entry follows, giving the data
 * offset, stored size, expanded size and a 256-byte CP932 name, and the entry data comes last.
 * Flag 1 marks byte-pair blocks, while the other flags tested read raw data. Tests cover name
 * lookup, the signature and missing-entry messages, raw and packed reads, damaged archives with
 * their messages in both languages, and loading from files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/archive/qda.h"
#include "text/cp932.h"
#include "text/translate.h"

namespace sorvane::qda {
namespace {

constexpr std::size_t kHeaderSize = 256;
constexpr std::size_t kRecordSize = 268;

// Records sit back to back after the header, so record 1 starts at 256 + 268 = 524.
std::size_t recordAt(std::size_t i) { return kHeaderSize + i * kRecordSize; }

void poke(Bytes& archive, std::size_t at, std::uint32_t value) {
  // Writes the value little-endian over the four bytes at the given position, which must already
  // exist.
  for (int i = 0; i < 4; ++i) archive[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

struct HandEntry {
  std::string cp932Name;
  Bytes stored;
  std::uint32_t expandedSize;
};

// Lays out an archive byte by byte, independent of the writer.
Bytes handArchive(std::uint32_t flag, const std::vector<HandEntry>& entries) {
  // The header and every record are zeroed first, so unset fields and name padding read as zero.
  Bytes out(recordAt(entries.size()), 0);
  poke(out, 0, flag);
  std::memcpy(out.data() + 4, "QDA0", 4);
  poke(out, 8, static_cast<std::uint32_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Each entry's offset is the archive size before its data is appended, so entries follow the
    // index in order; with one entry, the data begins at 524.
    poke(out, recordAt(i), static_cast<std::uint32_t>(out.size()));
    poke(out, recordAt(i) + 4, static_cast<std::uint32_t>(entries[i].stored.size()));
    poke(out, recordAt(i) + 8, entries[i].expandedSize);
    // The name is copied without its terminator; the zeroed record supplies one when the name is
    // shorter than the 256-byte field.
    std::memcpy(out.data() + recordAt(i) + 12, entries[i].cp932Name.data(), entries[i].cp932Name.size());
    out.insert(out.end(), entries[i].stored.begin(), entries[i].stored.end());
  }
  return out;
}

HandEntry rawEntry(std::string cp932Name, std::string_view data) {
  return {std::move(cp932Name), bytes(data), static_cast<std::uint32_t>(data.size())};
}

// One byte-pair block: table, packed count, packed bytes.
Bytes block(const Bytes& table, const Bytes& packed) {
  Bytes out = table;
  out.resize(out.size() + 4);
  // The count goes right after the table, little-endian, over the four zero bytes added by resize.
  poke(out, table.size(), static_cast<std::uint32_t>(packed.size()));
  out.insert(out.end(), packed.begin(), packed.end());
  return out;
}

// Skips codes 0..127, reads code 128 as itself, then skips the rest, so every code is literal.
const Bytes kAllLiteralTable = {255, 128, 254};
// Codes 0..127 literal, 128 = "ab", 129 = (128, 128), 130..255 literal.
const Bytes kTwoPairTable = {255, 'a', 'b', 0, 128, 128, 253};

std::string notFound(std::string_view name) {
  // Builds the not-found message exactly as the reader reports it, with the requested name
  // inserted unchanged.
  return "アーカイブ内には指定されたID '" + std::string(name) + "' を持つデータが見つかりません";
}

// Returns the message of an EQDAError, or a marker when none is thrown; other exception types
// propagate to the test.
std::string errorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const EQDAError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string loadText(const Bytes& archive, std::string_view name) {
  Bytes b = LoadEntryFromMemory(archive, name);
  return std::string(b.begin(), b.end());
}

struct LookupCase {
  std::string storedCp932;
  std::string requested;  // UTF-8, as callers pass it
  bool found;
};

TEST(QdaReader, LooksUpNamesIgnoringAsciiCaseOnly) {
  // ヂ is 0x83 0x61: what ア (0x83 0x41) would become if its trail byte were lowered.
  const std::string di = text::fromCp932("\x83\x61");
  // clang-format off
  const LookupCase cases[] = {
      {"title.png", "TITLE.PNG", true},
      {"BFmk.bmp", "bfmk.BMP", true},
      {"map1.dat", "map1.da", false},
      {"map1.dat", "map1.dat ", false},
      {"\x83\x41.bmp", "ア.BMP", true},
      {"\x83\x41.bmp", di + ".bmp", false},   // matches only if a trail byte were lowered
      {"\x83\x61.bmp", "ア.bmp", false},       // the same, from the requested side
      {"\xB1" "A.bmp", "ｱa.bmp", true},         // half-width ｱ is one byte; the 'A' after it is a letter
      {"\x82\xCD\x82\xB6\x82\xDF" "1.bmp", "はじめ1.bmp", true},
      {"\x82\xCD\x82\xB6\x82\xDF" "1.bmp", "はじめ2.bmp", false},
      {"\x82\x60.png", "ａ.png", false},        // full-width Ａ is not lowered to ａ
  };
  // clang-format on
  for (const LookupCase& c : cases) {
    // The wanted entry is second, behind an unrelated one, so a reader that looked only at the
    // first record would fail.
    const Bytes archive = handArchive(0, {rawEntry("other", "no"), rawEntry(c.storedCp932, "yes")});
    if (c.found) {
      EXPECT_EQ(loadText(archive, c.requested), "yes") << c.requested;
    } else {
      EXPECT_EQ(errorOf([&] { LoadEntryFromMemory(archive, c.requested); }), notFound(c.requested));
    }
  }
}

// Lookup stops at the first name that matches without regard to ASCII case, so the later entry is
// never reached, whichever spelling is requested.
TEST(QdaReader, FirstOfTwoNamesDifferingInCaseWins) {
  const Bytes upperFirst = handArchive(0, {rawEntry("Fa.png", "first"), rawEntry("fa.png", "second")});
  EXPECT_EQ(loadText(upperFirst, "fa.png"), "first");
  EXPECT_EQ(loadText(upperFirst, "FA.PNG"), "first");
  const Bytes lowerFirst = handArchive(0, {rawEntry("fa.png", "first"), rawEntry("Fa.png", "second")});
  EXPECT_EQ(loadText(lowerFirst, "Fa.png"), "first");
}

TEST(QdaReader, FirstMatchWithOffsetZeroIsAbsent) {
  Bytes archive = handArchive(0, {rawEntry("s1.png", "gone"), rawEntry("s1.png", "later")});
  // Zeroing the first record's offset makes it count as absent; lookup reports not found instead
  // of moving on to the second record with the same name.
  poke(archive, recordAt(0), 0);
  EXPECT_EQ(errorOf([&] { LoadEntryFromMemory(archive, "s1.png"); }), notFound("s1.png"));
}

TEST(QdaReader, WrongSignatureMessage) {
  const Bytes good = handArchive(0, {rawEntry("a", "x")});
  // The bad archives are an empty buffer, one cut before the signature ends, a changed signature
  // digit, a lowercase signature letter, and a signature byte at offset 0 with the real signature
  // bytes zeroed.
  std::vector<Bytes> bad = {Bytes{}, Bytes(good.begin(), good.begin() + 7), good, good, good};
  bad[2][7] = '1';
  bad[3][4] = 'q';
  bad[4][0] = 'Q';  // signature moved to offset 0
  std::memcpy(bad[4].data() + 4, "\0\0\0\0", 4);
  for (const Bytes& archive : bad) {
    EXPECT_EQ(errorOf([&] { LoadEntryFromMemory(archive, "a"); }), "Quadruple D Archiveの扱えるデータではありません");
  }
  EXPECT_STREQ(kBadSignatureMessage, "Quadruple D Archiveの扱えるデータではありません");
}

TEST(QdaReader, MissingEntryMessageKeepsTheRequestedName) {
  const Bytes archive = handArchive(0, {rawEntry("title.png", "x")});
  for (std::string name : {"Nothing.PNG", "うらめん1.bmp", "", "😀.png"}) {
    EXPECT_EQ(errorOf([&] { LoadEntryFromMemory(archive, name); }), notFound(name));
  }
  EXPECT_EQ(notFound("Nothing.PNG"), "アーカイブ内には指定されたID 'Nothing.PNG' を持つデータが見つかりません");
  // An archive with the right signature and no entries reports the missing name, not a bad
  // signature.
  EXPECT_EQ(errorOf([&] { LoadEntryFromMemory(handArchive(1, {}), "x"); }), notFound("x"));
}

TEST(QdaReader, OnlyFlagOneMeansBytePairs) {
  const Bytes packed = block(kAllLiteralTable, bytes("abc"));
  for (std::uint32_t flag : {0u, 2u, 0x100u, 0xFFFFFFFFu}) {
    // With the expanded size equal to the stored size, each flag other than 1 returns the stored
    // block bytes untouched.
    const Bytes archive = handArchive(flag, {{"e", packed, static_cast<std::uint32_t>(packed.size())}});
    EXPECT_EQ(LoadEntryFromMemory(archive, "e"), packed) << flag;
  }
  // Under flag 1, the same block expands to its three literal bytes.
  EXPECT_EQ(loadText(handArchive(1, {{"e", packed, 3}}), "e"), "abc");
}

TEST(QdaReader, RawEntriesAreReadWithTheirExpandedSize) {
  Bytes archive = handArchive(0, {rawEntry("a", "12345")});
  poke(archive, recordAt(0) + 4, 2);  // the stored size plays no part
  EXPECT_EQ(loadText(archive, "a"), "12345");
}

TEST(QdaReader, ExpandsPairsAndZeroFillsShortData) {
  // The short entry is padded from ab to its five-byte size, and an entry with no stored bytes and
  // size zero reads as empty.
  const Bytes archive = handArchive(1, {{"pairs", block(kTwoPairTable, {129, 'c', 128}), 7},
                                        {"short", block(kTwoPairTable, {128}), 5},
                                        {"empty", {}, 0}});
  EXPECT_EQ(loadText(archive, "pairs"), "ababcab");
  EXPECT_EQ(LoadEntryFromMemory(archive, "short"), (Bytes{'a', 'b', 0, 0, 0}));
  EXPECT_EQ(LoadEntryFromMemory(archive, "empty"), Bytes{});
}

TEST(QdaReader, NameFieldWithoutTerminatorIsBounded) {
  Bytes archive = handArchive(0, {rawEntry("x", "data")});
  // Fills the whole 256-byte name field with no zero byte. The match against 256 capital Ns shows
  // the name is read up to the field's end and compared without ASCII case.
  std::memset(archive.data() + recordAt(0) + 12, 'n', 256);
  EXPECT_EQ(loadText(archive, std::string(256, 'N')), "data");
}

struct CorruptCase {
  const char* what;
  std::function<Bytes()> make;
};

// Entry b holds six bytes at the very end of the archive, so damage to its record or to the tail
// hits the entry being read.
Bytes twoRaw() { return handArchive(0, {rawEntry("a", "aaaa"), rawEntry("b", "bbbbbb")}); }
Bytes twoPacked() {
  // The block for b expands 129 to abab, exactly its size of four.
  return handArchive(1, {{"a", block(kAllLiteralTable, bytes("aaaa")), 4}, {"b", block(kTwoPairTable, {129}), 4}});
}
Bytes patched(Bytes archive, std::size_t at, std::uint32_t value) {
  poke(archive, at, value);
  return archive;
}
Bytes cut(Bytes archive, std::size_t size) {
  archive.resize(size);
  return archive;
}

TEST(QdaReader, DamagedArchivesAreErrors) {
  // The sizes of the intact archives let the cut and offset cases land exactly one byte short of
  // the end or one byte past it.
  const std::size_t rawSize = twoRaw().size();
  const std::size_t packedSize = twoPacked().size();
  Bytes cycle = {127};  // codes 0..127 explicit: 1 -> (2, 0), 2 -> (1, 0), the rest literal
  for (int c = 0; c < 128; ++c) {
    if (c == 1 || c == 2) {
      // 3 - c swaps the codes, pointing 1 at 2 and 2 at 1, each with a right byte of 0.
      cycle.insert(cycle.end(), {static_cast<std::uint8_t>(3 - c), 0});
    } else {
      cycle.push_back(static_cast<std::uint8_t>(c));
    }
  }
  cycle.push_back(255);  // skip 128: codes 128..255 literal
  // clang-format off
  const CorruptCase cases[] = {
      {"header cut", [] { return cut(twoRaw(), 100); }},
      {"index cut", [] { return cut(twoRaw(), recordAt(1) + 20); }},
      {"count past the end", [] { return patched(twoRaw(), 8, 3); }},
      {"count huge", [] { return patched(twoRaw(), 8, 0xFFFFFFFF); }},
      {"data cut", [&] { return cut(twoRaw(), rawSize - 1); }},
      {"offset past the end", [&] { return patched(twoRaw(), recordAt(1), static_cast<std::uint32_t>(rawSize + 1)); }},
      {"offset huge", [] { return patched(twoRaw(), recordAt(1), 0xFFFFFFFF); }},
      {"raw size past the end", [] { return patched(twoRaw(), recordAt(1) + 8, 7); }},
      {"raw size huge", [] { return patched(twoRaw(), recordAt(1) + 8, 0xFFFFFFFF); }},
      {"packed data cut", [&] { return cut(twoPacked(), packedSize - 1); }},
      {"stored size past the end", [] { return patched(twoPacked(), recordAt(1) + 4, 100); }},
      {"stored size huge", [] { return patched(twoPacked(), recordAt(1) + 4, 0xFFFFFFFF); }},
      {"expanded size huge", [] { return patched(twoPacked(), recordAt(1) + 8, 0xFFFFFFFF); }},
      {"expands past its size", [] { return patched(twoPacked(), recordAt(1) + 8, 3); }},
      {"nesting deeper than the stack", [&] { return handArchive(1, {{"b", block(cycle, {1}), 1000}}); }},
  };
  // clang-format on
  // A Japanese character in UTF-8 starts with a byte from E3 to E9.
  auto hasJapanese = [](const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
      const auto byte = static_cast<unsigned char>(ch);
      return byte >= 0xE3 && byte <= 0xE9;
    });
  };
  // Loads the translation catalogue from the game's locale folder, which the English half of each
  // case relies on.
  ASSERT_TRUE(bindTranslations(SORVANE_GAME_DIR "locale"));
  // Count 3 places a third record past the end of the two-entry file, raw size 7 reaches one byte
  // beyond b's six, and expanded size 3 is below the four bytes b's pairs produce.
  for (const CorruptCase& c : cases) {
    const Bytes archive = c.make();
    // Damage must produce its own message, distinct from the bad-signature and not-found texts.
    const std::string message = errorOf([&] { LoadEntryFromMemory(archive, "b"); });
    EXPECT_NE(message, "(no error)") << c.what;
    EXPECT_NE(message, kBadSignatureMessage) << c.what;
    EXPECT_NE(message, notFound("b")) << c.what;
    // The same damage explained to a player who reads English, in English throughout.
    setLanguage(Language::English);
    const std::string english = errorOf([&] { LoadEntryFromMemory(archive, "b"); });
    // Switching back straight away keeps the next case's first message in Japanese.
    setLanguage(Language::Japanese);
    EXPECT_FALSE(hasJapanese(english)) << c.what << ": " << english;
    EXPECT_NE(english, message) << c.what;
  }
}

class QdaFile : public testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a directory named after itself under the gtest temp directory, removed before
    // use so leftovers from an earlier run cannot affect it.
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("qda_reader_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(QdaFile, LoadEntryReadsTheFile) {
  const Bytes archive = handArchive(1, {{"map1.dat", block(kTwoPairTable, {129}), 4}});
  const std::string path = (dir_ / "dat.qda").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
  // The upper-case request still finds map1.dat, and 129 expands to abab.
  EXPECT_EQ(LoadEntry(path, "MAP1.DAT"), bytes("abab"));
  EXPECT_THROW(LoadEntry(path, "map2.dat"), EQDAError);
}

TEST_F(QdaFile, MissingFileIsAnOpenErrorNamingThePath) {
  // A missing file and an existing directory must both fail to open, with the path in the message.
  for (const std::string& path : {(dir_ / "png.qda").string(), dir_.string()}) {
    try {
      LoadEntry(path, "title.png");
      ADD_FAILURE() << path;
    } catch (const EFOpenError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace sorvane::qda

namespace sorvane::qda {
namespace {

TEST(QdaReaderFile, ADirectoryIsNotAnArchive) {
  // The system temp directory exists, so the failure comes from it being a directory rather than
  // from a missing path.
  EXPECT_THROW(LoadEntry(std::filesystem::temp_directory_path().string(), "map1.dat"), EFOpenError);
}

}  // namespace
}  // namespace sorvane::qda
