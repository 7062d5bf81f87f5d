/*
 * Turns a seat's evaluation into what the table shows. The labels are written into the seat's
 * PokerVar fields. The best five cards come from the evaluation record's card lists, with kickers
 * filled in from the seat's sorted cards. Labels read Score, so the seats must be evaluated before
 * UpdateHandLabels runs. ShowHandResult rebuilds the labels before the screen shows the winners
 * and the result.
 */
#include "engine/labels.h"

namespace {

// The category sits in Score.Second, where EvaluateSeat stores Score / 100.
int category(const PokerVar& pv, int seat) { return pv.Score[seat].Second; }

bool inList(const TCardRec* list, int n, const TCardRec& c) {
    for (int i = 0; i < n; ++i)
        if (list[i].sameCard(c)) return true;
    return false;
}

}  // namespace

void MakeCategoryName(PokerVar& pv, int seat) {
    const int cat = category(pv, seat);
    pv.CategoryLabel[seat] =
        cat >= kHighCard && cat <= kStraightFlush ? CategoryNames[cat] : CategoryError;
}

void MakeRankName(PokerVar& pv, int seat) {
    const int r = ScoreRank(pv.Score[seat].Score);
    std::string label = " ";
    // An unevaluated seat has no rank to name.
    if (r >= 2 && r <= 14) label += RankName(r);
    switch (category(pv, seat)) {
        case kOnePair:
        case kTwoPairs:
        case kTrips:
        case kFullHouse:
        // Rank 6 takes "es" and every other ranked set takes "s"; an unevaluated seat has category
        // 0 and so gets no suffix.
        case kFours: label += r == 6 ? "es" : "s"; break;
        case kStraight:
        case kFlush:
        case kStraightFlush: label += " Hi"; break;
        default: break;
    }
    pv.RankLabel[seat] = label;
}

void UpdateHandLabels(PokerVar& pv) {
    const int k = pv.CardsDealt;
    for (int s : AllSeats()) {
        // The 1..7 check keeps the index inside the seat's cards, so a seat out of the hand is
        // still labelled when it holds the latest dealt card.
        const bool holdsCard = k >= 1 && k <= 7 && pv.SeatCards[s][k].Rank != 0;
        if (pv.InHand[s] || holdsCard) {
            MakeRankName(pv, s);
            MakeCategoryName(pv, s);
        }
    }
}

void GetBestFive(const PokerVar& pv, int seat, TFiveCards& five) {
    five = TFiveCards{};
    if (pv.CardsDealt < 5) return;
    const THandEvalRec& e = pv.SeatEval[seat];
    switch (category(pv, seat)) {
        case kHighCard:
            for (int i = 1; i <= 5; ++i) five[i] = pv.SortedCards[seat][i];
            break;
        case kOnePair: AddKickers(pv, seat, e.PairCards().items.data(), 2, five); break;
        case kTwoPairs: AddKickers(pv, seat, e.TwoPairCards().items.data(), 4, five); break;
        case kTrips: AddKickers(pv, seat, e.TripsCards().items.data(), 3, five); break;
        case kStraight: five = e.StraightCards(); break;
        case kFlush: five = e.FlushCards(); break;
        case kFullHouse: five = e.FullCards(); break;
        case kFours: AddKickers(pv, seat, e.FoursCards().items.data(), 4, five); break;
        case kStraightFlush: five = e.StrFlushCards(); break;
        default: break;
    }
}

void AddKickers(const PokerVar& pv, int seat, const TCardRec* combo, int n, TFiveCards& five) {
    const int want = pv.CardsDealt < 5 ? pv.CardsDealt : 5;
    int placed = 0, kickers = 0;
    // The sorted cards run highest first, so the first 5 - n cards outside the combo are its best
    // kickers; for a pair (n = 2) that is three kickers.
    for (int i = 1; i <= 7 && placed < want; ++i) {
        const TCardRec& c = pv.SortedCards[seat][i];
        if (c.Rank == 0) break;
        if (inList(combo, n, c)) {
            five[++placed] = c;
        } else if (kickers < 5 - n) {
            ++kickers;
            five[++placed] = c;
        }
    }
}

std::string CardsText(const TCardRec* cards, int count) {
    std::string text;
    // Each card adds two characters, so the check stops at 20 cards.
    for (int i = 0; i < count && text.size() + 2 <= 40; ++i) {
        const TCardRec& c = cards[i];
        if (c.Rank >= 2 && c.Rank <= 14) {
            text += RankChars[c.Rank - 2];
            text += static_cast<char>(c.Suit);
        } else {
            text += "--";
        }
    }
    return text;
}

void ShowHandResult(Table& t) {
    UpdateHandLabels(t.pv);
    t.ui.screen->ShowWinners();
    t.ui.screen->ShowResult();
}

std::string HandText(const PokerVar& pv, int seat) {
    // Below five cards GetBestFive would leave every entry empty.
    if (pv.CardsDealt >= 5) {
        TFiveCards five;
        GetBestFive(pv, seat, five);
        return CardsText(five, 5);
    }
    return pv.RankLabel[seat].str();
}
