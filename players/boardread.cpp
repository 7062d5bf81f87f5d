#include "players/boardread.h"

#include "engine/odds.h"
#include "engine/queries.h"

namespace {

int BoardCards(const PokerVar& pv) { return pv.CardsDealt > 2 ? pv.CardsDealt - 2 : 0; }

int Category(int score) { return score / 100 * 100; }

// No dealt board card ranks above the seat's second hole card as dealt.
bool NoOvercardToHole2(const PokerVar& pv, int seat) {
    return !AnyBoardCardAbove(pv, pv.SeatCards[seat][2].Rank, 0);
}

// The odds against hitting one of outs cards are covered by the pot odds.
bool PotPaysFor(const PokerVar& pv, int outs) {
    if (outs < 0) outs = 0;
    if (outs > 255) outs = 255;
    return OddsAgainst(pv, static_cast<std::uint8_t>(outs)) <= pv.ComputerWork.PotOddsRatio.value();
}

// The extra outs of a made hand that improves along with the draw (0 when the
// hand does not qualify).
bool MadeHandExtra(const PokerVar& pv, int own, int ownCat, int against, int& extra) {
    const int seat = pv.CurrentSeat;
    extra = 0;
    if (BoardCards(pv) < 3) return false;
    if (!(own >= 200 + pv.SortedBoard[3].Rank && pv.ComputerWork.UsesHoleCard && against < 300))
        return false;
    if (ownCat == 200)
        extra = PocketPairRank(pv, seat) != 0 ? 2 : 5;
    else if (ownCat == 400)
        extra = (pv.CardsDealt - 3) * 3;
    return true;
}

bool PreflopThreat(const PokerVar& pv) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const int R = pv.RaisesThisRound, G = w.HoleGroup, C = w.StrengthClass, N = pv.NumInHand;
    const int own = pv.Score[seat].Score;
    const bool stay = w.StayFlag[seat] != 0;
    const bool top2 = G == 12 || G == 34;
    switch (w.Tight) {
        case 1:
            if (R <= 2 && (stay || C >= 2)) return false;
            if (R == 3 && top2) return false;
            if (G == 12) return false;
            if (G == 34) return N < 4;
            if (G == 56) return N < 5;
            return true;
        case 2:
        case 3: {
            const bool t3 = w.Tight == 3;
            if (R == 0 && (stay || C >= 2)) return false;
            if (R == 1 || R == 2) {
                if (top2) return false;
                if (C >= 2 && !FirstFacingBet(pv) &&
                    (seat == pv.ClosingSeat || pv.OrderFromRaiser[seat] >= (t3 ? 3 : 2)))
                    return false;
            }
            if ((R == 3 || (!t3 && R == 4)) && G == 12) return false;
            if (R == 1 && (G == 56 || G == 78) && !FirstFacingBet(pv) && C >= (t3 ? 3 : 2))
                return false;
            if (G == 12) return !(N >= 3 || own >= (t3 ? 213 : 212));
            if (G == 34) return N < (t3 ? 5 : 4);
            if (G == 56 && !t3) return N < 5;
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

bool BoardCardPaired(const PokerVar& pv, int seat, int k) {
    if (k < 1 || k > BoardCards(pv)) return false;
    const int r = pv.SortedBoard[k].Rank;
    return r != 0 && (pv.SeatCards[seat][1].Rank == r || pv.SeatCards[seat][2].Rank == r);
}
bool TopBoardCardPaired(const PokerVar& pv, int seat) { return BoardCardPaired(pv, seat, 1); }
bool SecondBoardCardPaired(const PokerVar& pv, int seat) { return BoardCardPaired(pv, seat, 2); }
bool ThirdBoardCardPaired(const PokerVar& pv, int seat) { return BoardCardPaired(pv, seat, 3); }

bool HasOverpair(const PokerVar& pv, int seat) { return OverpairRank(pv, seat) != 0; }

bool AnyBoardCardAbove(const PokerVar& pv, int rank, int suit) {
    return FirstBoardCardAbove(pv, rank, suit) != 0;
}

bool TwoPairsUseHole(const PokerVar& pv, int seat) { return HoleTwoPairsRank(pv, seat) != 0; }
bool TripsUseHole(const PokerVar& pv, int seat) { return HoleTripsRank(pv, seat) != 0; }

bool OwnFlushDraw(const PokerVar& pv, int seat, int n, std::uint8_t& rank) {
    return HoleCardsInFlush(pv, seat, n, rank) != 0;
}
bool OwnFlushDraw(const PokerVar& pv, int seat, int n) {
    std::uint8_t rank = 0;
    return OwnFlushDraw(pv, seat, n, rank);
}
bool OwnStraightDraw(const PokerVar& pv, int seat, int n, std::uint8_t& rank) {
    return HoleCardsInStraight(pv, seat, n, rank) != 0;
}
bool OwnStraightDraw(const PokerVar& pv, int seat, int n) {
    std::uint8_t rank = 0;
    return OwnStraightDraw(pv, seat, n, rank);
}

bool StrongVsBoard(const PokerVar& pv, int seat) {
    if (!BeatsBoard(pv, seat)) return false;
    const auto& w = pv.ComputerWork;
    const int own = pv.Score[seat].Score;
    const int cat = Category(own), rank = own % 100;
    const int boardCat = Category(pv.BoardScore.Score);
    const int n = pv.CardsDealt == 5 ? 3 : 4;
    const bool drawThreat = (w.BoardFlushCount >= n - 1 && w.BoardStraightCount >= n - 1) ||
                            w.BoardFlushCount >= n || w.BoardStraightCount >= n;
    switch (cat) {
        case 200:
            return boardCat <= 200 && !drawThreat && OvercardToPair(pv, seat) == 0 &&
                   (pv.CardsDealt != 2 || rank >= w.Math + 9);
        case 300:
            return boardCat <= 300 && !drawThreat &&
                   (HasOverpair(pv, seat) ||
                    (TopBoardCardPaired(pv, seat) && SecondBoardCardPaired(pv, seat)));
        case 400:
            return boardCat <= 400 && !drawThreat &&
                   (HasOverpair(pv, seat) || TopBoardCardPaired(pv, seat));
        case 500:
            return boardCat <= 500 && w.BoardFlushCount < 2 && !AnyBoardCardAbove(pv, rank, 0);
        case 600:
            return boardCat <= 600 && pv.SeatCards[seat][1].Rank >= 13;
        case 700:
            return boardCat <= 700 &&
                   (HasOverpair(pv, seat) ||
                    (TopBoardCardPaired(pv, seat) && SecondBoardCardPaired(pv, seat)));
        case 800:
        case 900:
            return true;
        default:
            return false;
    }
}

bool CoinFlip(Table& t) { return t.Random(1000) + 1 < 501; }

void PotOdds(PokerVar& pv) {
    const int seat = pv.CurrentSeat;
    int pos = 0;
    if (pv.RaiseMade)
        pos = pv.OrderFromRaiser[seat];
    else if (pv.PotOpen)
        pos = pv.OrderFromFirst[seat];
    int callers = pv.NumInHand - pos - 1;
    // Each sum is kept as a money value, as the table keeps its amounts.
    Money cost;
    Money expected = pv.Pot;
    for (int s = pv.Street; s <= 4; ++s) {
        if (s < 1) continue;
        if (callers > 3) callers = 3;
        Money amount = pv.ToCall[seat];
        if (s != pv.Street || amount == Money()) {
            amount = pv.BetLimits.limit(s);
            if (s != pv.Street) callers = pv.NumInHand - 1;
        }
        cost += amount;
        expected = expected.plusTimes(amount, callers);
    }
    pv.ComputerWork.PotOddsRatio = cost == Money() ? Money() : expected / cost;
    pv.ComputerWork.PotOddsFresh = 1;
}

void PotOddsOnce(PokerVar& pv) {
    if (!pv.ComputerWork.PotOddsFresh) PotOdds(pv);
}

bool DrawWorthChasing(const PokerVar& pv, int s, int f, int own, int ownCat, int against) {
    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const auto& ev = pv.SeatEval[seat];
    const bool early = pv.Street == 2 || pv.Street == 3;
    int extra = 0;

    if (OwnFlushDraw(pv, seat, f)) {
        if (w.Math == 1) return true;
        if (early && PotPaysFor(pv, 13 - ev.FlushCount)) return true;
        if (pv.Street == 4 && w.PotOddsRatio.ext() >= 2.0L) return true;
        if (early && MadeHandExtra(pv, own, ownCat, against, extra) &&
            PotPaysFor(pv, 13 - ev.FlushCount + extra))
            return true;
        if (seat == pv.ClosingSeat && pv.NumInHand >= 3) return true;
        if (pv.PotOpen && !pv.RaiseMade && pv.OrderFromFirst[seat] >= 3) return true;
        if (pv.RaiseMade && pv.OrderFromRaiser[seat] >= 3) return true;
    }

    if (!OwnStraightDraw(pv, seat, s)) return false;
    if (ev.StraightGaps != 0 && AnyBoardCardAbove(pv, pv.SeatCards[seat][1].Rank, 0)) return false;
    if (w.Math == 1) return true;
    const int outs = ev.StraightGaps == 0 ? 8 : 4;
    if (early && PotPaysFor(pv, outs)) return true;
    if (pv.Street == 4 && w.PotOddsRatio.ext() >= 2.0L) return true;
    if (early && MadeHandExtra(pv, own, ownCat, against, extra) && PotPaysFor(pv, extra + outs))
        return true;
    if (seat == pv.ClosingSeat && pv.NumInHand >= w.Math) return true;
    if (pv.PotOpen && !pv.RaiseMade && pv.OrderFromFirst[seat] >= w.Math) return true;
    if (pv.RaiseMade && pv.OrderFromRaiser[seat] >= w.Math) return true;
    return false;
}

bool BoardThreat(PokerVar& pv, int against) {
    if (pv.Street == 1) return PreflopThreat(pv);

    const auto& w = pv.ComputerWork;
    const int seat = pv.CurrentSeat;
    const auto& ev = pv.SeatEval[seat];
    if (StrongVsBoard(pv, seat)) return false;

    int s = 4, f = 4;
    if (pv.Street >= 1 && pv.Street <= 4) {
        s = pv.StayRules[seat][pv.Street][2].Value;
        f = pv.StayRules[seat][pv.Street][4].Value;
    }
    if (w.Math == 3 || s < 1 || s > 5) s = 4;
    if (w.Math == 3 || f < 1 || f > 5) f = 4;
    if (pv.CardsDealt == 7) s = f = 5;

    PotOddsOnce(pv);

    const int own = pv.Score[seat].Score;
    const int ownCat = Category(own);
    const int agCat = Category(against), agRank = against % 100;
    const int T = w.Tight, C = w.StrengthClass, R = pv.RaisesThisRound;

    if ((agCat == 500 || agCat == 600) && ownCat == 400 && w.UsesHoleCard) {
        if (T == 1) return false;
        if ((T == 2 || T == 3) && PotPaysFor(pv, (pv.CardsDealt - 3) * 3)) return false;
    }

    const auto flushDraw = [&] { return OwnFlushDraw(pv, seat, f); };
    const auto straightDraw = [&] { return OwnStraightDraw(pv, seat, s); };
    const auto worth = [&] { return DrawWorthChasing(pv, s, f, own, ownCat, against); };

    switch (agCat) {
        case 100:
        case 200:
            if (TopBoardCardPaired(pv, seat) || HasOverpair(pv, seat)) return false;
            if (against < 200 && C >= 2 && BeatsBoard(pv, seat)) return false;
            if (own >= 400 && HandUsesHoleCard(pv, seat)) return false;
            if (C == 4) return false;
            if (T == 1 || T == 2) {
                if (flushDraw() || straightDraw() || NoOvercardToHole2(pv, seat)) return false;
                if (T == 1 && pv.CardsDealt < 7 && SecondBoardCardPaired(pv, seat)) return false;
                if (C < 3) return true;
                return R >= 2;
            }
            if (T == 3) {
                if (pv.Street == 2) {
                    if (flushDraw()) return false;
                    if (straightDraw() && (ev.StraightGaps == 0 || NoOvercardToHole2(pv, seat)))
                        return false;
                } else if (worth()) {
                    return false;
                }
                if (C < 3) return true;
                return pv.RaiseMade != 0;
            }
            return true;
        case 300:
            if (TopBoardCardPaired(pv, seat) || HasOverpair(pv, seat) || BeatsBoard(pv, seat))
                return false;
            if (ev.StraightCount >= s && ev.FlushCount >= f) return false;
            if (T == 1 || T == 2) return !(flushDraw() || straightDraw() || C >= T + 2);
            if (T == 3) return !worth();
            return true;
        case 400:
            if (TopBoardCardPaired(pv, seat) || HasOverpair(pv, seat) || BeatsBoard(pv, seat))
                return false;
            if (T == 1) {
                if (!pv.RaiseMade && NoOvercardToHole2(pv, seat)) return false;
                return !(flushDraw() || straightDraw());
            }
            if (T == 2) {
                if (pv.RaiseMade && pv.CardsDealt != 7) return true;
                return !(flushDraw() && straightDraw());
            }
            if (T == 3) {
                if (pv.RaiseMade && pv.CardsDealt != 7) return true;
                if (!worth()) return true;
                return !NoOvercardToHole2(pv, seat);
            }
            return true;
        case 500:
            if (pv.CardsDealt < 7) s = f = 4;
            if (T == 1 || T == 2) {
                if (flushDraw()) return false;
                if (!straightDraw()) return true;
                return ev.StraightTop < agRank;
            }
            if (T == 3) return !worth();
            return true;
        case 600: {
            if (pv.CardsDealt < 7) f = 4;
            std::uint8_t rank = 0;
            if (!OwnFlushDraw(pv, seat, f, rank)) return true;
            if (rank >= agRank) return false;
            return agRank > 9;
        }
        case 700:
        case 800:
        case 900:
            if (against == pv.BoardScore.Score) return false;
            return own < against;
        default:
            return true;
    }
}
