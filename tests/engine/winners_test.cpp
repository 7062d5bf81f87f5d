/*
 * Checks how showdown winners are chosen from a PokerVar whose seats and board are set by hand.
 * EvaluateAll scores each seat in the hand, then DetermineWinners flags the best seats and sets
 * the winner count, leader seat and leader score, so every test calls the two in that order. A
 * table of fixed hands covers ties, kickers and short boards. Two small tests cover a table with
 * no seat in the hand and the board-rank helper. A randomized test compares each showdown with a
 * brute-force best-five reference written here.
 */
#include "engine/winners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "hands_support.h"

namespace {

// Lists the flagged seats as text in AllSeats order, each number followed by a blank, so the
// result compares directly with a case's winners string; with no flags it gives an empty string.
std::string Flagged(const PokerVar& pv) {
    std::string s;
    for (int seat : AllSeats())
        if (pv.Winner[seat]) s += std::to_string(seat) + " ";
    return s;
}

// One fixed showdown: a board of three to five cards, the hole cards of each seat in the hand, and
// the result expected.
struct ShowdownCase {
    const char* what;
    const char* board;
    std::vector<std::pair<int, const char*>> seats;
    const char* winners;  // flagged seats, each followed by a blank
    // The seat expected in LeaderSeat; in every case it is the first seat of the winners string.
    int leader;
};

const ShowdownCase kShowdowns[] = {
    {"same straight three ways",
     "9h 8d 7c 6s 2d",
     {{3, "Th 3c"}, {5, "Td 4c"}, {8, "Tc 3d"}},
     "3 5 8 ",
     3},
    {"better kicker beats an earlier tie",
     "Ah 9d 7c 4s 2d",
     {{2, "Ac 3h"}, {4, "Ad 3c"}, {7, "As Kd"}},
     "7 ",
     7},
    {"pair of aces, three shared kickers",
     "Ah Ad 9c 7s 4h",
     {{1, "Kh 3d"}, {2, "Kc 2d"}},
     "1 2 ",
     1},
    {"same two pairs, queen kicker above the board's three",
     "Kh Kd 8c 8s 3h",
     {{1, "Qd 2c"}, {2, "Jh 2d"}},
     "1 ",
     1},
    {"same two pairs, board queen plays",
     "Kh Kd 8c 8s Qh",
     {{1, "Jd 2c"}, {2, "Th 2d"}},
     "1 2 ",
     1},
    {"high card on the flop: the third hole card down counts",
     "Ks Qd 9c",
     {{1, "7h 3d"}, {2, "7c 2d"}},
     "1 ",
     1},
    {"high card on the turn: a hole card below the board counts",
     "Ks Qd 9c 7h",
     {{1, "4d 3c"}, {2, "5d 2c"}},
     "2 ",
     2},
    {"high card on the river: a sixth card does not",
     "Ks Qd 9c 7h 3s",
     {{1, "Ah 5d"}, {2, "Ac 4d"}},
     "1 2 ",
     1},
    {"high card, board plays", "Ks Qd 9c 7h 5s", {{1, "4h 3d"}, {2, "4c 2d"}}, "1 2 ", 1},
    {"four eights, king kicker both", "8h 8d 8c 8s 5h", {{1, "Kd 9c"}, {2, "Kc 7d"}}, "1 2 ", 1},
    {"four eights, board five plays", "8h 8d 8c 8s 5h", {{1, "4d 3c"}, {2, "3d 2c"}}, "1 2 ", 1},
    {"four eights on the turn, queen beats jack",
     "8h 8d 8c 8s",
     {{1, "Jc 3d"}, {2, "Qd 2c"}},
     "2 ",
     2},
    {"four eights on the turn, kings tie", "8h 8d 8c 8s", {{1, "Kd 2c"}, {2, "Kc 3d"}}, "1 2 ", 1},
    {"flush, second card decides", "Ah 9h 5h 2c 3d", {{1, "Qh Jh"}, {2, "Kh 4h"}}, "2 ", 2},
    {"flush, fifth card decides", "Ah Kh Qh 9h 2c", {{1, "6h 3d"}, {2, "7h 3c"}}, "2 ", 2},
    {"full house, the pair decides", "Kh Kd 9c 5s 2h", {{1, "Ks 5d"}, {2, "Kc 9d"}}, "2 ", 2},
    {"straight flush on the board", "9h 8h 7h 6h 5h", {{4, "Ac Kd"}, {6, "2c 3d"}}, "4 6 ", 4},
};

TEST(Showdown, Cases) {
    for (const ShowdownCase& sc : kShowdowns) {
        SCOPED_TRACE(sc.what);
        PokerVar pv;
        hands::Deal(pv, {}, sc.board);
        for (const auto& [seat, hole] : sc.seats) {
            const auto h = hands::Cards(hole);
            pv.InHand[seat] = 1;
            pv.SeatCards[seat][1] = h[0];
            pv.SeatCards[seat][2] = h[1];
            // Hole cards sit in slots 1 and 2 and the board follows from slot 3; with CardsDealt 5
            // (two hole cards and a flop) k runs 1..3 and fills slots 3..5.
            for (int k = 1; k + 2 <= pv.CardsDealt; ++k) pv.SeatCards[seat][k + 2] = pv.Board[k];
        }
        EvaluateAll(pv);
        // No case seats anyone at seat 10, so this flag must be gone after DetermineWinners, or
        // Flagged would end in "10 ".
        pv.Winner[10] = 1;  // a stale flag from another pot
        DetermineWinners(pv);
        EXPECT_EQ(Flagged(pv), sc.winners);
        EXPECT_EQ(pv.LeaderSeat, sc.leader);
        // One blank follows each expected seat, so counting blanks gives the winner count: "3 5 8
        // " gives 3.
        EXPECT_EQ(pv.NumWinners, std::count(sc.winners, sc.winners + std::strlen(sc.winners), ' '));
        EXPECT_EQ(pv.LeaderScore, pv.Score[sc.leader].Score);
    }
}

TEST(Showdown, NoSeatInTheHandKeepsAndCountsOldFlags) {
    PokerVar pv;
    pv.Winner[2] = pv.Winner[9] = 1;
    pv.LeaderSeat = 2;
    // With no seat in the hand the earlier flags stay in place and are only counted, while
    // LeaderSeat drops to 0; ClearWinners is what removes the flags.
    DetermineWinners(pv);
    EXPECT_EQ(Flagged(pv), "2 9 ");
    EXPECT_EQ(pv.NumWinners, 2);
    EXPECT_EQ(pv.LeaderSeat, 0);
    ClearWinners(pv);
    EXPECT_EQ(Flagged(pv), "");
    EXPECT_EQ(pv.NumWinners, 0);
}

TEST(Showdown, BoardRankHelpers) {
    PokerVar pv;
    hands::Deal(pv, {}, "8h 8d Kc 8s 8c");
    // The board holds only eights and a king (13), so leaving out king and eight gives 0, while
    // leaving out eight and two gives the king.
    EXPECT_EQ(HighestOtherBoardRank(pv, 13, 8), 0);
    EXPECT_EQ(HighestOtherBoardRank(pv, 8, 2), 13);
}

// ---------------------------------------------------------------------------
// An independent reference: the best five of a seat's cards by trying every
// five, each valued by category and then its ranks in deciding order.
long FiveValue(const TCardRec* c) {
    // The value is the category shifted left by 20 bits plus five four-bit ranks in deciding
    // order, so a larger number is the better hand; ranks run up to 14 for the ace and fit in four
    // bits.
    int ranks[5];
    for (int i = 0; i < 5; ++i) ranks[i] = c[i].Rank;
    std::sort(ranks, ranks + 5, std::greater<int>());
    bool flush = true;
    for (int i = 1; i < 5; ++i) flush = flush && c[i].Suit == c[0].Suit;
    std::vector<std::pair<int, int>> groups;  // (count, rank)
    for (int i = 0; i < 5;) {
        int j = i;
        while (j < 5 && ranks[j] == ranks[i]) ++j;
        groups.push_back({j - i, ranks[i]});
        i = j;
    }
    // Sorting (count, rank) pairs downward puts bigger groups first and breaks equal counts by
    // rank: kings full of fives gives (3,13),(2,5), and K K 8 8 Q gives (2,13),(2,8),(1,12).
    std::sort(groups.begin(), groups.end(), std::greater<>());
    int straightTop = 0;
    // A straight needs five different ranks spanning four, as in 9-8-7-6-5; the wheel A-5-4-3-2
    // spans twelve, so the next check gives it a top card of 5.
    if (groups.size() == 5) {
        if (ranks[0] - ranks[4] == 4) straightTop = ranks[0];
        if (ranks[0] == 14 && ranks[1] == 5) straightTop = 5;
    }
    int category;
    if (straightTop && flush)
        category = 8;
    else if (groups[0].first == 4)
        category = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        category = 6;
    else if (flush)
        category = 5;
    else if (straightTop)
        category = 4;
    else if (groups[0].first == 3)
        category = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        category = 2;
    else if (groups[0].first == 2)
        category = 1;
    else
        category = 0;
    long v = category;
    // A straight is decided by its top card alone, placed in the same 20 bits the rank nibbles
    // would use, so the category still compares first.
    if (straightTop) return (v << 20) | straightTop;
    // Unused slots are zero: four eights with a king give groups (4,8),(1,13), so v holds 7, 8,
    // 13, 0, 0, 0 in four-bit steps.
    for (std::size_t i = 0; i < 5; ++i) v = (v << 4) | (i < groups.size() ? groups[i].second : 0);
    return v;
}

// With fewer than five cards the hands compare the same way on what they hold.
long BestValue(const std::vector<TCardRec>& cards) {
    const int n = static_cast<int>(cards.size());
    long best = -1;
    // Tries every subset of the n cards and keeps only those of exactly five: 21 of the 128 masks
    // for seven cards, one for five. With fewer than five cards no mask qualifies and every seat
    // gets -1.
    for (int mask = 0; mask < (1 << n); ++mask) {
        if (__builtin_popcount(static_cast<unsigned>(mask)) != 5) continue;
        TCardRec five[5];
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (1 << i)) five[k++] = cards[static_cast<std::size_t>(i)];
        best = std::max(best, FiveValue(five));
    }
    return best;
}

TEST(Showdown, AgreesWithBestFiveReference) {
    std::mt19937 rng(7031);
    std::array<TCardRec, 52> deck = cardtext::FullDeck();
    PokerVar pv;
    int ties = 0, showdowns = 0;
    std::array<int, 10> byCategory{};
    for (int round = 0; round < 120000; ++round) {
        // Board sizes cycle 3, 4, 5 from round to round and seat counts cycle 2..10 every third
        // round, so all 27 pairings recur every 27 rounds.
        const int cards = 5 + round % 3;
        const int seats = 2 + (round / 3) % 9;
        std::shuffle(deck.begin(), deck.end(), rng);
        // Seats in the hand spread over the table, not always 1..k.
        std::array<int, 10> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        std::shuffle(order.begin(), order.end(), rng);
        pv.CardsDealt = static_cast<std::uint8_t>(cards);
        // The board and every seat are cleared first, so cards left from a longer deal in an
        // earlier round can't stay behind.
        pv.Board = TFiveCards{};
        for (int k = 1; k <= cards - 2; ++k) {
            // The first 2 * seats shuffled cards are hole cards, two per seat in the hand, and the
            // board takes the cards after them, so no card is dealt twice.
            pv.Board[k] = deck[static_cast<std::size_t>(2 * seats + k - 1)];
            pv.Board[k].OnBoard = 1;
        }
        for (int s : AllSeats()) {
            pv.InHand[s] = 0;
            pv.SeatCards[s] = TSevenCards{};
        }
        // Indexed by seat number; slot 0 stays unused.
        std::array<long, 11> value{};
        long best = -1;
        for (int i = 0; i < seats; ++i) {
            const int s = order[static_cast<std::size_t>(i)];
            pv.InHand[s] = 1;
            pv.SeatCards[s][1] = deck[2 * i];
            pv.SeatCards[s][2] = deck[2 * i + 1];
            std::vector<TCardRec> all{pv.SeatCards[s][1], pv.SeatCards[s][2]};
            for (int k = 1; k <= cards - 2; ++k) {
                pv.SeatCards[s][k + 2] = pv.Board[k];
                all.push_back(pv.Board[k]);
            }
            value[s] = BestValue(all);
            best = std::max(best, value[s]);
        }
        EvaluateAll(pv);
        DetermineWinners(pv);
        std::string expected;
        int leader = 0, count = 0;
        for (int s : AllSeats())
            if (pv.InHand[s] && value[static_cast<std::size_t>(s)] == best) {
                expected += std::to_string(s) + " ";
                leader = leader ? leader : s;
                ++count;
            }
        ++showdowns;
        ties += count > 1;
        // The engine's category is taken as LeaderScore divided by 100 and counted, so the final
        // checks can require each of categories 1..9 to have won at least once.
        ++byCategory[pv.LeaderScore / 100];
        if (Flagged(pv) != expected || pv.LeaderSeat != leader || pv.NumWinners != count) {
            std::string t = "board";
            for (int k = 1; k <= cards - 2; ++k) t += " " + hands::Text(pv.Board[k]);
            for (int s : AllSeats())
                if (pv.InHand[s])
                    t += " | " + std::to_string(s) + ": " + hands::Text(pv.SeatCards[s][1]) + " " +
                         hands::Text(pv.SeatCards[s][2]);
            // The message lists the board and each seat's hole cards, so a disagreement can be
            // replayed by hand.
            FAIL() << t << "\nflagged " << Flagged(pv) << " expected " << expected;
        }
    }
    // Ties and every category took part.
    EXPECT_GT(ties, 1000);
    for (int c = 1; c <= 9; ++c) EXPECT_GT(byCategory[static_cast<std::size_t>(c)], 0) << c;
    EXPECT_EQ(showdowns, 120000);
}

}  // namespace
