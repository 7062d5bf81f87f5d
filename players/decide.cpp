/*
 * Runs one computer decision in a fixed order. ComputerDecide calls PrepareDecision, which fills
 * pv.ComputerWork with the bet unit, the board's flush and straight summaries, the seat's traits
 * and the hand reads. It then calls CoreDecision, which clears the decision state, seeds Decision
 * from the stay rules, runs the street routine, and caps EngineBetAmount. Each street routine
 * assesses strength, reads opponents, may fold tight, reconsiders a drop, may bluff or trap, and
 * then hands a stay or raise to BetOrRaise. ComputerDecide turns the resulting Decision (0, 1 or
 * 2) into the action code.
 */
#include "players/decide.h"

#include "engine/queries.h"
#include "players/assess.h"
#include "players/boardread.h"
#include "players/raising.h"
#include "players/stayrules.h"
#include "players/traits.h"

namespace {

const Money kWholeUnit(1.0), kHalfUnit(0.5);

// 1.0 with fixed limits, else 0.5.
Money BetUnitOf(const PokerVar& pv) { return pv.FixedLimits ? kWholeUnit : kHalfUnit; }

void CopyTraits(PokerVar& pv) {
    const TStyleRec& st = pv.Styles[pv.CurrentSeat];
    auto& w = pv.ComputerWork;
    w.Tight = st.Tight;
    w.Bluff = st.Bluff;
    w.Alert = st.Alert;
    w.Math = st.Math;
    w.Calmness = st.Calmness;
    w.Reading = st.Reading;
    w.Betting = st.Betting;
}

void SummariseBoard(PokerVar& pv) {
    auto& w = pv.ComputerWork;
    const THandEvalRec& be = pv.BoardEval;
    // A board draw is recorded only from two suited cards on; below that all three flush fields
    // are zeroed, so no stale values from an earlier decision remain.
    if (be.FlushCount() >= 2) {
        w.BoardFlushScore = MakeScore(kFlush, be.FlushTop());
        w.BoardFlushCount = be.FlushCount();
        w.BoardFlushSuit = be.FlushSuit();
    } else {
        w.BoardFlushScore = w.BoardFlushCount = w.BoardFlushSuit = 0;
    }
    if (be.StraightCount() >= 2) {
        w.BoardStraightScore = MakeScore(kStraight, be.StraightTop());
        w.BoardStraightCount = be.StraightCount();
        // 2 when the board's straight cards have no gap, 1 otherwise.
        w.BoardStraightEnds = be.StraightGaps() == 0 ? 2 : 1;
    } else {
        w.BoardStraightScore = w.BoardStraightCount = w.BoardStraightEnds = 0;
    }
}

// What the rules read of the deciding seat's hand, read once per decision.
void ReadHand(PokerVar& pv) {
    auto& w = pv.ComputerWork;
    w.UsesHoleCard = HandUsesHoleCard(pv, pv.CurrentSeat) ? 1 : 0;
    w.StrongHand = StrongVsBoard(pv, pv.CurrentSeat) ? 1 : 0;
}

// The opening steps shared by every street: strength, reading, the tight fold.
void AssessReadAndFold(Table& t) {
    AssessStrength(t);
    // The blind rule applies only in the first betting round.
    if (t.pv.Street == 1) BlindRule(t);
    ReadOpponents(t);
    const auto verdict = t.pv.ComputerWork.ReadVerdict;
    // A read verdict of 3 or 255 skips the tight fold.
    if (verdict != 3 && verdict != 255) TightFold(t);
}

void ReconsiderADrop(Table& t) {
    // Reconsider runs only on a drop.
    if (t.pv.Decision == 0) Reconsider(t);
}

void FinishDecision(Table& t) {
    // BetOrRaise needs Decision 1 or 2, so a drop skips it.
    if (t.pv.Decision != 0) BetOrRaise(t);
}

}  // namespace

void PrepareDecision(PokerVar& pv) {
    // Cleared so that PotOddsOnce weighs the odds again in this decision. CopyTraits and
    // SummariseBoard must run before ReadHand, because StrongVsBoard reads the Math trait and the
    // board's draws.
    pv.ComputerWork.PotOddsFresh = 0;
    pv.ComputerWork.BetUnit = BetUnitOf(pv);
    SummariseBoard(pv);
    CopyTraits(pv);
    ReadHand(pv);
}

void BlindRule(Table& t) {
    PokerVar& pv = t.pv;
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    // Only for a seat that wants to play, while nothing has been raised this round.
    if (!pv.BlindsOn || pv.RaisesThisRound != 0 || pv.Decision < 1) return;
    if (seat != pv.BlindSeat1 && seat != pv.BlindSeat2 && seat != pv.BlindSeat3) return;
    // Stay when money is owed (a call that completes), else drop, which is a check since nothing
    // is owed.
    const std::uint8_t owed = pv.ToCall[seat] > Money() ? 1 : 0;
    const int r = t.Random(1000);
    // The product of Betting and Math picks the case, e.g. Betting 2 and Math 3 give 6. Any
    // product not listed leaves Decision unchanged.
    const int m = w.Betting * w.Math;
    const int c = w.StrengthClass;
    switch (m) {
        case 1:
        case 2:
        case 3:
            // Random(1000) yields 0..999, so r > 50 holds in 949 of 1000 draws.
            if (r > 50) pv.Decision = owed;
            break;
        case 4:
        case 6:
            // Class 3 completes in 699 of 1000 draws. Class 4 keeps Decision 1 in 249 of 1000
            // draws, even when nothing is owed.
            if (c == 3 && r > 300)
                pv.Decision = owed;
            else if (c == 4 && r > 750)
                pv.Decision = 1;
            else if (c == 1 || c == 2)
                pv.Decision = owed;
            break;
        case 9:
            if ((c == 3 && r > 200) || c == 1 || c == 2) pv.Decision = owed;
            break;
        default: break;
    }
}

void TrapStay(PokerVar& pv, bool onTurn) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int s = pv.Score[seat].Score;
    // Only turns a drop into a stay. Past a raise, it needs more than the lowest trips score and
    // at most two raises.
    if (pv.Decision == 0 && w.Tight == 1 && (!onTurn || w.StayFlag[seat]) && w.Reading < 3 &&
        s >= MakeScore(kTwoPairs, 13) &&
        (!pv.RaiseMade || (s > MakeScore(kTrips) && pv.RaisesThisRound <= 2)) &&
        w.UsesHoleCard == 1)
        pv.Decision = 1;
}

void DecidePreflop(Table& t) {
    AssessReadAndFold(t);
    ReconsiderADrop(t);
    FinishDecision(t);
}

void DecideFlop(Table& t) {
    AssessReadAndFold(t);
    ReconsiderADrop(t);
    // On the flop a bluff is tried only with strength class 2 or above.
    if (t.pv.Decision == 0 && t.pv.ComputerWork.StrengthClass >= 2) TryBluff(t);
    FinishDecision(t);
}

void DecideTurn(Table& t) {
    AssessReadAndFold(t);
    ReconsiderADrop(t);
    if (t.pv.Decision == 0) TryBluff(t);
    // Runs after TryBluff, so it acts only if the drop still stands.
    TrapStay(t.pv, true);
    FinishDecision(t);
}

void DecideRiver(Table& t) {
    PokerVar& pv = t.pv;
    AssessReadAndFold(t);
    // A read verdict of 3 lifts the decision one step, never past 2.
    if (pv.ComputerWork.ReadVerdict == 3 && pv.Decision < 2) ++pv.Decision;
    ReconsiderADrop(t);
    const int c = pv.ComputerWork.StrengthClass;
    // On the river a bluff is also tried for class 1 or 2 when the seat is not dropping.
    if (pv.Decision == 0 || c == 1 || c == 2) TryBluff(t);
    TrapStay(pv, false);
    FinishDecision(t);
}

void CoreDecision(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    w.EngineBetAmount = Money();
    pv.Decision = 0;
    w.Reconsidered = 0;
    w.Bluffing = 0;
    StayRulesSatisfied(pv);
    // The stay rules seed a stay before the street routine.
    if (w.StayFlag[seat]) pv.Decision = 1;

    switch (pv.Street) {
        case 1: DecidePreflop(t); break;
        case 2: DecideFlop(t); break;
        case 3: DecideTurn(t); break;
        case 4: DecideRiver(t); break;
        // Any other Street returns with Decision 0 and no cap.
        default: return;
    }

    const Money owed = pv.ToCall[seat];
    // The ceiling is the call plus one round limit. For example, owed 2 and a limit of 4 cap an
    // amount of 10 to 6.
    const long double most = owed.ext() + pv.BetLimits.limit(pv.Street).ext();
    if (w.EngineBetAmount.ext() > most) w.EngineBetAmount = Money(most);
    // At the table's raise cap with three or more in the hand, only the call is kept.
    if (pv.RaisesThisRound >= pv.MaximumRaises && w.EngineBetAmount > owed && pv.NumInHand > 2)
        w.EngineBetAmount = owed;
}

std::uint8_t ComputerDecide(Table& t, Money& amount) {
    PokerVar& pv = t.pv;
    PrepareDecision(pv);
    CoreDecision(t);
    amount = pv.ComputerWork.EngineBetAmount;
    switch (pv.Decision) {
        // A stay is a call when money is owed, else action 3.
        case 1: return pv.ToCall[pv.CurrentSeat] != Money() ? 2 : 3;
        case 2: return 4;
        default: return 1;
    }
}
