#pragma once
// Feeds damaged game-state and extended-reports files to the readers: a
// saved game with every kind of content is mutated (bytes changed, counted
// strings given huge lengths, blocks overwritten with noise, files cut short)
// and read back, and the loaded state is then dealt from and saved again.
// Any memory fault shows under the sanitizers; the driver itself only counts.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../support/fake_ui.h"
#include "engine/deck.h"
#include "engine/rigging.h"
#include "engine/seats.h"
#include "files/statefile.h"
#include "files/xfile.h"
#include "report_tables.h"

class FileFuzzer {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct Counts {
        long statesRead = 0, statesRefused = 0, companionsRead = 0, hands = 0;
    };

    FileFuzzer(std::string folder, std::uint32_t seed) : dir_(std::move(folder)), rng_(seed) {
        FakeTable base;
        PokerVar& pv = base.pv();
        GiveReportTables(pv, true, true);
        pv.ExtTallyOn = {1, 1, 1, 1};
        pv.KeepExtended = pv.KeepHole = 1;
        pv.RiggedGame = pv.RiggedKindsOn = 1;
        pv.Playing.fill(1);
        pv.AutoPlay.fill(1);
        const char* patterns[] = {"AA, KK", "RRr",   "$A$K$Q$JT", "SSSSS", "GT,L9",
                                  "AIII",   "FFFFF", "A~K",       "II"};
        for (int k = 1; k <= kBoardKinds; ++k) pv.RigRecord.Kinds[k] = patterns[k % 9];
        pv.RigRecord.RiggedHole[2][1] = MakeCard(14, kSpades);
        pv.RigRecord.RiggedBoard[3] = MakeCard(7, kClubs);
        for (int s : AllSeats()) {
            pv.PlayerName[s] = "Player" + std::to_string(s);
            pv.Stakes[s] = pv.OrgStakes[s] = Money(2000);
        }
        auto* ext = reinterpret_cast<std::int32_t*>(pv.ExtTally.get());
        for (std::size_t i = 0; i < sizeof(TExtTally) / 4; ++i)
            ext[i] = static_cast<std::int32_t>(rng_());
        WriteStateFile(base.table, path("base.PKR"), "DuRiRarivo");
        baseState_ = read(path("base.PKR"));
        baseCompanion_ = read(path("base.PKX"));
        write(path("fuzz.PKX"), baseCompanion_);
    }

    // One round: a damaged state file (or, with damageCompanion, a damaged
    // companion beside a sound state file), read and dealt from.
    void Round(bool damageCompanion) {
        write(path("fuzz.PKR"), damageCompanion ? baseState_ : mutate(baseState_));
        if (damageCompanion || companionDamaged_)
            write(path("fuzz.PKX"), damageCompanion ? mutate(baseCompanion_) : baseCompanion_);
        companionDamaged_ = damageCompanion;

        FakeTable t;
        const std::uint32_t tables = rng_() % 4;
        GiveReportTables(t.pv(), tables != 0, tables >= 2);
        if (ReadStateFile(t.table, path("fuzz.PKR"), "DuRiRarivo")) {
            ++counts_.statesRead;
            if (damageCompanion) ++counts_.companionsRead;
        } else {
            ++counts_.statesRefused;
        }
        Exercise(t.table);
    }

    const Counts& counts() const { return counts_; }

private:
    // What the program does with a loaded state: rig, deal, save.
    void Exercise(Table& t) {
        PokerVar& pv = t.pv;
        LoadRiggedCards(pv);
        NewDeck(t);
        ShuffleDeck(t);
        if (AnySeated(pv)) {
            StartHand(t);
            DealCards(t, 5);
            ++counts_.hands;
        }
        // Saving is slow (every save reaches the disk), so only now and then.
        if (++saves_ % 25 == 0) WriteStateFile(t, path("out.PKR"), "DuRiRarivo");
    }

    Bytes mutate(const Bytes& base) {
        Bytes b = base;
        auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng_() % n); };
        switch (rng_() % 6) {
            case 0:  // a few bytes anywhere after the signature
                for (std::size_t k = 1 + pick(16); k > 0; --k)
                    b[35 + pick(b.size() - 35)] = static_cast<std::uint8_t>(rng_());
                break;
            case 1:  // counted strings and cards of the rig record and the classes
                for (std::size_t k = 1 + pick(40); k > 0 && b.size() > 10536; --k)
                    b[6921 + pick(10536 - 6921)] =
                        static_cast<std::uint8_t>(rng_() % 3 ? rng_() : 255);
                break;
            case 2: {  // a run of noise
                const std::size_t at = pick(b.size());
                for (std::size_t k = at; k < b.size() && k < at + 1 + pick(3000); ++k)
                    b[k] = static_cast<std::uint8_t>(rng_());
                break;
            }
            case 3:  // cut short
                b.resize(pick(b.size() + 1));
                break;
            case 4:  // grown
                b.resize(b.size() + pick(5000), static_cast<std::uint8_t>(rng_()));
                break;
            default:  // every byte a small or a huge value
                for (std::size_t k = 35; k < b.size(); ++k)
                    if (rng_() % 8 == 0)
                        b[k] = rng_() % 2 ? 255 : static_cast<std::uint8_t>(rng_() % 16);
                break;
        }
        if (rng_() % 50 == 0 && !b.empty()) b[pick(std::min<std::size_t>(b.size(), 41))] ^= 1;
        return b;
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    static Bytes read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // A new file each time: rewriting a truncated file makes some file
    // systems flush it to the disk at once.
    static void write(const std::string& p, const Bytes& b) {
        std::filesystem::remove(p);
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    std::string dir_;
    std::mt19937 rng_;
    Bytes baseState_, baseCompanion_;
    Counts counts_;
    long saves_ = 0;
    bool companionDamaged_ = false;
};
