// Topics 41, 44 and 170: what rabbit Hunt shows for a finished hand, and
// what a replay, Get new deck, OK in Rig the Game and Clear table between
// the hand and the hunt change in it. Everything runs through the main
// window's own commands; the hunted cards are read off the board's card
// boxes, as the user sees them.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/rigging.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "game/driver.h"
#include "help_figures.h"
#include "support.h"
#include "tests/support/card_text.h"

#ifdef HELP_FIGURES_UI
#include <QSize>
#include <QTimer>

#include "ui/carddeck.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/rigdialog.h"
#include "ui/tablewidgets.h"
#endif

namespace {

#ifdef HELP_FIGURES_UI

constexpr int kHands = 2000;
constexpr int kPlayers = 3;

enum class Rig { None, Fixed, Kinds };
enum class Between { HuntAgain, Replay, ReplayToFlop, NewDeck, RigOk, ClearTable };

// The fixed board of the Fixed rows ("--" an open place) and the board
// pattern of the Kinds rows.
constexpr const char* kFixedBoard = "AS KS QS -- TS";
constexpr const char* kBoardPattern = "AAA";

using Places = std::vector<TCardRec>;  // places 1..5 as [0..4]; absent: no card

// The program with three computer players and no delays. Every hand ends
// before the flop (the first seat to act bets, the others fold), so the
// hunt has the whole board to show; a replay ends there too, or on the
// flop (everybody calls before it).
class HuntTable {
public:
    explicit HuntTable(Rig rig) : clock_(33'333'333, 37), program_(QSize(1024, 768), &clock_) {
        program_.messages().answerer = [](const BoxContents&) { return kIdYes; };
        Table& t = program_.table();
        PokerVar& pv = t.pv;
        for (int s : AllSeats()) pv.Playing[s] = s <= kPlayers;
        SetDefaults(t);
        PickDealer(pv);
        for (int s : AllSeats()) pv.AutoPlay[s] = 1;
        pv.DelayForCard = pv.DelayForBet = pv.DelayForPayoffs = 0;
        pv.DelayForMessages = 1;
        pv.RigRecord = {};
        pv.RiggedGame = rig != Rig::None;
        pv.RiggedKindsOn = rig == Rig::Kinds;
        if (rig == Rig::Fixed) {
            const std::string board = kFixedBoard;
            for (int p = 1; p <= 5; ++p) {
                const std::string card = board.substr(static_cast<std::size_t>(3 * (p - 1)), 2);
                if (card != "--") pv.RigRecord.RiggedBoard[p] = cardtext::Card(card);
            }
        }
        if (rig == Rig::Kinds) pv.RigRecord.Kinds[kBoardKinds] = kBoardPattern;
        LoadRiggedCards(pv);
        NewDeck(t);
        ShuffleDeck(t);
        program_.tableScreen().RefreshTable();
        program_.tableScreen().InitPadPositions();
        t.DecisionSource = [this](Table& tt) {
            if (tt.pv.Street < closing_) return int{kDecideCall};
            const int hand = tt.pv.TotalHands;
            if (betOn_ != hand) {
                betOn_ = hand;
                return int{kDecideRaise};
            }
            return int{kDecideDrop};
        };
    }

    PokerVar& pv() { return program_.table().pv; }
    TPokerForm& form() { return program_.form(); }

    void Play() {
        betOn_ = -1;
        closing_ = 1;
        form().PlayHandFromUI();
    }

    // The user's command between the hand and the second hunt.
    void Step(Between between) {
        switch (between) {
            case Between::HuntAgain: break;
            case Between::Replay:
            case Between::ReplayToFlop:
                betOn_ = -1;
                closing_ = between == Between::Replay ? 1 : 2;
                form().replayLastdeal1Click();
                break;
            case Between::NewDeck: form().Getnewdeck1Click(); break;
            case Between::RigOk: {
                TDlgRigTheGame* d = program_.windows().DlgRigTheGame;
                QTimer::singleShot(0, [d] { d->OKBtn->click(); });
                form().Rigthegame1Click();
                break;
            }
            case Between::ClearTable: form().Cleartable1Click(); break;
        }
    }

    // Alt+H; the card each board place shows hatched afterwards, at the
    // places the hand did not deal.
    Places Hunt() {
        form().rabbitHunt1Click();
        const TCardDeck& deck = *program_.windows().CardDeck;
        Places out(5);
        for (int p = pv().CardsDealt - 1; p <= 5; ++p) {
            const QImage* face = form().BoardCardBox(p)->tag();
            for (int suit = kHearts; suit <= kSpades; ++suit)
                for (int rank = 2; rank <= kAce; ++rank)
                    if (deck.CardBitmap(MakeCard(rank, suit)) == face)
                        out[static_cast<std::size_t>(p - 1)] = MakeCard(rank, suit);
        }
        return out;
    }

    // The places the hunt leaves empty, by the hunt's own choice.
    int EmptyPlaces() {
        TFiveCards cards;
        RabbitHuntCards(pv(), cards);
        int empty = 0;
        for (int p = pv().CardsDealt - 1; p <= 5; ++p) empty += !cards[p].present();
        return empty;
    }

    // The hole cards dealt, the board dealt and the hunted cards hold a
    // card twice.
    bool Twice(const Places& hunted) {
        std::set<std::uint16_t> seen;
        bool twice = false;
        auto add = [&](const TCardRec& c) {
            if (c.present() && !seen.insert(CardKey(c)).second) twice = true;
        };
        for (int s : AllSeats())
            for (int k = 1; k <= 2; ++k) add(pv().SeatCards[s][k]);
        for (int b = 1; b <= 5; ++b) add(pv().Board[b]);
        for (const TCardRec& c : hunted) add(c);
        return twice;
    }

private:
    SteppingClock clock_;
    Program program_;
    int betOn_ = -1;
    int closing_ = 1;  // the street the hand ends on
};

bool Same(const TCardRec& a, const TCardRec& b) { return a.present() && a.sameCard(b); }

// Whether every fixed card of a hunted place is shown there, a fixed card
// already on the table aside; elsewhere counts those set aside.
bool FixedAtTheirPlaces(const Places& hunted, const Places& onTable, int& elsewhere) {
    const std::string board = kFixedBoard;
    bool all = true;
    for (int p = 1; p <= 5; ++p) {
        const std::string text = board.substr(static_cast<std::size_t>(3 * (p - 1)), 2);
        if (text == "--" || !hunted[static_cast<std::size_t>(p - 1)].present()) continue;
        const TCardRec fixed = cardtext::Card(text);
        bool onIt = false;
        for (const TCardRec& c : onTable) onIt = onIt || Same(c, fixed);
        elsewhere += onIt;
        if (!onIt && !Same(hunted[static_cast<std::size_t>(p - 1)], fixed)) all = false;
    }
    return all;
}

Places TableCards(const PokerVar& pv) {
    Places out;
    for (int s : AllSeats())
        for (int k = 1; k <= 2; ++k)
            if (pv.SeatCards[s][k].present()) out.push_back(pv.SeatCards[s][k]);
    for (int b = 1; b <= 5; ++b)
        if (pv.Board[b].present()) out.push_back(pv.Board[b]);
    return out;
}

bool ThreeAces(const Places& hunted) {
    for (std::size_t i = 0; i < 3; ++i)
        if (!hunted[i].present() || hunted[i].Rank != kAce) return false;
    return true;
}

const char* RigName(Rig rig) {
    switch (rig) {
        case Rig::None: return "unrigged";
        case Rig::Fixed: return "fixed cards (board AS KS QS, turn open, river TS)";
        case Rig::Kinds: return "kind patterns (board `AAA`)";
    }
    return "";
}

const char* StepName(Between b) {
    switch (b) {
        case Between::HuntAgain: return "nothing (Hunt again)";
        case Between::Replay: return "replay Last deal";
        case Between::ReplayToFlop: return "replay Last deal, the replay going on to the flop";
        case Between::NewDeck: return "Get new deck";
        case Between::RigOk: return "OK in Rig the Game (nothing changed)";
        case Between::ClearTable: return "Clear table";
    }
    return "";
}

void HuntRow(Rig rig, Between between) {
    HuntTable t(rig);
    int before = 0, after = 0, same = 0, sameFlop = 0, twice = 0, empty = 0, hunts = 0;
    int elsewhere = 0, ignored = 0;
    for (int i = 0; i < kHands; ++i) {
        t.Play();
        const Places first = t.Hunt();
        const Places tableFirst = TableCards(t.pv());
        t.Step(between);
        if (t.pv().CardsDealt >= 7) continue;
        const Places second = t.Hunt();
        ++hunts;
        empty += t.EmptyPlaces() > 0;
        twice += t.Twice(second);
        bool allSame = true;
        for (std::size_t p = 0; p < 5; ++p)
            if (second[p].present() && !Same(second[p], first[p])) allSame = false;
        same += allSame;
        sameFlop +=
            Same(second[0], first[0]) && Same(second[1], first[1]) && Same(second[2], first[2]);
        if (rig == Rig::Fixed) {
            before += FixedAtTheirPlaces(first, tableFirst, ignored);
            after += FixedAtTheirPlaces(second, TableCards(t.pv()), elsewhere);
        } else if (rig == Rig::Kinds) {
            before += ThreeAces(first);
            after += ThreeAces(second);
        }
    }
    std::printf("%s, then %s: %s hunts of %s hands", RigName(rig), StepName(between),
                Thousands(hunts).c_str(), Thousands(kHands).c_str());
    std::printf("; the same cards as the first hunt %s, the same flop %s", Thousands(same).c_str(),
                Thousands(sameFlop).c_str());
    if (rig == Rig::Fixed)
        std::printf("; the fixed cards at their places first %s, then %s (a fixed card already "
                    "on the table, its place filled from the deck: %s)",
                    Thousands(before).c_str(), Thousands(after).c_str(),
                    Thousands(elsewhere).c_str());
    if (rig == Rig::Kinds)
        std::printf("; three aces in the hunted flop first %s, then %s", Thousands(before).c_str(),
                    Thousands(after).c_str());
    std::printf("; a place left empty %d; a card on the table twice %d\n", empty, twice);
}

#endif

}  // namespace

void PrintHuntFigures() {
    TopicHeading("44 Table Rules menu");
    std::printf("(topics 41 Play menu and 170 Rig the Game say the same of the hunt)\n");
#ifdef HELP_FIGURES_UI
    std::printf("\n(program windows on the \"%s\" platform)\n", StartProgramWindows());
    ItemHeading(
        "Rabbit Hunt after a hand that ended before the flop (three computer players), then "
        "again after the command named");
    for (Rig rig : {Rig::None, Rig::Fixed, Rig::Kinds})
        for (Between b : {Between::HuntAgain, Between::Replay, Between::ReplayToFlop,
                          Between::NewDeck, Between::RigOk, Between::ClearTable})
            HuntRow(rig, b);
#else
    std::printf("\n(the hunt is measured through the main window's commands: it needs the Qt "
                "program)\n");
#endif
}
