// The program's help: a topic for every context number the windows open.

#include "ui/help.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "ui/formbase.h"
#include "ui/pokerform.h"
#include "ui/program.h"
#include "ui/smallwindows.h"
#include "ui_support.h"

namespace {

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
