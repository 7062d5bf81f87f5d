// Message boxes: captions, buttons, the cut of the Yes/No questions and
// the answer codes.

#include "ui/messages.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui_support.h"

namespace {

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

}  // namespace
