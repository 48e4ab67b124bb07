#pragma once
// Why a file cannot be read or written, in the language of the translator the program
// installed.

#include "files/file_faults.h"

#include <QString>

QString FileFaultReason(TFileFault fault);
