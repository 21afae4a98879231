/*
 * Breaks text into measured lines: wrapLines cuts it at newlines, wrapParagraph fills each line
 * word by word, and splitLongWord cuts up words too wide for a line. Finished lines are appended
 * to one shared vector in reading order, and widths come from the caller's widthOf.
 */
#include "backend/sdl/text_wrap.h"

namespace backend::sdl {

namespace {

// Returns the byte index just past the character at i, skipping UTF-8 continuation bytes so that
// no character is cut in half. From the end of the string it returns size + 1, which ends the loop
// in splitLongWord.
std::size_t nextCharEnd(const std::string& s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Splits a word wider than maxWidth: every piece but the last goes out as a
// line of its own, the last is returned to start the next line.
std::string splitLongWord(std::string word, int maxWidth, std::vector<TextLine>& out,
                          const std::function<int(const std::string&)>& widthOf) {
  while (widthOf(word) > maxWidth) {
    std::size_t cut = nextCharEnd(word, 0);  // at least one character per line
    for (std::size_t next = nextCharEnd(word, cut); next <= word.size();
         next = nextCharEnd(word, next)) {
      if (widthOf(word.substr(0, next)) > maxWidth) break;
      cut = next;
      if (next == word.size()) break;
    }
    // A single character wider than maxWidth stays whole; without this the outer loop would not
    // end.
    if (cut >= word.size()) break;
    std::string head = word.substr(0, cut);
    out.push_back({head, widthOf(head)});
    word.erase(0, cut);
  }
  return word;
}

void wrapParagraph(const std::string& para, int maxWidth, std::vector<TextLine>& out,
                   const std::function<int(const std::string&)>& widthOf) {
  if (maxWidth <= 0) {
    out.push_back({para, widthOf(para)});
    return;
  }
  std::string line;
  // Tells a line not yet begun from one holding an empty word, which is how leading and doubled
  // spaces survive.
  bool lineStarted = false;
  std::size_t pos = 0;
  while (true) {
    const std::size_t sp = para.find(' ', pos);
    std::string word = para.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
    std::string candidate = lineStarted ? line + " " + word : word;
    if (!lineStarted || widthOf(candidate) <= maxWidth) {
      line = std::move(candidate);
    } else {
      // The space at the break is dropped. At 10 pixels a character and maxWidth 50, "ab cd ef"
      // gives "ab cd" and "ef".
      out.push_back({line, widthOf(line)});
      line = std::move(word);
    }
    lineStarted = true;
    if (widthOf(line) > maxWidth) line = splitLongWord(std::move(line), maxWidth, out, widthOf);
    if (sp == std::string::npos) break;
    pos = sp + 1;
  }
  // Runs for an empty paragraph too, so blank lines keep their place.
  out.push_back({line, widthOf(line)});
}

}  // namespace

std::vector<TextLine> wrapLines(const std::string& text, int maxWidth,
                                const std::function<int(const std::string&)>& widthOf) {
  std::vector<TextLine> out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t nl = text.find('\n', pos);
    std::string para = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    wrapParagraph(para, maxWidth, out, widthOf);
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return out;
}

}  // namespace backend::sdl
