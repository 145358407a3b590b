/*
 * Keeps the chosen language in atomics and looks texts up with dgettext in the "sorvane" domain,
 * but only once English is chosen and its catalogue has been bound; in every other case a lookup
 * returns its Japanese key. bindTranslations checks that the compiled catalogue exists before
 * binding the domain. setLanguage adjusts LC_MESSAGES and LANGUAGE so that gettext will pick
 * English. fillArguments then puts values into %1 to %9 of the looked-up text.
 */
#include "text/translate.h"

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace sorvane {

namespace {

constexpr const char* kDomain = "sorvane";

std::atomic<Language> chosen{Language::Japanese};
std::atomic<bool> englishBound{false};

// Both conditions must hold: English chosen without a bound catalogue still returns the Japanese
// keys.
bool english() { return chosen.load(std::memory_order_relaxed) == Language::English && englishBound.load(); }

// gettext ignores LANGUAGE while messages are in the C locale, so a desktop
// without a locale still reads the English catalogue through C.UTF-8.
void useEnglishMessages() {
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  const std::string_view current = messages ? messages : "C";
  // Any other messages locale is left alone; LANGUAGE then asks gettext for English.
  if (current == "C" || current == "POSIX") std::setlocale(LC_MESSAGES, "C.UTF-8");
  setenv("LANGUAGE", "en", 1);
}

}  // namespace

Language currentLanguage() { return chosen.load(); }

void setLanguage(Language language) {
  if (language == Language::English) useEnglishMessages();
  chosen.store(language);
}

bool bindTranslations(const std::string& localeDir) {
  const std::filesystem::path catalogue = std::filesystem::path(localeDir) / "en/LC_MESSAGES/sorvane.mo";
  std::error_code error;
  // Uses the error_code overload, so an unreadable directory returns false rather than throwing.
  if (!std::filesystem::is_regular_file(catalogue, error)) return false;
  if (!bindtextdomain(kDomain, localeDir.c_str())) return false;
  bind_textdomain_codeset(kDomain, "UTF-8");
  englishBound.store(true);
  return true;
}

Language languageFromEnvironment() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // Empty variables are skipped above. "C.UTF-8" and "ja_JP.UTF-8" both give Japanese, while
  // "en_US.UTF-8" or "de_DE" give English.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("ja")) {
    return Language::Japanese;
  }
  return Language::English;
}

std::optional<Language> languageFromCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

std::string_view languageCode(Language language) { return language == Language::English ? "en" : "ja"; }

const char* tr(const char* japanese) {
  // An empty key is returned as it is, because gettext of "" returns the catalogue's header entry.
  if (!english() || !japanese || !*japanese) return japanese;
  return dgettext(kDomain, japanese);
}

std::string tr(const std::string& japanese) {
  if (!english() || japanese.empty()) return japanese;
  return dgettext(kDomain, japanese.c_str());
}

const char* trc(const char* context, const char* japanese) {
  if (!english() || !japanese || !*japanese) return japanese;
  // A po msgctxt is stored as "context\004key".
  const std::string key = std::string(context) + '\004' + japanese;
  const char* found = dgettext(kDomain, key.c_str());
  // dgettext returns its own argument when no translation exists. Checking both the pointer and
  // the contents catches that case, and the plain Japanese key is returned instead of the
  // "context\004key" string.
  return found == key.c_str() || std::string_view(found) == key ? japanese : found;
}

std::string fillArguments(std::string_view text, const std::string* values, std::size_t count) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      // Only single digits count: "%12" is %1 followed by "2". "%0", or a number above `count`,
      // stays in the text literally.
      const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < count) {
        out += values[index];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace sorvane
