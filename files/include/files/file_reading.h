#pragma once
// Reading an input file, such as a lesson, without waiting: a pipe (FIFO) would block the
// program until something writes into it, and a device may never end.

#include "files/file_faults.h"

#include <cstddef>
#include <string>

struct TFileBytes {
    std::string Bytes;
    TFileFault Fault = 0;
};

// The first `most` bytes of the regular file at `path`, or why not: a pipe, a device or a
// folder is refused before anything is read from it.
TFileBytes ReadRegularFile(const std::string& path, std::size_t most);
