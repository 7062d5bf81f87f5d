// Topic 135: what the odds calculator counts and names. Every line is the
// calculator window's own (TPokerCalc, offscreen), for one seat holding
// the cards given; the random flops and turns come from the program's
// shuffled deck. What actually completes a hand is counted here over the
// unseen cards, to set beside what the calculator names.

#include "help_figures.h"
#include "support.h"

#ifdef HELP_FIGURES_UI
#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/handeval.h"
#include "engine/odds.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "tests/support/card_text.h"
#include "tests/support/fake_ui.h"
#include "ui/calculator.h"

namespace {

// The one seat in play; every Deal puts its cards here, and the calculator is shown for it.
constexpr int kSeat = 8;
constexpr int kScratch = 9;  // a seat out of play, for trying cards
// Random deals per board size (flop and turn) in the straight-draw tally.
constexpr int kDeals = 20000;

// Holds a FakeTable with a fixed clock start and step, and a TPokerCalc on that table. Line, Odds,
// Chances and HelpCardsOf read whatever the last Deal or DealRandom refreshed, so a deal must come
// first.
class Calculator {
public:
    Calculator() : table_(45'296'789, 17), calc_(table_.table, nullptr) {
        PokerVar& pv = table_.pv();
        SetDefaults(table_.table);
        // After the defaults, Playing and InHand are cleared for every seat so that kSeat is the
        // only seat in the hand.
        for (int s : AllSeats()) pv.Playing[s] = pv.InHand[s] = 0;
        pv.Playing[kSeat] = pv.InHand[kSeat] = 1;
        pv.CurrentSeat = kSeat;
        NewDeck(table_.table);
    }
    PokerVar& pv() { return table_.pv(); }

    // The seat holds hole; the board holds board (0, 3, 4 or 5 cards), as
    // in a hand; the calculator is shown for it.
    void Deal(const std::vector<TCardRec>& hole, const std::vector<TCardRec>& board) {
        PokerVar& p = pv();
        // Both are cleared first so that a shorter board leaves no cards from the previous deal.
        p.SeatCards[kSeat] = {};
        p.Board = {};
        p.SeatCards[kSeat][1] = hole[0];
        p.SeatCards[kSeat][2] = hole[1];
        int n = 0;
        for (TCardRec c : board) {
            ++n;
            c.OnBoard = 1;
            // Board cards go both to the board and to the seat's slots 3 onward, so the seat holds
            // hole plus board as in a hand; for a flop, CardsDealt becomes 2 + 3 = 5.
            p.Board[n] = c;
            p.SeatCards[kSeat][n + 2] = c;
        }
        p.CardsDealt = static_cast<std::uint8_t>(2 + n);
        // The street and the scores are set before Refresh, which builds the calculator's lines
        // from them.
        SetStreet(p);
        EvaluateSeat(p, kSeat);
        EvaluateBoard(p);
        calc_.Refresh();
    }
    void Deal(const std::string& hole, const std::string& board) {
        Deal(cardtext::Cards(hole), cardtext::Cards(board));
    }
    // The first 2 + boardCards cards of a freshly shuffled deck.
    void DealRandom(int boardCards, std::vector<TCardRec>& hole, std::vector<TCardRec>& board) {
        // Each call reshuffles, so every random deal is independent of the last.
        ShuffleDeck(table_.table);
        hole.assign({pv().Deck[1], pv().Deck[2]});
        board.assign(pv().Deck.begin() + 2, pv().Deck.begin() + 2 + boardCards);
        Deal(hole, board);
    }

    // Text of the calculator's label n; 3 is the draw line, 1 and 6 the board comparison, 7 the
    // up-card indicators.
    std::string Line(int n) const { return calc_.line(n)->text().toStdString(); }

    // Unseen cards that would give hole + board a hand of the category or
    // better, by the program's evaluator (on seat 9, out of play).
    int CardsReaching(const std::vector<TCardRec>& hole, const std::vector<TCardRec>& board,
                      int category) {
        PokerVar& p = pv();
        // Seen cards are the hole and board; each of the other cards is tried once as an extra
        // card.
        std::vector<TCardRec> seen = hole;
        seen.insert(seen.end(), board.begin(), board.end());
        int n = 0;
        for (int rank = 2; rank <= 14; ++rank)
            for (int suit = kHearts; suit <= kSpades; ++suit) {
                const TCardRec extra = MakeCard(rank, suit);
                if (std::any_of(seen.begin(), seen.end(),
                                [&](const TCardRec& x) { return x.sameCard(extra); }))
                    continue;
                // The scratch seat gets the seen cards plus the extra one. CardsDealt is set to
                // that count for the evaluation only and then restored, so kSeat's deal is left as
                // it was. Example: Ah 7c | As 7d 2c leaves 47 unseen, and four of them (the last
                // ace, the two sevens... more precisely Ad, Ac, 7h, 7s) give a full house.
                p.SeatCards[kScratch] = {};
                int k = 0;
                for (const TCardRec& x : seen) p.SeatCards[kScratch][++k] = x;
                p.SeatCards[kScratch][++k] = extra;
                const std::uint8_t dealt = p.CardsDealt;
                p.CardsDealt = static_cast<std::uint8_t>(k);
                EvaluateSeat(p, kScratch);
                p.CardsDealt = dealt;
                // Counts the category in Score.Second against the given threshold, so better hands
                // count too.
                n += p.Score[kScratch].Second >= category;
            }
        return n;
    }
    std::string Odds(int helpCards) const { return calc_.OddsText(helpCards); }
    std::string Chances(int helpCards) const { return calc_.ChancesText(helpCards); }

    // The help cards the calculator counted for the draw line that starts
    // with from ("Inside Str't"), found from the odds it shows; 0 when the
    // line does not name it.
    int HelpCardsOf(const std::string& from) const {
        const std::string line = Line(3);
        const std::size_t at = line.find(from + " into ");
        if (at == std::string::npos) return 0;
        const std::size_t odds = line.find("Odds to 1 = ", at);
        for (int n = 1; n <= 47; ++n)
            if (line.compare(odds, Odds(n).size(), Odds(n)) == 0) return n;
        return -1;
    }

private:
    FakeTable table_;
    TPokerCalc calc_;
};

// The ranks of cards (the ace also as 1).
std::array<bool, 15> RanksOf(const std::vector<TCardRec>& cards) {
    // Indexed by rank 2 to 14; an ace also sets 1 so the five-high straight is found.
    std::array<bool, 15> has{};
    for (const TCardRec& c : cards) {
        has[c.Rank] = true;
        if (c.Rank == 14) has[1] = true;
    }
    return has;
}

bool HasStraight(const std::array<bool, 15>& has) {
    // Tops from 5 (A-2-3-4-5 through has[1]) to 14; any five ranks in a row is a straight.
    for (int top = 5; top <= 14; ++top) {
        bool all = true;
        for (int r = top; r > top - 5; --r) all = all && has[r];
        if (all) return true;
    }
    return false;
}

// The ranks that would give these cards a straight they do not have yet.
std::vector<int> StraightRanks(const std::vector<TCardRec>& cards) {
    // Empty when the cards already make a straight. Otherwise it lists each missing rank that
    // would make one: 9 8 7 6 2 gives 5 and 10.
    std::vector<int> out;
    const auto has = RanksOf(cards);
    if (HasStraight(has)) return out;
    for (int r = 2; r <= 14; ++r) {
        if (has[r]) continue;
        auto more = has;
        more[r] = true;
        if (r == 14) more[1] = true;
        if (HasStraight(more)) out.push_back(r);
    }
    return out;
}

// Unseen cards of the given ranks.
int UnseenOf(const std::vector<TCardRec>& seen, const std::vector<int>& ranks) {
    // Four of each rank, less those already seen; ranks 5 and 10 with none seen give 8.
    int n = 0;
    for (int r : ranks) {
        n += 4;
        for (const TCardRec& c : seen) n -= c.Rank == r;
    }
    return n;
}

std::vector<TCardRec> Joined(const std::vector<TCardRec>& a, const std::vector<TCardRec>& b) {
    std::vector<TCardRec> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

std::string RankList(const std::vector<int>& ranks) {
    std::string out;
    // RankChars is read at r - 2, so rank 2 is its first character; the names are joined with " or
    // ".
    for (int r : ranks) out += (out.empty() ? "" : " or ") + std::string(1, RankChars[r - 2]);
    return out.empty() ? "none" : out;
}

// The fixed cases print the calculator's line beside the ranks and card count that truly complete
// a straight. The random flops and turns then tally how the named draws compare with those ranks.
void StraightDrawFigures(Calculator& c) {
    ItemHeading(
        "Straight draws: \"Four Straight\" (8) or \"Inside Str't\" (4), against the cards that complete them");
    struct Case {
        const char* hole;
        const char* board;
    };
    const Case cases[] = {{"9h 8d", "7s 6c 2d"}, {"Kh Qd", "Js Tc 2d"}, {"Ah Kd", "Qs Jc 2d"},
                          {"Ah 2d", "3s 4c 9d"}, {"2h 3d", "4s 5c 9d"}, {"6h 3d", "4s 5c 9d"},
                          {"Kh Jd", "Ts 9c 8d"}, {"Jh 9d", "8s 7c 5d"}, {"9h 8d", "6s 5c Kd"}};
    for (const Case& k : cases) {
        const auto hole = cardtext::Cards(k.hole), board = cardtext::Cards(k.board);
        c.Deal(hole, board);
        const auto ranks = StraightRanks(Joined(hole, board));
        std::printf("  %s | %s: \"%s\"; a straight with %s (%d cards)\n", k.hole, k.board,
                    c.Line(3).c_str(), RankList(ranks).c_str(),
                    UnseenOf(Joined(hole, board), ranks));
    }

    for (int boardCards : {3, 4}) {
        long named = 0, fourRead = 0, insideRead = 0, insideOpen = 0, fourOpen = 0, unnamed = 0;
        long insideEnds = 0;  // read inside, though four in a row, open at both ends
        std::vector<TCardRec> hole, board;
        for (int i = 0; i < kDeals; ++i) {
            c.DealRandom(boardCards, hole, board);
            const int four = c.HelpCardsOf("Four Straight"), inside = c.HelpCardsOf("Inside Str't");
            const auto ranks = StraightRanks(Joined(hole, board));
            // Ranks that make a straight with a hole card, not the board's own.
            std::vector<int> own;
            // Ranks that straighten the board alone are dropped, leaving only those that use a
            // hole card.
            const auto boardRanks = StraightRanks(board);
            for (int r : ranks)
                if (std::find(boardRanks.begin(), boardRanks.end(), r) == boardRanks.end())
                    own.push_back(r);
            if (four || inside) {
                ++named;
                fourRead += four != 0;
                insideRead += inside != 0;
                // Two completing ranks mean the draw is open, whatever name it was given.
                fourOpen += four && ranks.size() >= 2;
                insideOpen += inside && ranks.size() >= 2;
                // Four in a row: the two ranks that complete it lie five apart
                // (the ace also as 1).
                const bool ends = ranks.size() == 2 &&
                                  (ranks[1] - ranks[0] == 5 || (ranks[1] == 14 && ranks[0] == 6));
                insideEnds += inside && ends;
            } else if (!own.empty()) {
                ++unnamed;
            }
        }
        std::printf(
            "%s random %s (the program's shuffle): straight draws named %ld: \"Four Straight\" %ld "
            "(two ranks complete it in %ld), \"Inside Str't\" %ld (two ranks complete it in %ld = "
            "%s of the draws named; four in a row open at both ends in %ld = %s)\n",
            Thousands(kDeals).c_str(), boardCards == 3 ? "flops" : "turns", named, fourRead,
            fourOpen, insideRead, insideOpen, Percent(insideOpen, named).c_str(), insideEnds,
            Percent(insideEnds, named).c_str());
        std::printf(
            "  no straight draw named though a card would make a straight with a hole card: %ld\n",
            unnamed);
    }
}

void BoardDrawFigures(Calculator& c) {
    ItemHeading("A straight draw on the board alone");
    // Here 8 makes a straight with the hole seven (7 to J), while Q makes one from the board alone
    // (9 to K). The own list is therefore 8 and the board's is Q.
    const auto hole = cardtext::Cards("7h 2d"), board = cardtext::Cards("Ts 9c Kd Jh");
    c.Deal(hole, board);
    const auto all = StraightRanks(Joined(hole, board)), boards = StraightRanks(board);
    std::vector<int> own;
    for (int r : all)
        if (std::find(boards.begin(), boards.end(), r) == boards.end()) own.push_back(r);
    std::printf(
        "  7h 2d | Ts 9c Kd Jh: \"%s\"; a straight with a hole card: %s; the board's own: %s\n",
        c.Line(3).c_str(), RankList(own).c_str(), RankList(boards).c_str());
}

void MadeHandDrawFigures(Calculator& c) {
    ItemHeading("Pairs, two pairs and trips: the help cards counted, and the cards that fill");
    struct Case {
        const char* what;
        const char* hole;
        const char* board;
        bool fill;  // count the cards that fill a full house
    };
    const Case cases[] = {
        {"pocket pair before the flop", "9h 9d", "", false},
        {"pair on the flop", "Ah 7c", "As Kd 2c", false},
        {"pair on the turn", "Ah 7c", "As Kd 2c 9h", false},
        {"two pairs on the flop", "Ah 7c", "As 7d 2c", true},
        {"two pairs, the board's pair and a pocket pair", "9h 9c", "Ks Kd 2c", true},
        {"three pairs on the turn", "9h 7c", "9s 7d 4c 4h", true},
        {"trips on the flop", "Ah Ac", "As 7d 2c", true},
        {"trips on the turn", "Ah Ac", "As 7d 2c 9h", true},
        {"a flush, ten high", "Th 7h", "4h 3h 2h Kc", false},
        {"a straight, nine high", "9h 8d", "7s 6c 5c", false},
    };
    for (const Case& k : cases) {
        const auto hole = cardtext::Cards(k.hole), board = cardtext::Cards(k.board);
        // A full house or better is counted only for hands that can fill: two or three pairs and
        // trips.
        const int fills = k.fill ? c.CardsReaching(hole, board, kFullHouse) : 0;
        c.Deal(hole, board);
        std::printf("  %s (%s | %s): \"%s\"", k.what, k.hole, k.board, c.Line(3).c_str());
        if (k.fill) std::printf("; a full house or better with %d cards", fills);
        std::printf("\n");
        for (const char* from : {"Pair", "Two Pairs", "Trips", "Board", "Straight"}) {
            const std::string line = c.Line(3);
            if (line.find(std::string(from) + " into ") == std::string::npos) continue;
            // A pair line may stand twice ("Pair into Two Pairs", "Pair into Trips").
            std::size_t at = 0;
            // Help cards are found as in HelpCardsOf. The search then restarts at that odds text,
            // so a second line of the same kind ("Pair into Trips" after "Pair into Two Pairs") is
            // reached.
            while ((at = line.find(std::string(from) + " into ", at)) != std::string::npos) {
                const std::size_t odds = line.find("Odds to 1 = ", at);
                int n = 0;
                for (int h = 1; h <= 47 && !n; ++h)
                    if (line.compare(odds, c.Odds(h).size(), c.Odds(h)) == 0) n = h;
                // The printed name is the text from the draw up to its " Odds".
                const std::size_t end = line.find(" Odds", at);
                std::printf("    %s: %d help cards\n", line.substr(at, end - at).c_str(), n);
                at = odds;
            }
        }
    }
}

void BoardCompareFigures(Calculator& c) {
    ItemHeading("\"Hand is (NOT) higher than the board.\" (the river)");
    struct Case {
        const char* what;
        const char* hole;
        const char* board;
    };
    const Case cases[] = {
        {"kings and nines against the board's kings and sevens", "9c 2d", "Kh Kd 7c 7s 9d"},
        {"eights full of queens against eights full of threes", "Qh Qd", "8c 8d 8s 3h 3c"},
        {"a flush K-9-7-4-3 against the board's K-9-7-4-2", "3h 5c", "Kh 9h 7h 4h 2h"},
        {"kings with an ace kicker against the board's kings", "Ac 5d", "Kh Kd 9c 7s 2d"},
        {"an ace-high flush against the board's king-high flush", "Ah 5c", "Kh 9h 7h 4h 2h"},
        {"two pairs against the board's one pair", "9c 7d", "Kh Kd 9h 7s 2d"},
        {"the board's straight plays", "2h 3d", "Ts Jc Qd Kh As"},
    };
    for (const Case& k : cases) {
        c.Deal(k.hole, k.board);
        std::printf("  %s (%s | %s): \"%s\" / \"%s\"\n", k.what, k.hole, k.board, c.Line(1).c_str(),
                    c.Line(6).c_str());
    }
}

void UpCardFigures(Calculator& c) {
    ItemHeading("Up-card indicators, by board");
    for (const char* board :
         {"Kh Kd 7c", "7h 7d 7c", "Kh Kd 7c 7s", "Kh Kd Kc 7s", "7h 8h 9h", "Kh 9c 5h", "Qh Tc 8d",
          "Qh Tc 8d 6s", "Ah Kc 2d", "Ah 2c 4d", "Kh 9h 7h 4h 2h", "5h 6c 7d 8s 9h",
          "5h 6c 7d 8s Kh", "2h 2c Kh 9h 5h"}) {
        // The hole cards stay fixed so that only the board changes the indicators.
        c.Deal("Ad Ac", board);
        std::printf("  %s: \"%s\"\n", board, c.Line(7).c_str());
    }
}

void OddsFigures(Calculator& c) {
    ItemHeading("Chances and \"Odds to 1\" against the exact odds, by help cards");
    c.Deal("Ah 7c", "As Kd 2c 9h 4s");
    // The river has no cards to come; the calculator's texts are shown for 9 help cards as they
    // stand.
    std::printf("the river: \"%s\" \"%s\"\n", c.Chances(9).c_str(), c.Odds(9).c_str());
    for (int boardCards : {0, 3, 4}) {
        // Each card takes three characters with its space, so 3 cards keep "As Kd 2c " and 0 keeps
        // none.
        c.Deal("Ah 7c", std::string("As Kd 2c 9h").substr(0, boardCards * 3));
        const int seen = 2 + boardCards, toCome = 7 - seen;
        std::printf("%s (%d cards seen):\n",
                    boardCards == 0   ? "before the flop"
                    : boardCards == 3 ? "the flop"
                                      : "the turn",
                    seen);
        for (int n = 1; n <= 30; ++n) {
            // Exact: none of n cards among the toCome still to come of 52 - seen.
            double miss = 1;
            // Chance that none of the n help cards comes in toCome draws from 52 - seen. On the
            // flop with n = 9 this is 38/47 × 37/46 ≈ 0.650, giving odds of 0.650 / 0.350 ≈ 1.86
            // to 1.
            for (int i = 0; i < toCome; ++i) miss *= double(52 - seen - n - i) / (52 - seen - i);
            const double exact = miss / (1 - miss);
            std::printf("  %2d: \"%s\" \"%s\" exact %.2f to 1\n", n, c.Chances(n).c_str(),
                        c.Odds(n).c_str(), exact);
        }
    }
}

}  // namespace

void PrintCalculatorFigures() {
    // The program's windows are started before the Calculator's window is built. One Calculator
    // serves every section, and each section deals its own cards.
    StartProgramWindows();
    TopicHeading("135 Poker Calculator");
    Calculator c;
    StraightDrawFigures(c);
    BoardDrawFigures(c);
    MadeHandDrawFigures(c);
    BoardCompareFigures(c);
    UpCardFigures(c);
    OddsFigures(c);
}

#else

// Without the Qt program, only the heading and a note are printed.
void PrintCalculatorFigures() {
    TopicHeading("135 Poker Calculator");
    std::printf("(the calculator's lines need the Qt program)\n");
}

#endif
