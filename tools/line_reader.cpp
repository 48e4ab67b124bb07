/*
 * Cuts a stream into lines byte by byte, remembering a CR between calls.
 */
#include "line_reader.h"

#include <istream>
#include <utility>

std::optional<std::string> LineReader::Next() {
    std::string line;
    for (char c; in_.get(c);) {
        if (std::exchange(afterCr_, false) && c == '\n') continue; // the LF of a CR LF
        if (c == '\n' || c == '\r') {
            afterCr_ = c == '\r';
            return line;
        }
        line += c;
    }
    // A last line without an ending still counts; a read error drops the partial line.
    if (in_.bad() || line.empty()) return std::nullopt;
    return line;
}
