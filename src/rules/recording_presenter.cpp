/*
 * Turns each presenter call into one text line appended to `calls`, so tests and the lab can read
 * back what the player would have seen. Floating texts and banners are passed through tr, so their
 * lines carry the translated text. Paints, panels, waits and control locks are recorded only when
 * recordRedraws is set. Questions are logged and then answered from the `answers` queue, oldest
 * first.
 */
#include "rules/recording_presenter.h"

#include "text/translate.h"

namespace sorvane {

std::string floatingLine(int u, i32 value, std::string_view text) {
  std::string line = "LAnime " + std::to_string(u) + " " + std::to_string(value);
  if (!text.empty()) line.append(" ").append(text);
  return line;
}

void RecordingPresenter::LAnime(int u, const FloatingText& f, int, int) {
  calls.push_back(floatingLine(u, f.code, tr(f.text)));  // the keys, as the language shows them
}

void RecordingPresenter::KAnime(int u, CellAnim kind, int, int) {
  calls.push_back("KAnime " + std::to_string(u) + " " + std::to_string(static_cast<int>(kind)));
}

void RecordingPresenter::DLAnime(const Banner& banner, int ms) {
  calls.push_back("DLAnime " + tr(banner.text) + " " + std::to_string(ms));
}

// The question is logged before it is answered, so an empty queue still leaves a QUESTION line and
// answers no.
bool RecordingPresenter::question(const std::string& text) {
  calls.push_back("QUESTION " + text);
  if (answers.empty()) return false;
  bool answer = answers.front();
  answers.pop_front();
  return answer;
}

std::vector<std::string> RecordingPresenter::matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingPresenter::take() {
  std::vector<std::string> out;
  out.swap(calls);
  return out;
}

}  // namespace sorvane
