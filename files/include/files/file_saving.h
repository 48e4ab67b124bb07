#pragma once
// How every writer of the program saves a file. A regular file, or a new one, is replaced
// whole: the bytes go to a temporary file beside it, which takes its place only when every
// byte is on the disk, so a full disk leaves the old file as it was. A path that names a
// descriptor the program already has open (/dev/stdout, /dev/fd/N, /proc/self/fd/N, or a
// symbolic link to one) is written into that descriptor, so that the shell's `>>` appends;
// a pipe or a device is written into as it is.

#include "files/file_faults.h"

#include <string>
#include <string_view>

struct TWriteWay {
    enum class TKind {
        Replace,    // Path is the regular file (or the new one) that is replaced whole
        Descriptor, // Descriptor is the open one the path names
        Direct,     // Path is opened and written into as it is: a pipe, a device, a folder
    };
    TKind Kind = TKind::Replace;
    std::string Path; // with every symbolic link followed
    int Descriptor = -1;
};

// How `path` is written; looks at the file system, writes nothing.
TWriteWay WriteWayOf(const std::string& path);

// Writes `bytes` to `path` the way WriteWayOf says. 0 when every byte is written, else why not.
TFileFault SaveFile(const std::string& path, std::string_view bytes);
