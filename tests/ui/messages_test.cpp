// Message boxes: captions, buttons, the cut of the Yes/No questions, the
// answer codes, and the program's texts as the boxes and notices show them.

#include "ui/messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/blinds.h"
#include "engine/table.h"
#include "files/statefile.h"
#include "game/startup.h"
#include "ui/pokerform.h"
#include "ui/smallwindows.h"
#include "ui/tablescreen.h"
#include "ui/uitext.h"
#include "ui_support.h"

namespace {

// The answerer records each box and returns answer instead of showing a dialog, so the tests read
// the caption, buttons, icon and text of every box.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        messages.answerer = [this](const BoxContents& box) {
            shown.push_back(box);
            return answer;
        };
    }
    QtMessages messages;
    std::vector<BoxContents> shown;
    int answer = kIdYes;
};

// An 81-character question loses one character and an 80-character one is kept whole. AskYesNo
// turns kIdYes into 'Y' and kIdNo into 'N'. AskYesNoEsc adds a Cancel button and turns kIdCancel
// into kEscChar.
TEST_F(MessagesTest, QuestionsAreCutTo80Characters) {
    EXPECT_EQ(AskYesNo(messages, std::string(81, 'q')), 'Y');
    EXPECT_EQ(AskYesNo(messages, std::string(80, 'r')), 'Y');
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, std::string(80, 'q'));
    EXPECT_EQ(shown[1].text, std::string(80, 'r'));
    EXPECT_EQ(shown[0].caption, "Yes or No");
    EXPECT_EQ(shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    answer = kIdNo;
    EXPECT_EQ(AskYesNo(messages, "Stop?"), 'N');
    answer = kIdCancel;
    EXPECT_EQ(AskYesNoEsc(messages, "Save?"), kEscChar);
    EXPECT_EQ(shown.back().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// Errors are never cut and beep once; notices and confirmations do not beep. Confirm returns the
// answerer's code unchanged.
TEST_F(MessagesTest, ErrorsBeepOnceAndShowTheWholeText) {
    messages.ShowError(std::string(200, 'e'));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.size(), 200u);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(messages.beeps, 1);
    messages.ShowNotice("");
    EXPECT_EQ(shown[1].caption, "Notice");
    EXPECT_EQ(shown[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(messages.Confirm("Sure?"), kIdYes);
    EXPECT_EQ(shown[2].caption, "Confirm");
    EXPECT_EQ(shown[2].icon, QMessageBox::Question);
    // The sounds are silent and return at once.
    messages.SoundBet();
    messages.SoundAlert();
    EXPECT_EQ(messages.beeps, 1);
}

// With no answerer, real modal boxes show. Each zero-delay timer fires inside the box's own event
// loop, where activeModalWidget finds it. Escape and the close box both count as Cancel.
TEST(MessageBoxes, EscAndTheCloseBoxAnswerCancel) {
    TestApp();
    QtMessages messages;
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(messages.MessageBoxYesNoCancel("Save it?", "Yes or No"), kIdCancel);
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    EXPECT_EQ(AskYesNoEsc(messages, "Save it?"), kEscChar);
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(messages.MessageBoxYesNo("Clear all reports?", "Reports"), kIdNo);
}

// The program's texts as the user reads them: through the table's code
// page, with no control character (a file signature ends with one).
class ShownTextsTest : public ProgramTest {};

// A file name reads as the system spells it, letters the code page lacks
// included.
TEST_F(ShownTextsTest, MessagesReadAsWrittenWithoutControlCharacters) {
    SetUpTable({.computers = true, .noDelays = true});
    QTemporaryDir dir;
    const QString notAGame = dir.path() + "/notes.PKR";
    QFile notes(notAGame);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Shopping list: eggs, milk, flour, butter, sugar and tea\n");
    notes.close();
    const QString folder = dir.path() + QString::fromUtf8("/Partidas de \u011Eamze \u0416");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString missing = folder + QString::fromUtf8("/gone/Runde caf\u00E9.PKR");
    const QString game = folder + "/Freitagsrunde der Liga, Saison 2025, Finale.PKR";
    // The name must be long enough that the 80-character cut falls inside it.
    ASSERT_GT(("Save " + game).size(), 80) << "the question is to be cut inside the name";
    // encodeName gives the bytes the file system uses, so names with letters the code page lacks
    // reach the engine as those bytes.
    const auto bytes = [](const QString& name) { return QFile::encodeName(name).toStdString(); };
    Table& t = program->table();
    struct Case {
        const char* what;
        std::function<void()> show;
        QString box;
    };
    const Case cases[] = {
        {"the time fee",
         [&] {
             pv().RakeHalfHour = Money(2.5);
             pv().DealsPerHalfHourLive = 15;
             pv().TotalHands = 30;
             CollectTimeFee(t);
         },
         QString::fromUtf8("Time to collect 2.50 / \u00BD hr")},
        {"a file that is not a game",
         [&] { ReadStateFile(t, QFile::encodeName(notAGame).toStdString(), ProgramName); },
         "Error!  NOT a DuRiRarivo--Game State File FV1.01"},
        {"controls among suits and a line break",
         [&] { program->messages().ShowNotice("A\x03\tK\x06\x1a\x7f\x81 and\nQ\x05"); },
         QString::fromUtf8("A\u2665K\u2660 and\nQ\u2663")},
        {"a failed save", [&] { SaveGameStateAs(t, bytes(missing)); },
         "Error writing file " + missing},
        {"a file that is not there", [&] { OpenGameState(t, bytes(missing)); },
         "Can't find file " + missing},
        {"the question on quitting",
         [&] {
             pv().StateFileName = bytes(game);
             pv().StateModified = 1;
             answers = {kIdCancel};
             form().close();
         },
         ("Save " + game + " before quitting?").left(80)},
    };
    // Each case clears the record and must show exactly one box. MessageText turns its bytes into
    // what the user reads, which the expected text shows: some controls become suit signs, the
    // rest vanish, and line breaks stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        c.show();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(MessageText(shown[0].text).toStdString(), c.box.toStdString());
    }

    // The notice window of a timed message, and a real box.
    program->tableScreen().TimedMessage("Not a game\x1a", 1);
    EXPECT_EQ(windows().FlashForm->label()->text().toStdString(), "Not a game");
    // Without an answerer the box is real; readBox takes its text and accepts it so the call
    // returns.
    program->messages().answerer = nullptr;
    QString real;
    const auto readBox = [&real] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            real = box->text();
            box->accept();
        }
    };
    QTimer::singleShot(0, readBox);
    program->messages().ShowNotice("Deal first!\x1a");
    EXPECT_EQ(real.toStdString(), "Deal first!");
    QTimer::singleShot(0, readBox);
    SaveGameStateAs(t, bytes(missing));
    EXPECT_EQ(real.toStdString(), ("Error writing file " + missing).toStdString());
}

// CutMessage counts characters, not bytes, and leaves the name markers out of the count; a cut
// inside the name is closed with kNameEnd. At n = 8 it keeps "/" and both two-byte letters, since
// "Save " plus three characters makes 8. At n = 7 only "/" and the first letter stay. At n = 10
// the whole name fits and " now?" goes. At n = 5 no name is opened.
TEST(MessageCut, AFileNameIsCutByItsCharactersAndStaysClosed) {
    const std::string name = std::string(1, kNameStart) + "/\xC4\x9E\xD0\x96/a" + kNameEnd;
    const struct {
        std::string text;
        std::size_t n;
        std::string cut;
    } cases[] = {
        {"Save " + name + " now?", 80, "Save " + name + " now?"},
        {"Save " + name + " now?", 8, "Save " + name.substr(0, 6) + kNameEnd},
        {"Save " + name + " now?", 7, "Save " + name.substr(0, 4) + kNameEnd},
        {"Save " + name + " now?", 10, "Save " + name},
        {"Save " + name, 5, "Save "},
        {std::string(81, 'q'), 80, std::string(80, 'q')},
    };
    for (const auto& c : cases) EXPECT_EQ(CutMessage(c.text, c.n), c.cut) << c.n;
}

}  // namespace
