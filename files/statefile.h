#pragma once
// The game-state file: a 35-byte signature (the program name, then
// StateFileSigTail) followed by 96 fixed blocks of the table state, 11221
// bytes in all. Its writer also writes or erases the extended-reports
// companion file, its reader reads the companion back.

#include <cstddef>
#include <string_view>

#include "engine/table.h"

inline constexpr std::size_t kStateBlockBytes = 11186;
inline constexpr std::size_t kStateFileBytes = 35 + kStateBlockBytes;

// True when the named file (cut to 79 characters; an extension differing
// only in case still finds it) exists and can be opened for reading. No
// message.
bool FileExists(std::string_view fileName);

// Writes the table state to fileName (cut to 79 characters) under the
// signature programName + StateFileSigTail, then the companion ".PKX" file:
// written when the extended table exists and KeepExtended is on, else an
// existing one of ours is erased. True when everything was written. On
// failure the old file is kept and "Error writing file " + name is shown
// (no message when only the closing failed).
bool WriteStateFile(Table& t, std::string_view fileName, std::string_view programName);

// Reads the table state from fileName (cut to 79 characters). Messages:
// "Can't find file " + name, "Error!  NOT a " + the expected signature
// (state untouched), "Error loading file " + name (the blocks before the
// failing one are loaded). Every byte is checked before it is used: counted
// strings are cut to their maximum, seats, ranks and suits that would reach
// outside their tables are replaced. With the extended table and
// KeepExtended on, the companion file is read too (its outcome does not
// change the result). True when the whole state was read.
bool ReadStateFile(Table& t, std::string_view fileName, std::string_view programName);
