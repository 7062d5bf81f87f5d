#pragma once
// The table-state block: the one set of variables every part of the program
// works on. Every variable starts at zero; the initialised ones at the
// values given here. Exactly one block exists in the program; tests build
// their own.

#include <array>
#include <bitset>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/betting_types.h"
#include "engine/cards.h"
#include "engine/decision_types.h"
#include "engine/handscore.h"
#include "engine/layout_types.h"
#include "engine/money.h"
#include "engine/onebased.h"
#include "engine/report_types.h"
#include "engine/rig_types.h"
#include "engine/shortstring.h"
#include "engine/strategy_types.h"

using flag = std::uint8_t;
using seat_t = std::uint8_t;
using PlayerNameText = ShortString<16>;
using LabelText = ShortString<10>;
using TClassPattern = ShortString<7>;

// The first hole-card class each two cards match, kept for the class
// patterns it was found under; the reports fill it. Never saved.
struct THoleClassMemo {
    OneBased<TClassPattern, kHoleClasses> classes;
    std::array<std::int16_t, 52 * 52> first;  // -1 = not searched yet
    bool valid = false;
};

// Round limits, ante, dealer's fee and blinds, in the order the files keep.
struct TBetLimits {
    Money Limit1, Limit2, Limit3, Limit4;
    Money Ante;
    Money DealerPaysAmount;
    Money Blind1, Blind2, Blind3;
    // The limit of betting round street (1..4). Inline: the computer players
    // read it many times per decision. Looked up, not switched on: the
    // street read here changes between calls in ways a predictor misses.
    Money& limit(int street) {
        static constexpr Money TBetLimits::*kAt[4] = {&TBetLimits::Limit1, &TBetLimits::Limit2,
                                                      &TBetLimits::Limit3, &TBetLimits::Limit4};
        const auto i = static_cast<unsigned>(street - 1);
        assert(i < 4);
        return this->*kAt[i < 3 ? i : 3];
    }
    const Money& limit(int street) const { return const_cast<TBetLimits*>(this)->limit(street); }
    friend bool operator==(const TBetLimits&, const TBetLimits&) = default;
};

// Texts and tables that never change.
extern const OneBased<const char*, 13>
    RankNames;  // "Two" .. "Ace", index rank - 1 (2..14 -> 1..13)
extern const OneBased<const char*, 9> CategoryNames;    // "High Card" .. "Str Flush"
extern const OneBased<const char*, 9> CategoryPlurals;  // "High Cards" .. "Str. Fl's"
extern const std::array<const char*, 11> ActionNames;   // index = action code 0..10
extern const OneBased<const char*, 21> WinsRowLabels;
extern const OneBased<const char*, 7> LastCardHeaders;
extern const OneBased<const char*, 5> TieHeaders;
extern const OneBased<const char*, 7> ExtHeaders;
extern const SeatArray<const char*> DefaultNames;
inline constexpr const char* CategoryError = "Error";
// Ten blanks: both hand labels of a seat when the scores are cleared.
inline constexpr const char* BlankLabel = "          ";
inline constexpr const char* StateFileExt = "PKR";
inline constexpr const char* StopPrompt = "Stop?";
inline constexpr const char* BadOrderText = "Bad A-2 order!";
inline constexpr const char* TooManyCardsText = "Too many cards!";
inline constexpr const char* StateFileSigTail = "--Game State File FV1.01\x1a";
inline constexpr const char* ExtFileSigTail = "--Extended Reports File FV1.00\x1a";
inline constexpr const char* ProgramName = "DuRiRarivo";
// The money rules of the defaults. A file's amount outside the range its
// settings dialog accepts becomes its default (the others default to 0).
inline constexpr double kDefaultRoundLimit = 20;
inline constexpr double kDefaultAnte = 0.5;
inline constexpr double kDefaultMaximumRake = 2.5;
inline constexpr std::uint8_t kDefaultRakePercent = 5;
inline constexpr std::uint8_t kMaxRakePercent = 99;
inline constexpr std::int32_t BeepHz = 900;
inline constexpr std::int32_t BeepMillis = 500;
// The card-pattern characters.
bool IsKindSymbol(char c);
// Name of rank 2..14 ("Two" .. "Ace").
const char* RankName(int rank);

struct PokerVar {
    PokerVar();
    PokerVar(const PokerVar&) = delete;
    PokerVar& operator=(const PokerVar&) = delete;
    ~PokerVar();

    // Seats and players
    SeatArray<PlayerNameText> PlayerName;
    SeatArray<flag> Playing;
    SeatArray<flag> InHand;
    SeatArray<flag> AutoPlay;
    std::uint8_t NumPlaying = 0;
    std::uint8_t NumInHand = 0;
    seat_t Dealer = 10;
    seat_t DealSeat = 0;
    seat_t CurrentSeat = 0;
    seat_t FirstToAct = 0;
    seat_t LastRaiser = 0;
    seat_t ClosingSeat = 0;
    SeatArray<std::uint8_t> OrderFromFirst;
    SeatArray<std::uint8_t> OrderFromRaiser;
    seat_t BlindSeat1 = 0, BlindSeat2 = 0, BlindSeat3 = 0;
    seat_t LeaderSeat = 0;
    std::uint16_t LeaderScore = 0;
    SeatArray<flag> Winner;
    std::uint8_t NumWinners = 0;
    flag StopTheBuck = 0;
    seat_t PermanentBuck = 0;
    flag NewDeckNewDealer = 0;
    seat_t NewDealerSeat = 10;
    flag ShowNames = 1;
    SeatArray<TStyleRec> Styles;
    SeatArray<TStayRules> StayRules;

    // Cards and hands
    OneBased<TCardRec, 52> Deck;
    std::uint8_t DeckCount = 52;
    std::uint8_t DeckCountSaved = 52;
    std::uint8_t NextCard = 0;
    std::uint8_t CardsDealt = 0;
    std::uint8_t Street = 0;
    SeatArray<TSevenCards> SeatCards;
    SeatArray<TSevenCards> SortedCards;
    TFiveCards Board;
    TFiveCards SortedBoard;
    SeatArray<THoleCards> HoleCards;
    flag FaceUp = 0;
    SeatArray<THandScore> Score;
    THandScore BoardScore;
    SeatArray<THandEvalRec> SeatEval;
    THandEvalRec BoardEval;
    SeatArray<LabelText> CategoryLabel;
    SeatArray<LabelText> RankLabel;
    ShortString<7> CardTextBuf;
    ShortString<5> CardTextBuf2;
    flag ShowBestFive = 0;

    // Money, limits and betting state
    SeatArray<Money> OrgStakes;
    SeatArray<Money> Stakes;
    SeatArray<Money> HandNet;
    SeatArray<Money> ToCall;
    TBetLimits BetLimits;
    Money FirstRoundFirstRaise;
    Money Pot;
    Money BetAmount;
    Money LastRaise;
    OneBased<TPotRec, kMaxPots> Pots;
    std::uint8_t PotCount = 0;
    // Money play: what each seat has put into the pots this hand in earlier
    // rounds (antes, blinds and bets, less what came back to it), and the
    // dealer's fee paid into the pot, which is every seat's to win (not saved).
    SeatArray<Money> HandPutIn;
    Money DeadMoney;
    std::uint8_t MaximumRaises = 0;
    std::uint8_t MaxRaises2Players = 0;
    std::uint8_t RaisesThisRound = 0;
    flag RaiseMade = 0;
    flag PotOpen = 0;
    flag BetOk = 0;
    std::uint8_t RakePercent = 0;
    Money MaximumRake;
    Money RakeHalfHour;
    std::uint8_t DealsPerHalfHourLive = 0;
    std::uint8_t DealsPerHour = 0;

    // Table rules
    flag FixedLimits = 0;
    flag PokerManager = 0;
    flag CheckRaiseOkay = 0;
    flag MarkerOkay = 0;
    flag BlindsOn = 0;
    flag LiveBlinds = 0;
    flag DealerPaysOn = 0;
    flag DealerPays = 0;
    flag BetOrGetOut = 0;
    flag PotLimitOn = 0;
    flag UseFixedLimitPad = 0;

    // Display and pacing
    flag ShowTable = 1;
    flag TurnAllUp = 0;
    flag PlayWithAllCardsUp = 0;
    flag ShowUndealtCards = 0;
    flag EnlargePlayersInfo = 0;
    flag RefreshInfoOnAction = 0;
    flag KeepPlayersTogether = 0;
    flag UseDealButton = 1;
    flag DefaultSoundOn = 1;
    flag SoundOn = 1;
    std::uint16_t DelayForCard = 0;
    std::uint16_t DelayForBet = 0;
    std::uint16_t DelayForMessages = 0;
    std::uint16_t DelayForPayoffs = 0;
    flag DelaysOn = 0;
    flag RushThruPlay = 0;
    flag AutoEnter = 0;
    flag SkipActionText = 0;

    // Flags and counters of the run
    flag HandActive = 0;
    flag RoundActive = 0;
    flag AutoDealRunning = 0;
    flag SpeedyAutodeal = 0;
    flag Autodeal1Player = 0;
    std::int32_t NumberToAutodeal = 0;
    flag ClearReportsFirst = 0;
    std::int32_t TotalHands = 0;
    std::int32_t LastReplayHand = 0;
    flag StateModified = 0;
    flag ReportsChanged = 0;
    // The game file's name as the operating system spells it (its own
    // bytes, UTF-8 on Linux; any length the system allows).
    std::string StateFileName = "DuRiRarivo.PKR";
    // 1 while a save may not write StateFileName without asking for a name:
    // the start-up load failed and a file already lies under the default name
    // (the unreadable one, or another the defaults would replace).
    flag SaveNeedsName = 0;
    std::uint8_t Decision = 0;
    std::uint16_t BluffLoop = 0;
    // The computer player's working variables (not saved).
    TComputerWork ComputerWork;

    // Rigging
    flag RiggedGame = 0;
    flag RiggedKindsOn = 0;
    TRigRecord RigRecord;
    SeatArray<THoleCards> RigHole;
    TFiveCards RigBoard;
    std::int32_t RiggedSeedNumber = 0;

    // Reports
    TSeatCounts StayedFor5, StayedFor6, StayedFor7, Showdowns, ShowdownWins, ShowdownLosses,
        OtherWins, TotalWins;
    OneBased<TSeatCounts, 9> WinningHands;  // [category][seat]
    SeatArray<TPlayerRec> PlayerRec;
    TLastCardTable LastCardTally;
    // Tables by card count 5, 6, 7: only the river table exists.
    std::array<TLastCardTable*, 3> LastCardTables{nullptr, nullptr, &LastCardTally};
    SeatArray<std::uint8_t> Standard;
    SeatArray<char> StandardChar;
    flag MoneyLostIncludesFolds = 0;
    flag PotOpenShowdownsOnly = 0;
    std::array<flag, 4> ExtTallyOn{};
    flag ExtendedAvailable = 0;
    std::unique_ptr<TExtTally> ExtTally;
    std::unique_ptr<THoleTally> HoleTallyWins;
    std::unique_ptr<THoleTally> HoleTallyAll;
    OneBased<TClassPattern, kHoleClasses> HoleClasses;
    // A cache of MatchClass: reading the reports may fill it.
    mutable THoleClassMemo HoleClassMemo;
    std::uint8_t MultiClassLimit = 0;
    std::uint8_t ExtMode = 3;
    flag KeepExtended = 1;
    flag KeepHole = 1;
    flag ShowCounts = 1;
    std::uint8_t LastCardPlayer = 1;
    std::uint8_t ExtPlayer = 1;
    std::uint8_t ExtHoleClass = 1;

    // Layout and windows
    SeatArray<TSeatLayout> SeatLayout;
    std::uint16_t BoardTop = 0;
    OneBased<TWindowPos, 3> WindowPos;  // 1 bet pad, 2 pot panel, 3 Deal window
    char CalcSeparator = ' ';
    std::uint16_t CalcHandTopRank = 0;
    std::uint8_t HelpCards = 1;

    // Reserved option bytes: saved and loaded, no effect.
    flag Reserved2 = 0, Reserved3 = 0, Reserved5 = 0, Reserved6 = 0, Reserved7 = 0, Reserved8 = 0,
         Reserved9 = 0, Reserved12 = 0, Reserved13 = 0;
    flag SpareOptionDefault = 0;
    flag SpareOption = 0;
};
