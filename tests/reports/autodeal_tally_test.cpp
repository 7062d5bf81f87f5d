// A seeded AutoDeal run through the real hand driver and computer players:
// every report counter must equal the count recomputed here from a log of
// what each hand left on the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/deck.h"
#include "engine/handeval.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "reports/classes.h"
#include "reports/tallies.h"
#include "support/fake_ui.h"
#include "support/report_setup.h"

namespace {

// Holds one seat's state as PlayHand left it: flags, score with its category (score / 100), hole
// cards, dealt cards and net money.
struct SeatLog {
    bool playing = false, inHand = false, winner = false;
    int score = 0, category = 0;
    THoleCards hole;
    TSevenCards cards;
    Money net;
};

// Holds the per-hand totals summed while seats are copied. winnerCount counts only winners still
// in the hand, and seated counts playing seats.
struct HandLog {
    SeatArray<SeatLog> seats;
    int cardsDealt = 0, inHandCount = 0, winnerCount = 0, seated = 0, leaderScore = 0;
};

// Category of the first n cards of a seat, evaluated on their own.
int CategoryOf(const TSevenCards& cards, int n) {
    // Evaluates only the first n cards, so a five- or six-card result does not depend on cards
    // dealt later.
    TSevenCards sorted;
    THandScore score;
    THandEvalRec rec;
    EvaluateHand(cards, sorted, score, n, rec);
    return score.Score / 100;
}

struct AutoDealRun {
    FakeTable ft{1'000'000, 37};
    // Declared after ft, so it binds to a table that has already been constructed.
    PokerVar& pv = ft.pv();
    std::vector<HandLog> log;

    // Seats only the listed seats, then loads defaults, a deck and a dealer. The settings after
    // SetDefaults make every seat play automatically with no display or delays, and turn the
    // extended tallies on.
    explicit AutoDealRun(std::initializer_list<int> seats) {
        SeatOnly(pv, seats);
        SetDefaults(ft.table);
        NewDeck(ft.table);
        PickDealer(pv);
        pv.AutoPlay.fill(1);
        pv.ShowTable = 0;
        pv.DelayForCard = pv.DelayForBet = pv.DelayForMessages = pv.DelayForPayoffs = 0;
        pv.AutoDealRunning = 1;
        pv.ExtendedAvailable = AllocExtTable(ft.table);
        // The first flag is on only if the hole tables were allocated.
        pv.ExtTallyOn = {static_cast<flag>(AllocHoleTables(ft.table)), 1, 1, 1};
    }

    // Plays each hand through the real driver, then copies what the hand left on the table into
    // one HandLog entry.
    void Play(int hands) {
        for (int h = 0; h < hands; ++h) {
            PlayHand(ft.table);
            HandLog entry;
            entry.cardsDealt = pv.CardsDealt;
            entry.leaderScore = pv.LeaderScore;
            for (int s : AllSeats()) {
                SeatLog& l = entry.seats[s];
                l.playing = pv.Playing[s];
                l.inHand = pv.InHand[s];
                l.winner = pv.Winner[s];
                l.score = pv.Score[s].Score;
                l.category = pv.Score[s].Score / 100;
                l.hole = pv.HoleCards[s];
                l.cards = pv.SeatCards[s];
                l.net = pv.HandNet[s];
                entry.inHandCount += l.inHand;
                entry.winnerCount += l.inHand && l.winner;
                entry.seated += l.playing;
            }
            log.push_back(entry);
        }
    }
};

bool Holds(const SeatLog& l, int card) { return l.cards[card].Rank != 0; }

// Recomputes every counter from the log and compares it with the tables.
void ExpectCountersMatchLog(const AutoDealRun& run) {
    const PokerVar& pv = run.pv;
    PokerVar want;
    auto ext = std::make_unique<TExtTally>();
    auto holeAll = std::make_unique<THoleTally>();
    auto holeWins = std::make_unique<THoleTally>();
    OneBased<OneBased<int, 9>, kSeats> res5{}, res6{};
    // Counts folded seats whose score equalled the leader's. These are the folds whose FoldedWin
    // depends on the tie-break.
    OneBased<OneBased<std::array<int, 2>, 9>, kSeats> foldedTies{};

    for (const HandLog& h : run.log) {
        ++ext->Deals;
        for (int s : AllSeats()) {
            const SeatLog& l = h.seats[s];
            if (!l.playing) continue;
            const int c = l.category;
            const bool won = l.inHand && l.winner;
            // A nonzero rank at positions 3, 6 and 7 marks the seat as having stayed for
            // StayedFor5, StayedFor6 and StayedFor7.
            if (Holds(l, 3)) ++want.StayedFor5[s];
            if (Holds(l, 6)) ++want.StayedFor6[s];
            if (Holds(l, 7)) ++want.StayedFor7[s];
            // Counts a showdown when the seat reached seven cards still in the hand with a rival,
            // or when it is the only seat at the table.
            if (l.inHand && h.cardsDealt == 7 && (h.inHandCount > 1 || h.seated == 1))
                ++want.Showdowns[s];
            if (won) {
                ++want.TotalWins[s];
                // A win with rivals still in the hand counts as a showdown win; otherwise it
                // counts as another win.
                ++(h.inHandCount > 1 ? want.ShowdownWins : want.OtherWins)[s];
                ++want.WinningHands[c][s];
            } else if (l.inHand) {
                ++want.ShowdownLosses[s];
            }
            if (Holds(l, 3)) ++res5[s][CategoryOf(l.cards, 5)];
            if (Holds(l, 6)) ++res6[s][CategoryOf(l.cards, 6)];
            ++(won ? ext->Wins : ext->NonWins)[s];
            // The last-card, extended seven-card and hole-class tallies cover only seats that
            // received the seventh card in a hand dealt to seven.
            if (h.cardsDealt != 7 || !Holds(l, 7)) continue;

            // This is the low half of the tally. For example, score 213 is category 2 with rank
            // part 13, and it counts as low if the seat's Standard in the run is above 13.
            // Categories outside pair to flush are always high.
            const bool low = c >= kOnePair && c <= kFlush && l.score % 100 < pv.Standard[s];
            TLastCardRec& r = want.LastCardTally[s][c][low ? 0 : 1];
            ++r.Had;
            if (won) {
                ++r.Won;
                r.MoneyWon += l.net;
            } else if (l.inHand) {
                ++r.Lost;
                r.MoneyLost += l.net;
            } else {
                ++r.Folded;
                r.MoneyLost += l.net;  // money lost includes folds by default
                // A better score would have won; an equal one depends on the tie-break.
                if (l.score > h.leaderScore) ++r.FoldedWin;
                if (l.score == h.leaderScore) ++foldedTies[s][c][low ? 0 : 1];
            }
            ++ext->Res7[s][c];
            const int k = DefaultClassOf(l.hole[1], l.hole[2]);
            ++(*holeAll)[k][s][c];
            if (won) {
                ++ext->Win7[s][c];
                ++(*holeWins)[k][s][c];
                // The slot is the winner count minus one, capped at 4: two winners use slot 1, and
                // six or more use slot 4.
                if (h.winnerCount > 1) ++ext->Tied[s][c][std::min(h.winnerCount - 1, 4)];
            }
        }
    }

    // Compares each per-seat counter table through a pointer to its member.
    for (TSeatCounts PokerVar::*a :
         {&PokerVar::StayedFor5, &PokerVar::StayedFor6, &PokerVar::StayedFor7, &PokerVar::Showdowns,
          &PokerVar::ShowdownWins, &PokerVar::ShowdownLosses, &PokerVar::OtherWins,
          &PokerVar::TotalWins})
        EXPECT_EQ(pv.*a, want.*a);
    EXPECT_EQ(pv.WinningHands, want.WinningHands);
    for (int s : AllSeats())
        for (int c = 1; c <= 9; ++c)
            for (std::size_t half : {0u, 1u}) {
                TLastCardRec got = pv.LastCardTally[s][c][half];
                const TLastCardRec& exp = want.LastCardTally[s][c][half];
                // The run may or may not credit a tie, so FoldedWin must lie between the strict
                // count and the strict count plus the ties. It is then overwritten so the rest of
                // the record can be compared exactly.
                EXPECT_GE(got.FoldedWin, exp.FoldedWin);
                EXPECT_LE(got.FoldedWin, exp.FoldedWin + foldedTies[s][c][half]);
                got.FoldedWin = exp.FoldedWin;
                EXPECT_EQ(got, exp) << "seat " << s << " category " << c << " half " << half;
            }

    const TExtTally& x = *pv.ExtTally;
    EXPECT_EQ(x.Deals, ext->Deals);
    EXPECT_EQ(x.Wins, ext->Wins);
    EXPECT_EQ(x.NonWins, ext->NonWins);
    EXPECT_EQ(x.Res7, ext->Res7);
    EXPECT_EQ(x.Win7, ext->Win7);
    EXPECT_EQ(x.Tied, ext->Tied);
    for (int s : AllSeats())
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(x.Res5[s][c], res5[s][c]) << s << " " << c;
            EXPECT_EQ(x.Res6[s][c], res6[s][c]) << s << " " << c;
            // Win5 and Win6 are not recounted here; they are only bounded by their totals.
            EXPECT_LE(x.Win5[s][c], x.Res5[s][c]);
            EXPECT_LE(x.Win6[s][c], x.Res6[s][c]);
        }
    EXPECT_EQ(*pv.HoleTallyAll, *holeAll);
    EXPECT_EQ(*pv.HoleTallyWins, *holeWins);
    EXPECT_EQ(pv.TotalHands, static_cast<int>(run.log.size()));
}

// After the counters match, the log must show folds before the seventh card, showdowns, ties and
// river folds, so those branches were exercised.
TEST(AutoDealTallyTest, TenSeatRunAgreesWithItsHandLog) {
    AutoDealRun run({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    run.Play(1000);
    ExpectCountersMatchLog(run);

    // The run went through the cases that matter.
    int folds = 0, showdowns = 0, ties = 0, riverFolds = 0;
    for (const HandLog& h : run.log) {
        folds += h.cardsDealt < 7;
        showdowns += h.cardsDealt == 7 && h.inHandCount > 1;
        ties += h.cardsDealt == 7 && h.winnerCount > 1;
        for (int s : AllSeats())
            riverFolds += h.seats[s].playing && !h.seats[s].inHand && Holds(h.seats[s], 7);
    }
    EXPECT_GT(folds, 0);
    EXPECT_GT(showdowns, 0);
    EXPECT_GT(ties, 0);
    EXPECT_GT(riverFolds, 0);
}

TEST(AutoDealTallyTest, MoneyPlayWithSidePotsAndRunOutsAgreesWithItsHandLog) {
    AutoDealRun run({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    run.pv.MarkerOkay = 0;
    // Stakes run from 80 at seat 1 to 260 at seat 10. With markers off, short stacks go broke and
    // seats empty.
    for (int s : AllSeats()) run.pv.Stakes[s] = run.pv.OrgStakes[s] = Money(60 + 20 * s);
    run.Play(200);
    ExpectCountersMatchLog(run);
    int showdowns = 0;
    for (const HandLog& h : run.log) showdowns += h.cardsDealt == 7 && h.inHandCount > 1;
    EXPECT_GT(showdowns, 20);
    EXPECT_LT(run.log.back().seated, 10);  // players went broke and left
}

// A lone seat is never in the hand with a rival, so every hand counts as an other win and never as
// a showdown win.
TEST(AutoDealTallyTest, SingleSeatedPlayerStaysEveryRound) {
    AutoDealRun run({5});
    run.Play(30);
    ExpectCountersMatchLog(run);
    for (const TSeatCounts* c : {&run.pv.StayedFor5, &run.pv.StayedFor6, &run.pv.StayedFor7,
                                 &run.pv.Showdowns, &run.pv.TotalWins, &run.pv.OtherWins})
        EXPECT_EQ((*c)[5], 30);
    EXPECT_EQ(run.pv.ShowdownWins[5], 0);
}

}  // namespace
