// Rabbit Hunt through the main window's commands: whatever comes between a
// hand and its hunt (a replay, a new deck, a change of the rig, Clear
// table), the table never shows a card twice, and neither do the replay and
// the next hand.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/rigging.h"
#include "engine/seats.h"
#include "game/driver.h"
#include "tests/support/card_text.h"
#include "ui/carddeck.h"
#include "ui/entryfield.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/rigdialog.h"
#include "ui_support.h"

namespace {

enum class Between { Nothing, Replay, NewDeck, ClearTable, RigRiverThenReplay, RigRiver };

struct HuntCase {
    const char* name;
    int seats;
    const char* fixedBoard;  // five places, "--" for an open one
    Between between;
    std::uint32_t startMillis;  // the clock at the first hand
};

// The clock moves on at every reading, so every shuffle is another.
class HuntTest : public ProgramTest {
protected:
    HuntTest() : ProgramTest(45'296'789, 37) {}

    void SetUp() override {
        ProgramTest::SetUp();
        // The first to act on the closing street bets, everybody else
        // folds: the hand ends there with the rest of the board undealt.
        program->table().DecisionSource = [this](Table& t) {
            if (t.pv.Street < closingStreet) return int{kDecideCall};
            if (betOn != t.pv.TotalHands * 10 + t.pv.Street) {
                betOn = t.pv.TotalHands * 10 + t.pv.Street;
                return int{kDecideRaise};
            }
            return int{kDecideDrop};
        };
    }

    void setUpTable(const HuntCase& c) {
        SetUpTable({.computers = true, .noDelays = true});
        for (int s : AllSeats()) pv().Playing[s] = s <= c.seats;
        TRigRecord& rig = pv().RigRecord;
        rig = {};
        pv().RiggedGame = 0;
        pv().RiggedKindsOn = 0;
        const std::string board = c.fixedBoard;
        for (int p = 1; p <= 5; ++p) {
            const std::string card = board.substr(static_cast<std::size_t>(3 * (p - 1)), 2);
            if (card == "--") continue;
            rig.RiggedBoard[p] = cardtext::Card(card);
            pv().RiggedGame = 1;
        }
        LoadRiggedCards(pv());
        NewDeck(program->table());
        ShuffleDeck(program->table());
        program->tableScreen().RefreshTable();
    }

    // The river fixed through the rig dialog, as the user types it.
    void rigTheRiver(const char* card) {
        TDlgRigTheGame* d = windows().DlgRigTheGame;
        QTimer::singleShot(0, [d, card] {
            d->cbRiggedGame->setChecked(true);
            d->cbRiggedKindsOn->setChecked(false);
            auto* river = d->findChild<EntryField*>("BC5");
            river->clear();
            QTest::keyClicks(river, card);
            d->OKBtn->click();
        });
        form().Rigthegame1Click();
    }

    void step(Between between, int round) {
        static const char* const kRivers[] = {"7D", "QH", "2C", "KS", "9H"};
        switch (between) {
            case Between::Nothing: break;
            case Between::Replay: form().replayLastdeal1Click(); break;
            case Between::NewDeck: form().Getnewdeck1Click(); break;
            case Between::ClearTable: form().Cleartable1Click(); break;
            case Between::RigRiverThenReplay:
                rigTheRiver(kRivers[round % 5]);
                form().replayLastdeal1Click();
                break;
            case Between::RigRiver: rigTheRiver(kRivers[round % 5]); break;
        }
    }

    // Every card on the table: the hole cards of the seats dealt in, the
    // board as far as the hand dealt it, and the hunted cards.
    std::vector<TCardRec> tableCards() const {
        std::vector<TCardRec> cards;
        const PokerVar& v = program->table().pv;
        for (int s : AllSeats())
            for (int k = 1; k <= 2; ++k)
                if (v.SeatCards[s][k].present()) cards.push_back(v.SeatCards[s][k]);
        for (int b = 1; b <= 5; ++b)
            if (v.Board[b].present()) cards.push_back(v.Board[b]);
        return cards;
    }

    std::vector<TCardRec> huntedCards() {
        std::vector<TCardRec> cards;
        const TCardDeck& deck = *windows().CardDeck;
        for (int p = pv().CardsDealt - 1; p <= 5; ++p) {
            const QImage* shownFace = form().BoardCardBox(p)->tag();
            TCardRec found{};
            for (int suit = kHearts; suit <= kSpades; ++suit)
                for (int rank = 2; rank <= kAce; ++rank)
                    if (deck.CardBitmap(MakeCard(rank, suit)) == shownFace)
                        found = MakeCard(rank, suit);
            cards.push_back(found);
        }
        return cards;
    }

    static std::string twice(const std::vector<TCardRec>& cards) {
        std::set<std::uint16_t> seen;
        for (const TCardRec& c : cards)
            if (c.present() && !seen.insert(CardKey(c)).second) return cardtext::EngineText(c);
        return "";
    }

    int closingStreet = 1;
    int betOn = 0;
};

TEST_F(HuntTest, NoCardIsOnTheTableTwice) {
    const HuntCase cases[] = {
        {"whole board fixed, replay", 3, "AS KS QS JS TS", Between::Replay, 33'333'333},
        {"river fixed, replay", 3, "-- -- -- -- TS", Between::Replay, 33'333'333},
        {"turn and river fixed, replay", 3, "-- -- -- JS TS", Between::Replay, 33'333'333},
        {"flop fixed, replay", 3, "AS KS QS -- --", Between::Replay, 1'000'000},
        {"whole board fixed, ten seats, replay", 10, "AS KS QS JS TS", Between::Replay, 33'333'333},
        {"river fixed, new deck", 3, "-- -- -- -- TS", Between::NewDeck, 33'333'333},
        {"unrigged, new deck", 3, "-- -- -- -- --", Between::NewDeck, 33'333'333},
        {"river rigged after the hand, replay", 3, "-- -- -- -- --", Between::RigRiverThenReplay,
         33'333'333},
        {"river rigged after the hand", 3, "-- -- -- -- --", Between::RigRiver, 33'333'333},
        {"whole board fixed, clear table", 3, "AS KS QS JS TS", Between::ClearTable, 33'333'333},
        {"unrigged, replay", 3, "-- -- -- -- --", Between::Replay, 33'333'333},
    };
    // Each row's clock meets the fault within these rounds without the mend.
    constexpr int kRounds = 12;
    for (const HuntCase& c : cases) {
        clock = SteppingClock(c.startMillis, 37);
        setUpTable(c);
        int hunts = 0;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            // The hand closes before the flop, on the flop or on the turn;
            // the replay closes a street later or earlier.
            closingStreet = 1 + round % 3;
            form().PlayHandFromUI();
            ASSERT_EQ(twice(tableCards()), "") << "the hand";
            closingStreet = 1 + (round + 1 + round / 3) % 3;
            step(c.between, round);
            ASSERT_EQ(twice(tableCards()), "") << "the replay";
            if (pv().CardsDealt >= 7) continue;
            form().rabbitHunt1Click();
            const std::vector<TCardRec> hunted = huntedCards();
            for (const TCardRec& h : hunted) ASSERT_TRUE(h.present());
            std::vector<TCardRec> all = tableCards();
            all.insert(all.end(), hunted.begin(), hunted.end());
            EXPECT_EQ(twice(all), "") << "the hunt";
            form().rabbitHunt1Click();
            EXPECT_EQ(huntedCards(), hunted) << "a second hunt";
            ++hunts;
        }
        EXPECT_GT(hunts, kRounds / 2) << c.name;
        form().PlayHandFromUI();
        EXPECT_EQ(twice(tableCards()), "") << c.name << ", the next hand";
    }
}

}  // namespace
