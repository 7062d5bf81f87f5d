// A decision spot for the strategy figures: a real hand dealt with chosen
// cards, played by the hand driver up to the deciding seat's turn with the
// other turns scripted, where the computer player's decision is then taken
// many times over, each time from another seed of the generator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "engine/pokervar.h"
#include "engine/table.h"
#include "tests/players/scene.h"

namespace figures {

// Traits in the order of the Strategies window: Tight, Bluff, Alert, Math,
// Calmness, Reading, Betting.
using scene::Traits;

struct Spot {
    // Seats 1..players play; the last of them deals, so without blinds seat
    // 1 acts first on every street.
    int players = 3;
    int decider = 1;
    // Hole cards by seat ("As Kd"); an empty text deals from the deck.
    std::array<std::string, 11> hole{};
    // Up to five board cards; the rest come from the deck.
    std::string board;
    // The street of the decision (1 before the flop .. 4 the river) and
    // which of the decider's turns on it (1 its first).
    int street = 1;
    int turn = 1;
    // The decision codes (1 check or fold, 2 call, 3 bet, 4 raise) of the
    // turns on each street before the decision, the decider's earlier turns
    // included; past the end of a street's list every seat checks or calls.
    std::array<std::vector<int>, 5> script{};
    TStyleRec traits = Traits(0, 0, 0, 0, 0, 0, 0);
    // The decider's stay rules; the default player 9's unless set.
    bool ownRules = false;
    TStayRules rules{};
    // Table rules before the hand (limits, blinds...); unset, the default
    // table: fixed limits of 20 in every round, an ante of 0.50, no blinds,
    // three raises (five heads-up), play on credit.
    std::function<void(PokerVar&)> setup;
    // Changes made at the decider's turn, before the decision is taken.
    std::function<void(PokerVar&)> atTurn;
    // The time of day the deal is seeded from (milliseconds): another time,
    // another deal of the cards not chosen.
    std::uint32_t clock = 45'296'789;
    // Seats played by you (AutoPlay unticked): at each of their turns the
    // bet pad answers the next of yourActs: "call", "check" (a fold when
    // something is owed) or "+X", X above what the seat owes (a bet or a
    // raise of any size without fixed limits).
    std::array<bool, 11> yours{};
    std::vector<std::string> yourActs;
};

// One action of a hand as the table booked it: the seat, its place in
// the round's order (1 the first to act), the action code (kActCheck,
// kActCall, kActOpen, kActRaise, kActFold ...) and the seat's money in the
// round after it.
struct Act {
    int seat = 0;
    int place = 0;
    int action = 0;
    Money putIn;
};

// The decider's turn as its decision can read it, taken at the turn after
// the spot's own changes: the street, the seats, every action of the hand
// so far, what is owed, the pot, the table's rules, the decider's rules,
// banks and traits, and every seat's cards and traits.
struct TurnView {
    bool taken = false;
    int street = 0;
    int decider = 0;
    int dealt = 0;
    int inHand = 0;
    // The decider's place in the round's order, and its turn on the street.
    int place = 0;
    int turn = 1;
    // Each street's actions up to the turn.
    std::array<std::vector<Act>, 5> acts{};
    // The places of the seats on the decision's street, by seat (0: out).
    std::array<int, 11> places{};
    Money owed, pot;
    int raises = 0;
    TBetLimits limits{};
    bool fixed = true;
    int maxRaises = 0, maxRaises2 = 0;
    bool checkRaise = true, credit = true, blinds = false;
    Money firstRaise;
    TStayRules rules{};
    std::array<TStyleRec, 11> styles{};
    std::array<std::string, 11> cards{};
    std::array<bool, 11> yours{};
    std::array<bool, 11> inHandSeats{};
    // Each seat's money in the round so far.
    std::array<Money, 11> roundIn{};
    std::string board;
    Money bank, start;
    // The pot before the round's first bet.
    Money PotBefore() const;
    // The round is at its cap of raises: a raise is booked as a call.
    bool AtCap() const;
};

// Action codes 1..4 counted over the samples; reached is false when the
// decider's turn never came.
struct Tally {
    std::array<long, 5> code{};
    long n = 0;
    // Decisions that read an opponent's hand (a verdict other than "not
    // read"), and that ended in each strength class 1..4.
    long read = 0;
    std::array<long, 5> strength{};
    bool reached = false;
    double pct(int c) const { return n ? 100.0 * static_cast<double>(code[c]) / n : 0.0; }
    // Folds (or checks) in 100, calls, bets and raises together.
    double drops() const { return pct(1); }
    double raises() const { return pct(4); }
};

// Takes the decision samples times at the spot, seeds from seed on. A
// raise that the table books as a call (at the round's cap of raises)
// counts as a call.
Tally Sample(const Spot& spot, int samples, std::uint32_t seed = 1);
// The same for each of traits: the decider's traits set at its turn, then
// samples decisions from seed on; the hand up to the turn is played once.
// view, when given, receives the turn as the decisions read it.
std::vector<Tally> SampleEach(const Spot& spot, const std::vector<TStyleRec>& traits, int samples,
                              std::uint32_t seed, TurnView* view = nullptr);

// No stay rule holds (but with nothing owed every player stays).
TStayRules NoRules();
// One rule on: item of street with its value and rank.
TStayRules OneRule(int street, int item, int value, int rank);

// A spot after the flop: before it seat 1 bets and everybody calls; on the
// decision's street the script runs, then the decider decides.
Spot After(int street, int players, int decider, const std::string& hole, const std::string& board,
           std::vector<int> before, TStyleRec traits, TStayRules rules = NoRules());

// Whether the decider's stay rules hold at a spot on the street, facing a
// bet (second of 3): the rules alone, before any trait is asked.
bool StayHolds(int street, const std::string& hole, const std::string& board,
               const TStayRules& rules);

// Prints "  label: fold/check .., call .., bet .., raise .." over n samples.
void Line(const std::string& label, const Spot& s, int n = 20000);

// Prints "  label: a b c d": what over samples decisions for each level
// from..to (a trait's 0..3), the spot made by make(level); "-" where the
// decision was not reached.
void LevelRow(const std::string& label, const std::function<Spot(int)>& make,
              const std::function<double(const Tally&)>& what, int samples, int from = 0,
              int to = 3);
// What a row counts, in 100 decisions.
double Folds(const Tally& t);
double Raises(const Tally& t);
double BetsOrRaises(const Tally& t);

// "Math 2".
std::string Lv(const char* name, int v);

// What the decider holds at its turn, as the help names hands: "no pair",
// "top pair K", "overpair Q", "second pair 9", "lower pair 5", "board pair",
// "two pairs", "trips", "straight", "flush", "full house or better"; before
// the river followed by each draw the player counts (one that holds a hole
// card): " +flush draw", then " +open straight draw" or " +inside straight
// draw".
std::string HandLabel(const PokerVar& pv, int seat);
// The board as the help names its threats: "three of a suit", "three to a
// straight" (within five ranks), "paired", "two of a suit and two to a
// straight", "quiet".
std::string BoardLabel(const PokerVar& pv);

// The 169 kinds of starting hand, highest first: "AA", "AKs", "AKo" ...
// with two cards of each in the given suits.
struct StartingHand {
    std::string name;   // AA, AKs, AKo
    std::string cards;  // "Ah As", "Ah Kh", "Ah Kd"
};
const std::vector<StartingHand>& StartingHands();

// A percentage as the help gives it: a whole number, or a tenth below 10.
std::string Pct(double p);

}  // namespace figures
