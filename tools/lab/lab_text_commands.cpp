// `texts AREA`: the texts of one area (catalogue, abilities, story, speakers)
// as a po template, for tools/update_po.sh and the translators.
#include <ostream>

#include "lab.h"
#include "shown_texts.h"

namespace sorvane::lab {

std::string Lab::cmdTexts(const Args& a) {
  if (a.size() != 1) {
    std::string usage = "usage: texts ";
    for (std::string_view area : textAreas()) usage.append(area).append("|");
    usage.pop_back();
    return usage;
  }
  out_ << potOf(shownTexts(a[0], *state_->D, gameDir_ + "dat.qda"));
  return {};
}

}  // namespace sorvane::lab
