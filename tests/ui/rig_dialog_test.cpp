// The rig dialog: the card and pattern checks with their messages, what OK
// stores and the next showing shows, OK refused while a field is invalid,
// and the next deal dealt from the new rigging.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/rigdialog.h"
#include "ui_support.h"

namespace {

// Tests of the rig dialog run through a fixture that collects every message box as a "caption:
// text" string and answers yes, so messages are compared as plain strings and no box waits for a
// click. SetUp sets the table to its defaults and then takes the dialog from the program's
// windows. Each test shows the dialog, fills fields by object name, then calls Validate, clicks OK
// or Cancel, or rejects, and reads the results back through pv(). The deal test instead opens the
// dialog through the form's menu handler.
class RigTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        program->messages().answerer = [this](const BoxContents& box) {
            errors.push_back(box.caption + ": " + box.text);
            return int(kIdYes);
        };
        // Defaults go in first so every test starts from the same stored rigging and flags.
        SetDefaults(program->table());
        d = program->windows().DlgRigTheGame;
    }
    EntryField* field(const char* name) {
        auto* f = d->findChild<EntryField*>(name);
        // A wrong object name fails the test with that name in the report.
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    TDlgRigTheGame* d = nullptr;
    std::vector<std::string> errors;
};

TEST_F(RigTest, CardFieldsCheckTheirTextAndEveryOtherField) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> texts;
        const char* checked;
        // The check is on the first character, so an empty string means no message may appear.
        const char* error;  // empty: none
    };
    // Duplicates are caught across seats and between board and seats, while two different cards in
    // one seat pass; a lone rank and suit-before-rank are both rejected.
    const Case cases[] = {
        {{{"P1C1", "AH"}}, "P1C1", ""},
        {{{"P1C1", ""}}, "P1C1", ""},
        {{{"P1C1", "AH"}, {"P2C1", "AH"}}, "P2C1", "Error: Card already used."},
        {{{"BC5", "2C"}, {"P10C2", "2C"}}, "P10C2", "Error: Card already used."},
        {{{"P1C1", "AH"}, {"P1C2", "AD"}}, "P1C2", ""},
        {{{"P1C1", "A"}}, "P1C1", "Error: Not a valid card entry."},
        {{{"P4C2", "HA"}}, "P4C2", "Error: Not a valid card entry."},
    };
    // Each case reopens the dialog and rejects it, so fields are reloaded from the stored rigging
    // and no text carries into the next case.
    for (const Case& c : cases) {
        d->show();
        for (const auto& [name, text] : c.texts) field(name)->setText(text);
        // Cleared after the texts are set, so only messages raised by Validate are counted.
        errors.clear();
        field(c.checked)->Validate();
        if (*c.error) {
            EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.checked;
        } else {
            // The streamed text is built only when the expectation fails, so front() is read only
            // when errors holds a message.
            EXPECT_TRUE(errors.empty()) << c.checked << " " << errors.front();
        }
        d->reject();
    }
    // Typed letters become upper case; only card characters are taken.
    d->show();
    EntryField* f = field("P5C1");
    f->clear();
    // Each letter is upper-cased and x is dropped, so "thx" becomes "TH".
    QTest::keyClicks(f, "thx");
    EXPECT_EQ(f->text(), "TH");
    d->reject();
}

TEST_F(RigTest, PatternFieldsCheckEachTokenAgainstTheirCardCount) {
    struct Case {
        const char* field;
        const char* text;
        const char* error;
    };
    // A seat pattern takes two cards and the board five; commas split tokens, spaces inside a
    // token are skipped ("A K" counts two), and empty tokens pass.
    const Case cases[] = {
        {"efKinds1", "AKQ", "Error: Too many cards!"},
        {"efKinds1", "KA", "Error: Bad A-2 order!"},
        {"efKindsBoard", "AKQJT9", "Error: Too many cards!"},
        {"efKindsBoard", "AKQJT", ""},
        {"efKinds2", "RR,SS", ""},
        {"efKinds3", "A K", ""},
        {"efKinds4", "PP", ""},
        {"efKinds5", "ak", ""},
        {"efKinds6", "AK,KA", "Error: Bad A-2 order!"},
        {"efKinds7", " ,,AK , ", ""},
        {"efKinds8", "A K Q", "Error: Too many cards!"},
    };
    d->show();
    for (const Case& c : cases) {
        field(c.field)->setText(c.text);
        errors.clear();
        field(c.field)->Validate();
        if (*c.error) {
            EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.text;
        } else {
            EXPECT_TRUE(errors.empty()) << c.text;
        }
        // The check never changes what the field shows.
        EXPECT_EQ(field(c.field)->text(), c.text);
        // Cleared so the typing below and any later case start from an empty field.
        field(c.field)->clear();
    }
    // Typing keeps case and refuses what the pattern language lacks.
    EntryField* f = field("efKinds9");
    // Case is kept for r and the comma, while E and p are refused, leaving "ak,rr".
    QTest::keyClicks(f, "ak,rEpr");
    EXPECT_EQ(f->text(), "ak,rr");
    d->reject();
}

TEST_F(RigTest, OkStoresTheRiggingAndTheNextShowingShowsIt) {
    // The seed is checked later to stay -12345 even though the seed box is ticked before OK.
    pv().RiggedSeedNumber = -12345;
    // A stored card appears as "5C" on showing; the field is then cleared, so OK must store an
    // empty card there.
    pv().RigRecord.RiggedHole[9][1] = MakeCard(5, kClubs);
    d->show();
    EXPECT_EQ(field("P9C1")->text(), "5C");
    EXPECT_EQ(d->rcLabel[3]->text().toStdString(), "#3 " + pv().PlayerName[3].str());
    EXPECT_EQ(d->rkLabel[10]->text().toStdString(), "#10 " + pv().PlayerName[10].str());
    d->cbRiggedGame->setChecked(true);
    d->cbRiggedKindsOn->setChecked(true);
    d->cbNewDeck->setChecked(true);
    d->cbStopTheBuck->setChecked(true);
    d->cbRiggedSeed->setChecked(true);
    field("numNewDealer")->setText("3");
    field("numStopBuck")->setText("10");
    field("P9C1")->clear();
    QTest::keyClicks(field("P1C1"), "th");
    field("P1C2")->setText("AH");
    field("BC3")->setText("2S");
    field("efKinds1")->setText("A K");
    field("efKinds2")->setText("ak");
    field("efKinds3")->setText("rr,ff");
    field("efKinds4")->setText("ss, ii");
    field("efKinds5")->setText("kq");
    field("efKindsBoard")->setText("AKQJT");
    d->OKBtn->click();
    ASSERT_FALSE(d->isVisible()) << (errors.empty() ? "" : errors.front());

    const TRigRecord& rig = pv().RigRecord;
    // A sum of 4 expects each of the four ticked flags to be stored as set.
    EXPECT_EQ(pv().RiggedGame + pv().RiggedKindsOn + pv().NewDeckNewDealer + pv().StopTheBuck, 4);
    EXPECT_EQ(pv().NewDealerSeat, 3);
    EXPECT_EQ(pv().PermanentBuck, 10);
    EXPECT_EQ(pv().RiggedSeedNumber, -12345);
    // "TH" is rank 10 and "AH" rank 14, so aces are stored high.
    EXPECT_EQ(rig.RiggedHole[1][1], MakeCard(10, kHearts));
    EXPECT_EQ(rig.RiggedHole[1][2], MakeCard(14, kHearts));
    EXPECT_EQ(rig.RiggedHole[9][1], TCardRec{});
    EXPECT_EQ(rig.RiggedBoard[3], MakeCard(2, kSpades));
    EXPECT_EQ(rig.RiggedBoard[1], TCardRec{});
    // Rank letters are upper-cased ("ak" to "AK", "kq" to "KQ"), while other pattern letters and
    // spaces are kept.
    EXPECT_EQ(rig.Kinds[1], "A K");
    EXPECT_EQ(rig.Kinds[2], "AK");
    EXPECT_EQ(rig.Kinds[3], "rr,ff");
    EXPECT_EQ(rig.Kinds[4], "ss, ii");
    EXPECT_EQ(rig.Kinds[5], "KQ");
    std::string all = "agjklqt rfsipe~$,";
    // The sample shows the rule directly: only the rank letters change case.
    TDlgRigTheGame::NormaliseKindsCase(all);
    EXPECT_EQ(all, "AGJKLQT rfsipe~$,");
    EXPECT_EQ(rig.Kinds[kBoardKinds], "AKQJT");
    // A pattern field left untouched is stored as an empty string.
    EXPECT_EQ(rig.Kinds[6], "");

    d->show();
    EXPECT_EQ(field("P1C1")->text(), "TH");
    EXPECT_EQ(field("P1C2")->text(), "AH");
    EXPECT_EQ(field("P9C1")->text(), "");
    EXPECT_EQ(field("efKinds2")->text(), "AK");
    EXPECT_EQ(field("efKinds1")->text(), "A K");
    EXPECT_FALSE(d->cbRiggedSeed->isChecked());
    EXPECT_TRUE(d->cbRiggedSeed->isHidden());
    d->reject();
}

// The invalid card sits on the second page while the first is shown, and the valid pattern adds no
// message.
TEST_F(RigTest, OkIsRefusedWhileAFieldIsInvalid) {
    const TRigRecord before = pv().RigRecord;
    d->show();
    d->OvcNotebook1->setCurrentIndex(0);
    field("P3C2")->setText("A");
    field("efKinds1")->setText("AK");
    d->OKBtn->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(errors, std::vector<std::string>{"Error: Not a valid card entry."});
    EXPECT_EQ(pv().RigRecord, before);
    EXPECT_EQ(d->OvcNotebook1->currentIndex(), 1);  // the page of the invalid field
    // Focus is only checked when the dialog is the active window, since a test run may not give it
    // focus.
    EXPECT_TRUE(field("P3C2")->hasFocus() || !d->isActiveWindow());
    // Cancel closes at once, and stores nothing.
    d->CancelBtn->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(pv().RigRecord, before);
}

TEST_F(RigTest, TheNextDealUsesTheNewRigging) {
    Table& t = program->table();
    // All seats playing on auto-play with no delays lets PlayHandFromUI play a whole hand without
    // input.
    for (int s : AllSeats()) t.pv.Playing[s] = t.pv.AutoPlay[s] = 1;
    t.pv.DelayForCard = t.pv.DelayForBet = t.pv.DelayForPayoffs = 0;
    PickDealer(t.pv);
    pv().StateModified = 0;

    // The action is queued on a zero-delay timer before the handler is called, so it runs from the
    // event loop once the handler opens the dialog.
    auto run = [&](const std::function<void()>& act) {
        QTimer::singleShot(0, act);
        program->form().Rigthegame1Click();
    };
    run([&] {
        field("P1C1")->setText("7D");
        d->CancelBtn->click();
    });
    // Cancel leaves both the modified flag and the record untouched.
    EXPECT_EQ(pv().StateModified, 0);
    EXPECT_EQ(pv().RigRecord.RiggedHole[1][1], TCardRec{});

    run([&] {
        d->cbRiggedGame->setChecked(true);
        d->cbRiggedKindsOn->setChecked(false);
        field("P1C1")->setText("7D");
        field("P1C2")->setText("2C");
        field("P4C1")->setText("AS");
        d->OKBtn->click();
    });
    EXPECT_EQ(pv().StateModified, 1);
    // OK also fills RigHole, which the next deal reads.
    EXPECT_EQ(pv().RigHole[1][1], MakeCard(7, kDiamonds));

    program->form().PlayHandFromUI();
    EXPECT_EQ(pv().TotalHands, 1);
    // The next hand deals the rigged cards to seats 1 and 4.
    EXPECT_TRUE(pv().HoleCards[1][1].sameCard(MakeCard(7, kDiamonds)));
    EXPECT_TRUE(pv().HoleCards[1][2].sameCard(MakeCard(2, kClubs)));
    EXPECT_TRUE(pv().HoleCards[4][1].sameCard(MakeCard(14, kSpades)));
}

TEST_F(RigTest, Screenshots) {
    pv().RigRecord.RiggedHole[1][1] = MakeCard(10, kHearts);
    pv().RigRecord.Kinds[1] = "AK,rr";
    d->show();
    // One image per notebook page, numbered from 1.
    for (int page = 0; page < 3; ++page) {
        d->OvcNotebook1->setCurrentIndex(page);
        EXPECT_TRUE(d->grab().save(ScreenshotPath(QString("rig_DlgRigTheGame%1").arg(page + 1))));
    }
    d->reject();
}

}  // namespace
