// CP932 <-> UTF-8 through glibc iconv. glibc's "CP932" follows the Windows
// table (0x5C is the backslash, 0x8160 is U+FF5E, NEC and IBM extensions), so
// text written by the game and by Windows tools read back alike.
#include "text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace sorvane::text {
namespace {

// One conversion direction, opened once per thread and reset before each use.
class Converter {
 public:
  // iconv_open reports failure as (iconv_t)-1, not as null. Because the constructor throws, a
  // thread_local converter whose opening fails is not kept, and the thread's next call tries to
  // open it again.
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw EncodingError(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of `input`. On a bad sequence returns the offset of its first byte.
  struct Result {
    std::string output;
    std::optional<std::size_t> badOffset;
    bool truncated = false;  // the input ends inside a multi-byte sequence
  };

  Result convert(std::string_view input) {
    // Calling iconv with all-null arguments returns the descriptor to its initial state. Without
    // it, a sequence left half-read by an earlier failed conversion on this thread would carry
    // into this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    Result result;
    // This is only a first guess at the output size. When it runs short, iconv stops with E2BIG,
    // the buffer doubles and the loop carries on from where iconv stopped.
    result.output.resize(input.size() * 2 + 16);
    // The cast only fits iconv's non-const char** parameter. iconv moves `in` forward but does not
    // write through it.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    while (inLeft > 0) {
      char* out = result.output.data() + written;
      std::size_t outLeft = result.output.size() - written;
      std::size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
      // `written` is worked out again from outLeft on every pass, so it stays right after a resize
      // moves the buffer. `out` is rebuilt from it at the top of the loop.
      written = result.output.size() - outLeft;
      // Any return other than -1 means the whole input was consumed.
      if (rc != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        result.output.resize(result.output.size() * 2);
        continue;
      }
      // After EILSEQ or EINVAL, iconv leaves `in` on the first byte of the offending sequence, so
      // its distance from the start is the offset of that byte.
      result.badOffset = static_cast<std::size_t>(in - input.data());
      // EINVAL means the input stopped in the middle of a sequence; EILSEQ means the sequence
      // itself is invalid.
      result.truncated = errno == EINVAL;
      break;
    }
    // Cuts off the unused space. After a failure the output holds only what was converted before
    // the bad sequence.
    result.output.resize(written);
    return result;
  }

 private:
  iconv_t cd_;
};

std::string hexByte(unsigned char b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", b);
  return buf;
}

// Decodes the UTF-8 sequence at `pos`; nullopt when it is malformed.
std::optional<std::uint32_t> decodeUtf8At(std::string_view s, std::size_t pos) {
  unsigned char b0 = static_cast<unsigned char>(s[pos]);
  // The lead byte's top bits give the length: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3 and
  // 11110xxx 4. A stray continuation byte, or 0xF8 to 0xFF, gives 0.
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || pos + len > s.size()) return std::nullopt;
  std::uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t i = 1; i < len; ++i) {
    unsigned char b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, values above U+10FFFF and surrogates. For example C0 80 decodes to 0,
  // which is below the two-byte minimum of 0x80, so it is rejected.
  if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

}  // namespace

std::string fromCp932(std::string_view bytes) {
  // Each thread has its own converter, so calls running at the same time never share iconv state.
  thread_local Converter converter("UTF-8", "CP932");
  Converter::Result r = converter.convert(bytes);
  if (r.badOffset) {
    std::size_t at = *r.badOffset;
    unsigned char b = static_cast<unsigned char>(bytes[at]);
    if (r.truncated) {
      throw EncodingError("CP932 text ends inside a double-byte character (lead byte " + hexByte(b) + " at offset " +
                          std::to_string(at) + ")");
    }
    std::string what = "invalid CP932 byte " + hexByte(b);
    // When a lead byte has a byte after it, both bytes are named, because iconv rejected the
    // character as a whole.
    if (isCp932LeadByte(b) && at + 1 < bytes.size()) {
      what = "invalid CP932 character " + hexByte(b) + " " + hexByte(static_cast<unsigned char>(bytes[at + 1]));
    }
    throw EncodingError(what + " at offset " + std::to_string(at));
  }
  return std::move(r.output);
}

std::string toCp932(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  Converter::Result r = converter.convert(utf8);
  if (r.badOffset) {
    std::size_t at = *r.badOffset;
    // If iconv refused a sequence that decodes as well-formed UTF-8, the character was valid but
    // has no CP932 form, and the decoded code point goes into the message. A truncated or
    // malformed sequence gets the malformed-UTF-8 message instead.
    std::optional<std::uint32_t> cp = r.truncated ? std::nullopt : decodeUtf8At(utf8, at);
    if (!cp) {
      throw EncodingError("malformed UTF-8 at offset " + std::to_string(at) + " (byte " +
                          hexByte(static_cast<unsigned char>(utf8[at])) + ")");
    }
    char buf[16];
    // Pads to at least four hex digits: U+41 prints as "U+0041", U+1F600 as "U+1F600".
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(*cp));
    throw EncodingError(std::string("character ") + buf + " at offset " + std::to_string(at) + " has no CP932 form");
  }
  return std::move(r.output);
}

// Counts by doing the full conversion, so it throws wherever toCp932 would. For example "ア" gives
// 2 and "ｱ" gives 1.
std::size_t cp932Length(std::string_view utf8) { return toCp932(utf8).size(); }

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    ++i;
    // A CR followed straight away by an LF is one line end. For example "a\r\nb\n" gives "a" and
    // "b", while "a\n\nb" gives "a", "" and "b".
    if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
    start = i;
  }
  // Text after the last line end becomes the final line. A text that ends in a line end adds no
  // empty line, and an empty text gives no lines at all.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string toCp932Lines(std::string_view utf8) {
  std::string out;
  // Each line is converted on its own, so an error offset counts from the start of that line, not
  // from the start of the whole text.
  for (const std::string& line : splitLines(utf8)) out += toCp932(line) + "\r\n";
  return out;
}

}  // namespace sorvane::text
