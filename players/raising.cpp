/*
 * Settles whether a seat that plays stays or raises, and then lets AmountAfterDecision size the
 * amount. BetOrRaise passes Betting 0 and bluffs straight to their amount routines. Otherwise it
 * may keep a cheap draw, drops weak hands when alertness was noticed, and takes one of two paths.
 * Without alertness noticed, or with Betting 1, a fixed set of made hands raises and random draws
 * cut the raise back. On the alert path, WantsToRaise and ConfirmRaise decide. RaiseLimit, the
 * number of raises the seat goes along with, bounds every raise through WantsToRaise, StopRaising
 * and direct comparisons with RaisesThisRound.
 */
#include "players/raising.h"

#include "engine/queries.h"
#include "players/betsize.h"
#include "players/boardread.h"
#include "players/stayrules.h"
#include "players/traits.h"

namespace {

int OwnScore(const PokerVar& pv) { return pv.Score[pv.CurrentSeat].Score; }

// Both hole cards rank high, or the two cards play well together.
bool GoodUnpairedHole(const PokerVar& pv) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const auto& ev = pv.SeatEval[seat];
    // Suited cards forming a two-card straight with no gap, or cards clearing thresholds that rise
    // with Math.
    return (ev.FlushCount() == 2 && ev.StraightCount() == 2 && ev.StraightGaps() == 0) ||
           BothHoleCardsAbove(pv, seat, w.Math + 9) || ev.FlushTop() >= w.Math + 10 ||
           ev.StraightTop() >= w.Math + 9;
}

// Confirms a raise (true) or cuts it back (false) for an alert Betting 2 or
// 3 player; sets measured when the raise is weighed by position. wants:
// WantsToRaise.
bool ConfirmRaise(Table& t, bool wants, bool& measured) {
    PokerVar& pv = t.pv;
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int s = OwnScore(pv), cat = ScoreCategory(s);
    const int N = pv.NumInHand;

    // A raise is confirmed only when it is wanted and the seat plays a hole card, stays on a draw,
    // or has read verdict 3.
    if ((!w.UsesHoleCard && !StayingOnDraw(pv, s) && w.ReadVerdict != 3) || !wants) return false;
    // The early returns leave measured false.
    if (pv.Street == 4) return true;
    // Two coin flips, the second drawn only if the first succeeds, confirm about 1 in 4
    // first-round raises for Betting 2.
    if (w.Betting == 2 && pv.Street == 1 && CoinFlip(t) && CoinFlip(t)) return true;
    if (w.Betting == 2 && (pv.Street == 2 || pv.Street == 3) && CoinFlip(t)) return true;

    measured = true;
    // A drawing hand raises only into a large unraised field, and for Betting 3 not from among the
    // first places.
    if (StayingOnDraw(pv, s) &&
        (N < 4 || pv.RaiseMade || (w.Betting == 3 && pv.OrderFromFirst[seat] < 3)))
        return false;
    // With the pot not yet open, a raise stands on every street but the first.
    if (!pv.PotOpen) return pv.Street != 1;
    // Position confirms the raise when heads-up, when closing the action, or when at least Betting
    // places after the first actor or the raiser.
    if (N == 2 || seat == pv.ClosingSeat ||
        (!pv.RaiseMade && pv.OrderFromFirst[seat] >= w.Betting) ||
        pv.OrderFromRaiser[seat] >= w.Betting)
        return true;
    if (!pv.RaiseMade) {
        if (pv.Street == 1) {
            const auto& ev = pv.SeatEval[seat];
            // For an unraised first round, the pair and card thresholds rise with Math.
            return s >= MakeScore(kOnePair, 10 + w.Math) ||
                   BothHoleCardsAbove(pv, seat, w.Math + 10) ||
                   (BothHoleCardsAbove(pv, seat, w.Math + 8) &&
                    (ev.FlushCount() == 2 || ev.StraightCount() == 2));
        }
        if (pv.Street == 2 && w.UsesHoleCard) {
            const int order = pv.OrderFromFirst[seat];
            // Counts as at least the own category topped by the seat's highest card, with four or
            // more in the hand or from order 2 on.
            if (s >= MakeScore(cat, pv.SortedCards[seat][1].Rank) && (N >= 4 || order >= 2))
                return true;
            return s >= MakeScore(kTrips, 11) &&
                   (w.Betting == 2 || (order >= 3 && order <= 10) || N >= 5);
        }
        return false;
    }
    if (!w.UsesHoleCard) return false;
    const Money limit = pv.BetLimits.limit(pv.Street);
    // In a raised pot, two or more places after the raiser suffice; otherwise trips of rank 7 or
    // better with three or more in the hand, or owing less than one limit.
    return pv.OrderFromRaiser[seat] >= 2 || (s >= MakeScore(kTrips, 7) && N >= 3) ||
           (s >= MakeScore(kTrips, 7) && pv.ToCall[seat] < limit);
}

}  // namespace

std::int32_t RaiseLimit(const PokerVar& pv) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    // A bluff goes along with every raise the table allows.
    if (w.Bluffing) return pv.MaximumRaises;
    const int s = OwnScore(pv), cat = ScoreCategory(s);
    const int betting = w.Betting;

    if (pv.Street == 1) {
        if (cat == kHighCard) {
            if (betting == 0) return 0;
            if (w.HoleGroup == 12) {
                // Betting 1 raises once only with a hole card of rank 14 and both cards above 11.
                if (betting == 1)
                    return HasHoleCard(pv, seat, 14, 0) && BothHoleCardsAbove(pv, seat, 11) ? 1 : 0;
                // Betting 3 gives 3 with good cards, else 2.
                return GoodUnpairedHole(pv) ? betting : betting - 1;
            }
            if (w.HoleGroup == 34) {
                if (betting == 1) return 0;
                return GoodUnpairedHole(pv) ? betting - 1 : 0;
            }
            return 0;
        }
        if (cat == kOnePair) {
            // For example, Math 2 needs a pair scoring at least rank 12.
            if (betting == 1) return s >= MakeScore(kOnePair, 14 - w.Math) ? 1 : 0;
            if (betting == 2 || betting == 3)
                return s >= MakeScore(kOnePair, 10 + w.Math) ? betting : 1;
            return 0;
        }
        return 0;
    }

    // After the first round the limit starts at the category value, and board dangers lower it.
    std::int32_t n = cat;
    const bool strong = w.StrongHand;
    const int bfc = w.BoardFlushCount, bsc = w.BoardStraightCount;
    switch (cat) {
        case kHighCard: return BeatsBoard(pv, seat) ? 1 : 0;
        case kOnePair:
        case kTwoPairs:
        case kTrips:
            if (ScoreCategory(pv.BoardScore.Score) >= kOnePair && !strong) --n;
            // For example, two pairs on a paired, three-suited board lose 2 unless StrongHand
            // lowers that to 1. The result may reach 0 or below.
            if (bfc >= 3 || bsc >= 3) --n;
            return n;
        case kStraight:
            // A four-flush board, or an open four-straight board the seat does not clearly beat,
            // costs 3. Three-card board draws cost Math.
            if ((bsc >= 4 && w.BoardStraightEnds == 2 && !strong) || bfc >= 4)
                n -= 3;
            else if (bfc >= 3 || bsc >= 3)
                n -= w.Math;
            return n;
        case kFlush:
            // Without a high hole card of the board's flush suit, the flush loses Math+1.
            if (bfc >= 3 && !HasHoleCard(pv, seat, w.Math + 11, w.BoardFlushSuit) &&
                !HasHoleCard(pv, seat, w.Math + 10, w.BoardFlushSuit))
                n -= w.Math + 1;
            return n;
        case kFullHouse:
        case kFours:
        // A big hand that does not beat the board goes along with only one raise.
        case kStraightFlush: return BeatsBoard(pv, seat) ? n : 1;
        default: return n;
    }
}

bool WantsToRaise(const PokerVar& pv) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int s = OwnScore(pv), cat = ScoreCategory(s);
    const int b = pv.BoardScore.Score;
    const int street = pv.Street;
    const int verdict = w.ReadVerdict;
    const int c = w.StrengthClass;
    const bool flopOrTurn = street == 2 || street == 3;
    bool want = false;

    if (w.UsesHoleCard) {
        if (street == 1 && c == 4) want = true;
        if (flopOrTurn && s >= MakeScore(kOnePair, 13)) {
            if (cat == kOnePair || cat == kTwoPairs) {
                if (BeatsBoard(pv, seat) && OvercardToPair(pv, seat) == 0) want = true;
            } else if (cat == kTrips) {
                // The trips want a raise only while the board's draws are short of the street. On
                // the flop, three suited cards give 3 > 3, which is false, so no raise.
                if (street + 1 > w.BoardFlushCount && street + 1 > w.BoardStraightCount)
                    want = true;
            }
        }
        if (s > MakeScore(kOnePair, 12) && verdict == 3) want = true;
        if ((street == 3 || street == 4) && c == 4) want = true;
        if (street == 4 && verdict == 3) want = true;
        if (street >= 2 && s > MakeScore(kTrips) && verdict == 3) want = true;
        if (s >= MakeScore(kFlush, 13)) want = true;
        if (cat == kStraight && (OvercardToPair(pv, seat) == 0 || w.BoardStraightCount < 4))
            want = true;
    }

    // Unraised on flop or turn, a big draw with class 3 or more may also want a raise.
    if (flopOrTurn && c >= 3 && !pv.RaiseMade && !want) {
        const auto& ev = pv.SeatEval[seat];
        std::uint8_t rank = 0;
        if (ev.FlushTop() >= 13 && HoleCardsInFlush(pv, seat, 4, rank) != 0 && rank >= 12)
            want = true;
        if (ev.StraightTop() >= 12 && HoleCardInStraight(pv, seat, 4) &&
            (ev.StraightGaps() == 0 || HoleCardInFlush(pv, seat, 4)))
            want = true;
    }
    // Every reason above only sets want; the checks below can each still veto it.
    if (!want) return false;

    // What stops a raise the hand would justify.
    if (street == 4 && verdict != 3 && s < MakeScore(kTwoPairs, pv.SortedCards[seat][1].Rank))
        return false;
    // A raised pot without read verdict 3 vetoes hands below two pairs of rank 13, unless they
    // have an overpair or pair the top board card.
    if (pv.RaiseMade && verdict != 3 && street != 1 && s < MakeScore(kTwoPairs, 13) &&
        !HasOverpair(pv, seat) && !TopBoardCardPaired(pv, seat))
        return false;
    if (verdict == 255 || verdict == 2) return false;
    // Once the board shows a pair, only trips or better using a hole card raise, unless the
    // decision was reconsidered.
    if (ScoreCategory(b) >= kOnePair && (cat < kTrips || !w.UsesHoleCard) && !w.Reconsidered)
        return false;
    if (RaiseLimit(pv) <= pv.RaisesThisRound) return false;
    return !(street == 4 && RiverCaution(pv, seat));
}

void StopRaising(PokerVar& pv) {
    const std::int32_t raises = pv.RaisesThisRound;
    // Below the table's cap nothing changes.
    if (raises < pv.MaximumRaises) return;
    if (pv.NumInHand > 2) {
        pv.Decision = 1;
        return;
    }
    const std::int32_t limit = RaiseLimit(pv);
    // Heads-up, a strong hand stretches the limit by Betting−1. For example, limit 2 and Betting 3
    // keep the raise through 4 raises.
    const bool keep = raises <= limit ||
                      (pv.ComputerWork.StrongHand && raises <= limit + pv.ComputerWork.Betting - 1);
    if (!keep) pv.Decision = 1;
}

void BetOrRaise(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int s = OwnScore(pv), cat = ScoreCategory(s);
    const Money owed = pv.ToCall[seat];
    const bool owesNothing = owed == Money();

    // Betting 0 keeps the decision as it stands and only sets the amount.
    if (w.Betting == 0) {
        CallOrLimitAmount(pv);
        return;
    }
    AlertCheck(t);
    if (w.Bluffing) {
        BluffAmount(pv);
        return;
    }
    const bool onDraw = StayingOnDraw(pv, s);
    // The early return skips AmountAfterDecision.
    if (onDraw && owesNothing && !w.Reconsidered) {
        // Playing a draw cheaply: keep the decision and put nothing in.
        const int r = t.Random(100) + 1;
        const int n = pv.NumInHand;
        // r is 1..100. For example, Betting 1 with Math 2 keeps the draw cheap in 90 of 100 draws,
        // and Betting 3 always does with two to four in the hand.
        if ((w.Betting == 1 && r <= 80 + 5 * w.Math) || (w.Betting == 2 && r <= 65 + 10 * w.Math) ||
            (w.Betting == 3 && (r <= 50 + 10 * w.Math || (n >= 2 && n <= 4))))
            return;
    }
    // A raise past the seat's raise limit becomes a stay, unless reconsidered or read verdict 3.
    if (pv.Decision == 2 && !w.Reconsidered && w.ReadVerdict != 3 &&
        RaiseLimit(pv) <= pv.RaisesThisRound)
        pv.Decision = 1;
    // Betting 1 never raises on a draw.
    if (w.Betting == 1 && onDraw) pv.Decision = 1;

    // When alertness was noticed, weak hands (class 1 or 2) without read verdict 3 may drop here.
    if (w.AlertNoticed && !w.Reconsidered && (w.StrengthClass == 1 || w.StrengthClass == 2) &&
        w.ReadVerdict != 3) {
        // With nothing owed or first to act, a drop is a check. Betting 2 or 3 with a strong,
        // non-drawing hand holds on.
        if (seat == pv.FirstToAct || owesNothing) {
            const bool holdOn = (w.Betting == 2 || w.Betting == 3) && w.StrongHand && !onDraw;
            if (!holdOn) pv.Decision = 0;
        } else {
            const Money limit = pv.BetLimits.limit(pv.Street);
            // For example, a limit of 4 with BetUnit 0.5 folds class 1 when owing more than 2, or
            // with fixed limits when owing a full limit.
            if (w.StrengthClass == 1 && (owed.value() > limit.value() * w.BetUnit.value() ||
                                         (pv.FixedLimits && owed >= limit)))
                pv.Decision = 0;
            if ((pv.Street == 1 || pv.Street == 2) && pv.RaisesThisRound >= 2) pv.Decision = 0;
        }
    }
    if (pv.Decision == 0) return;

    if (!w.AlertNoticed || w.Betting == 1) {
        // Only these made hands using a hole card raise on this path.
        if (w.UsesHoleCard &&
            ((cat == kOnePair && pv.Street == 1 && s >= MakeScore(kOnePair, 13)) ||
             (cat == kTrips && s >= MakeScore(kTrips, 11)) ||
             (cat == kStraight && s >= MakeScore(kStraight, 12)) ||
             (cat == kFlush && s >= MakeScore(kFlush, 13)) || cat >= kFullHouse))
            pv.Decision = 2;
        // The raise is then cut back at random. Betting 1 keeps it in 30 of 100 draws on the first
        // two streets and 55 later; other Betting values keep it in half the draws.
        if (pv.Decision == 2) {
            if (w.Betting == 1) {
                const int r = t.Random(100) + 1;
                if (r <= (pv.Street <= 2 ? 70 : 45)) pv.Decision = 1;
            } else if (CoinFlip(t)) {
                pv.Decision = 1;
            }
        }
        // On this path, a raised pot is only called.
        if (pv.RaiseMade) pv.Decision = 1;
        StopRaising(pv);
        if (pv.Decision == 2 && RaiseLimit(pv) <= pv.RaisesThisRound) pv.Decision = 1;
        // Without alertness noticed, a stay into an unopened pot becomes a drop.
        if (!w.AlertNoticed && pv.Decision == 1 && !pv.PotOpen) pv.Decision = 0;
        AmountAfterDecision(t, false, false);
        return;
    }

    const bool wants = WantsToRaise(pv);
    // On the alert path, a wanted raise lifts a stay.
    if (pv.Decision == 1 && wants) pv.Decision = 2;
    bool measured = false;
    if (pv.Decision == 2 && !ConfirmRaise(t, wants, measured)) pv.Decision = 1;
    // In a raised pot without read verdict 3 or StrongHand, hands up to a flush of 13 stop at 2
    // raises and hands up to a full house of 12 at 3.
    if (pv.Decision == 2 && pv.RaiseMade && w.ReadVerdict != 3 && !w.StrongHand &&
        ((s <= MakeScore(kFlush, 13) && pv.RaisesThisRound >= 2) ||
         (s > MakeScore(kFlush, 13) && s <= MakeScore(kFullHouse, 12) && pv.RaisesThisRound >= 3)))
        pv.Decision = 1;
    StopRaising(pv);
    AmountAfterDecision(t, true, measured);
}
