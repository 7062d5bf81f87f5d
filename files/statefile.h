#pragma once
// The game-state file: a 35-byte signature (the program name, then
// StateFileSigTail) followed by 96 fixed blocks of the table state, 11221
// bytes in all. Its writer also writes or erases the extended-reports
// companion file, its reader reads the companion back.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/table.h"

inline constexpr std::size_t kStateBlockBytes = 11186;
inline constexpr std::size_t kStateFileBytes = 35 + kStateBlockBytes;

// File names are the operating system's own bytes, of any length it allows.

// True when the named file (an extension differing only in case still finds
// it) exists and can be opened for reading. No message.
bool FileExists(std::string_view fileName);

// The existing files (or folders) a save under fileName would replace: the
// state file and its companion, each also when its extension differs only
// in case. Empty when the save creates new files only.
std::vector<std::string> FilesASaveReplaces(std::string_view fileName);

// Writes the table state to fileName under the signature programName +
// StateFileSigTail together with the companion ".PKX" file when the
// extended table exists and KeepExtended is on (else an existing companion
// of ours is erased afterwards). Both files are replaced together or not at
// all: on any failure both old files stay and "Error writing file " + the
// failing name is shown. True when everything was written.
bool WriteStateFile(Table& t, std::string_view fileName, std::string_view programName);

// Reads the table state from fileName. Messages: "Can't find file " + name,
// "Error!  NOT a " + the expected signature, "Error loading file " + name;
// on any of them the table state is untouched. Every byte is checked before
// it is used: counted strings are cut to their maximum, seats, ranks and
// suits that would reach outside their tables are replaced, counters are
// kept where playing on cannot overflow them, and amounts of the table
// rules outside their settings' ranges get their defaults. With the
// extended table and KeepExtended on, the companion file is read too (its
// outcome does not change the result). True when the whole state was read.
bool ReadStateFile(Table& t, std::string_view fileName, std::string_view programName);
