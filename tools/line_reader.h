#pragma once
// Input lines as --batch reads them.

#include <iosfwd>
#include <optional>
#include <string>

// Reads lines that end in LF, CR LF, a lone CR or the end of the input. It never waits for the
// byte after a CR, so the answer to a line a program sends with CR comes at once.
class LineReader {
  public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // The next line without its ending; nothing at the end of the input or on a read error.
    std::optional<std::string> Next();

  private:
    std::istream& in_;
    bool afterCr_ = false;
};
