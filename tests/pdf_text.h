// The text of a PDF report as a reader of its tables sees it.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/export/file_helpers.h"

namespace fourbar::testing {

// pdftotext's text of the file (of its page `page` from 1, else of every
// page) in its layout, each run of blanks made one space: a row of a table
// reads as one line, "固定桿D = 150".
inline std::string PdfRows(const std::string& path, int page = 0) {
  const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  const CommandResult read = RunCommand("pdftotext -layout" + pages + " '" + path + "' - 2>/dev/null");
  std::string rows;
  for (const char c : read.output) {
    if (c == ' ' && !rows.empty() && rows.back() == ' ') continue;
    rows += c;
  }
  return rows;
}

// The fonts of a PDF as pdffonts lists them, one line a font after two of
// headings: each font's name and its column "emb" (fifth from the end, since
// a type may hold blanks).
inline std::vector<std::pair<std::string, std::string>> FontsOf(const std::string& pdf) {
  const CommandResult listed = RunCommand("pdffonts '" + pdf + "' 2>&1");
  EXPECT_EQ(listed.status, 0) << listed.output;
  std::vector<std::pair<std::string, std::string>> fonts;
  std::istringstream lines(listed.output);
  std::string line;
  for (int skip = 0; skip < 2 && std::getline(lines, line); ++skip) {
  }
  while (std::getline(lines, line)) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    EXPECT_GE(words.size(), 6u) << line;
    if (words.size() >= 6) fonts.emplace_back(words[0], words[words.size() - 5]);
  }
  return fonts;
}

}  // namespace fourbar::testing
