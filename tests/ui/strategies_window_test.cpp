// The Strategies window: every control writes its own byte of the seat's
// records, pages wrap, defaults are restored on confirmation, out-of-range
// bytes show at the nearest end, and closing marks the state modified only
// when the strategies changed.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "game/defaults.h"
#include "players/strategy.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/strategieswindow.h"
#include "ui_support.h"

namespace {

// What a control holds: Count2 and Holes 1 or 2, Count5 1 to 5, Box a check box stored as 0 or
// 255, Rank a combo whose index is the rank less 2.
enum Kind { Count2, Count5, Box, Rank, Holes };

// Each control with the street and item whose byte it edits (the Rank
// byte when rankByte).
struct Control {
    const char* name;
    // street runs 1 to 4 and item 1 to 8, the layout ByteOffset assumes.
    int street, item;
    bool rankByte;
    Kind kind;
};

// clang-format off
constexpr Control kControls[] = {
    {"Stay1HighCards", 1, 1, false, Count2}, {"Stay1HighCardsRank", 1, 1, true, Rank},
    {"Stay1Straight", 1, 2, false, Box},     {"Stay1StraightRank", 1, 2, true, Rank},
    {"Stay1Inside", 1, 3, false, Box},       {"Stay1InsideHole", 1, 3, true, Holes},
    {"Stay1Flush", 1, 4, false, Box},        {"Stay1FlushRank", 1, 4, true, Rank},
    {"Stay1Pair", 1, 5, false, Box},         {"Stay1PairRank", 1, 5, true, Rank},
    {"Stay2HighCards", 2, 1, false, Count5}, {"Stay2HighCardsRank", 2, 1, true, Rank},
    {"Stay2Straight", 2, 2, false, Count5},  {"Stay2StraightRank", 2, 2, true, Rank},
    {"Stay2Inside", 2, 3, false, Count5},    {"Stay2InsideHole", 2, 3, true, Holes},
    {"Stay2Flush", 2, 4, false, Count5},     {"Stay2FlushRank", 2, 4, true, Rank},
    {"Stay2Pair", 2, 5, false, Box},         {"Stay2PairRank", 2, 5, true, Rank},
    {"Stay2Kicker", 2, 6, false, Box},       {"Stay2KickerRank", 2, 6, true, Rank},
    {"Stay2TwoPairs", 2, 7, false, Box},     {"Stay2TwoPairsRank", 2, 7, true, Rank},
    {"Stay2Trips", 2, 8, false, Box},        {"Stay2TripsRank", 2, 8, true, Rank},
    {"Stay3HighCards", 3, 1, false, Count5}, {"Stay3HighCardsRank", 3, 1, true, Rank},
    {"Stay3Straight", 3, 2, false, Count5},  {"Stay3StraightRank", 3, 2, true, Rank},
    {"Stay3Inside", 3, 3, false, Count5},    {"Stay3InsideHole", 3, 3, true, Holes},
    {"Stay3Flush", 3, 4, false, Count5},     {"Stay3FlushRank", 3, 4, true, Rank},
    {"Stay3Pair", 3, 5, false, Box},         {"Stay3PairRank", 3, 5, true, Rank},
    {"Stay3Kicker", 3, 6, false, Box},       {"Stay3KickerRank", 3, 6, true, Rank},
    {"Stay3TwoPairs", 3, 7, false, Box},     {"Stay3TwoPairsRank", 3, 7, true, Rank},
    {"Stay3Trips", 3, 8, false, Box},        {"Stay3TripsRank", 3, 8, true, Rank},
    {"Stay4Fours", 4, 1, false, Box},        {"Stay4FoursRank", 4, 1, true, Rank},
    {"Stay4Full", 4, 2, false, Box},         {"Stay4FullRank", 4, 2, true, Rank},
    {"Stay4Flush", 4, 3, false, Box},        {"Stay4FlushRank", 4, 3, true, Rank},
    {"Stay4Straight", 4, 4, false, Box},     {"Stay4StraightRank", 4, 4, true, Rank},
    {"Stay4Trips", 4, 5, false, Box},        {"Stay4TripsRank", 4, 5, true, Rank},
    {"Stay4TwoPairs", 4, 6, false, Box},     {"Stay4TwoPairsRank", 4, 6, true, Rank},
    {"Stay4Pair", 4, 7, false, Box},         {"Stay4PairRank", 4, 7, true, Rank},
};
// clang-format on
constexpr const char* kTraits[7] = {"StyleTight",    "StyleBluff",   "StyleAlert",  "StyleMath",
                                    "StyleCalmness", "StyleReading", "StyleBetting"};

// Each seat's rules are 64 bytes: 16 per street, 2 per item, the Value byte then the Rank byte;
// Stay2InsideHole gives 16 + 4 + 1 = 21, Stay1InsideHole gives 5.
int ByteOffset(const Control& c) {
    return (c.street - 1) * 16 + (c.item - 1) * 2 + (c.rankByte ? 1 : 0);
}

// A distinct value for every control, within what the control can hold.
int ValueFor(const Control& c) {
    // Worked values: Stay1HighCardsRank, k = 1, gives rank 2 + 7 = 9; Stay1Straight, k = 2, gives
    // Box 0 and Stay1Inside, k = 4, gives 255, so check boxes are tested both ticked and clear.
    const int k = ByteOffset(c);
    switch (c.kind) {
        case Count2: return 1 + (k / 2) % 2;
        case Count5: return 1 + (k / 2) % 5;
        case Box: return (k / 2) % 2 == 0 ? 255 : 0;
        case Rank: return 2 + (k * 7) % 13;
        case Holes: return 1 + (k / 2) % 2;
    }
    return 0;
}

class StrategiesTest : public ProgramTest {
public:
    // Any question the test has not scripted is answered No.
    StrategiesTest() { defaultAnswer = kIdNo; }
    void SetUp() override {
        ProgramTest::SetUp();
        // Each test starts from the default table, and w is the Strategies window.
        SetDefaults(program->table());
        w = program->windows().TexasSetup;
    }
    std::uint8_t* RuleBytes(int seat) {
        // Raw bytes of one seat's rules, indexed by ByteOffset.
        return reinterpret_cast<std::uint8_t*>(&pv().StayRules[seat]);
    }
    void SetControl(const Control& c, int v) {
        if (c.kind == Box)
            w->findChild<QCheckBox*>(c.name)->setChecked(v != 0);
        else if (c.kind == Rank)
            w->findChild<QComboBox*>(c.name)->setCurrentIndex(v - 2);
        else
            w->findChild<EntryField*>(c.name)->setValue(v);
    }
    EntryField* Trait(int i) { return w->findChild<EntryField*>(kTraits[i]); }

    TTexasSetup* w = nullptr;
};

TEST_F(StrategiesTest, APageStoresEveryByteOfItsSeat) {
    // Bytes no control writes keep this mark; every other byte is rewritten.
    std::memset(RuleBytes(2), 0x77, sizeof(TStayRules));
    const TStayRules seat3 = pv().StayRules[3];
    w->show();
    // Showing opens at seat 1; one Next brings seat 2's marked bytes onto the page.
    w->Nextplayer1Click();
    ASSERT_EQ(w->currentPlayer(), 2);
    for (const Control& c : kControls) {
        ASSERT_NE(w->findChild<QWidget*>(c.name), nullptr) << c.name;
        SetControl(c, ValueFor(c));
    }
    // Trait values 0, 1, 2, 3, 0, 1, 2, whose sum is the 9 expected in Total below.
    for (int i = 0; i < 7; ++i) Trait(i)->setValue(i % 4);
    // This Next stores seat 2's page and loads seat 3.
    w->Nextplayer1Click();

    // Marks the 56 bytes some control writes, leaving 8 of the 64.
    std::array<bool, 64> edited{};
    for (const Control& c : kControls) {
        EXPECT_EQ(RuleBytes(2)[ByteOffset(c)], ValueFor(c)) << c.name;
        edited[static_cast<std::size_t>(ByteOffset(c))] = true;
    }
    for (int k = 0; k < 64; ++k) {
        if (!edited[static_cast<std::size_t>(k)]) {
            EXPECT_EQ(RuleBytes(2)[k], 0x77) << "byte " << k;
        }
    }
    // Street 1 items 6 to 8 and street 4 item 8 have no controls.
    EXPECT_EQ(std::count(edited.begin(), edited.end(), false), 8);
    const TStyleRec& s = pv().Styles[2];
    EXPECT_EQ((std::array<int, 8>{s.Tight, s.Bluff, s.Alert, s.Math, s.Calmness, s.Reading,
                                  s.Betting, s.Total}),
              (std::array<int, 8>{0, 1, 2, 3, 0, 1, 2, 9}));
    EXPECT_EQ(pv().StayRules[3], seat3);  // shown by the Next, not stored yet

    // The page shows what it stored.
    w->Previous1Click();
    for (const Control& c : kControls) {
        if (c.kind == Box) {
            EXPECT_EQ(w->findChild<QCheckBox*>(c.name)->isChecked(), ValueFor(c) != 0) << c.name;
        } else if (c.kind == Rank) {
            EXPECT_EQ(w->findChild<QComboBox*>(c.name)->currentIndex(), ValueFor(c) - 2) << c.name;
        } else {
            EXPECT_EQ(w->findChild<EntryField*>(c.name)->intValue(), ValueFor(c)) << c.name;
        }
    }
    w->hide();
}

TEST_F(StrategiesTest, OutOfRangeBytesShowAtTheNearestEndAndAreRewritten) {
    TStayRules& r = pv().StayRules[1];
    r[1][1].Rank = 0;
    r[1][2].Rank = 200;
    r[1][2].Value = 7;  // a flag that is neither 0 nor 255
    // Rank is the Value byte's partner; for the inside straight it holds the hole count.
    r[2][3].Rank = 9;   // holes beyond 2
    r[2][1].Value = 9;  // count beyond 5
    pv().Styles[1].Total = 99;
    w->show();
    // A rank below the range shows at the bottom item and 200 at the top; the pair combo names its
    // items in plural, hence TWOS.
    EXPECT_EQ(w->findChild<QComboBox*>("Stay1HighCardsRank")->currentText(), "TWO");
    EXPECT_EQ(w->findChild<QComboBox*>("Stay1StraightRank")->currentText(), "ACE");
    EXPECT_TRUE(w->findChild<QCheckBox*>("Stay1Straight")->isChecked());
    EXPECT_EQ(w->findChild<EntryField*>("Stay2InsideHole")->text(), "2");
    EXPECT_EQ(w->findChild<EntryField*>("Stay2HighCards")->text(), "5");
    EXPECT_EQ(w->findChild<QComboBox*>("Stay1PairRank")->currentText(), "TWOS");
    // Storing writes back what the controls show, so each clamped byte is rewritten and Total goes
    // from 99 to 21.
    w->Nextplayer1Click();
    EXPECT_EQ(r[1][1].Rank, 2);
    EXPECT_EQ(r[1][2].Rank, 14);
    EXPECT_EQ(r[1][2].Value, 255);
    EXPECT_EQ(r[2][3].Rank, 2);
    EXPECT_EQ(r[2][1].Value, 5);
    EXPECT_EQ(pv().Styles[1].Total, 21);
    // RankToItemIndex clamps to the combo's 13 items: 1 gives 0, 15 gives 12.
    EXPECT_EQ(TTexasSetup::RankToItemIndex(1), 0);
    EXPECT_EQ(TTexasSetup::RankToItemIndex(15), 12);
    w->hide();
}

TEST_F(StrategiesTest, NextAndPreviousWrapAndShowThePlayer) {
    pv().PlayerName[10] = "Juno";
    w->show();
    EXPECT_EQ(w->ExtendedPanel->text(), QString("Player #1 ") + pv().PlayerName[1].str().c_str());
    // Seats wrap both ways: Previous from 1 gives 10, Next from 10 gives 1.
    w->Previous1Click();
    EXPECT_EQ(w->currentPlayer(), 10);
    EXPECT_EQ(w->ExtendedPanel->text(), "Player #10 Juno");
    w->Nextplayer1Click();
    EXPECT_EQ(w->currentPlayer(), 1);
    // Three Nexts leave seat 4, which the next showing keeps.
    for (int i = 0; i < 3; ++i) w->Nextplayer1Click();
    w->hide();
    // The page survives from one showing to the next.
    w->show();
    EXPECT_EQ(w->currentPlayer(), 4);
    EXPECT_EQ(w->ExtendedPanel->text().left(10), "Player #4 ");
    // The menu carries the commands.
    for (const char* name : {"Nextplayer1", "Previous1", "Setdefaults1", "Help1", "eXit1"})
        EXPECT_NE(w->findChild<QAction*>(name), nullptr) << name;
    // The menu action does what the click does: 4 goes to 5.
    w->findChild<QAction*>("Nextplayer1")->trigger();
    EXPECT_EQ(w->currentPlayer(), 5);
    w->hide();
}

TEST_F(StrategiesTest, SetDefaultsAsksAndRestoresAllSeats) {
    pv().Styles[7].Tight = 0;
    pv().StayRules[2][2][5].Rank = 3;
    w->show();
    Trait(0)->setValue(0);  // an edit of page 1, not stored

    answers = {kIdNo};
    // No changes nothing, not even the unstored page edit.
    w->Setdefaults1Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Set all players to default strategies--are you sure?");
    EXPECT_EQ(pv().Styles[7].Tight, 0);
    EXPECT_EQ(Trait(0)->text(), "0");

    answers = {kIdYes};
    // Yes restores every seat and reloads the page at seat 1, dropping the unstored edit.
    w->Setdefaults1Click();
    EXPECT_EQ(pv().Styles, DefaultStyles);
    EXPECT_EQ(pv().StayRules, DefaultStayRules);
    EXPECT_EQ(Trait(0)->text(), "3");  // the page shows seat 1's defaults again
    EXPECT_EQ(w->currentPlayer(), 1);
    // Cleared first, so the mark at the close comes from the restore alone.
    pv().StateModified = 0;
    w->eXit1Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(pv().StateModified, 1);
}

TEST_F(StrategiesTest, ClosingMarksTheStateOnlyWhenTheStrategiesChanged) {
    struct Case {
        const char* what;
        flag before;
        std::function<void(StrategiesTest&)> edit;
        flag after;
    };
    const Case cases[] = {
        {"nothing", 0, [](StrategiesTest&) {}, 0},
        {"nothing, already marked", 1, [](StrategiesTest&) {}, 1},
        {"paging only", 0,
         [](StrategiesTest& f) {
             f.w->Nextplayer1Click();
             f.w->Previous1Click();
         },
         0},
        {"trait changed and back", 0,
         [](StrategiesTest& f) {
             // Changing a trait and setting it back before closing counts as no change, so the
             // close compares contents rather than recording edits.
             f.Trait(2)->setValue(0);
             f.w->Nextplayer1Click();
             f.w->Previous1Click();
             f.Trait(2)->setValue(3);
         },
         0},
        {"trait changed", 0, [](StrategiesTest& f) { f.Trait(6)->setValue(1); }, 1},
        {"rank changed", 0,
         [](StrategiesTest& f) { f.w->findChild<QComboBox*>("Stay4PairRank")->setCurrentIndex(0); },
         1},
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults so earlier cases' edits do not carry over.
        SetDefaultStrategies(pv());
        pv().StateModified = c.before;
        w->show();
        c.edit(*this);
        w->eXit1Click();
        EXPECT_EQ(pv().StateModified, c.after) << c.what;
    }
}

TEST_F(StrategiesTest, TheMenuCommandStoresThePageAtTheCloseBox) {
    pv().StateModified = 0;
    // The menu command returns only once the window has closed, so the checks are queued on a zero
    // timer that fires while it is open.
    QTimer::singleShot(0, [this] {
        ASSERT_TRUE(w->isVisible());
        ASSERT_EQ(w->currentPlayer(), 1);
        // Street 1's inside-straight holes: 2 by default, now 1.
        w->findChild<EntryField*>("Stay1InsideHole")->setValue(1);
        w->Nextplayer1Click();
        // Byte 5 is street 1, item 3, the Rank byte.
        EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&pv().StayRules[1])[5], 1);
        EXPECT_EQ(pv().StateModified, 0);  // marked only at the close
        EXPECT_TRUE(w->grab().save(ScreenshotPath("strategies_TexasSetup")));
        // The close box stores the page and marks the state, as the checks after the command show.
        w->close();
    });
    program->form().StrategiesDVfiles2Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(pv().StateModified, 1);
}

// A digit typed beyond its field's range stays as typed; storing the page
// (the next player, e&Xit, the close box) refuses it with the range message
// and keeps the page and the window, until a digit within the range.
TEST_F(StrategiesTest, ADigitOutOfRangeIsRefusedWhenThePageWouldBeStored) {
    w->show();
    const TStyleRec before = pv().Styles[1];
    EntryField* bluff = Trait(1);
    EntryField* holes = w->findChild<EntryField*>("Stay1InsideHole");
    // Each field with its range: Bluff 0 to 3, the inside-straight holes 1 to 2.
    const std::pair<EntryField*, const char*> typed[] = {{bluff, "Number must be 0 to 3"},
                                                         {holes, "Number must be 1 to 2"}};
    for (const auto& [field, message] : typed) {
        SCOPED_TRACE(message);
        shown.clear();
        field->setFocus();
        // Selecting all makes the typed digit replace the text; 5 is above 3, 0 below 1.
        field->selectAll();
        QTest::keyClicks(field, field == holes ? "0" : "5");
        EXPECT_EQ(field->text(), field == holes ? "0" : "5");
        for (const std::function<void()>& store : std::vector<std::function<void()>>{
                 [&] { w->Nextplayer1Click(); }, [&] { w->eXit1Click(); }}) {
            store();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back().text, message);
            EXPECT_EQ(w->currentPlayer(), 1);
            EXPECT_TRUE(w->isVisible());
            // A refusal keeps the seat, the window and the focus on the offending field.
            EXPECT_EQ(w->focusWidget(), field);
        }
        // Nothing of the seat was stored while a field was refused.
        EXPECT_EQ(std::memcmp(&pv().Styles[1], &before, sizeof before), 0);
        field->selectAll();
        // "2" is within both ranges, so the next round starts with this field valid.
        QTest::keyClicks(field, "2");
    }
    shown.clear();
    // With every field in range, Next stores without a message: Bluff 2 and holes byte 5 equal to
    // 2.
    w->Nextplayer1Click();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(w->currentPlayer(), 2);
    EXPECT_EQ(pv().Styles[1].Bluff, 2);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&pv().StayRules[1])[5], 2);
    w->eXit1Click();
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
