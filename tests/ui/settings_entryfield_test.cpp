// Entry fields: what each picture lets through (a value out of range stays
// as typed), the beep on a refused character, the value and range check
// with its message, arrow steps and the owner's check.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/entryfield.h"
#include "ui_support.h"

namespace {

// Used as the top of the money and signed ranges; it is far wider than either picture can hold, so
// the picture's own digits bound what fits, as RangeMessage shows below.
constexpr long double kMoneyMax = 1.7e38L;

// One typing case: number picks setNumberPicture with low and high, otherwise setTextPicture is
// used and low and high are ignored; typed goes in key by key, shown is the text expected after,
// refusals the count of refused signals.
struct TypingCase {
    const char* name;
    const char* picture;
    bool number;
    long double low, high;
    const char* typed;
    const char* shown;
    int refusals;
};

// Lets gtest name a failing case by its name, typed text and picture rather than dumping the
// struct's bytes.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name << ": \"" << c.typed << "\" into " << c.picture;
}

class EntryFieldTyping : public ::testing::TestWithParam<TypingCase> {};

// Keys are checked against the picture alone: the range is not applied while typing, so "100" into
// "999" with range 0 to 99 stays as typed and only Validate reports it.
TEST_P(EntryFieldTyping, RefusesOnlyWhatThePictureDoesNotAdmit) {
    TestApp();
    const TypingCase& c = GetParam();
    EntryField field;
    if (c.number)
        field.setNumberPicture(c.picture, c.low, c.high);
    else
        field.setTextPicture(c.picture);
    // One refused emission per rejected key; "xB1h" into "33" refuses x, B and 1 (three), and
    // keeps only "H".
    QSignalSpy refused(&field, &EntryField::refused);
    QTest::keyClicks(&field, c.typed);
    EXPECT_EQ(field.text().toStdString(), c.shown);
    EXPECT_EQ(refused.count(), c.refusals);
}

// Worked case: "12.345" into "$######.##" refuses the 5 as a third decimal, leaving "12.34" and
// one refusal. A leading minus is kept in "$######.##" and "##########" but refused in
// "9999999999"; after a digit it is refused in all three.
const TypingCase kTypingCases[] = {
    {"TwoDigitsAtMost", "99", true, 0, 99, "123", "12", 1},
    {"OutOfRangeStaysAsTyped", "999", true, 0, 99, "100", "100", 0},
    {"AboveTheTopStaysAsTyped", "99999", true, 0, 10000, "20000", "20000", 0},
    {"RangeAdmitsItsTop", "99999", true, 0, 10000, "10000", "10000", 0},
    {"DigitAboveTheRange", "9", true, 0, 3, "4", "4", 0},
    {"LetterInANumber", "9", true, 1, 2, "x2", "2", 1},
    {"BeyondTheLargestCount", "9999999999", true, 0, 2147483647, "2147483648", "2147483648", 0},
    {"NoSignInACount", "9999999999", true, 0, 2147483647, "-1", "1", 1},
    {"MoneyTwoDecimalsAtMost", "$######.##", true, 0, kMoneyMax, "12.345", "12.34", 1},
    {"MoneySignWhereThePictureHasOne", "$######.##", true, 0, kMoneyMax, "-5", "-5", 0},
    {"MoneySignOnlyInFront", "$######.##", true, 0, kMoneyMax, "5-", "5", 1},
    {"MoneySixWholeDigitsAtMost", "$######.##", true, 0, kMoneyMax, "1234567", "123456", 1},
    {"MoneyOnePointAtMost", "$######.##", true, 0, kMoneyMax, "1.2.3", "1.23", 1},
    {"SignedWholeNumber", "##########", true, -kMoneyMax, kMoneyMax, "-123", "-123", 0},
    {"SignedNoPoint", "##########", true, -kMoneyMax, kMoneyMax, "12.5", "125", 1},
    {"SignOnlyInFront", "##########", true, -kMoneyMax, kMoneyMax, "1-2", "12", 1},
    {"CardUppercased", "33", false, 0, 0, "ah", "AH", 0},
    {"CardTwoCharactersAtMost", "33", false, 0, 0, "ahs", "AH", 1},
    {"CardRefusesOtherCharacters", "33", false, 0, 0, "xB1h", "H", 3},
    {"PatternRefusesOtherLetters", "4444444444", false, 0, 0, "ak,rr E", "ak,rr ", 1},
    {"PatternRefusesEAndP", "4444444444", false, 0, 0, "ep", "", 2},
};

// Names each instance after its case, so a failure reads as
// Pictures/EntryFieldTyping.TwoDigitsAtMost.
INSTANTIATE_TEST_SUITE_P(Pictures, EntryFieldTyping, ::testing::ValuesIn(kTypingCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(EntryField, ValueAndShownTextFollowThePicture) {
    TestApp();
    EntryField money;
    money.setNumberPicture("$######.##", 0, kMoneyMax);
    // setValue formats through the picture: the two decimal places of "$######.##" turn 2.5 into
    // "2.50", and value() reads it back unchanged.
    money.setValue(2.5L);
    EXPECT_EQ(money.text(), "2.50");
    EXPECT_EQ(money.value(), 2.5L);

    EntryField whole;
    whole.setNumberPicture("##########", -kMoneyMax, kMoneyMax);
    whole.setValue(-1234);
    EXPECT_EQ(whole.text(), "-1234");
    // Leading spaces are skipped when the text is read as a number: "  77" gives 77.
    whole.setText("  77");
    EXPECT_EQ(whole.value(), 77);
    // An emptied field reads as 0, and with 0 inside this range it still counts as valid.
    whole.clear();
    EXPECT_EQ(whole.value(), 0);
    EXPECT_TRUE(whole.IsValid());
}

TEST(EntryField, ValidateReportsRangeAndEntryErrorsAndRunsTheOwnersCheck) {
    TestApp();
    EntryField field;
    field.setNumberPicture("99", 1, 10);
    QSignalSpy errors(&field, &EntryField::error);

    struct Case {
        const char* text;
        int code;
    };
    // An empty field is a range error like "0", while a letter after a digit is an invalid entry.
    for (const Case& c : {Case{"5", EntryField::kNoError}, Case{"0", EntryField::kRangeError},
                          Case{"11", EntryField::kRangeError}, Case{"", EntryField::kRangeError},
                          Case{"1x", EntryField::kInvalidEntry}}) {
        field.setText(c.text);
        EXPECT_EQ(field.Validate(), c.code) << c.text;
        EXPECT_EQ(field.IsValid(), c.code == EntryField::kNoError) << c.text;
    }
    // Four of the five texts fail, one error emission each; "5" passes and emits nothing.
    EXPECT_EQ(errors.count(), 4);

    int seen = -1;
    // The owner's check runs after the field's own and gets the code by reference, so it can
    // replace it; this one only turns a pass into 32768.
    field.userValidation = [&](EntryField&, int& code) {
        seen = code;
        if (code == EntryField::kNoError) code = 32768;
    };
    field.setText("0");
    EXPECT_EQ(field.Validate(), EntryField::kRangeError);
    // The hook saw the range error and left it, so Validate still returns kRangeError.
    EXPECT_EQ(seen, EntryField::kRangeError);
    field.setText("7");
    EXPECT_EQ(field.Validate(), 32768);
    // The replaced code is both returned and carried as the error signal's first argument.
    EXPECT_EQ(errors.last().at(0).toInt(), 32768);
}

TEST(EntryField, ArrowsStepWithinTheRange) {
    TestApp();
    EntryField field;
    // With range 1 to 2 the arrows clamp: Down at 1 stays 1, Up goes to 2, and Up again stays 2.
    field.setNumberPicture("9", 1, 2);
    field.setArrowSteps(true);
    field.setValue(1);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.text(), "1");
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), "2");
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), "2");
}

// Moving on to another field checks the field; a press on a push button
// (OK checks every field itself, Cancel must close at once) and a window
// that closes check nothing.
TEST(EntryField, LeavingTheFieldForAnotherFieldChecksIt) {
    TestApp();
    QWidget window;
    auto* field = new EntryField(&window);
    auto* other = new EntryField(&window);
    auto* button = new QPushButton("Cancel", &window);
    field->setTextPicture("33");
    int checks = 0;
    // Every run of the field's check passes through this hook, so checks counts them.
    field->userValidation = [&](EntryField&, int&) { ++checks; };
    window.show();
    window.activateWindow();
    // The window must be active before the focus moves below reach the fields.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->setText("AH");
    // The focus reason decides: a Tab move checks the field once, the mouse move to the button and
    // the hide below add nothing.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(checks, 1);
    field->setFocus();
    button->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(checks, 1);
    field->setFocus();
    window.hide();
    EXPECT_EQ(checks, 1);
}

TEST(EntryField, RangeMessageNamesWhatThePictureCanHold) {
    TestApp();
    struct Case {
        const char* picture;
        long double low, high;
        const char* message;
    } cases[] = {
        {"99", 0, 10, "Number must be 0 to 10"},
        {"$######.##", 0, kMoneyMax, "Number must be 0.00 to 999999.99"},
        {"##########", -kMoneyMax, kMoneyMax, "Number must be -9999999999 to 9999999999"},
        {"iiiiiiiiiii", -2147483648.0L, 2147483647.0L, "Number must be -2147483648 to 2147483647"},
    };
    for (const Case& c : cases) {
        EntryField field;
        field.setNumberPicture(c.picture, c.low, c.high);
        EXPECT_EQ(field.RangeMessage().toStdString(), c.message) << c.picture;
    }
}

}  // namespace
