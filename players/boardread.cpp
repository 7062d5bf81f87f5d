/*
 * Reads the board against the deciding seat for the computer player: whether its made hand stands
 * up, whether a draw is worth chasing, and whether the board or the betting is a threat. PotOdds
 * copies the pot, the owed amount, the round limits and the caller counts into PotOddsBasis, and
 * PotOddsRatio works only from that copy. PotOddsOnce takes the copy only while PotOddsFresh is 0.
 * BoardThreat sends pre-flop play to the hole-card groups, and later streets to one test for each
 * category of the compared score.
 */
#include "players/boardread.h"

#include "engine/odds.h"
#include "engine/queries.h"
#include "players/strategy.h"

namespace {

// CardsDealt counts the two hole cards, so 5 means a three-card board.
int BoardCards(const PokerVar& pv) { return pv.CardsDealt > 2 ? pv.CardsDealt - 2 : 0; }

// No dealt board card ranks above the seat's second hole card as dealt.
bool NoOvercardToHole2(const PokerVar& pv, int seat) {
    return !AnyBoardCardAbove(pv, pv.SeatCards[seat][2].Rank, 0);
}

// The odds against hitting one of outs cards are covered by the pot odds.
bool PotPaysFor(const PokerVar& pv, int outs) {
    // OddsAgainst takes a byte, so outs are held to 0..255 first.
    if (outs < 0) outs = 0;
    if (outs > 255) outs = 255;
    return OddsAgainst(pv, static_cast<std::uint8_t>(outs)) <= PotOddsRatio(pv).value();
}

// The extra outs of a made hand that improves along with the draw (0 when the
// hand does not qualify).
bool MadeHandExtra(const PokerVar& pv, int own, int ownCat, int against, int& extra) {
    const int seat = pv.CurrentSeat;
    extra = 0;
    if (BoardCards(pv) < 3) return false;
    if (!(own >= MakeScore(kOnePair, pv.SortedBoard[3].Rank) && pv.ComputerWork.UsesHoleCard &&
          ScoreCategory(against) < kTwoPairs))
        return false;
    // A pair earns 2 extra outs with a pocket pair and 5 otherwise. Trips earn 6 on the flop (5
    // cards dealt) and 9 on the turn. Other qualifying categories return true with extra 0.
    if (ScoreCategory(ownCat) == kOnePair)
        extra = PocketPairRank(pv, seat) != 0 ? 2 : 5;
    else if (ScoreCategory(ownCat) == kTrips)
        extra = (pv.CardsDealt - 3) * 3;
    return true;
}

// True means a threat, judged by Tight from the raises this round, the hole group, the class, the
// stay flag and the players in hand. A Tight value outside 1..3 always sees a threat.
bool PreflopThreat(const PokerVar& pv) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int raises = pv.RaisesThisRound, group = w.HoleGroup, strength = w.StrengthClass,
              inHand = pv.NumInHand;
    const int own = pv.Score[seat].Score;
    const bool stay = w.StayFlag[seat] != 0;
    const bool top2 = group == 12 || group == 34;
    switch (w.Tight) {
        case 1:
            if (raises <= 2 && (stay || strength >= 2)) return false;
            if (raises == 3 && top2) return false;
            if (group == 12) return false;
            // Group 34 is a threat only with fewer than 4 in hand and group 56 with fewer than 5.
            // Group 78 and ungrouped hands are always a threat here.
            if (group == 34) return inHand < 4;
            if (group == 56) return inHand < 5;
            return true;
        case 2:
        case 3: {
            const bool t3 = w.Tight == 3;
            if (raises == 0 && (stay || strength >= 2)) return false;
            if (raises == 1 || raises == 2) {
                if (top2) return false;
                if (strength >= 2 && !FirstFacingBet(pv) &&
                    (seat == pv.ClosingSeat || pv.OrderFromRaiser[seat] >= (t3 ? 3 : 2)))
                    return false;
            }
            if ((raises == 3 || (!t3 && raises == 4)) && group == 12) return false;
            if (raises == 1 && (group == 56 || group == 78) && !FirstFacingBet(pv) &&
                strength >= (t3 ? 3 : 2))
                return false;
            // Group 12 is clear with three or more in hand, or with a score of at least a pair of
            // 12 (13 for Tight 3).
            if (group == 12) return !(inHand >= 3 || own >= MakeScore(kOnePair, t3 ? 13 : 12));
            if (group == 34) return inHand < (t3 ? 5 : 4);
            if (group == 56 && !t3) return inHand < 5;
            return true;
        }
        default: return true;
    }
}

}  // namespace

bool StrongVsBoard(const PokerVar& pv, int seat) {
    if (!BeatsBoard(pv, seat)) return false;
    const auto& w = pv.ComputerWork;
    const int own = pv.Score[seat].Score;
    const int cat = ScoreCategory(own), rank = ScoreRank(own);
    const int boardCat = ScoreCategory(pv.BoardScore.Score);
    const auto drawThreat = [&] {
        // n is 3 on the flop and 4 later. With n = 3, a board two to a flush and two to a straight
        // is already a threat, as is three to either.
        const int n = pv.CardsDealt == 5 ? 3 : 4;
        return (w.BoardFlushCount >= n - 1 && w.BoardStraightCount >= n - 1) ||
               w.BoardFlushCount >= n || w.BoardStraightCount >= n;
    };
    switch (cat) {
        case kOnePair:
            return boardCat <= kOnePair && !drawThreat() && OvercardToPair(pv, seat) == 0 &&
                   (pv.CardsDealt != 2 || rank >= w.Math + 9);
        case kTwoPairs:
            return boardCat <= kTwoPairs && !drawThreat() &&
                   (HasOverpair(pv, seat) ||
                    (TopBoardCardPaired(pv, seat) && SecondBoardCardPaired(pv, seat)));
        case kTrips:
            return boardCat <= kTrips && !drawThreat() &&
                   (HasOverpair(pv, seat) || TopBoardCardPaired(pv, seat));
        case kStraight:
            // A straight stands only with at most one board card of a suit and no board card above
            // its top rank.
            return boardCat <= kStraight && w.BoardFlushCount < 2 &&
                   !AnyBoardCardAbove(pv, rank, 0);
        // The first hole card as dealt must be a king or an ace.
        case kFlush: return boardCat <= kFlush && pv.SeatCards[seat][1].Rank >= 13;
        case kFullHouse:
            return boardCat <= kFullHouse &&
                   (HasOverpair(pv, seat) ||
                    (TopBoardCardPaired(pv, seat) && SecondBoardCardPaired(pv, seat)));
        case kFours:
        case kStraightFlush: return true;
        default: return false;
    }
}

void PotOdds(PokerVar& pv) {
    const int seat = pv.CurrentSeat;
    int pos = 0;
    if (pv.RaiseMade)
        pos = pv.OrderFromRaiser[seat];
    else if (pv.PotOpen)
        pos = pv.OrderFromFirst[seat];
    auto& b = pv.ComputerWork.PotOddsBasis;
    b.Pot = pv.Pot;
    b.Owed = pv.ToCall[seat];
    b.Limits[1] = pv.BetLimits.Limit1;
    b.Limits[2] = pv.BetLimits.Limit2;
    b.Limits[3] = pv.BetLimits.Limit3;
    b.Limits[4] = pv.BetLimits.Limit4;
    b.Street = pv.Street;
    // pos is the seat's place after the raiser, after the first bettor in an open pot, or 0. With
    // 6 in hand and pos 2, Callers is 3. Later streets count every other player in hand.
    b.Callers = pv.NumInHand - pos - 1;
    b.LaterCallers = pv.NumInHand - 1;
    pv.ComputerWork.PotOddsFresh = 1;
}

Money PotOddsRatio(const PokerVar& pv) {
    const TPotOddsBasis& b = pv.ComputerWork.PotOddsBasis;
    int callers = b.Callers;
    Money cost;
    Money expected = b.Pot;
    // Sums the seat's cost from the copied street through the river: the owed amount now (or this
    // street's limit when nothing is owed), then each later street's limit, where LaterCallers
    // replaces Callers. On street 3 with nothing owed and limits of 10 and 20, the cost is 30. A
    // zero cost gives a zero ratio.
    for (int s = b.Street; s <= 4; ++s) {
        if (s < 1) continue;
        if (callers > 3) callers = 3;
        Money amount = b.Owed;
        if (s != b.Street || amount == Money()) {
            amount = b.Limits[s];
            if (s != b.Street) callers = b.LaterCallers;
        }
        cost += amount;
        expected = expected.plusTimes(amount, callers);
    }
    return cost == Money() ? Money() : expected / cost;
}

void PotOddsOnce(PokerVar& pv) {
    if (!pv.ComputerWork.PotOddsFresh) PotOdds(pv);
}

bool DrawWorthChasing(const PokerVar& pv, int straightNeed, int flushNeed, int own, int ownCat,
                      int against) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const auto& ev = pv.SeatEval[seat];
    const bool early = pv.Street == 2 || pv.Street == 3;
    int extra = 0;

    // A flush draw returns true on any of these tests; when all of them fail, it falls through to
    // the straight test. Four to a flush counts 13 - 4 = 9 outs.
    if (HoleCardInFlush(pv, seat, flushNeed)) {
        if (w.Math == 1) return true;
        if (early && PotPaysFor(pv, 13 - ev.FlushCount())) return true;
        if (pv.Street == 4 && PotOddsRatio(pv).ext() >= 2.0L) return true;
        if (early && MadeHandExtra(pv, own, ownCat, against, extra) &&
            PotPaysFor(pv, 13 - ev.FlushCount() + extra))
            return true;
        if (seat == pv.ClosingSeat && pv.NumInHand >= 3) return true;
        if (pv.PotOpen && !pv.RaiseMade && pv.OrderFromFirst[seat] >= 3) return true;
        if (pv.RaiseMade && pv.OrderFromRaiser[seat] >= 3) return true;
    }

    if (!HoleCardInStraight(pv, seat, straightNeed)) return false;
    // A gapped draw is dropped when a board card ranks above the first hole card as dealt.
    // Open-ended draws count 8 outs and gapped ones 4.
    if (ev.StraightGaps() != 0 && AnyBoardCardAbove(pv, pv.SeatCards[seat][1].Rank, 0))
        return false;
    if (w.Math == 1) return true;
    const int outs = ev.StraightGaps() == 0 ? 8 : 4;
    if (early && PotPaysFor(pv, outs)) return true;
    if (pv.Street == 4 && PotOddsRatio(pv).ext() >= 2.0L) return true;
    if (early && MadeHandExtra(pv, own, ownCat, against, extra) && PotPaysFor(pv, extra + outs))
        return true;
    // Unlike the flush tests, the player and position thresholds here are the seat's Math.
    if (seat == pv.ClosingSeat && pv.NumInHand >= w.Math) return true;
    if (pv.PotOpen && !pv.RaiseMade && pv.OrderFromFirst[seat] >= w.Math) return true;
    if (pv.RaiseMade && pv.OrderFromRaiser[seat] >= w.Math) return true;
    return false;
}

namespace {

// The straight and flush needs of the threat test after the flop: the Value
// of the seat's straight and flush stay items on this street, 4 when Math is
// 3 or the value lies outside 1..5, and 5 on the river.
void DrawNeeds(const PokerVar& pv, int seat, int& straightNeed, int& flushNeed) {
    const auto& w = pv.ComputerWork;
    straightNeed = flushNeed = 4;
    if (pv.Street >= 1 && pv.Street <= 4) {
        straightNeed = pv.StayRules[seat][pv.Street][kStayStraight].Value;
        flushNeed = pv.StayRules[seat][pv.Street][kStayFlush].Value;
    }
    if (w.Math == 3 || straightNeed < 1 || straightNeed > 5) straightNeed = 4;
    if (w.Math == 3 || flushNeed < 1 || flushNeed > 5) flushNeed = 4;
    if (pv.CardsDealt == 7) straightNeed = flushNeed = 5;
}

// What the threat test after the flop reads: the deciding seat, its score
// and draw needs, and the score it is measured against.
struct ThreatCase {
    const PokerVar& pv;
    int seat;
    int own, ownCat;
    int against, agCat, agRank;
    int straightNeed, flushNeed;

    const TComputerWork& w() const { return pv.ComputerWork; }
    const THandEvalRec& ev() const { return pv.SeatEval[seat]; }
    bool FlushDraw() const { return HoleCardInFlush(pv, seat, flushNeed); }
    bool StraightDraw() const { return HoleCardInStraight(pv, seat, straightNeed); }
    bool WorthChasing() const {
        // ownCat goes in as a bare category score, which MadeHandExtra reads back through
        // ScoreCategory.
        return DrawWorthChasing(pv, straightNeed, flushNeed, own, MakeScore(ownCat), against);
    }
    bool TopPairOrOverpair() const { return TopBoardCardPaired(pv, seat) || HasOverpair(pv, seat); }
};

// Trips with a hole card against a straight or a flush: a Tight 1 player
// plays on, Tight 2 and 3 when the pot pays for filling up.
bool TripsPlayOn(const ThreatCase& tc) {
    const auto& w = tc.w();
    if (!((tc.agCat == kStraight || tc.agCat == kFlush) && tc.ownCat == kTrips && w.UsesHoleCard))
        return false;
    if (w.Tight == 1) return true;
    // Filling up counts (CardsDealt - 3) * 3 outs: 6 on the flop and 9 on the turn.
    return (w.Tight == 2 || w.Tight == 3) && PotPaysFor(tc.pv, (tc.pv.CardsDealt - 3) * 3);
}

bool ThreatVsPair(const ThreatCase& tc) {
    const PokerVar& pv = tc.pv;
    const int seat = tc.seat;
    const int tight = tc.w().Tight, strength = tc.w().StrengthClass;
    // Each of these clears the threat before the Tight rules apply: top pair or an overpair,
    // beating an unpaired board at class 2 or more, trips or better using a hole card, or class 4.
    if (tc.TopPairOrOverpair()) return false;
    if (tc.agCat < kOnePair && strength >= 2 && BeatsBoard(pv, seat)) return false;
    if (tc.ownCat >= kTrips && HandUsesHoleCard(pv, seat)) return false;
    if (strength == 4) return false;
    if (tight == 1 || tight == 2) {
        if (tc.FlushDraw() || tc.StraightDraw() || NoOvercardToHole2(pv, seat)) return false;
        if (tight == 1 && pv.CardsDealt < 7 && SecondBoardCardPaired(pv, seat)) return false;
        // Without a draw, Tight 1 and 2 see a threat below class 3, and at class 3 or more only
        // after two raises.
        if (strength < 3) return true;
        return pv.RaisesThisRound >= 2;
    }
    if (tight == 3) {
        // Tight 3 forgives a flop flush draw, or a straight draw that is open-ended or has no
        // board card above the second hole card. On later streets it forgives only a draw worth
        // chasing.
        if (pv.Street == 2) {
            if (tc.FlushDraw()) return false;
            if (tc.StraightDraw() && (tc.ev().StraightGaps() == 0 || NoOvercardToHole2(pv, seat)))
                return false;
        } else if (tc.WorthChasing()) {
            return false;
        }
        if (strength < 3) return true;
        return pv.RaiseMade != 0;
    }
    return true;
}

bool ThreatVsTwoPairs(const ThreatCase& tc) {
    const int tight = tc.w().Tight;
    if (tc.TopPairOrOverpair() || BeatsBoard(tc.pv, tc.seat)) return false;
    if (tc.ev().StraightCount() >= tc.straightNeed && tc.ev().FlushCount() >= tc.flushNeed)
        return false;
    if (tight == 1 || tight == 2)
        return !(tc.FlushDraw() || tc.StraightDraw() || tc.w().StrengthClass >= tight + 2);
    if (tight == 3) return !tc.WorthChasing();
    return true;
}

bool ThreatVsTrips(const ThreatCase& tc) {
    const PokerVar& pv = tc.pv;
    const int tight = tc.w().Tight;
    if (tc.TopPairOrOverpair() || BeatsBoard(pv, tc.seat)) return false;
    if (tight == 1) {
        if (!pv.RaiseMade && NoOvercardToHole2(pv, tc.seat)) return false;
        return !(tc.FlushDraw() || tc.StraightDraw());
    }
    if (tight == 2) {
        // Tight 2 and 3 fear any raise before the river. Tight 2 is then clear with both draws.
        if (pv.RaiseMade && pv.CardsDealt != 7) return true;
        return !(tc.FlushDraw() && tc.StraightDraw());
    }
    if (tight == 3) {
        if (pv.RaiseMade && pv.CardsDealt != 7) return true;
        if (!tc.WorthChasing()) return true;
        // Tight 3 is clear only with a draw worth chasing and no board card above the second hole
        // card.
        return !NoOvercardToHole2(pv, tc.seat);
    }
    return true;
}

// Before the river both needs are 4.
bool ThreatVsStraight(ThreatCase tc) {
    const int tight = tc.w().Tight;
    // tc is a copy, so these needs hold only inside this test.
    if (tc.pv.CardsDealt < 7) tc.straightNeed = tc.flushNeed = 4;
    if (tight == 1 || tight == 2) {
        if (tc.FlushDraw()) return false;
        if (!tc.StraightDraw()) return true;
        // A straight draw whose top reaches the made straight's rank clears it: a top of 10
        // against a rank of 9 is no threat.
        return tc.ev().StraightTop() < tc.agRank;
    }
    if (tight == 3) return !tc.WorthChasing();
    return true;
}

// Before the river the flush need is 4.
bool ThreatVsFlush(const ThreatCase& tc) {
    const int flushNeed = tc.pv.CardsDealt < 7 ? 4 : tc.flushNeed;
    std::uint8_t rank = 0;
    if (HoleCardsInFlush(tc.pv, tc.seat, flushNeed, rank) == 0) return true;
    // A flush at least as high clears the threat. Below it, only a rank above 9 is a threat.
    if (rank >= tc.agRank) return false;
    return tc.agRank > 9;
}

// A full house or better: no threat when the board itself holds it.
bool ThreatVsFullHouseOrBetter(const ThreatCase& tc) {
    if (tc.against == tc.pv.BoardScore.Score) return false;
    return tc.own < tc.against;
}

}  // namespace

bool BoardThreat(PokerVar& pv, int against) {
    // Pre-flop ignores against and reads the hole groups.
    if (pv.Street == 1) return PreflopThreat(pv);

    const int seat = pv.CurrentSeat;
    if (pv.ComputerWork.StrongHand) return false;
    int straightNeed = 4, flushNeed = 4;
    DrawNeeds(pv, seat, straightNeed, flushNeed);
    // The pot odds must be in place before TripsPlayOn and the draw tests read them.
    PotOddsOnce(pv);

    const int own = pv.Score[seat].Score;
    const ThreatCase tc{pv,
                        seat,
                        own,
                        ScoreCategory(own),
                        against,
                        ScoreCategory(against),
                        ScoreRank(against),
                        straightNeed,
                        flushNeed};
    if (TripsPlayOn(tc)) return false;
    switch (tc.agCat) {
        case kHighCard:
        case kOnePair: return ThreatVsPair(tc);
        case kTwoPairs: return ThreatVsTwoPairs(tc);
        case kTrips: return ThreatVsTrips(tc);
        case kStraight: return ThreatVsStraight(tc);
        case kFlush: return ThreatVsFlush(tc);
        case kFullHouse:
        case kFours:
        case kStraightFlush: return ThreatVsFullHouseOrBetter(tc);
        // An unknown category counts as a threat.
        default: return true;
    }
}
