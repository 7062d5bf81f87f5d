/*
 * Edits each seat's stay rules and style traits, one player at a time, in a fixed-size dialog. The
 * constant table kItems drives both the building of the controls, one row per rule item in four
 * street groups, and the mapping to bytes. LoadPage copies the current player's TStayRules and
 * TStyleRec into the controls, and StorePage writes them back, clamping each value to its field's
 * range. Next and Previous check the fields, store the page, move CurrentPlayer with wrap-around
 * and reload. Showing the dialog takes copies of every player's styles and rules, and closing it
 * stores the page and compares them byte for byte to set StateModified.
 */
#include "ui/strategieswindow.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "engine/table.h"
#include "players/strategy.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// Count2 and Count5 become digit fields with ranges 0..2 and 0..5; Box becomes a check box.
enum class ValueKind { Count2, Count5, Box };
enum class RankKind { Rank, Plural, Holes };

// One stay-rule item's controls: its value control, label, rank control
// and the text after it.
struct ItemSpec {
    // street is 1..4 and picks the group; item is 1-based and sets the row: y = 18 + (item - 1) *
    // 21, so item 8 sits at y 165, inside the group's 195 px height.
    int street, item;
    ValueKind value;
    const char* valueName;
    const char* label;
    RankKind rank;
    const char* rankName;
    const char* suffix;
};

// clang-format off
constexpr ItemSpec kItems[] = {
    {1, 1, ValueKind::Count2, "Stay1HighCards", "High Card(s)", RankKind::Rank, "Stay1HighCardsRank", "or higher"},
    {1, 2, ValueKind::Box, "Stay1Straight", "A 2-card Straight", RankKind::Rank, "Stay1StraightRank", "high"},
    {1, 3, ValueKind::Box, "Stay1Inside", "An Inside Straight", RankKind::Holes, "Stay1InsideHole", "hole(s)"},
    {1, 4, ValueKind::Box, "Stay1Flush", "A 2-card Flush", RankKind::Rank, "Stay1FlushRank", "high"},
    {1, 5, ValueKind::Box, "Stay1Pair", "A Pair of", RankKind::Plural, "Stay1PairRank", "or higher"},
    {2, 1, ValueKind::Count5, "Stay2HighCards", "High Card(s),", RankKind::Rank, "Stay2HighCardsRank", "or higher"},
    {2, 2, ValueKind::Count5, "Stay2Straight", "Cards to a Straight", RankKind::Rank, "Stay2StraightRank", "high"},
    {2, 3, ValueKind::Count5, "Stay2Inside", "To Inside Straight", RankKind::Holes, "Stay2InsideHole", "hole(s)"},
    {2, 4, ValueKind::Count5, "Stay2Flush", "Cards to a Flush", RankKind::Rank, "Stay2FlushRank", "high"},
    {2, 5, ValueKind::Box, "Stay2Pair", "A pair of", RankKind::Plural, "Stay2PairRank", "or higher"},
    {2, 6, ValueKind::Box, "Stay2Kicker", "A pair with a", RankKind::Rank, "Stay2KickerRank", "overcard"},
    {2, 7, ValueKind::Box, "Stay2TwoPairs", "Any two pairs", RankKind::Plural, "Stay2TwoPairsRank", "up"},
    {2, 8, ValueKind::Box, "Stay2Trips", "Any trips", RankKind::Plural, "Stay2TripsRank", "or higher"},
    {3, 1, ValueKind::Count5, "Stay3HighCards", "High Card(s),", RankKind::Rank, "Stay3HighCardsRank", "or higher"},
    {3, 2, ValueKind::Count5, "Stay3Straight", "Cards to a Straight", RankKind::Rank, "Stay3StraightRank", "high"},
    {3, 3, ValueKind::Count5, "Stay3Inside", "To Inside Straight", RankKind::Holes, "Stay3InsideHole", "hole(s)"},
    {3, 4, ValueKind::Count5, "Stay3Flush", "Cards to a Flush", RankKind::Rank, "Stay3FlushRank", "high"},
    {3, 5, ValueKind::Box, "Stay3Pair", "A pair of", RankKind::Plural, "Stay3PairRank", "or higher"},
    {3, 6, ValueKind::Box, "Stay3Kicker", "A pair with a", RankKind::Rank, "Stay3KickerRank", "overcard"},
    {3, 7, ValueKind::Box, "Stay3TwoPairs", "Any two pairs", RankKind::Plural, "Stay3TwoPairsRank", "up"},
    {3, 8, ValueKind::Box, "Stay3Trips", "Any trips", RankKind::Plural, "Stay3TripsRank", "or higher"},
    {4, 1, ValueKind::Box, "Stay4Fours", "Fours", RankKind::Plural, "Stay4FoursRank", "or higher"},
    {4, 2, ValueKind::Box, "Stay4Full", "Full House", RankKind::Plural, "Stay4FullRank", ""},
    {4, 3, ValueKind::Box, "Stay4Flush", "Flush", RankKind::Rank, "Stay4FlushRank", ""},
    {4, 4, ValueKind::Box, "Stay4Straight", "Straight", RankKind::Rank, "Stay4StraightRank", ""},
    {4, 5, ValueKind::Box, "Stay4Trips", "Trips", RankKind::Plural, "Stay4TripsRank", ""},
    {4, 6, ValueKind::Box, "Stay4TwoPairs", "Two Pairs", RankKind::Plural, "Stay4TwoPairsRank", ""},
    {4, 7, ValueKind::Box, "Stay4Pair", "One Pair", RankKind::Plural, "Stay4PairRank", ""},
};
// clang-format on

constexpr const char* kGroupCaptions[4] = {" With the hole cards stay on ",
                                           " After the flop, stay on ", " With 6 cards, stay on ",
                                           " With 7 cards, consider betting "};

// Index 0..12 stands for ranks 2..14; RankToItemIndex and ItemIndexToRank convert between them by
// an offset of 2.
constexpr const char* kRankTexts[13] = {"TWO",  "THREE", "FOUR", "FIVE",  "SIX",  "SEVEN", "EIGHT",
                                        "NINE", "TEN",   "JACK", "QUEEN", "KING", "ACE"};
// Kept in the same order as kRankTexts, so a combo box index means the same rank whichever list it
// shows.
constexpr const char* kPluralTexts[13] = {"TWOS",   "THREES", "FOURS", "FIVES", "SIXES",
                                          "SEVENS", "EIGHTS", "NINES", "TENS",  "JACKS",
                                          "QUEENS", "KINGS",  "ACES"};

// The trait fields and their labels, bytes 0..6 of a style record.
constexpr const char* kTraitNames[7] = {"StyleTight",    "StyleBluff",   "StyleAlert",  "StyleMath",
                                        "StyleCalmness", "StyleReading", "StyleBetting"};
// Names, labels and kTraitFields share one index, so entry i of each array refers to the same
// trait.
constexpr const char* kTraitLabels[7] = {"Tight",    "Bluff",   "Alert",  "Math",
                                         "Calmness", "Reading", "Betting"};

// FormClose compares these arrays with memcmp, so their byte sizes are fixed here and a change of
// layout fails to compile.
static_assert(sizeof(SeatArray<TStyleRec>) == 80 && sizeof(SeatArray<TStayRules>) == 640);

// Pointers to members let LoadPage and StorePage walk the seven traits in one loop.
constexpr std::uint8_t TStyleRec::*kTraitFields[7] = {
    &TStyleRec::Tight,    &TStyleRec::Bluff,   &TStyleRec::Alert,  &TStyleRec::Math,
    &TStyleRec::Calmness, &TStyleRec::Reading, &TStyleRec::Betting};

EntryField* DigitField(QWidget* parent, const char* name, int low, int high) {
    auto* f = new EntryField(parent);
    f->setObjectName(name);
    f->setNumberPicture("9", low, high);
    f->setArrowSteps(true);
    return f;
}

// A byte shown in a field of a narrower range shows the nearest end.
void ShowByte(EntryField* field, std::uint8_t value) {
    // Clamps before showing, so a checked box's 255 in a 0..5 field shows 5, and a Rank of 0 in
    // the holes field shows 1.
    field->setValue(std::clamp<long double>(value, field->low(), field->high()));
}

std::uint8_t FieldByte(const EntryField* field) {
    // The entry is clamped to the field's range before the cast to a byte, so an out-of-range
    // number is stored as the nearest end, for example 7 in a 0..5 field becomes 5, and never
    // wraps.
    return static_cast<std::uint8_t>(std::clamp<long long>(field->intValue(),
                                                           static_cast<long long>(field->low()),
                                                           static_cast<long long>(field->high())));
}

}  // namespace

TTexasSetup::TTexasSetup(Table& t, QWidget* parent)
    : TableDialog(t, "TexasSetup", "Strategies", 105, parent) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(DesignFont("Arial", 11));

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu1");
    auto menuItem = [this](const char* name, const char* caption, void (TTexasSetup::*slot)()) {
        QAction* a = MainMenu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
    };
    menuItem("Nextplayer1", "&Next player", &TTexasSetup::Nextplayer1Click);
    menuItem("Previous1", "&Previous", &TTexasSetup::Previous1Click);
    menuItem("Setdefaults1", "&Set defaults", &TTexasSetup::Setdefaults1Click);
    menuItem("Help1", "&Help", &TTexasSetup::Help1Click);
    menuItem("eXit1", "e&Xit", &TTexasSetup::eXit1Click);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(577, 432);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With SetFixedSize the dialog's size is fixed to the menu bar plus the 577 by 432 client
    // area.
    layout->setMenuBar(MainMenu);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ExtendedPanel = new QLabel(client);
    ExtendedPanel->setObjectName("ExtendedPanel");
    ExtendedPanel->setGeometry(0, 0, 577, 22);
    ExtendedPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ExtendedPanel->setAlignment(Qt::AlignCenter);

    std::array<QGroupBox*, 4> groups{};
    for (int s = 0; s < 4; ++s) {
        groups[s] = new QGroupBox(kGroupCaptions[s], client);
        groups[s]->setObjectName(QString("StreetGroup%1").arg(s + 1));
        // Two by two layout: even groups in the left column at x 2, odd groups at x 290; the first
        // two in the top row at y 22, the rest at y 217.
        groups[s]->setGeometry(s % 2 == 0 ? 2 : 290, s < 2 ? 22 : 217, 285, 195);
    }
    for (const ItemSpec& spec : kItems) {
        QGroupBox* g = groups[spec.street - 1];
        // items_ is indexed from 1 by street and item. LoadPage and StorePage test each pointer,
        // so a slot acts only through the controls kItems gave it.
        ItemControls& c = items_[spec.street][spec.item];
        const int y = 18 + (spec.item - 1) * 21;
        if (spec.value == ValueKind::Box) {
            c.box = new QCheckBox(spec.label, g);
            c.box->setObjectName(spec.valueName);
            c.box->setGeometry(8, y, 142, 20);
        } else {
            c.number = DigitField(g, spec.valueName, 0, spec.value == ValueKind::Count2 ? 2 : 5);
            c.number->setGeometry(8, y, 22, 20);
            auto* label = new QLabel(spec.label, g);
            label->setGeometry(34, y, 116, 20);
        }
        if (spec.rank == RankKind::Holes) {
            c.holes = DigitField(g, spec.rankName, 1, 2);
            c.holes->setGeometry(152, y, 22, 20);
        } else {
            c.rank = new QComboBox(g);
            c.rank->setObjectName(spec.rankName);
            for (const char* text : spec.rank == RankKind::Plural ? kPluralTexts : kRankTexts)
                c.rank->addItem(text);
            c.rank->setGeometry(150, y, 76, 20);
        }
        auto* suffix = new QLabel(spec.suffix, g);
        // A holes field ends at x 174, so its suffix starts closer, at 178, than a suffix after a
        // combo box, which starts at 229.
        suffix->setGeometry(spec.rank == RankKind::Holes ? 178 : 229, y, 55, 20);
    }
    for (int i = 0; i < 7; ++i) {
        // Columns are 81 px apart; for the last trait, i = 6, x is 492 and its field spans
        // 550..570, inside the 577 px client area.
        const int x = 6 + i * 81;
        auto* label = new QLabel(kTraitLabels[i], client);
        label->setGeometry(x, 412, 54, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        traits_[static_cast<std::size_t>(i)] = DigitField(client, kTraitNames[i], 0, 3);
        traits_[static_cast<std::size_t>(i)]->setGeometry(x + 58, 412, 20, 20);
    }
    WatchFields(EntryFields());
}

// Clamps first, so rank 14 gives index 12 and an out-of-range 0 shows as index 0.
int TTexasSetup::RankToItemIndex(int rank) { return std::clamp(rank, 2, 14) - 2; }

void TTexasSetup::ItemIndexToRank(std::uint8_t& rank, int index) {
    rank = static_cast<std::uint8_t>(index + 2);
}

void TTexasSetup::LoadPage() {
    const int n = CurrentPlayer;
    const TStayRules& rules = t_.pv.StayRules[n];
    for (int s = 1; s <= 4; ++s) {
        for (int i = 1; i <= 8; ++i) {
            const ItemControls& c = items_[s][i];
            const TStayItem& item = rules[s][i];
            if (c.number) ShowByte(c.number, item.Value);
            // Any non-zero Value counts as checked, while StorePage writes 255 for a checked box.
            if (c.box) c.box->setChecked(item.Value != 0);
            if (c.rank) c.rank->setCurrentIndex(RankToItemIndex(item.Rank));
            if (c.holes) ShowByte(c.holes, item.Rank);
        }
    }
    const TStyleRec& style = t_.pv.Styles[n];
    for (std::size_t i = 0; i < traits_.size(); ++i) ShowByte(traits_[i], style.*kTraitFields[i]);
}

void TTexasSetup::StorePage() {
    const int n = CurrentPlayer;
    TStayRules& rules = t_.pv.StayRules[n];
    for (int s = 1; s <= 4; ++s) {
        for (int i = 1; i <= 8; ++i) {
            const ItemControls& c = items_[s][i];
            TStayItem& item = rules[s][i];
            if (c.number) item.Value = FieldByte(c.number);
            if (c.box) item.Value = c.box->isChecked() ? 255 : 0;
            if (c.rank) ItemIndexToRank(item.Rank, c.rank->currentIndex());
            if (c.holes) item.Rank = FieldByte(c.holes);
        }
    }
    TStyleRec& style = t_.pv.Styles[n];
    int total = 0;
    for (std::size_t i = 0; i < traits_.size(); ++i) {
        style.*kTraitFields[i] = FieldByte(traits_[i]);
        // Each trait is 0..3 after FieldByte, so the total is at most 21 and fits the byte. Traits
        // 3, 2, 1, 0, 3, 3, 2 give a Total of 14.
        total += style.*kTraitFields[i];
    }
    style.Total = static_cast<std::uint8_t>(total);
}

void TTexasSetup::ShowPlayerCaption() {
    // Example: player 3 shows as "Player #3 " followed by that player's name.
    ExtendedPanel->setText(QString("Player #%1 ").arg(CurrentPlayer) +
                           UiText(t_.pv.PlayerName[CurrentPlayer].str()));
}

void TTexasSetup::Nextplayer1Click() {
    // An entry that fails the check keeps the page and the player unchanged. The page is stored
    // before CurrentPlayer moves, so the edits go to the player they were made for.
    if (!CheckFields(EntryFields())) return;
    StorePage();
    // Wraps from the last seat, kSeats, back to 1.
    CurrentPlayer = CurrentPlayer == kSeats ? 1 : CurrentPlayer + 1;
    LoadPage();
    ShowPlayerCaption();
}

void TTexasSetup::Previous1Click() {
    if (!CheckFields(EntryFields())) return;
    StorePage();
    CurrentPlayer = CurrentPlayer == 1 ? kSeats : CurrentPlayer - 1;
    LoadPage();
    ShowPlayerCaption();
}

void TTexasSetup::Setdefaults1Click() {
    if (t_.ui.messages->Confirm("Set all players to default strategies--are you sure?") != kIdYes)
        return;
    // Every player is replaced, and the reload overwrites any edits on the current page that were
    // not stored. The copies taken at show are kept, so closing flags the change.
    SetDefaultStrategies(t_.pv);
    LoadPage();
}

void TTexasSetup::Help1Click() { ShowHelp(); }

void TTexasSetup::eXit1Click() { close(); }

void TTexasSetup::FormShow() {
    // The copies are the baseline FormClose compares against, taken before any edit.
    savedStyles_ = t_.pv.Styles;
    savedStayRules_ = t_.pv.StayRules;
    LoadPage();
    ShowPlayerCaption();
}

void TTexasSetup::FormClose() {
    // The current page is stored first, so edits made on it count in the comparison.
    StorePage();
    // Compared as the raw bytes the game file keeps.
    if (std::memcmp(&t_.pv.Styles, &savedStyles_, sizeof savedStyles_) != 0)
        t_.pv.StateModified = 1;
    if (std::memcmp(&t_.pv.StayRules, &savedStayRules_, sizeof savedStayRules_) != 0)
        t_.pv.StateModified = 1;
}

void TTexasSetup::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        FormShow();
        CentreOnScreen(this);
    }
    TableDialog::showEvent(e);
}

void TTexasSetup::done(int r) {
    if (isVisible()) {
        // A field that fails the check keeps the dialog open and leaves the data untouched; when
        // the dialog is already hidden, nothing is stored or compared.
        if (!CheckFields(EntryFields())) return;
        FormClose();
    }
    TableDialog::done(r);
}
