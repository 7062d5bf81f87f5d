/*
 * Deals one poker hand on chosen cards through the real hand driver and scripts every turn up to
 * the decider's chosen turn. At that turn it takes the computer's decision many times, each time
 * from a reseeded generator, and counts the codes. SampleEach builds the table, rigs the cards and
 * installs a bet pad for your seats and a decision source for the others. Both share a Recorder
 * that books each action when the next seat is asked, so TakeView can capture the turn as the
 * decision sees it. The remaining helpers build spots, print rows and name hands and boards for
 * the figures.
 */
#include "bench/help_figures/strategy_spot.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "engine/betcorrect.h"
#include "engine/deck.h"
#include "engine/queries.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "players/decide.h"
#include "players/stayrules.h"
#include "players/strategy.h"
#include "tests/support/card_text.h"
#include "tests/support/fake_ui.h"

namespace figures {

namespace {

// Spreads sample numbers over the generator's seeds.
std::uint32_t SampleSeed(std::uint32_t i) {
    // Each step xors the high bits into the low and multiplies, so neighbouring sample numbers
    // land on far-apart seeds. The function is fixed, so a given seed and sample count repeat the
    // same decisions on every run.
    std::uint32_t z = i * 0x9E3779B9u + 0x7F4A7C15u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

void RigCards(PokerVar& pv, const Spot& spot) {
    pv.RiggedGame = 1;
    pv.RiggedKindsOn = 0;
    for (int s = 1; s <= 10; ++s) {
        // Every seat's rig is cleared first, so a seat with no hole text deals from the deck
        // instead of keeping an earlier rig.
        pv.RigHole[s] = THoleCards{};
        const std::string& text = spot.hole[static_cast<std::size_t>(s)];
        if (text.empty()) continue;
        // at() throws when the text names fewer than two cards.
        const auto cards = cardtext::Cards(text);
        pv.RigHole[s][1] = cards.at(0);
        pv.RigHole[s][2] = cards.at(1);
    }
    pv.RigBoard = TFiveCards{};
    const auto board = cardtext::Cards(spot.board);
    // Only the first five board cards are rigged; any further ones are ignored, and missing ones
    // come from the deck.
    for (std::size_t i = 0; i < board.size() && i < 5; ++i)
        pv.RigBoard[static_cast<int>(i) + 1] = board[i];
}

// The bet pad of the seats you play: each showing answers the spot's next
// act, and tells the recorder first that the seat is about to act.
class YourPad : public IBetPad {
public:
    YourPad(const PokerVar& pv, const std::vector<std::string>& acts,
            std::function<void()> beforeAct)
        : pv_(pv), acts_(acts), beforeAct_(std::move(beforeAct)) {}
    void SetPlayer(int /*seat*/) override {}
    void ShowModal() override {
        // The recorder runs before the answer is chosen, so the previous seat's action is booked
        // and this seat becomes the pending one.
        beforeAct_();
        // The default is "0", which is a check or, when something is owed, a fold. It covers acts
        // run out, "check" and any unrecognised act.
        text_ = "0";
        if (next_ >= acts_.size()) return;
        const std::string& act = acts_[next_++];
        const Money owed = pv_.ToCall[pv_.CurrentSeat];
        if (act == "call") text_ = MoneyText(owed, 2);
        if (!act.empty() && act[0] == '+')
            text_ = MoneyText(owed + Money(std::stold(act.substr(1))), 2);
    }
    std::string GetBetStr() override { return text_; }
    int GetExitChar() override { return kPadDecision; }

private:
    // Both references must outlive the pad; SampleEach passes the table's own variables and the
    // spot's act list.
    const PokerVar& pv_;
    const std::vector<std::string>& acts_;
    std::function<void()> beforeAct_;
    std::size_t next_ = 0;
    std::string text_;
};

std::string CardsText(const TCardRec* cards, int n) {
    static const char* kSuits = "hdcs";
    std::string out;
    for (int i = 0; i < n; ++i) {
        const TCardRec& c = cards[i];
        // Empty or undealt slots fall outside these ranges and are skipped, so the text lists
        // dealt cards only.
        if (c.Rank < 2 || c.Rank > 14 || c.Suit < kHearts || c.Suit > kSpades) continue;
        if (!out.empty()) out += ' ';
        out += RankChars[c.Rank - 2];
        out += kSuits[c.Suit - kHearts];
    }
    return out;
}

// Writes down every action of the hand as the table books it: an action is
// read from the seat's street record when the next seat is asked, or at
// the decider's turn.
struct Recorder {
    // Indexed by street 1..4, so slot 0 stays empty; places is indexed by seat 1..10 in the same
    // way.
    std::array<std::vector<Act>, 5> acts{};
    // The seat asked last and its street, waiting to be booked; seat 0 means nothing is pending.
    int seat = 0, street = 0;
    std::array<std::array<int, 11>, 5> places{};

    // The places of the round's seats, from the first seat asked on.
    void Places(const PokerVar& pv) {
        auto& p = places[static_cast<std::size_t>(pv.Street)];
        bool any = false;
        for (int v : p) any = any || v != 0;
        // Places are fixed by the first seat asked on a street; later calls keep them.
        if (any) return;
        int place = 0;
        // Walks once round the table from the current seat, wrapping 10 to 1. With seat 2 first of
        // seats 1..3, it gives seat 2 place 1, seat 3 place 2 and seat 1 place 3.
        for (int k = 0, s = pv.CurrentSeat; k < kSeats; ++k, s = s % kSeats + 1)
            if (pv.InHand[s]) p[static_cast<std::size_t>(s)] = ++place;
    }
    void Settle(const PokerVar& pv) {
        if (seat != 0) {
            const TStreetRec& r = pv.PlayerRec[seat][street];
            // kActBadBet is never booked.
            if (r.Action != kActBadBet)
                acts[static_cast<std::size_t>(street)].push_back(Act{
                    seat, places[static_cast<std::size_t>(street)][static_cast<std::size_t>(seat)],
                    r.Action, r.PutIn});
        }
        // Clearing the seat stops a second Settle from booking the same action twice.
        seat = 0;
    }
    void Begin(const PokerVar& pv) {
        // Settling before Places books the last seat on its own street before a new street's order
        // is taken.
        Settle(pv);
        Places(pv);
        seat = pv.CurrentSeat;
        street = pv.Street;
    }
};

void TakeView(const PokerVar& pv, const Spot& spot, const Recorder& rec, TurnView& v) {
    const int d = spot.decider;
    v.taken = true;
    v.street = pv.Street;
    v.decider = d;
    v.dealt = 0;
    // dealt counts every seat dealt in, including seats that have since folded; inHand is the live
    // count.
    for (int s = 1; s <= kSeats; ++s) v.dealt += pv.Playing[s] != 0;
    v.inHand = pv.NumInHand;
    v.acts = rec.acts;
    v.places = rec.places[static_cast<std::size_t>(pv.Street)];
    v.place = v.places[static_cast<std::size_t>(d)];
    v.turn = spot.turn;
    v.owed = pv.ToCall[d];
    v.pot = pv.Pot;
    v.raises = pv.RaisesThisRound;
    v.limits = pv.BetLimits;
    v.fixed = pv.FixedLimits != 0;
    v.maxRaises = pv.MaximumRaises;
    v.maxRaises2 = pv.MaxRaises2Players;
    v.checkRaise = pv.CheckRaiseOkay != 0;
    v.credit = pv.MarkerOkay != 0;
    v.blinds = pv.BlindsOn != 0;
    v.firstRaise = pv.FirstRoundFirstRaise;
    v.rules = pv.StayRules[d];
    for (int s = 1; s <= kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        v.styles[i] = pv.Styles[s];
        v.inHandSeats[i] = pv.InHand[s] != 0;
        v.yours[i] = pv.AutoPlay[s] == 0;
        v.roundIn[i] = pv.PlayerRec[s][pv.Street].PutIn;
        v.cards[i] = pv.Playing[s] ? CardsText(&pv.SeatCards[s][1], 2) : "";
    }
    // Board cards are counted as CardsDealt minus two, so a CardsDealt of 5 gives three board
    // cards.
    v.board = CardsText(&pv.Board[1], pv.CardsDealt > 2 ? pv.CardsDealt - 2 : 0);
    v.bank = pv.Stakes[d];
    v.start = pv.OrgStakes[d];
}

}  // namespace

Money TurnView::PotBefore() const {
    Money in;
    for (const Money& m : roundIn) in += m;
    return pot - in;
}

// The heads-up cap applies only when two or fewer seats are in the hand.
bool TurnView::AtCap() const { return raises >= (inHand > 2 ? maxRaises : maxRaises2); }

std::vector<Tally> SampleEach(const Spot& spot, const std::vector<TStyleRec>& traits, int samples,
                              std::uint32_t seed, TurnView* viewOut) {
    FakeTable ft(spot.clock);
    Table& t = ft.table;
    PokerVar& pv = t.pv;
    SetDefaults(t);
    pv.Playing.fill(0);
    // Seats 1..players are dealt in and all start in the hand.
    for (int s = 1; s <= spot.players; ++s) pv.Playing[s] = 1;
    pv.InHand = pv.Playing;
    pv.AutoPlay.fill(1);
    for (int s = 1; s <= kSeats; ++s)
        if (spot.yours[static_cast<std::size_t>(s)]) pv.AutoPlay[s] = 0;
    pv.ShowTable = 0;
    pv.AutoDealRunning = 1;
    pv.SpeedyAutodeal = 1;
    pv.DelayForBet = pv.DelayForCard = pv.DelayForPayoffs = pv.DelayForMessages = 0;
    pv.StopTheBuck = 1;
    // The buck stays with the last seat, which deals every hand.
    pv.PermanentBuck = static_cast<std::uint8_t>(spot.players);
    pv.Dealer = static_cast<seat_t>(spot.players);
    pv.Styles[spot.decider] = traits.empty() ? spot.traits : traits.front();
    pv.StayRules[spot.decider] = spot.ownRules ? spot.rules : DefaultStayRules[9];
    // setup runs after the defaults and before counting, rigging and shuffling, so its changes
    // reach all of them.
    if (spot.setup) spot.setup(pv);
    CountPlayers(pv);
    RigCards(pv, spot);
    NewDeck(t);

    TurnView view;
    Recorder rec;
    // The pad and the decision source below share this recorder, so your seats' actions are booked
    // the same way as scripted ones.
    YourPad pad(pv, spot.yourActs, [&] { rec.Begin(pv); });
    t.ui.noLimitPad = &pad;
    t.ui.limitPad = &pad;

    std::vector<Tally> tallies(traits.size());
    // One cursor per street into spot.script.
    std::array<std::size_t, 5> next{};
    int deciderTurns = 0;
    t.DecisionSource = [&](Table& tt) -> int {
        PokerVar& p = tt.pv;
        const int street = p.Street;
        const int seat = p.CurrentSeat;
        // The counter only advances on the decider's turns on the spot's street, so spot.turn
        // counts those alone.
        if (seat == spot.decider && street == spot.street && ++deciderTurns == spot.turn) {
            // The previous seat is settled, but the decider is never made the pending seat, so its
            // sampled decisions are never booked.
            rec.Settle(p);
            rec.Places(p);
            if (spot.atTurn) spot.atTurn(p);
            TakeView(p, spot, rec, view);
            // The decider's traits as the spot names them, whatever the level.
            view.styles[static_cast<std::size_t>(seat)] = spot.traits;
            // The generator's seed is restored after sampling, so the rest of the hand continues
            // from where it was.
            const std::uint32_t saved = tt.rng.seed();
            for (std::size_t k = 0; k < traits.size(); ++k) {
                Tally& tally = tallies[k];
                tally.reached = true;
                p.Styles[seat] = traits[k];
                for (int i = 0; i < samples; ++i) {
                    // With samples 0 no decision is taken: reached is set but n stays 0, as
                    // StayHolds uses.
                    tt.rng.setSeed(SampleSeed(seed + static_cast<std::uint32_t>(i)));
                    Money amount;
                    int code = ComputerDecide(tt, amount);
                    // The table books a raise past its cap as a call.
                    if ((code == kDecideRaise || code == kDecideStay) && !CanRaise(p, seat))
                        code = p.ToCall[seat] > Money() ? kDecideCall : kDecideDrop;
                    ++tally.code[static_cast<std::size_t>(code)];
                    ++tally.n;
                    if (p.ComputerWork.ReadVerdict != 1) ++tally.read;
                    // Strength classes above 4 are counted in 4.
                    ++tally.strength[std::min<std::size_t>(p.ComputerWork.StrengthClass, 4)];
                }
            }
            tt.rng.setSeed(saved);
            // The decider folds, and PlayHand finishes the hand without it.
            return kDecideDrop;
        }
        rec.Begin(p);
        const auto& queue = spot.script[static_cast<std::size_t>(street)];
        auto& i = next[static_cast<std::size_t>(street)];
        if (i < queue.size()) return queue[i++];
        // Past the end of a street's script, a seat calls when it owes and otherwise drops, which
        // is a check.
        return p.ToCall[seat] > Money() ? kDecideCall : kDecideDrop;
    };
    PlayHand(t);
    // If the decider's turn never came, view.taken stays false.
    if (viewOut) *viewOut = view;
    return tallies;
}

Tally Sample(const Spot& spot, int samples, std::uint32_t seed) {
    return SampleEach(spot, {spot.traits}, samples, seed).front();
}

TStayRules NoRules() { return TStayRules{}; }

TStayRules OneRule(int street, int item, int value, int rank) {
    TStayRules r{};
    r[street][item] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(rank)};
    return r;
}

Spot After(int street, int players, int decider, const std::string& hole, const std::string& board,
           std::vector<int> before, TStyleRec traits, TStayRules rules) {
    Spot s;
    s.players = players;
    s.decider = decider;
    s.hole[static_cast<std::size_t>(decider)] = hole;
    s.board = board;
    s.street = street;
    // Seat 1 bets before the flop and the others fall back to calling. When street is 1, the next
    // line replaces this script.
    s.script[1] = {3};
    s.script[static_cast<std::size_t>(street)] = std::move(before);
    s.traits = traits;
    s.ownRules = true;
    s.rules = rules;
    return s;
}

bool StayHolds(int street, const std::string& hole, const std::string& board,
               const TStayRules& rules) {
    // Three seats, with the decider in seat 2 facing seat 1's bet; the traits are all 0, so only
    // the rules matter.
    Spot s = After(street, 3, 2, hole, board, {3}, Traits(0, 0, 0, 0, 0, 0, 0), rules);
    if (street == 1) s.script[1] = {3};
    bool holds = false;
    s.atTurn = [&](PokerVar& pv) {
        StayRulesSatisfied(pv);
        // The flag is read at the decider's turn, after StayRulesSatisfied has set it.
        holds = pv.ComputerWork.StayFlag[pv.CurrentSeat] != 0;
    };
    // No decisions are sampled. If the turn never comes, holds stays false.
    Sample(s, 0);
    return holds;
}

void Line(const std::string& label, const Spot& s, int n) {
    const Tally t = Sample(s, n);
    if (!t.reached) {
        std::printf("  %s: the turn never came\n", label.c_str());
        return;
    }
    std::printf("  %s: fold/check %s, call %s, bet %s, raise %s\n", label.c_str(),
                Pct(t.pct(1)).c_str(), Pct(t.pct(2)).c_str(), Pct(t.pct(3)).c_str(),
                Pct(t.pct(4)).c_str());
}

void LevelRow(const std::string& label, const std::function<Spot(int)>& make,
              const std::function<double(const Tally&)>& what, int samples, int from, int to) {
    std::printf("  %s:", label.c_str());
    for (int level = from; level <= to; ++level) {
        const Tally t = Sample(make(level), samples);
        // "-" marks a level whose spot never reached the decider's turn.
        std::printf(" %s", t.reached ? Pct(what(t)).c_str() : "-");
    }
    std::printf("\n");
}

double Folds(const Tally& t) { return t.drops(); }
double Raises(const Tally& t) { return t.raises(); }
double BetsOrRaises(const Tally& t) { return t.pct(3) + t.pct(4); }

// Lv("Math", 2) gives "Math 2".
std::string Lv(const char* name, int v) { return std::string(name) + " " + std::to_string(v); }

std::string HandLabel(const PokerVar& pv, int seat) {
    const int score = pv.Score[seat].Score;
    const int cat = ScoreCategory(score), rank = ScoreRank(score);
    const int h1 = pv.SeatCards[seat][1].Rank, h2 = pv.SeatCards[seat][2].Rank;
    int top = 0, second = 0;
    // The board's highest and second-highest distinct ranks: on K 9 4, top is 13 and second is 9,
    // so 9 8 in the hole reads "second pair 9".
    for (int k = 1; k <= pv.CardsDealt - 2; ++k) {
        const int r = pv.Board[k].Rank;
        if (r > top) {
            second = top;
            top = r;
        } else if (r > second && r != top) {
            second = r;
        }
    }
    static const char* kRanks = "23456789TJQKA";
    const std::string rankText(1, rank >= 2 && rank <= 14 ? kRanks[rank - 2] : '?');
    std::string label;
    const bool holeInIt = h1 == rank || h2 == rank;
    if (cat == kHighCard) {
        label = "no pair";
    } else if (cat == kOnePair) {
        if (!holeInIt)
            label = "board pair";
        else if (h1 == h2 && rank > top)
            label = "overpair " + rankText;
        else if (rank == top)
            label = "top pair " + rankText;
        else if (rank == second)
            label = "second pair " + rankText;
        else
            label = "lower pair " + rankText;
    } else if (cat == kTwoPairs) {
        label = "two pairs";
    } else if (cat == kTrips) {
        label = "trips";
    } else if (cat == kStraight) {
        label = "straight";
    } else if (cat == kFlush) {
        label = "flush";
    } else {
        label = "full house or better";
    }
    // Draws are only named before the river and below a straight. A flush draw needs exactly four
    // of a suit including a hole card.
    if (pv.Street <= 3 && cat < kStraight) {
        const THandEvalRec& e = pv.SeatEval[seat];
        if (e.FlushCount() == 4 && HoleCardInFlush(pv, seat, 4)) label += " +flush draw";
        if (HoleCardInStraight(pv, seat, 4))
            label += e.StraightGaps() == 0 ? " +open straight draw" : " +inside straight draw";
    }
    return label;
}

std::string BoardLabel(const PokerVar& pv) {
    const THandEvalRec& b = pv.BoardEval;
    // The tests run in this order and the first match wins, so Kh 8h 2h 2c is "three of a suit"
    // rather than "paired".
    if (b.FlushCount() >= 3) return "three of a suit";
    if (b.StraightCount() >= 3) return "three to a straight";
    if (pv.BoardScore.Score >= MakeScore(kOnePair)) return "paired";
    if (b.FlushCount() >= 2 && b.StraightCount() >= 2) return "two of a suit and two to a straight";
    return "quiet";
}

const std::vector<StartingHand>& StartingHands() {
    // Built once on first use: 13 pairs, 78 suited and 78 offsuit hands, 169 in all, from aces
    // down.
    static const std::vector<StartingHand> hands = [] {
        std::vector<StartingHand> out;
        const std::string ranks = "AKQJT98765432";
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            const char hi = ranks[i];
            // Pairs are held as hearts and spades, suited hands as two hearts, and offsuit hands
            // as hearts and diamonds.
            out.push_back({std::string{hi, hi}, std::string{hi, 'h', ' ', hi, 's'}});
            for (std::size_t j = i + 1; j < ranks.size(); ++j) {
                const char lo = ranks[j];
                out.push_back({std::string{hi, lo, 's'}, std::string{hi, 'h', ' ', lo, 'h'}});
                out.push_back({std::string{hi, lo, 'o'}, std::string{hi, 'h', ' ', lo, 'd'}});
            }
        }
        return out;
    }();
    return hands;
}

std::string Pct(double p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", p);
    std::string s = buf;
    // One decimal, with a trailing ".0" dropped: 12.0 gives "12" and 7.5 gives "7.5".
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.resize(s.size() - 2);
    return s;
}

}  // namespace figures
