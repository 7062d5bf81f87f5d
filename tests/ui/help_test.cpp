// The program's help: a topic for every context number the windows open.

#include "ui/help.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/deck.h"
#include "engine/rigging.h"
#include "reports/classes.h"
#include "support/fake_ui.h"
#include "ui/entrymasks.h"
#include "ui/formbase.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/rigdialog.h"
#include "ui/smallwindows.h"
#include "ui_support.h"

namespace {

// The pattern topics: the rig dialog's card patterns and the hole-card
// classes. Every code span of their text is an example pattern, written as
// the user types it.
constexpr int kRigTopic = 170;
constexpr int kClassesTopic = 175;
// The picture classes of the rig dialog's pattern fields and of the class
// editor.
constexpr int kRigPatternPicture = 4;
constexpr int kClassPicture = 1;

std::vector<QString> PatternExamples(int topic) {
    static const QRegularExpression codeSpan("`([^`\n]+)`");
    std::vector<QString> examples;
    auto it = codeSpan.globalMatch(ProgramHelpTopics().at(topic).body);
    while (it.hasNext()) examples.push_back(it.next().captured(1));
    return examples;
}

// What a field of the picture class holds once the text is typed into it;
// empty when the field refuses one of its characters.
std::string TypedInto(int pictureClass, const QString& text) {
    std::string held;
    for (QChar c : text) {
        const QChar stored = PictureClassChar(pictureClass, c);
        if (stored.isNull()) return {};
        held += static_cast<char>(stored.toLatin1());
    }
    return held;
}

// The pattern symbols a field of the picture class keeps as they are typed.
std::set<char> SymbolsKeptBy(int pictureClass) {
    std::set<char> kept;
    for (int c = 1; c < 128; ++c)
        if (KindSymbols()[static_cast<std::size_t>(c)] &&
            PictureClassChar(pictureClass, QChar(c)) == QChar(c))
            kept.insert(static_cast<char>(c));
    return kept;
}

// A two-card hand, the higher card first, matches the class pattern.
bool MatchesSomeHand(const std::string& pattern) {
    for (int high = kAce; high >= 2; --high)
        for (int low = high; low >= 2; --low)
            for (int otherSuit : {kHearts, kDiamonds}) {
                if (low == high && otherSuit == kHearts) continue;
                const TCardRec cards[2] = {MakeCard(high, kHearts), MakeCard(low, otherSuit)};
                if (MatchPattern(pattern, cards, 2)) return true;
            }
    return false;
}

TEST(Help, EveryContextTheWindowsOpenHasATopic) {
    TestApp();
    const auto& topics = ProgramHelpTopics();
    // The main window, its menus, the About box's three buttons and the
    // plus button of the fixed-limit pad.
    for (int context : {1, 10, 11, 15, 40, 41, 42, 44, 45, 46, 120})
        EXPECT_EQ(topics.count(context), 1u) << context;

    SteppingClock clock;
    Program program(QSize(800, 600), &clock);
    int dialogs = 0;
    for (TableDialog* d : program.form().findChildren<TableDialog*>()) {
        if (d->helpContext() == 0) continue;
        ++dialogs;
        EXPECT_EQ(topics.count(d->helpContext()), 1u) << d->objectName().toStdString();
    }
    EXPECT_GE(dialogs, 14);
    int menus = 0;
    for (QMenu* menu : program.form().menuBar()->findChildren<QMenu*>()) {
        if (!menu->property("helpContext").isValid()) continue;
        ++menus;
        const int context = menu->property("helpContext").toInt();
        EXPECT_EQ(topics.count(context), 1u) << menu->title().toStdString();
    }
    EXPECT_EQ(menus, 6);
    for (const auto& [context, topic] : topics) {
        EXPECT_FALSE(topic.title.isEmpty()) << context;
        EXPECT_FALSE(topic.body.isEmpty()) << context;
    }
}

// Every example of the pattern topics is typed into its field, checked as
// the window checks it, and used: a rig pattern deals its cards from a full
// deck, a class pattern matches some pair of hole cards.
TEST(Help, PatternExamplesPassTheWindowsOwnChecks) {
    TestApp();
    const std::vector<QString> rig = PatternExamples(kRigTopic);
    EXPECT_GE(rig.size(), 30u);
    for (const QString& example : rig) {
        SCOPED_TRACE(example.toStdString());
        std::string pattern = TypedInto(kRigPatternPicture, example);
        if (QString::fromStdString(pattern) != example) {
            ADD_FAILURE() << "cannot be typed as shown";
            continue;
        }
        std::string checked = pattern;
        RemoveBlanks(checked);
        const bool seat = TDlgRigTheGame::ValidateKinds(checked, 2) == 0;
        EXPECT_EQ(TDlgRigTheGame::ValidateKinds(checked, 5), 0);
        TDlgRigTheGame::NormaliseKindsCase(pattern);
        FakeTable ft;
        NewDeck(ft.table);
        ft.table.rng.setSeed(2024);
        ShuffleOnce(ft.table);
        std::vector<TCardRec> cards(seat ? 2 : 5);
        EXPECT_TRUE(MatchKindsPattern(ft.table, pattern, cards));
    }

    const std::vector<QString> classes = PatternExamples(kClassesTopic);
    EXPECT_GE(classes.size(), 30u);
    for (const QString& example : classes) {
        SCOPED_TRACE(example.toStdString());
        std::string pattern = TypedInto(kClassPicture, example);
        if (pattern.empty()) {
            ADD_FAILURE() << "cannot be typed";
            continue;
        }
        std::uint8_t code = 0;
        EXPECT_TRUE(ValidatePatternText(pattern, 2, code)) << int(code);
        EXPECT_TRUE(MatchesSomeHand(pattern));
    }
}

// No symbol of the pattern language goes without an example: every symbol
// the rig dialog's pattern fields take appears in a rig example, every one
// the class editor keeps in a class example, and every card-kind symbol in
// one or the other as typed.
TEST(Help, PatternExamplesUseEverySymbol) {
    TestApp();
    std::set<char> rigTyped, classTyped, classKept;
    for (const QString& example : PatternExamples(kRigTopic))
        for (QChar c : example) rigTyped.insert(static_cast<char>(c.toLatin1()));
    for (const QString& example : PatternExamples(kClassesTopic)) {
        for (QChar c : example) classTyped.insert(static_cast<char>(c.toLatin1()));
        for (char c : TypedInto(kClassPicture, example)) classKept.insert(c);
    }
    for (char c : SymbolsKeptBy(kRigPatternPicture))
        EXPECT_TRUE(rigTyped.count(c)) << "no rig example has " << c;
    for (char c : SymbolsKeptBy(kClassPicture))
        EXPECT_TRUE(classKept.count(c)) << "no class example has " << c;
    std::set<char> typed = rigTyped;
    typed.insert(classTyped.begin(), classTyped.end());
    for (int c = 1; c < 128; ++c) {
        if (!KindSymbols()[static_cast<std::size_t>(c)]) continue;
        EXPECT_TRUE(typed.count(static_cast<char>(c))) << "no example has " << static_cast<char>(c);
    }
}

TEST(Help, TopicsStartAtTheirNumberedHeadings) {
    const auto topics = ParseHelpTopics("intro\n# 7 First\nline one\n\n# 12  Second \nline two\n");
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics.at(7).title, "First");
    EXPECT_EQ(topics.at(7).body, "line one");
    EXPECT_EQ(topics.at(12).title, "Second");
}

TEST(Help, OnlyHttpAndHttpsAddressesOpen) {
    struct Case {
        const char* address;
        bool web;
    } cases[] = {{"https://example.org/support", true},
                 {"http://example.org", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"example.org", false},
                 {"", false},
                 {"https://", false}};
    for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
}

TEST(Help, HelpOnTheWebWithoutAnAddressSaysSo) {
    TestApp();
    SteppingClock clock;
    Program program(QSize(800, 600), &clock);
    std::vector<BoxContents> shown;
    program.messages().answerer = [&](const BoxContents& s) {
        shown.push_back(s);
        return 1;
    };
    program.form().supportPage.clear();
    program.form().HelpontheWeb1Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Notice");
    program.form().supportPage = "ftp://example.org";
    program.form().HelpontheWeb1Click();
    EXPECT_EQ(shown.size(), 2u);
}

// ---- The help window -------------------------------------------------------------

// Whether the view shows position on its top line, or, at the end of the
// text, on the screen.
bool ShowsAtTop(QTextBrowser* text, int position) {
    QTextCursor c(text->document());
    c.setPosition(position);
    const QRect r = text->cursorRect(c);
    const QScrollBar* bar = text->verticalScrollBar();
    if (bar->value() == bar->maximum())
        return r.top() >= 0 && r.bottom() <= text->viewport()->height();
    return r.top() >= 0 && r.top() < r.height();
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    void TearDown() override { CloseHelp(); }
};

TEST_F(HelpWindowTest, ContentsLeadToEverySectionAndTableOfATopic) {
    OpenHelp(1);
    auto* tree = HelpPart<QTreeWidget>("HelpContents");
    auto* text = HelpPart<QTextBrowser>("HelpText");
    ASSERT_TRUE(tree && text);
    QTreeWidgetItem* table = ContentsItem(tree, {"Strategies", "Traits", "Tight", "Table Tight 1"});
    ASSERT_NE(table, nullptr);
    tree->setCurrentItem(table);
    EXPECT_EQ(ShownHelpContext(), 105);
    EXPECT_EQ(ShownHelpWindow()->windowTitle().toStdString(), "CV Texas Holdem Help - Strategies");
    EXPECT_TRUE(TopLine(text).startsWith("Table Tight 1. ")) << TopLine(text).toStdString();

    // Every entry of the topic, in the tree's order, shows at its place.
    const HelpTopic& strategies = ProgramHelpTopics().at(105);
    std::vector<QTreeWidgetItem*> items;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            items.push_back(item->child(i));
            walk(item->child(i));
        }
    };
    walk(ContentsItem(tree, {"Strategies"}));
    ASSERT_EQ(items.size(), strategies.entries.size());
    int tables = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HelpEntry& entry = strategies.entries[i];
        EXPECT_EQ(items[i]->text(0).toStdString(), entry.title.toStdString());
        tree->setCurrentItem(items[i]);
        const int at = text->document()->find(entry.title).selectionStart();
        QTextCursor start(text->document());
        for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
            if (StartsEntry(entry, b.text(), b.blockFormat().headingLevel())) {
                start.setPosition(b.position());
                break;
            }
        EXPECT_GE(at, 0);
        EXPECT_TRUE(ShowsAtTop(text, start.position())) << entry.title.toStdString();
        tables += entry.kind == HelpEntry::Kind::Table;
    }
    EXPECT_GE(tables, 20);
}

TEST_F(HelpWindowTest, ALinkLeadsToItsTableAndBackReturns) {
    OpenHelp(105);
    auto* text = HelpPart<QTextBrowser>("HelpText");
    auto* back = HelpPart<QPushButton>("HelpBack");
    auto* forward = HelpPart<QPushButton>("HelpForward");
    ASSERT_TRUE(text && back && forward);
    ShownHelpWindow()->resize(900, 600);
    // The first link to Table Bluff 4, in the text about Bluff.
    const QString address = HelpLinkAddress({105, "Table Bluff 4"});
    int at = -1;
    for (QTextBlock b = text->document()->begin(); b.isValid() && at < 0; b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().anchorHref() == address) {
                at = f.fragment().position();
                break;
            }
    ASSERT_GE(at, 0);
    QTextCursor c(text->document());
    c.setPosition(at + 1);
    text->setTextCursor(c);
    text->ensureCursorVisible();
    QScrollBar* bar = text->verticalScrollBar();
    const int before = bar->value();
    const int line = TopLineHeight(text);
    const QPoint on = text->cursorRect(c).center();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, on);
    EXPECT_TRUE(TopLine(text).startsWith("Table Bluff 4. ")) << TopLine(text).toStdString();
    ASSERT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    back->click();
    // At the line that was at the top.
    EXPECT_LT(std::abs(bar->value() - before), line) << bar->value() << " " << before;
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_TRUE(TopLine(text).startsWith("Table Bluff 4. "));
}

TEST_F(HelpWindowTest, FindGoesThroughEveryTopicAndSaysWhenThereIsNone) {
    OpenHelp(1);
    auto* field = HelpPart<QLineEdit>("HelpFind");
    auto* text = HelpPart<QTextBrowser>("HelpText");
    auto* status = HelpPart<QLabel>("HelpFindStatus");
    auto* previous = HelpPart<QPushButton>("HelpPrevious");
    ASSERT_TRUE(field && text && status && previous);
    const auto highlighted = [&] {
        const QList<QTextEdit::ExtraSelection> s = text->extraSelections();
        return s.size() == 1 ? s[0].cursor.selectedText() : QString();
    };
    field->setText("RIGGED");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(ShownHelpContext(), 1);
    EXPECT_EQ(highlighted().toStdString(), "rigged");
    // On through the topic and into the next that holds it.
    std::vector<int> topics = {1};
    for (int i = 0; i < 40 && topics.size() < 3; ++i) {
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(highlighted().toLower().toStdString(), "rigged");
        if (ShownHelpContext() != topics.back()) topics.push_back(ShownHelpContext());
    }
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_GT(topics[1], topics[0]);
    EXPECT_EQ(ShownHelpWindow()->windowTitle().toStdString(),
              HelpWindowTitle(ProgramHelpTopics().at(topics[2]).title).toStdString());
    EXPECT_TRUE(status->text().isEmpty());
    // Back over the topic's first match into the one before.
    const int now = ShownHelpContext();
    for (int i = 0; i < 40 && ShownHelpContext() == now; ++i) previous->click();
    EXPECT_EQ(ShownHelpContext(), topics[1]);
    EXPECT_EQ(highlighted().toLower().toStdString(), "rigged");

    field->setText("qqzzxx");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(status->text().toStdString(), "Not found");
    EXPECT_TRUE(text->extraSelections().isEmpty());

    // Esc leaves the field; a second Esc closes the window.
    QWidget* help = ShownHelpWindow();
    field->setFocus();
    SendKey(help->focusWidget(), QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->focusWidget(), text);
    SendKey(help->focusWidget(), QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST(Help, F1AndTheAboutBoxButtonsOpenTheirTopics) {
    TestApp();
    SteppingClock clock;
    Program program(QSize(800, 600), &clock);
    SendKey(&program.form(), QEvent::KeyPress, Qt::Key_F1);
    EXPECT_EQ(ShownHelpTopic(), 1);
    const std::pair<const char*, int> buttons[] = {
        {"Contact", 11}, {"Copyrights", 15}, {"License", 10}};
    for (const auto& [caption, topic] : buttons) {
        QPushButton* button = nullptr;
        for (QPushButton* b : program.windows().AboutBox->findChildren<QPushButton*>())
            if (b->text() == caption) button = b;
        ASSERT_NE(button, nullptr) << caption;
        button->click();
        EXPECT_EQ(ShownHelpTopic(), topic) << caption;
    }
    program.form().HelpTopics1Click();
    EXPECT_NE(ShownHelpTopic(), 0);
}

}  // namespace
