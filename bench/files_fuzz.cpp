// The long run of the saved-game fuzzer: many rounds of damaged state and
// companion files, read, dealt from and saved again. Build it with the
// sanitizers to have memory faults reported.
//
//   files_fuzz [rounds] [seed]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/files/fuzz_driver.h"

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::atol(argv[1]) : 200000;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("holdem-fuzz-" + std::to_string(seed));
    std::filesystem::create_directories(dir);

    FileFuzzer fuzzer(dir.string(), seed);
    for (long r = 0; r < rounds; ++r) {
        fuzzer.Round(r % 5 == 4);
        if ((r + 1) % 10000 == 0) std::printf("%ld rounds\n", r + 1);
    }
    const auto& c = fuzzer.counts();
    std::printf("rounds %ld: states read %ld, refused %ld, companions read %ld, hands dealt %ld\n",
                rounds, c.statesRead, c.statesRefused, c.companionsRead, c.hands);
    std::filesystem::remove_all(dir);
    return 0;
}
