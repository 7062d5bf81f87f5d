#include "files/fileio.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/codepage.h"
#include "engine/ui.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Position of the extension's "." in name, or npos.
std::size_t extensionDot(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return dot;
    if (slash != std::string_view::npos && dot < slash) return std::string_view::npos;
    return dot;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Only a regular file can be a saved game: a folder, a device or a pipe
// is not one (a pipe would block the open).
bool isExistingFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && !ec;
}

// Bytes of the UTF-8 sequence that lead opens; 0 when lead opens none.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool flushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#if defined(__unix__) || defined(__APPLE__)
    if (::fsync(::fileno(f)) != 0 && errno != EINVAL) return false;
#endif
    return true;
}

struct Pending {
    fs::path target;
    bool replacing = false;  // an old file lies under the name
    std::string temp;        // the new file until it is renamed
    std::string backup;      // a second name of the old file while renaming
};

// The file a write of name replaces: a link is followed to its file, so the
// link stays a link.
fs::path targetOf(const std::string& name) {
    fs::path target(ResolveExistingName(name));
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec) target = real;
    }
    return target;
}

// A new file of its own name beside target, open for writing: target's
// name + ".~n", or a short name when that would be too long for the folder.
std::FILE* createTemporary(const fs::path& target, std::string& made) {
    const std::string beside = target.string();
    const std::string folder = target.has_parent_path() ? target.parent_path().string() + "/" : "";
    for (const std::string& base : {beside, folder + "~save"}) {
        for (int n = 0; n < 100; ++n) {
            made = base + ".~" + std::to_string(n);
            if (std::FILE* f = std::fopen(made.c_str(), "wbx")) return f;
            if (errno != EEXIST) break;
        }
        if (errno != ENAMETOOLONG) break;
    }
    made.clear();
    return nullptr;
}

// A hard link to target under a fresh name; empty when the file system
// has none to give.
std::string linkBackup(const fs::path& target) {
#if defined(__unix__) || defined(__APPLE__)
    const std::string folder = target.has_parent_path() ? target.parent_path().string() + "/" : "";
    for (int n = 0; n < 100; ++n) {
        const std::string name = folder + "~old.~" + std::to_string(n);
        if (::link(target.c_str(), name.c_str()) == 0) return name;
        if (errno != EEXIST) break;
    }
#endif
    return {};
}

}  // namespace

std::string NameInText(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        std::size_t length = utf8Length(lead);
        // The lead byte's bits of the character.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = i + k < name.size() ? static_cast<unsigned char>(name[i + k]) : 0;
            if ((b & 0xC0) != 0x80) {
                length = 0;  // a broken sequence
                break;
            }
            c = (c << 6) | (b & 0x3F);
        }
        const char byte = codepage1252::ByteOf(c);
        // A character the code page lacks: the name as the system spells it.
        if (length == 0 || (byte == '?' && c != '?'))
            return kNameStart + std::string(name) + kNameEnd;
        out += byte;
        i += length;
    }
    return out;
}

std::string ForceExtension(std::string_view name, std::string_view ext) {
    const std::size_t dot = extensionDot(name);
    std::string out(dot == std::string_view::npos ? name : name.substr(0, dot));
    out += '.';
    out += ext;
    return out;
}

std::string ResolveExistingName(const std::string& name) {
    if (name.empty() || isExistingFile(name)) return name;
    const std::size_t dot = extensionDot(name);
    if (dot == std::string::npos) return name;
    const fs::path path(name);
    const std::string wanted = path.filename().string();
    const std::size_t stemLength = wanted.rfind('.');
    if (stemLength == std::string::npos) return name;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

    std::vector<std::string> matches;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (candidate.size() != wanted.size() ||
            candidate.compare(0, stemLength, wanted, 0, stemLength) != 0)
            continue;
        if (candidate[stemLength] != '.') continue;
        if (!equalIgnoringAsciiCase(std::string_view(candidate).substr(stemLength),
                                    std::string_view(wanted).substr(stemLength)))
            continue;
        if (isExistingFile(it->path())) matches.push_back(candidate);
    }
    if (matches.empty()) return name;
    std::sort(matches.begin(), matches.end());
    return name.substr(0, name.size() - wanted.size()) + matches.front();
}

bool CanOpenForReading(const std::string& name) {
    const std::string real = ResolveExistingName(name);
    if (!isExistingFile(real)) return false;
    std::FILE* f = std::fopen(real.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);  // a failure to close changes nothing here
    return true;
}

FilePrefix ReadFilePrefix(const std::string& name, std::size_t maxBytes) {
    FilePrefix result;
    const std::string real = ResolveExistingName(name);
    if (!isExistingFile(real)) return result;
    std::FILE* f = std::fopen(real.c_str(), "rb");
    if (!f) return result;
    result.opened = true;
    result.bytes.resize(maxBytes);
    const std::size_t got = std::fread(result.bytes.data(), 1, maxBytes, f);
    result.bytes.resize(got);
    result.closed = std::fclose(f) == 0;
    return result;
}

std::string ExistingEntry(const std::string& name) {
    const std::string real = ResolveExistingName(name);
    std::error_code ec;
    return !real.empty() && fs::exists(fs::symlink_status(real, ec)) ? real : std::string();
}

ReplaceResult ReplaceFiles(std::span<const NewFile> files) {
    std::vector<Pending> pending(files.size());
    auto fail = [&](WriteOutcome outcome, std::size_t i) {
        for (const Pending& p : pending)
            if (!p.temp.empty()) std::remove(p.temp.c_str());
        return ReplaceResult{outcome, i};
    };

    for (std::size_t i = 0; i < files.size(); ++i) {
        Pending& p = pending[i];
        p.target = targetOf(files[i].name);
        std::error_code ec;
        const fs::file_status st = fs::status(p.target, ec);
        p.replacing = fs::exists(st);
        if (p.replacing) {
            // Only a file can be replaced; one that may not be written stays
            // as it is, as it would if it were opened for writing.
            if (!fs::is_regular_file(st)) return fail(WriteOutcome::CreateFailed, i);
            std::FILE* probe = std::fopen(p.target.c_str(), "r+b");
            if (!probe) return fail(WriteOutcome::CreateFailed, i);
            std::fclose(probe);
        }
        std::FILE* f = createTemporary(p.target, p.temp);
        if (!f) return fail(WriteOutcome::CreateFailed, i);
        const std::span<const std::uint8_t> bytes = files[i].bytes;
        const bool written =
            std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && flushToDisk(f);
        const bool closed = std::fclose(f) == 0;
        if (!written) return fail(WriteOutcome::WriteFailed, i);
        if (!closed) return fail(WriteOutcome::CloseFailed, i);
        if (p.replacing) {
            const fs::perms old = st.permissions();
            fs::permissions(p.temp, old, ec);
        }
    }

    // Each old file but the last keeps a second name until every new file is
    // in place, so that a rename failing half-way can put the earlier ones
    // back.
    for (std::size_t i = 0; i + 1 < pending.size(); ++i)
        if (pending[i].replacing) pending[i].backup = linkBackup(pending[i].target);
    auto dropBackups = [&] {
        for (const Pending& p : pending)
            if (!p.backup.empty()) std::remove(p.backup.c_str());
    };
    for (std::size_t i = 0; i < pending.size(); ++i) {
        std::error_code ec;
        fs::rename(pending[i].temp, pending[i].target, ec);
        if (!ec) {
            pending[i].temp.clear();
            continue;
        }
        for (std::size_t j = 0; j < i; ++j) {
            Pending& done = pending[j];
            std::error_code ignored;
            if (!done.backup.empty()) {
                fs::rename(done.backup, done.target, ignored);
                if (!ignored) done.backup.clear();
            } else if (!done.replacing) {
                fs::remove(done.target, ignored);
            }
        }
        dropBackups();
        return fail(WriteOutcome::ReplaceFailed, i);
    }
    dropBackups();
    return {};
}

WriteOutcome ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    const NewFile file{name, bytes};
    return ReplaceFiles(std::span<const NewFile>(&file, 1)).outcome;
}

bool EraseFile(const std::string& name) {
    return std::remove(ResolveExistingName(name).c_str()) == 0;
}
