#pragma once
// The extended-reports file, companion of the game-state file: a 41-byte
// signature (the program name, then ExtFileSigTail), the extended table and,
// when the hole-card details are kept, the two hole-card class tables:
// 3733 or 125413 bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/table.h"

inline constexpr std::size_t kXFileShortBytes = 41 + 3692;
inline constexpr std::size_t kXFileLongBytes = kXFileShortBytes + 2 * 60840;

// The companion file of a state file: its name with the extension "PKX".
std::string CompanionFileName(std::string_view stateFileName);

// The whole companion file of the table: the signature programName +
// ExtFileSigTail, the extended table and, with the hole-card tallies on,
// KeepHole on and both hole-card tables present, the two hole-card tables.
// Needs the extended table.
std::vector<std::uint8_t> XFileImage(const PokerVar& pv, std::string_view programName);

// Writes XFileImage to fileName. False when the extended table does not
// exist or the file could not be written ("Error writing file " + name);
// the old file is then kept.
bool SaveXFile(Table& t, std::string_view fileName, std::string_view programName);

// Reads the file into the tables in place. Messages: "Can't find file ",
// "Error loading file " + name, "Error!  NOT a " + the expected signature.
// False without a message when a table the options expect is not in memory.
// A file that ends inside a table leaves the counters read so far in it.
bool LoadXFile(Table& t, std::string_view fileName, std::string_view programName);

// Erases the file only when it starts with programName + ExtFileSigTail.
bool DeleteXFileIfOurs(std::string_view fileName, std::string_view programName);
// Erases the file only when it starts with signature;
// true when it did and the erase succeeded. Never shows a message.
bool EraseIfSignature(std::string_view fileName, std::string_view signature);
