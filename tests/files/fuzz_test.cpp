#include <gtest/gtest.h>

#include "file_fixture.h"
#include "fuzz_driver.h"

namespace {

// Thousands of damaged saved games: every one is read, dealt from and saved
// again without a memory fault (the sanitizer build checks that part).
TEST(FileFuzzTest, DamagedFilesNeverCrash) {
    ScratchDir dir;
    FileFuzzer fuzzer(dir.path, 20260101u);
    for (int round = 0; round < 3000; ++round) fuzzer.Round(round % 5 == 4);
    const auto& c = fuzzer.counts();
    // Both outcomes are exercised, and most files get as far as a deal.
    EXPECT_GT(c.statesRead, 500);
    EXPECT_GT(c.statesRefused, 300);
    EXPECT_GT(c.companionsRead, 100);
    EXPECT_GT(c.hands, 2000);
}

}  // namespace
