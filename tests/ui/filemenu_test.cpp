// The File menu: Open and Save As with the names the dialogs return (any
// length, UTF-8), the question before a save replaces a file, and the save
// that needs a name after an unreadable game at start-up.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "files/fileio.h"
#include "files/statefile.h"
#include "ui/pokerform.h"
#include "ui/settingsdialogs.h"
#include "ui/uitext.h"
#include "ui_support.h"

namespace {

std::string Bytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

std::vector<char> FileBytes(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::vector<char>(b.begin(), b.end());
}

class FileMenuTest : public ProgramTest {
protected:
    FileMenuTest() { defaultAnswer = kIdNo; }
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({.computers = true, .noDelays = true});
        form().chooseFile = [this](bool save) {
            chosenFor.push_back(save);
            if (names.empty()) return QString();
            const QString n = names.front();
            names.pop_front();
            return n;
        };
    }
    QString in(const QString& name) const { return dir.path() + "/" + name; }

    QTemporaryDir dir;
    std::deque<QString> names;  // what the dialog returns, then a cancel
    std::vector<bool> chosenFor;
};

TEST_F(FileMenuTest, SaveAsAsksBeforeReplacingAFileWhateverTheExtensionsCase) {
    pv().PlayerName[1] = "Old";
    ASSERT_TRUE(WriteStateFile(program->table(), Bytes(in("game.pkr")), "DuRiRarivo"));
    const auto old = FileBytes(in("game.pkr"));
    pv().PlayerName[1] = "New";
    const std::string nameBefore = pv().StateFileName;

    // No: back to the dialog, which is then cancelled; nothing is written.
    names = {in("game.PKR")};
    answers = {kIdNo};
    form().SaveTheStateAsClick();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Save the Game");
    EXPECT_EQ(shown[0].text,
              Bytes(in("game.pkr")) + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(chosenFor, (std::vector<bool>{true, true}));
    EXPECT_EQ(FileBytes(in("game.pkr")), old);
    EXPECT_FALSE(QFile::exists(in("game.PKR")));
    EXPECT_EQ(pv().StateFileName, nameBefore);

    // Yes: the file the save replaces is the one asked about.
    names = {in("game.PKR")};
    answers = {kIdYes};
    form().SaveTheStateAsClick();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_NE(FileBytes(in("game.pkr")), old);
    EXPECT_FALSE(QFile::exists(in("game.PKR")));
    EXPECT_EQ(pv().StateFileName, Bytes(in("game.PKR")));

    // A new name is not asked about.
    names = {in("new.PKR")};
    form().SaveTheStateAsClick();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(QFile::exists(in("new.PKR")));
}

// A Save As that cannot write keeps the game's earlier name: Machine info,
// the next Save and the question on quitting still mean the earlier file.
// (Permissions do not stop root: the writes fail for want of a folder.)
TEST_F(FileMenuTest, AFailedSaveAsKeepsTheEarlierName) {
    ASSERT_TRUE(QFile(in("notes.txt")).open(QIODevice::WriteOnly));
    struct Case {
        const char* what;
        QString name;
        flag needsName;  // the game has no name to save under yet
    };
    const Case cases[] = {
        {"a folder that is not there", in("missing/game.PKR"), 0},
        {"a path under a regular file", in("notes.txt/game.PKR"), 0},
        {"before the game has a name", in("missing/game.PKR"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string earlier = Bytes(in("earlier.PKR"));
        pv().StateFileName = earlier;
        pv().SaveNeedsName = c.needsName;
        pv().StateModified = 1;
        shown.clear();
        chosenFor.clear();

        names = {c.name};
        form().action("SaveTheStateAs")->trigger();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Error writing file " + Bytes(c.name));
        EXPECT_EQ(pv().StateFileName, earlier);
        EXPECT_EQ(pv().SaveNeedsName, c.needsName);
        EXPECT_EQ(pv().StateModified, 1);

        QTimer::singleShot(0, [&] {
            const auto* d = program->windows().DlgMachineInfo;
            EXPECT_EQ(d->GameLabel->text().toStdString(),
                      "Game state: " + in("earlier.PKR").toStdString());
            QTest::keyClick(const_cast<TDlgMachineInfo*>(d), Qt::Key_Escape);
        });
        form().action("Machineinfo1")->trigger();

        answers = {kIdCancel};
        EXPECT_FALSE(form().close());
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].text, "Save " + earlier + " before quitting?");

        // Save: to the earlier name, or, with none yet, the dialog (cancelled).
        QFile::remove(in("earlier.PKR"));
        form().action("SavetheState1")->trigger();
        EXPECT_EQ(shown.size(), 2u);
        EXPECT_EQ(QFile::exists(in("earlier.PKR")), !c.needsName);
        EXPECT_EQ(pv().StateModified, c.needsName);
        EXPECT_EQ(chosenFor.size(), c.needsName ? 2u : 1u);
    }
}

TEST_F(FileMenuTest, OpenTakesTheDialogsLongUtf8Path) {
    const QString folder =
        in(QString::fromUtf8("Meine Pokerspiele/Freitagsrunde der Liga/Saison 2025/") +
           QString(120, QChar('w')) + QString::fromUtf8(" Finale/Игры über"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString name = folder + QString::fromUtf8("/Runde 2 café.PKR");
    ASSERT_GT(name.size() - dir.path().size(), 200);
    pv().TotalHands = 42;
    ASSERT_TRUE(WriteStateFile(program->table(), Bytes(name), "DuRiRarivo"));
    pv().TotalHands = 0;

    names = {name};
    form().LoadaState1Click();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(pv().TotalHands, 42);
    EXPECT_EQ(pv().StateFileName, Bytes(name));

    // A name that is not there: the game in play stays, with its name.
    names = {folder + QString::fromUtf8("/gone café.PKR")};
    form().LoadaState1Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(MessageText(shown[0].text).toStdString(),
              ("Can't find file " + folder + QString::fromUtf8("/gone café.PKR")).toStdString());
    EXPECT_EQ(pv().TotalHands, 42);
    EXPECT_EQ(pv().StateFileName, Bytes(name));
}

// Open after play since the last save asks as Exit does: Yes saves first (a
// failed save opens nothing), No opens without saving, Cancel keeps the game.
TEST_F(FileMenuTest, OpenAsksBeforeDroppingUnsavedPlay) {
    pv().TotalHands = 7;
    const QString other = in("other.PKR");
    ASSERT_TRUE(WriteStateFile(program->table(), Bytes(other), "DuRiRarivo"));
    ASSERT_TRUE(QDir().mkpath(in("kept")));
    const QString mine = in("kept/mine.PKR"), lost = in("missing/mine.PKR");
    struct Case {
        const char* what;
        int answer;
        QString name;  // the game's in play
        bool opens, saved;
    };
    const Case cases[] = {
        {"Yes", kIdYes, mine, true, true},
        {"Yes and the save fails", kIdYes, lost, false, false},
        {"No", kIdNo, mine, true, false},
        {"Cancel", kIdCancel, mine, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(mine);
        pv().TotalHands = 12;
        pv().StateFileName = Bytes(c.name);
        pv().SaveNeedsName = 0;
        pv().StateModified = 1;
        shown.clear();
        names = {other};
        answers = {c.answer};
        form().action("LoadaState1")->trigger();
        ASSERT_GE(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "Yes or No");
        EXPECT_EQ(shown[0].text, "Save " + Bytes(c.name) + " before quitting?");
        EXPECT_EQ(shown.size(), c.name == lost ? 2u : 1u);  // "Error writing file"
        EXPECT_EQ(pv().TotalHands, c.opens ? 7 : 12);
        EXPECT_EQ(pv().StateFileName, Bytes(c.opens ? other : c.name));
        EXPECT_EQ(pv().StateModified, c.opens ? 0 : 1);
        EXPECT_EQ(QFile::exists(mine), c.saved);
    }

    // Nothing to lose: no question. A cancelled dialog: no question, no change.
    shown.clear();
    form().action("LoadaState1")->trigger();
    EXPECT_EQ(pv().StateModified, 1);
    EXPECT_EQ(pv().TotalHands, 12);
    pv().StateModified = 0;
    names = {other};
    form().action("LoadaState1")->trigger();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(pv().TotalHands, 7);
}

TEST_F(FileMenuTest, SaveAfterAnUnreadableStartAsksForAName) {
    pv().SaveNeedsName = 1;
    pv().StateFileName = "DuRiRarivo.pkr";
    pv().StateModified = 1;
    form().SavetheState1Click();  // the dialog is cancelled
    EXPECT_EQ(chosenFor, std::vector<bool>{true});
    EXPECT_EQ(pv().StateModified, 1);

    // Quitting: Yes to the question opens the dialog; cancelled, the window stays.
    answers = {kIdYes};
    EXPECT_FALSE(form().close());
    EXPECT_EQ(chosenFor.size(), 2u);
    answers = {kIdYes};
    names = {in("kept.PKR")};
    EXPECT_TRUE(form().close());
    EXPECT_TRUE(QFile::exists(in("kept.PKR")));
    EXPECT_EQ(pv().StateFileName, Bytes(in("kept.PKR")));
    EXPECT_EQ(pv().SaveNeedsName, 0);
}

}  // namespace
