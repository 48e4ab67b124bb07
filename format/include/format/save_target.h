#pragma once
// The file a name typed into a save dialog stands for. Plain C++, so that every front end
// follows the same rule: the extension goes on first, and the question before writing over a
// file is asked for the file that will be written, not for the name as typed.

#include <string>
#include <string_view>

struct TSaveTarget {
    std::string Path;      // UTF-8
    bool AskFirst = false; // something of that name is there already: ask before replacing it
};

// `typed` with ".`extension`" added unless it ends in it already, in any case of letters (a
// name ending in a dot just gets the extension); and whether anything, a dangling link
// included, stands at the path that comes out.
TSaveTarget SaveTarget(std::string_view typed, std::string_view extension);
