#pragma once
// Helpers of the saved-game tests: a scratch folder, whole-file bytes, a
// table with the report tables, and running a check in a child process with
// fewer rights or a file-size limit; the fixture with a scratch folder and a
// table.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "report_tables.h"
#include "support/fake_ui.h"

using ByteVec = std::vector<std::uint8_t>;

// A folder of its own under /tmp, removed with everything in it.
struct ScratchDir {
    ScratchDir() {
        char pattern[] = "/tmp/holdem-files-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        path = made ? made : "/tmp";
        ::chmod(path.c_str(), 0755);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

inline ByteVec ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return ByteVec(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const ByteVec& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Runs check in a child process and returns its exit code (or 128 + the
// signal). With unprivileged, the child first gives up root's rights, so
// file permissions bind it; with fileSizeLimit, no file can grow beyond
// that many bytes.
inline int RunInChild(const std::function<int()>& check, bool unprivileged,
                      long fileSizeLimit = -1) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (unprivileged && ::geteuid() == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(90);
        }
        if (fileSizeLimit >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit lim{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(91);
        }
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A scratch folder and a table whose screen is a fake.
struct FileTest : OnFakeTable, ::testing::Test {
    ScratchDir dir;
};
