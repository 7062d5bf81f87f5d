/*
 * Trait steps for the deciding seat. Each reads the seat's traits from ComputerWork and the table
 * from pv, and may rewrite Decision (0 drops, 1 stays, 2 is TryBluff's bluff) and StrengthClass.
 * Random gates draw from the table's Random through RandomPercent and CoinFlip. ReadOpponents
 * leaves ReadVerdict behind and TightFold reads it, so a reading fold (255) makes TightFold do
 * nothing. RiverCaution changes nothing and only judges a river pair against the seat's own river
 * stay rule.
 */
#include "players/traits.h"

#include "engine/queries.h"
#include "engine/seats.h"
#include "players/boardread.h"
#include "players/strategy.h"

namespace {

// A one-based draw: the tests below return on r <= threshold, so a threshold of 70 lets a step go
// on only for draws above 70.
int RandomPercent(Table& t) { return t.Random(100) + 1; }

}  // namespace

void TightFold(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    // A trait of 0 turns the step off, and so do a missed situation and an earlier reading fold.
    if (w.Tight == 0) return;
    AlertCheck(t);
    if (w.AlertNoticed == 0) return;
    if (w.ReadVerdict == 255) return;
    const int seat = pv.CurrentSeat;
    // Tight 1 and 2 react only to a call above half the street's limit: with a limit of 10, a call
    // of 5 returns here and a call of 6 goes on.
    if (w.Tight < 3 && pv.ToCall[seat].value() <= 0.5 * pv.BetLimits.limit(pv.Street).value())
        return;
    // The fold rests on the board's score alone, not on the seat's own hand.
    if (BoardThreat(pv, pv.BoardScore.Score)) pv.Decision = 0;
}

void ReadOpponents(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    // Verdict 1 means no read was made, and every early return below leaves it so.
    w.ReadVerdict = 1;
    int behind = 0;
    if (w.Reading == 0 || pv.Street == 1) return;
    AlertCheck(t);
    if (w.AlertNoticed == 0) return;

    int r = RandomPercent(t);
    bool look = false;
    // After a raise or from the third street on, each Reading point gives 30 chances in 100 to go
    // on (Reading 1 needs r above 70, Reading 3 above 10); in a quiet early round each point gives
    // 25, followed by a coin flip.
    if (pv.RaiseMade || pv.Street >= 3) {
        if (r <= 100 - 30 * w.Reading) return;
        if ((w.BoardFlushCount >= 3 || w.BoardStraightCount >= 3) && w.Reading > 1) look = true;
        if (w.Reading == 3 && pv.RaisesThisRound > 1) look = true;
        if (pv.Street == 2 && CoinFlip(t) && CoinFlip(t)) return;
    } else {
        if (r <= 100 - 25 * w.Reading) return;
        if (CoinFlip(t)) return;
    }

    r = RandomPercent(t);
    const unsigned others = OthersInHand(pv, seat);
    // A board above one pair makes Reading 3 look after one raise in the round, and Reading 1 only
    // after three.
    if (pv.BoardScore.Score > MakeScore(kOnePair) && pv.RaisesThisRound >= 4 - w.Reading)
        look = true;
    // A board three or four cards towards a flush or a straight (the longer
    // of such draws) makes the seat look when an opponent is in, or when one
    // acting before it has bet up the pot.
    int draw = 0;
    for (int k = 3; k <= 4; ++k)
        if (w.BoardFlushCount == k || w.BoardStraightCount == k) draw = k;
    if (!look && draw != 0) {
        // The chance grows with the draw and the trait: draw 3 with Reading 1 gives 20 + 30 + 10 =
        // 60, so r of 60 or less looks.
        const bool anyway = w.Reading == 3 || 20 + 10 * draw + 10 * w.Reading >= r;
        const bool betUp = pv.ToCall[seat] > pv.BetLimits.limit(pv.Street) || pv.RaiseMade;
        if (anyway) {
            look = others != 0;
        } else if (betUp) {
            for (int s : SeatsOf(others)) {
                if (pv.OrderFromFirst[s] < pv.OrderFromFirst[seat]) {
                    look = true;
                    break;
                }
            }
        }
    }
    if (!look) return;

    // Only an opponent with a higher score built with a hole card counts as ahead.
    const int own = pv.Score[seat].Score;
    for (int s : SeatsOf(others)) {
        if (pv.Score[s].Score <= own || !HandUsesHoleCard(pv, s)) continue;
        // Scores compare category and primary rank only: the same pair is not ahead.
        if (pv.Street == 4 || BoardThreat(pv, pv.Score[s].Score)) {
            // The seat folds at once and the remaining opponents are skipped; 255 tells TightFold
            // that the fold is already made.
            pv.Decision = 0;
            w.ReadVerdict = 255;
            return;
        }
        ++behind;
    }
    // Opponents ahead but no threat: verdict 2 and a class lower, never below 1.
    if (behind > 0) {
        w.ReadVerdict = 2;
        if (w.StrengthClass >= 2) --w.StrengthClass;
        return;
    }
    // Nobody ahead: verdict 3, a drop becomes a stay, and the class rises to at most 4.
    w.ReadVerdict = 3;
    if (pv.Decision == 0) pv.Decision = 1;
    if (w.StrengthClass < 4) ++w.StrengthClass;
}

void Reconsider(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    // Only Calmness 1 and 2 reconsider, and only they reset Reconsidered.
    if (w.Calmness == 0 || w.Calmness == 3) return;
    const long double bank = pv.Stakes[seat].ext();
    const long double start = pv.OrgStakes[seat].ext();
    const long double net = bank - start;
    bool big = false, huge = false;
    w.Reconsidered = 0;
    if (net > 0 && w.Calmness == 2) return;

    // The river's limit is the yardstick of wins and losses on every street.
    const long double a = net < 0 ? -net : net;
    // With a start of 1000 and a river limit of 10, a loss of 200 is big and a loss of 300 is
    // huge; a bank under 450 is big and one under 300 is huge whatever the limit.
    const long double riverLimit = pv.BetLimits.Limit4.ext();
    if (a >= 20 * riverLimit) big = true;
    if (a >= 30 * riverLimit) huge = true;
    if (bank < 0.3L * start) huge = true;
    if (bank < 0.45L * start) big = true;
    if (!huge && w.Calmness == 2) return;
    // Calmness 1 also reacts to a big win: a bank above 1.7 times the start counts as huge.
    if (w.Calmness == 1 && bank > 1.7L * start) huge = true;
    if (!big && !huge) return;

    bool hand = false;
    const int score = pv.Score[seat].Score;
    if (pv.Street >= 1 && pv.Street <= 3) {
        // A draw with a hole card, of 2 cards on the first street and of 4 on the next two.
        const int n = pv.Street == 1 ? 2 : 4;
        if (HoleCardInFlush(pv, seat, n) || HoleCardInStraight(pv, seat, n)) hand = true;
    }
    if (pv.Street == 1 && (pv.SortedCards[seat][2].Rank >= 10 || score > MakeScore(kOnePair)))
        hand = true;
    if (w.UsesHoleCard && BeatsBoard(pv, seat)) {
        if (score > MakeScore(kOnePair) && pv.Street <= 2) hand = true;
        if (ScoreCategory(score) >= kTrips) hand = true;
        if (pv.Street == 4 && score >= MakeScore(kTwoPairs, 9 + w.Math)) hand = true;
    }
    if (!hand) return;

    const int r = RandomPercent(t);
    // Calmness 2 goes on 70 times in 100; Calmness 1 goes on 70 in 100 after a big swing and 90 in
    // 100 after a huge one.
    if (w.Calmness == 2 && r <= 30) return;
    if (w.Calmness == 1 && ((r <= 30 && !huge) || r <= 10)) return;
    w.Reconsidered = 1;
    pv.Decision = 1;
    if (w.StrengthClass < 3) ++w.StrengthClass;
}

void TryBluff(Table& t) {
    PokerVar& pv = t.pv;
    auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    if (w.Bluff == 0) return;
    // The trait lowers the number of raises allowed before a bluff: Bluff 1 bluffs with up to 3
    // raises made, Bluff 3 with at most 1.
    if (pv.RaisesThisRound >= pv.MaximumRaises) return;
    if (pv.RaisesThisRound >= 5 - w.Bluff) return;

    const int r = RandomPercent(t);
    const bool owes = pv.ToCall[seat] != Money();
    // Bluff 1 goes on 30 times in 100 and Bluff 2 20 times, with a coin flip after a raise. Bluff
    // 3 goes on 10 times, and only with no raise and a call no larger than the pot divided by the
    // players in hand.
    switch (w.Bluff) {
        case 1:
            if (r <= 70) return;
            break;
        case 2:
            if (r <= 80) return;
            if (pv.RaiseMade && CoinFlip(t)) return;
            break;
        case 3:
            if (r <= 90) return;
            if (pv.NumInHand == 0 ||
                pv.ToCall[seat].ext() > pv.Pot.ext() / static_cast<long double>(pv.NumInHand))
                return;
            if (pv.RaiseMade) return;
            break;
        default: break;
    }
    // Owing money, Bluff 2 needs at most 3 players in hand and Bluff 3 at most 2.
    if (owes && pv.NumInHand > 5 - w.Bluff) return;
    if (pv.NumInHand > 3) return;
    if (pv.RaiseMade && pv.NumInHand > 2) return;
    if (pv.Street == 3 && CoinFlip(t)) return;

    if (w.Bluff == 2 || w.Bluff == 3) {
        // Bluffing needs a signal: a drawing board, or a weak player to act before.
        bool signal = false;
        const int bfc = w.BoardFlushCount, bsc = w.BoardStraightCount;
        // On the middle streets, a board two or three cards towards a flush or a straight is a
        // signal. On the river only a three-card draw counts, with nothing owed and the seat not
        // first to act.
        if (pv.Street == 2 || pv.Street == 3) {
            signal = bfc == 2 || bfc == 3 || bsc == 2 || bsc == 3;
        } else if (pv.Street == 4) {
            signal = (bfc == 3 || bsc == 3) && !owes && seat != pv.FirstToAct;
        }
        // BluffLoop counts the steps from FirstToAct round to the seat, at most 10, wrapping from
        // kSeats back to 1.
        pv.BluffLoop = 1;
        int s = pv.FirstToAct;
        if (s >= 1 && s <= kSeats) {
            while (s != seat && pv.BluffLoop <= 10 && !signal) {
                if (pv.InHand[s]) {
                    const TStyleRec& st = pv.Styles[s];
                    signal = st.Total <= 10 || st.Betting == 1 || st.Tight > 1 || st.Reading == 1;
                }
                s = s % kSeats + 1;
                ++pv.BluffLoop;
            }
        }
        if (w.Bluff == 2 && CoinFlip(t)) signal = true;
        // A four-card board draw vetoes the bluff unless the seat closes the round owing nothing.
        if ((bfc >= 4 || bsc >= 4) && !(!owes && seat == pv.ClosingSeat)) signal = false;
        if (pv.BoardScore.Score >= MakeScore(kOnePair, 10)) signal = false;
        if (ScoreCategory(pv.BoardScore.Score) >= kTrips) signal = false;
        if (!signal) return;
    }
    pv.Decision = 2;
    w.Bluffing = 1;
    w.StrengthClass = 4;
}

bool RiverCaution(const PokerVar& pv, int seat) {
    const auto& w = pv.ComputerWork;
    const int score = pv.Score[seat].Score;
    const int cat = ScoreCategory(score);
    if (pv.Street != 4 || (cat != kOnePair && cat != kTwoPairs)) return false;
    bool caution = false;
    // Seats whose Reading, Math and Tight add up to at most 4 worry only at a four-card board
    // draw; the others worry at three.
    const int n = w.Reading + w.Math + w.Tight <= 4 ? 4 : 3;
    if (w.BoardStraightCount >= n || w.BoardFlushCount >= n) caution = true;
    const int ruleRank = pv.StayRules[seat][kRiverStreet][RiverItemOf(cat)].Rank;
    if (ScoreRank(score) < ruleRank) caution = true;
    // Math 3 or Reading 2 or 3 is wary whenever the board itself holds a pair or better.
    if ((w.Math == 3 || w.Reading == 2 || w.Reading == 3) &&
        ScoreCategory(pv.BoardScore.Score) >= kOnePair)
        caution = true;
    return caution;
}
