#include "files/fileio.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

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

bool flushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#if defined(__unix__) || defined(__APPLE__)
    if (::fsync(::fileno(f)) != 0 && errno != EINVAL) return false;
#endif
    return true;
}

}  // namespace

std::string CutFileName(std::string_view name) {
    return std::string(name.substr(0, kMaxFileName));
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

WriteOutcome ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    fs::path target(ResolveExistingName(name));
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec) target = real;
    }
    const bool replacing = isExistingFile(target);
    if (replacing) {
        // A file that may not be written stays as it is, as it would if it
        // were opened for writing.
        std::FILE* probe = std::fopen(target.string().c_str(), "r+b");
        if (!probe) return WriteOutcome::CreateFailed;
        std::fclose(probe);
    }

    std::FILE* f = nullptr;
    std::string temp;
    for (int n = 0; n < 100 && !f; ++n) {
        temp = target.string() + ".~" + std::to_string(n);
        f = std::fopen(temp.c_str(), "wbx");
        if (!f && errno != EEXIST) break;
    }
    if (!f) return WriteOutcome::CreateFailed;

    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && flushToDisk(f);
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(temp.c_str());
        return written ? WriteOutcome::CloseFailed : WriteOutcome::WriteFailed;
    }
    if (replacing) {
        const fs::perms old = fs::status(target, ec).permissions();
        if (!ec) fs::permissions(temp, old, ec);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::remove(temp.c_str());
        return WriteOutcome::ReplaceFailed;
    }
    return WriteOutcome::Written;
}

bool EraseFile(const std::string& name) {
    return std::remove(ResolveExistingName(name).c_str()) == 0;
}
