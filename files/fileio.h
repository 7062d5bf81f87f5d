#pragma once
// The file layer of the saved games: name rules, finding an existing file
// whatever the case of its extension, reading a file's beginning for reading
// only, and replacing files in one step so that a failed save never
// destroys the last good ones.
//
// File names are the operating system's own bytes (UTF-8 on Linux), of any
// length the system allows; code page 1252 is for the texts inside the
// files and the messages only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// name as it is shown inside a message (whose texts are code page 1252):
// the code page's bytes of its UTF-8 characters when it has them all; else
// the name's own bytes between kNameStart and kNameEnd.
std::string NameInText(std::string_view name);

// name with its extension (the text after the last "." of the last path
// element) replaced by ext; a name without one gets "." + ext appended.
std::string ForceExtension(std::string_view name, std::string_view ext);

// The file an existing-file lookup of name finds: name itself when it
// exists; else a file of the same folder whose name differs only in the
// case of the extension (the first in name order); else name unchanged.
std::string ResolveExistingName(const std::string& name);

// True when name (as resolved above) is a file that can be opened for
// reading. Never shows a message.
bool CanOpenForReading(const std::string& name);

// The resolved name when anything (a file, a folder, a link) lies there,
// else an empty text: what a write of name would replace.
std::string ExistingEntry(const std::string& name);

struct FilePrefix {
    bool opened = false;              // false: the file could not be opened for reading
    std::vector<std::uint8_t> bytes;  // what came, at most the bytes asked for
    bool closed = true;               // false: closing failed
};
// Opens the resolved name for reading only and reads up to maxBytes from
// its start; an I/O error ends the bytes where it happened.
FilePrefix ReadFilePrefix(const std::string& name, std::size_t maxBytes);

enum class WriteOutcome {
    Written,       // every byte is in place under the name
    CreateFailed,  // nothing could be created (or the old file may not be written)
    WriteFailed,   // not every byte could be written
    CloseFailed,   // the new file could not be closed
    ReplaceFailed  // the new file could not take the old one's place
};
struct NewFile {
    std::string name;
    std::span<const std::uint8_t> bytes;
};
struct ReplaceResult {
    WriteOutcome outcome = WriteOutcome::Written;
    std::size_t failed = 0;  // which file failed, when one did
};
// Replaces the files together or not at all: each is written under a
// temporary name in its folder and flushed to the disk; only when all are
// written and closed are they renamed over the resolved names. On any
// failure every old file is as it was and no temporary file is left.
ReplaceResult ReplaceFiles(std::span<const NewFile> files);
// ReplaceFiles of one file.
WriteOutcome ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes);

// Removes the resolved name; true when it was removed.
bool EraseFile(const std::string& name);
