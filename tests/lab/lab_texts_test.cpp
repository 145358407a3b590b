// `texts AREA`: the texts of an area as a po template that gettext's tools read.
#include <gtest/gtest.h>

#include "lab_script.h"

namespace sorvane::lab {
namespace {

TEST(LabTexts, ListsEachAreaOnceAsAPoTemplate) {
  struct Case {
    const char* area;
    const char* entry;  // one entry as the template writes it, with the place that shows it
  };
  const Case cases[] = {
      {"catalogue", "#: skill 0\nmsgid \"無し\"\nmsgstr \"\"\n"},
      {"abilities", "msgid \"[飛行]\"\n"},
      {"speakers", "#: story100.dat:9\nmsgid \"くらたん\"\nmsgstr \"\"\n"},
      {"story", "#: story100.dat:4\nmsgid \""},  // the prologue's first page
  };
  for (const Case& c : cases) {
    const std::string pot = runScript(std::string("texts ") + c.area + "\n");
    EXPECT_TRUE(pot.starts_with("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"")) << c.area;
    std::size_t entries = 0;
    for (std::size_t at = 0; (at = pot.find(c.entry, at)) != std::string::npos; ++at) ++entries;
    EXPECT_EQ(entries, 1u) << c.area << ": " << c.entry;
  }
}

TEST(LabTexts, AStoryPageKeepsItsLineBreaksAndADescriptionItsCarriageReturns) {
  EXPECT_NE(runScript("texts story\n").find("\\n"), std::string::npos);
  EXPECT_NE(runScript("texts catalogue\n").find("\\r"), std::string::npos);
}

TEST(LabTexts, AnUnknownAreaIsRefused) {
  EXPECT_EQ(runScript("texts nope\ntexts\n"),
            "error: no text area nope\nerror: usage: texts catalogue|abilities|story|speakers\n");
}

}  // namespace
}  // namespace sorvane::lab
