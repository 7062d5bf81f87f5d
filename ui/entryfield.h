#pragma once
// Entry fields: a one-line edit with a picture mask that refuses, with a
// beep, any character the picture does not admit, selects its text when it
// takes the focus and inserts what is typed.
//
// Two kinds:
// - text fields: one picture character per position, '1'..'4' the picture
//   classes (entrymasks.h), 'X' any character; the picture's length is the
//   most characters the field holds;
// - number fields: a picture of '9' (a digit), '#' and 'i' (a digit, a
//   blank or a minus sign), '$' (the currency sign, shown before the
//   number) and '.' (the decimal point), and a value range. A character
//   that would take the value beyond the range is refused like one outside
//   the picture.
//
// A field checks itself (Validate) when it loses the focus and when its
// dialog checks all its fields; an owner may add its own check.

#include <QLineEdit>
#include <QValidator>
#include <functional>

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    // The codes of the field's own check.
    enum : int { kNoError = 0, kRangeError = 1, kInvalidEntry = 2 };

    explicit EntryField(QWidget* parent = nullptr);

    // Makes this a text field; maxLength becomes the picture's length.
    void setTextPicture(const QString& picture);
    // Makes this a number field with the picture and the range low..high.
    void setNumberPicture(const QString& picture, long double low, long double high);

    bool isNumber() const { return number_; }
    const QString& picture() const { return picture_; }
    long double low() const { return low_; }
    long double high() const { return high_; }
    // Decimals of a number field (the digits after the picture's point).
    int decimals() const { return decimals_; }

    // A number field's value (blanks ignored; an empty field holds 0).
    long double value() const;
    // value() rounded to a whole number.
    long long intValue() const;
    // Shows v with the picture's decimals (a whole number when it has none).
    void setValue(long double v);

    // The text fits the picture and, for a number, the value lies within
    // the range.
    bool IsValid() const;

    // Up and Down step a number field by one within its range.
    void setArrowSteps(bool on) { arrowSteps_ = on; }

    // The owner's check, run after the field's own: errorCode comes in with
    // the field's own code (0 when it passed) and may be set to any code.
    std::function<void(EntryField& field, int& errorCode)> userValidation;

    // Runs the field's own check, then the owner's; emits error() with the
    // code when it is not 0. Returns the code.
    int Validate();

signals:
    // A typed or pasted character was refused (the beep has sounded).
    void refused();
    // Validate found an error.
    void error(int code);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int Check() const;
    void replaceValidator(QValidator* v);

    QString picture_;
    bool number_ = false;
    long double low_ = 0;
    long double high_ = 0;
    int decimals_ = 0;
    QString currency_;
    bool arrowSteps_ = false;
};

// The number-field rules of a picture and a range, without a widget.
class NumberPictureValidator : public QValidator {
    Q_OBJECT
public:
    NumberPictureValidator(const QString& picture, long double low, long double high,
                           QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    // The text holds only the picture's characters, within its digit counts.
    bool Fits(const QString& input) const;
    // The value of a text this validator accepts (blanks ignored, empty 0).
    static long double ValueOf(const QString& text);

private:
    int intDigits_ = 0;
    int decimals_ = 0;
    bool minus_ = false;
    bool blanks_ = false;
    long double low_;
    long double high_;
};
