#pragma once
// What the window tests share: one application object for the whole run,
// the folder screenshots go to, key presses, the help window's topic, and
// a fixture with a whole program whose message boxes answer themselves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTreeWidget>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/deck.h"
#include "engine/seats.h"
#include "game/defaults.h"
#include "ui/help.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/uitext.h"

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        InstallFontSubstitutes();
        // Closing a main window in a test must not end the run.
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// Screenshots land in the build folder, beside the test program.
inline QString ScreenshotPath(const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

// Sends one key event (press or release) with no modifiers to target.
inline void SendKey(QWidget* target, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Types text into target one character at a time, as a keyboard does: a
// character outside ASCII (or outside the 16-bit plane) comes as one key
// event carrying it, as the key of a national layout or a compose sequence
// would.
inline void TypeText(QWidget* target, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        const Qt::Key key = c >= 'a' && c <= 'z'    ? Qt::Key(Qt::Key_A + (c - 'a'))
                            : c >= 0x20 && c < 0x7F ? Qt::Key(QChar(c).toUpper().unicode())
                                                    : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, one);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, one);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
}

// The topic the help window shows; 0 while it is hidden.
inline int ShownHelpTopic() { return ShownHelpContext(); }

// The help window while it is shown, and a part of it by its name.
inline QWidget* ShownHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpWindow" && w->isVisible()) return w;
    return nullptr;
}
template <class T>
T* HelpPart(const char* name) {
    QWidget* help = ShownHelpWindow();
    return help ? help->findChild<T*>(name) : nullptr;
}

// Where the help view's top line starts, and the text of its paragraph.
inline int TopPosition(QTextBrowser* text) {
    return text->cursorForPosition(QPoint(-text->horizontalScrollBar()->value(), 2)).position();
}
inline QString TopLine(QTextBrowser* text) {
    QTextCursor c(text->document());
    c.setPosition(TopPosition(text));
    return c.block().text();
}

// The height of the line of text at the help view's top as the layout
// makes it, which may be a pixel more than the font's rounded line
// spacing. Back leaves the view within that of where it was: the first
// line that was in sight, whole or in part, at the top again.
inline int TopLineHeight(QTextBrowser* text) {
    const QTextCursor c = text->cursorForPosition(QPoint(text->viewport()->width() / 2, 0));
    const QTextLine line = c.block().layout()->lineForTextPosition(c.positionInBlock());
    return line.isValid() ? static_cast<int>(std::ceil(line.height())) : 0;
}

// The item of the help's contents found by the titles on its way down.
inline QTreeWidgetItem* ContentsItem(QTreeWidget* tree, const std::vector<QString>& path) {
    QTreeWidgetItem* item = nullptr;
    for (const QString& title : path) {
        QTreeWidgetItem* next = nullptr;
        const int n = item ? item->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < n && !next; ++i) {
            QTreeWidgetItem* c = item ? item->child(i) : tree->topLevelItem(i);
            if (c->text(0) == title) next = c;
        }
        if (!next) return nullptr;
        item = next;
    }
    return item;
}

// What a fixture does to the table after SetDefaults; see SetUpTable.
struct TableSetUp {
    bool everySeat = true;   // every seat playing (before SetDefaults)
    bool dealer = true;      // PickDealer
    bool computers = false;  // the computer plays every seat
    bool noDelays = false;   // no card, bet or payoff delays; messages 1
    bool deck = true;        // NewDeck and ShuffleDeck
    bool layout = true;      // RefreshTable and InitPadPositions
};

// A program on a 1024x768 screen with a clock of its own. Every message
// box is noted in shown and answered from answers, then with defaultAnswer.
class ProgramTest : public ::testing::Test {
protected:
    // The clock starts at 12:34:56.789 and stands still unless asked.
    explicit ProgramTest(std::uint32_t startMillis = 45'296'789, std::uint32_t stepMillis = 0)
        : clock(startMillis, stepMillis) {}

    void SetUp() override {
        TestApp();
        program = std::make_unique<Program>(QSize(1024, 768), &clock);
        program->messages().answerer = [this](const BoxContents& box) {
            shown.push_back(box);
            if (answers.empty()) return defaultAnswer;
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }

    // SetDefaults with the steps of s around it, in the order a hand needs.
    void SetUpTable(const TableSetUp& s) {
        Table& t = program->table();
        if (s.everySeat)
            for (int seat : AllSeats()) t.pv.Playing[seat] = 1;
        SetDefaults(t);
        if (s.dealer) PickDealer(t.pv);
        if (s.computers)
            for (int seat : AllSeats()) t.pv.AutoPlay[seat] = 1;
        if (s.noDelays) {
            t.pv.DelayForCard = t.pv.DelayForBet = t.pv.DelayForPayoffs = 0;
            t.pv.DelayForMessages = 1;
        }
        if (s.deck) {
            NewDeck(t);
            ShuffleDeck(t);
        }
        if (s.layout) {
            program->tableScreen().RefreshTable();
            program->tableScreen().InitPadPositions();
        }
    }

    TPokerForm& form() { return program->form(); }
    PokerVar& pv() { return program->table().pv; }
    ProgramWindows& windows() { return program->windows(); }

    SteppingClock clock;
    std::unique_ptr<Program> program;
    std::vector<BoxContents> shown;
    std::deque<int> answers;     // answers of the next boxes
    int defaultAnswer = kIdYes;  // the answer once answers is empty
};
