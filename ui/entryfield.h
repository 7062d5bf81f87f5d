#pragma once
// Entry fields: a one-line edit with a picture mask that refuses, with a
// beep, any character the picture does not admit, selects its text when it
// takes the focus and inserts what is typed.
//
// Two kinds:
// - text fields: one picture character per position, '1'..'4' the picture
//   classes (entrymasks.h), 'X' any character the table's texts hold (code
//   page 1252 and the suits: each one byte there); the picture's length is
//   the most characters the field holds;
// - number fields: a picture of '9' (a digit), '#' and 'i' (a digit, a
//   blank or a minus sign), '$' (the currency sign, shown before the
//   number) and '.' (the decimal point), and a value range. Only the
//   picture refuses keys: a value beyond the range stays as typed, so that
//   what the user sees is what the window checks when the value is used.
//
// A field checks itself (Validate) when the user moves on to another field
// and when its window checks all its fields; an owner may add its own
// check. Moving to a push button checks nothing: OK checks every field
// itself, and Cancel and Help need no check.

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
    // Until the user changes the text that setValue showed, the value is the
    // one given there, not its rounded text: a window that stores its fields
    // on OK stores an untouched amount exactly as it was.
    long double value() const;
    // value() rounded to a whole number.
    long long intValue() const;
    // Shows v with the picture's decimals (a whole number when it has none).
    void setValue(long double v);

    // The number field's message for a value it refuses: "Number must be "
    // low " to " high, with the field's decimals, each bound cut to what the
    // picture can hold.
    QString RangeMessage() const;

    // The text fits the picture and, for a number, is a number within the
    // range; a number as setValue showed it passes whatever it is.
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
    // What setValue showed, and the value it stands for.
    QString givenText_;
    long double given_ = 0;
    bool hasGiven_ = false;
};

// The number-field rules of a picture and a range, without a widget. A text
// that fits the picture is never refused; outside the range it is only
// Intermediate.
class NumberPictureValidator : public QValidator {
    Q_OBJECT
public:
    NumberPictureValidator(const QString& picture, long double low, long double high,
                           QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    // The text holds only the picture's characters, within its digit counts.
    bool Fits(const QString& input) const;
    // A text that fits and holds a digit, or nothing at all (a lone sign or
    // point is no number).
    bool IsNumber(const QString& input) const;
    // The value of a text this validator accepts (blanks ignored, empty 0).
    static long double ValueOf(const QString& text);
    // The largest amount the picture can hold, and the smallest (below 0
    // only when it admits a minus sign).
    long double PictureHigh() const;
    long double PictureLow() const;

private:
    int intDigits_ = 0;
    int decimals_ = 0;
    bool minus_ = false;
    bool blanks_ = false;
    long double low_;
    long double high_;
};
