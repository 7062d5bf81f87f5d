#include "players/assess.h"

#include <algorithm>
#include <cstdint>

#include "engine/queries.h"
#include "players/boardread.h"
#include "players/traits.h"

namespace {

struct HoleView {
    int high, low;
    bool suited, connected;
    int top;
    int score;
};

HoleView Hole(const PokerVar& pv) {
    const int seat = pv.CurrentSeat;
    const auto& ev = pv.SeatEval[seat];
    return HoleView{pv.SortedCards[seat][1].Rank,
                    pv.SortedCards[seat][2].Rank,
                    ev.FlushCount() == 2,
                    ev.StraightCount() == 2 && ev.StraightGaps() == 0,
                    ev.StraightTop(),
                    pv.Score[seat].Score};
}

bool SetGroup(PokerVar& pv, int group, int strength) {
    pv.ComputerWork.HoleGroup = group;
    pv.ComputerWork.StrengthClass = static_cast<std::uint8_t>(strength);
    return true;
}

void Lift(std::uint8_t& c) { ++c; }
void Drop(std::uint8_t& c) {
    if (c > 1) --c;
}

bool HoldsKingOrAce(const PokerVar& pv, int seat) {
    const auto& cards = pv.SeatCards[seat];
    const auto kingOrAce = [](int rank) { return rank == 13 || rank == kAce; };
    return kingOrAce(cards[1].Rank) || kingOrAce(cards[2].Rank);
}

// The class of a made hand that uses a hole card and is not below the board.
void GradeMadeHand(PokerVar& pv, int s, int b) {
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int cat = ScoreCategory(s), rank = ScoreRank(s);
    const int bcat = ScoreCategory(b), brank = ScoreRank(b);
    auto& c = w.StrengthClass;
    switch (cat) {
        case kOnePair:
            if (TopBoardCardPaired(pv, seat) || HasOverpair(pv, seat))
                c = 3;
            else if (HoldsKingOrAce(pv, seat) || SecondBoardCardPaired(pv, seat) ||
                     (w.Math == 1 && ThirdBoardCardPaired(pv, seat)) ||
                     s >= MakeScore(kOnePair, 10 + w.Math))
                c = 2;
            break;
        case kTwoPairs:
            if (TopBoardCardPaired(pv, seat) || HasOverpair(pv, seat))
                c = 3;
            else if (HasHoleCard(pv, seat, rank, 0) &&
                     (bcat < kOnePair || (bcat == kOnePair && brank < rank)))
                c = 3;
            else if (HoldsKingOrAce(pv, seat))
                c = 2;
            break;
        case kTrips: c = 4; break;
        case kStraight: c = bcat < kOnePair ? 4 : bcat < kTwoPairs ? 3 : 2; break;
        case kFlush: c = bcat < kTwoPairs ? 4 : 2; break;
        case kFullHouse:
        case kFours:
        case kStraightFlush: c = 4; break;
        default: break;
    }
}

// A made hand that improves along with the draw: one class more.
void ThirdBoardCardBonus(PokerVar& pv, int s, int b) {
    auto& w = pv.ComputerWork;
    if (pv.CardsDealt >= 5 && s >= MakeScore(kOnePair, pv.SortedBoard[3].Rank) && w.UsesHoleCard &&
        ScoreCategory(b) < kTwoPairs)
        Lift(w.StrengthClass);
}

void DrawBonuses(PokerVar& pv, int s, int b) {
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const auto& ev = pv.SeatEval[seat];
    const bool flop = pv.CardsDealt == 5, turn = pv.CardsDealt == 6;
    // The pot pays at least the flop's or the turn's price.
    const auto paysFor = [&](long double onFlop, long double onTurn) {
        if (!flop && !turn) return false;
        const long double ratio = PotOddsRatio(pv).ext();
        return flop ? ratio >= onFlop : ratio >= onTurn;
    };
    if (ev.FlushCount() == 4 && HoleCardInFlush(pv, seat, 4)) {
        if (w.Math == 1 || w.Math == 2)
            Lift(w.StrengthClass);
        else if (w.Math == 3 && paysFor(2.5L, 5.0L))
            Lift(w.StrengthClass);
        ThirdBoardCardBonus(pv, s, b);
    }
    if (ev.StraightCount() >= 4 && ScoreCategory(s) != kStraight &&
        HoleCardInStraight(pv, seat, 4)) {
        if (ev.StraightGaps() == 0) {
            if (w.Math == 1 || w.Math == 2)
                Lift(w.StrengthClass);
            else if (w.Math == 3 && paysFor(3.0L, 6.0L))
                Lift(w.StrengthClass);
        } else if (w.Math == 1 || (w.Math == 3 && ScoreCategory(s) >= kOnePair)) {
            Lift(w.StrengthClass);
        }
        ThirdBoardCardBonus(pv, s, b);
    }
}

void BoardDrawsAgainst(PokerVar& pv, int s) {
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    if (w.BoardFlushCount >= 3) {
        if (ScoreCategory(s) < kFullHouse && !HoleCardInFlush(pv, seat, w.BoardFlushCount))
            Drop(w.StrengthClass);
    } else if (w.BoardStraightCount >= 4 ||
               (w.BoardStraightCount == 3 && w.BoardStraightEnds == 2)) {
        if (ScoreCategory(s) < kFlush && !HoleCardInStraight(pv, seat, w.BoardStraightCount))
            Drop(w.StrengthClass);
    }
}

// No raise yet, both hole cards above the top board card, and a board that
// is unpaired and draws to neither a flush nor a straight with three cards.
bool OvercardsOnQuietBoard(const PokerVar& pv) {
    const auto& w = pv.ComputerWork;
    return !pv.RaiseMade && BothHoleCardsAbove(pv, pv.CurrentSeat, pv.SortedBoard[1].Rank) &&
           ScoreCategory(pv.BoardScore.Score) < kOnePair && w.BoardFlushCount < 3 &&
           w.BoardStraightCount < 3;
}

// Math 1: lifts the class by one for hands worth playing on.
void PromoteClassOne(PokerVar& pv) {
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    if (w.StrengthClass == 1 && !w.StayFlag[seat]) return;
    const int s = pv.Score[seat].Score;
    bool promote = false;
    if (pv.Street == 1 || w.UsesHoleCard) {
        switch (ScoreCategory(s)) {
            case kOnePair:
                if (pv.Street == 1) {
                    promote = true;
                } else if (pv.Street == 2 || pv.Street == 3) {
                    const bool paired = HasOverpair(pv, seat) || TopBoardCardPaired(pv, seat) ||
                                        (!pv.RaiseMade && SecondBoardCardPaired(pv, seat));
                    if (paired) promote = BeatsBoard(pv, seat);
                }
                break;
            case kTwoPairs:
                if (!pv.RaiseMade)
                    promote = TwoPairsUseHole(pv, seat);
                else if (s >= MakeScore(kTwoPairs, 12) && TwoPairsUseHole(pv, seat))
                    promote = BeatsBoard(pv, seat);
                break;
            case kTrips: promote = TripsUseHole(pv, seat); break;
            case kFullHouse:
            case kFours:
            case kStraightFlush: promote = true; break;
            default: break;
        }
    }
    if (!promote && pv.Street < 4) {
        const int n = pv.Street == 1 ? 2 : 4;
        promote = HoleCardInStraight(pv, seat, n) || HoleCardInFlush(pv, seat, n);
    }
    if (promote) Lift(w.StrengthClass);
}

// CoinFlip(t) || CoinFlip(t), the second flip drawn only when the first
// fails. Both seeds are worked out at once and the generator runs on by one
// draw or by two: a branch on the coin would miss half of the time.
bool EitherOfTwoCoinFlips(Table& t) {
    const std::uint32_t first = RandomGenerator::Next(t.rng.seed());
    const std::uint32_t second = RandomGenerator::Next(first);
    const bool heads = RandomGenerator::Scaled(first, 1000) < 500;
    t.rng.RunOnTo(heads ? first : second);
    return heads | (RandomGenerator::Scaled(second, 1000) < 500);
}

// The final adjustments of the class; sets Decision from it.
void AdjustStrengthClass(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int s = pv.Score[seat].Score, b = pv.BoardScore.Score;
    w.StrengthClass += w.StrongHand != 0;
    if (w.Math == 1) PromoteClassOne(pv);
    if (w.StrengthClass > 4) w.StrengthClass = 4;

    // Low trips on a drawing or paired board. The category goes first: it
    // is rarely trips, and the coin and the class are not worth a branch.
    const bool tripsTest = w.Math == 1 ? EitherOfTwoCoinFlips(t) : w.Math == 2 || w.Math == 3;
    if (ScoreCategory(s) == kTrips && ScoreRank(s) <= 9 + w.Math && tripsTest &&
        w.StrengthClass >= 3 &&
        (w.BoardStraightCount >= 3 || w.BoardFlushCount >= 3 ||
         b > MakeScore(kOnePair, ScoreRank(s))))
        Drop(w.StrengthClass);

    if (pv.Street == 4 && w.StrengthClass > 1 && RiverCaution(pv, seat)) Drop(w.StrengthClass);
    // Stores without branches on the class: class 2 or more makes a drop a
    // stay, class 4 a bet or raise.
    const std::uint8_t c = w.StrengthClass;
    const std::uint8_t stay = c >= 2 ? std::max<std::uint8_t>(pv.Decision, 1) : pv.Decision;
    pv.Decision = c == 4 ? 2 : stay;
}

// The class from the cards, the board and the draws, for a seat that took in
// the situation.
void GradeNoticedHand(PokerVar& pv) {
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int s = pv.Score[seat].Score, b = pv.BoardScore.Score;
    if (pv.CardsDealt <= 2) {
        if (!GradeHoleCards(pv) && w.StayFlag[seat]) w.StrengthClass = 2;
    } else {
        if (w.UsesHoleCard && b <= s) GradeMadeHand(pv, s, b);
        PotOddsOnce(pv);
        if (pv.Street < 4) DrawBonuses(pv, s, b);
        BoardDrawsAgainst(pv, s);
    }

    if ((pv.Street == 2 || pv.Street == 3) && w.StrengthClass == 1) {
        if (OvercardsOnQuietBoard(pv)) w.StrengthClass = 2;
        if ((w.Math == 2 || w.Math == 3) && w.StrengthClass == 1) {
            const bool playable = (s >= MakeScore(kOnePair, 9 + w.Math) && w.UsesHoleCard) ||
                                  HoleCardInFlush(pv, seat, 4) || HoleCardInStraight(pv, seat, 4);
            if (playable && !BoardThreat(pv, b)) w.StrengthClass = 2;
        }
    }
}

}  // namespace

bool GradeHoleCards(PokerVar& pv) {
    const HoleView h = Hole(pv);
    if (h.low >= 13 || h.score >= MakeScore(kOnePair, 12) || (h.suited && h.low >= 12) ||
        (h.suited && h.high == 14 && h.low == 11))
        return SetGroup(pv, 12, 4);
    if (h.score >= MakeScore(kOnePair, 9) || h.low >= 11 ||
        (h.suited && h.connected && h.top >= 7) || (h.suited && h.low >= 10))
        return SetGroup(pv, 34, 3);
    if (h.score >= MakeScore(kOnePair, 6) ||
        (h.high >= 11 && (h.low >= 10 || (h.low >= 9 && h.suited))) || (h.suited && h.high == 14) ||
        (h.suited && h.connected && h.top >= 5) || (h.suited && h.high == 10 && h.low == 8) ||
        (h.high == 10 && h.low == 9))
        return SetGroup(pv, 56, 2);
    if (!(h.score > MakeScore(kOnePair) || h.suited || h.connected || h.high == 14 ||
          (h.high == 13 && h.low >= 9)))
        return false;

    // Group 78 plays by Math and position.
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    pv.ComputerWork.HoleGroup = 78;
    const double cheap = pv.BetLimits.limit(pv.Street).value() *
                         w.BetUnit.value();  // one limit fixed, half otherwise
    const bool cheapCall = pv.ToCall[seat].value() <= cheap;
    if (w.Math == 1) {
        if (!pv.RaiseMade || cheapCall) w.StrengthClass = 2;
    } else if (w.Math == 2 || w.Math == 3) {
        if (!pv.RaiseMade) {
            if (seat == pv.ClosingSeat || (pv.PotOpen && pv.OrderFromFirst[seat] >= w.Math))
                w.StrengthClass = 3;
        } else if (pv.OrderFromRaiser[seat] >= w.Math + 1 || seat == pv.ClosingSeat || cheapCall) {
            w.StrengthClass = 3;
        }
    }
    return true;
}

void AssessStrength(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    w.HoleGroup = 0;
    w.StrengthClass = 1;
    if (w.Math == 0) {
        if (w.StayFlag[seat]) w.StrengthClass = 3;
        return;
    }

    if (pv.Street == 1)
        w.AlertNoticed = 1;
    else
        AlertCheck(t);
    if (w.AlertNoticed == 0) {
        // Missed the situation: the pot odds keep their last value.
        if (w.StayFlag[seat]) w.StrengthClass = 2;
    } else {
        GradeNoticedHand(pv);
    }
    // One call of each step: the compiler folds them all into this function.
    AdjustStrengthClass(t);
}
