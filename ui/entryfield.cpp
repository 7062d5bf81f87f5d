/*
 * Implements the two kinds of entry field. In text mode a picture mask validator checks each key.
 * In number mode the validator counts the picture's digit positions and its point, and notes
 * whether it admits blanks and a minus sign. setTextPicture and setNumberPicture reset the field's
 * state and swap in a new validator, which value, Check and RangeMessage then read beside the
 * stored range. setValue records the text it shows, so an untouched field keeps its exact value
 * and passes Check; focus changes and Up/Down keys drive checking and stepping.
 */
#include "ui/entryfield.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/money.h"
#include "ui/entrymasks.h"

namespace {

// The system locale's currency symbol, or "$" when the locale gives none.
QString CurrencySign() {
    const QString sign = QLocale::system().currencySymbol();
    return sign.isEmpty() ? QStringLiteral("$") : sign;
}

}  // namespace

// ---- NumberPictureValidator ----------------------------------------------------

NumberPictureValidator::NumberPictureValidator(const QString& picture, long double low,
                                               long double high, QObject* parent)
    : QValidator(parent), low_(low), high_(high) {
    // Counts the digit positions before and after the point; any '#' or 'i' admits both blanks and
    // a minus sign. Example: "##9.99" gives intDigits_ 3, decimals_ 2, minus_ and blanks_ true;
    // '$' counts nothing.
    bool afterPoint = false;
    for (QChar c : picture) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == '9' || c == '#' || c == 'i') {
            (afterPoint ? decimals_ : intDigits_) += 1;
            if (c != '9') minus_ = blanks_ = true;
        }
    }
}

long double NumberPictureValidator::ValueOf(const QString& text) {
    QString digits = text;
    digits.remove(' ');
    // Blanks are removed first, so " - " also yields 0 here; otherwise strtold reads the leading
    // number, " -12.5" giving -12.5.
    if (digits.isEmpty() || digits == "-" || digits == "." || digits == "-.") return 0;
    return std::strtold(digits.toLatin1().constData(), nullptr);
}

// One pass counts digits before and after the point against the picture's counts. Picture "99.9":
// "12.3" fits, "123" fails on its third whole digit, "1.23" on its second decimal.
bool NumberPictureValidator::Fits(const QString& input) const {
    int ints = 0, decs = 0;
    bool point = false, sign = false, anyDigit = false;
    for (const QChar c : input) {
        if (c == ' ') {
            if (!blanks_) return false;
        } else if (c == '-') {
            // Only before the number, once.
            if (!minus_ || sign || anyDigit || point) return false;
            sign = true;
        } else if (c == '.') {
            if (decimals_ == 0 || point) return false;
            point = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (point ? ++decs > decimals_ : ++ints > intDigits_) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool NumberPictureValidator::IsNumber(const QString& input) const {
    if (!Fits(input)) return false;
    const QString trimmed = input.trimmed();
    // An empty or all-blank text counts as a number (value 0); a lone "-" or "." fits but holds no
    // digit.
    return trimmed.isEmpty() || std::any_of(trimmed.begin(), trimmed.end(),
                                            [](QChar c) { return c >= '0' && c <= '9'; });
}

QValidator::State NumberPictureValidator::validate(QString& input, int&) const {
    // A text that fits is never Invalid, so a key is refused only for the picture, never for the
    // range; only a number within low..high is Acceptable.
    if (!Fits(input)) return Invalid;
    const long double v = ValueOf(input);
    return IsNumber(input) && v >= low_ && v <= high_ ? Acceptable : Intermediate;
}

long double NumberPictureValidator::PictureHigh() const {
    // Example: intDigits_ 3, decimals_ 2 gives 1000 - 0.01 = 999.99; with no decimals, 1000 - 1 =
    // 999.
    return std::pow(10.0L, intDigits_) - std::pow(10.0L, -decimals_);
}

long double NumberPictureValidator::PictureLow() const { return minus_ ? -PictureHigh() : 0; }

// ---- EntryField -------------------------------------------------------------

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    // Emitted when the validator refuses a typed or pasted text.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        QApplication::beep();
        emit refused();
    });
}

void EntryField::setTextPicture(const QString& picture) {
    picture_ = picture;
    // Clears the number state, so a field that was a number field loses its currency margin and
    // right alignment.
    number_ = false;
    currency_.clear();
    setTextMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMaxLength(static_cast<int>(picture.size()));
    replaceValidator(new PictureMaskValidator(picture, this));
}

void EntryField::setNumberPicture(const QString& picture, long double low, long double high) {
    picture_ = picture;
    number_ = true;
    low_ = low;
    high_ = high;
    const qsizetype point = picture.indexOf('.');
    // Counts every character after the first point: "$999.99" gives 2.
    decimals_ = point < 0 ? 0 : static_cast<int>(picture.size() - point - 1);
    currency_ = picture.contains('$') ? CurrencySign() : QString();
    // The left margin holds the sign's width plus 2 pixels, which paintEvent draws into.
    setTextMargins(currency_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(currency_) + 2, 0, 0,
                   0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for every picture position, a minus sign and the point.
    setMaxLength(static_cast<int>(picture.size()) + 2);
    replaceValidator(new NumberPictureValidator(picture, low, high, this));
    // A new picture drops the value setValue recorded, so value() and Check read the text again.
    hasGiven_ = false;
}

long double EntryField::value() const {
    // The given value stands while the text equals what setValue showed, so an edit that restores
    // that text restores the exact value too.
    if (hasGiven_ && text() == givenText_) return given_;
    return NumberPictureValidator::ValueOf(text());
}

// llround rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
long long EntryField::intValue() const { return std::llround(value()); }

void EntryField::setValue(long double v) {
    // Money's text keeps the rest of the program's rounding of amounts.
    const QString text = QString::fromStdString(MoneyText(Money(v), decimals_));
    // A value wider than the picture is shown whole rather than cut, so
    // that storing what is shown never changes it.
    const int room = static_cast<int>(picture_.size()) + 2;
    // Example: picture "999" leaves room 5; a text "123456" raises maxLength to 6.
    setMaxLength(std::max(room, static_cast<int>(text.size())));
    setText(text);
    givenText_ = text;
    given_ = v;
    hasGiven_ = true;
}

QString EntryField::RangeMessage() const {
    if (!number_) return {};
    // Valid only for number fields, whose validator setNumberPicture installed. A range 0..5000
    // with picture "999" reads "Number must be 0 to 999".
    const auto* rules = static_cast<const NumberPictureValidator*>(validator());
    const long double low = std::max(low_, rules->PictureLow());
    const long double high = std::min(high_, rules->PictureHigh());
    const auto text = [this](long double v) {
        return QString::number(static_cast<double>(v), 'f', decimals_);
    };
    return "Number must be " + text(low) + " to " + text(high);
}

void EntryField::replaceValidator(QValidator* v) {
    QValidator* old = const_cast<QValidator*>(validator());
    setValidator(v);
    // Later, so that an owner that already deletes the checker it replaced
    // stays sound.
    if (old && old->parent() == this) old->deleteLater();
}

bool EntryField::IsValid() const { return Check() == kNoError; }

int EntryField::Check() const {
    QString t = text();
    if (number_) {
        // What the window gave the field stands: it stores it as it was.
        if (hasGiven_ && t == givenText_) return kNoError;
        // Number fields separate a text that is no number (kInvalidEntry) from a number outside
        // the range (kRangeError).
        if (!static_cast<const NumberPictureValidator*>(validator())->IsNumber(t))
            return kInvalidEntry;
        const long double v = NumberPictureValidator::ValueOf(t);
        return v >= low_ && v <= high_ ? kNoError : kRangeError;
    }
    int pos = 0;
    // A text field passes when its mask accepts the text, or when it has no validator; t is a
    // copy, so the mask's upper-casing leaves the field unchanged.
    return validator() && validator()->validate(t, pos) != QValidator::Acceptable ? kInvalidEntry
                                                                                  : kNoError;
}

int EntryField::Validate() {
    int code = Check();
    // The owner's hook sees the field's own code and may replace it; error() carries the final
    // code.
    if (userValidation) userValidation(*this, code);
    if (code != kNoError) emit error(code);
    return code;
}

void EntryField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        // Skips the selection when the focus has left again before the queued call runs.
        if (hasFocus()) selectAll();
    });
}

void EntryField::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A window that is merely deactivated, or closing, keeps its field
    // unchecked; so does a press on a button (the focus has already moved
    // on when this runs): OK checks every field, Cancel must close at once.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (!window()->isVisible() || qobject_cast<QPushButton*>(QApplication::focusWidget())) return;
    Validate();
}

void EntryField::keyPressEvent(QKeyEvent* e) {
    if (number_ && arrowSteps_ && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        // Rounds to a whole number before stepping, so 4.6 steps up to 6. The result is clamped to
        // the range and shown through setValue, so it counts as given and passes Check.
        long double v = std::round(value()) + (e->key() == Qt::Key_Up ? 1 : -1);
        if (v > high_) v = high_;
        if (v < low_) v = low_;
        setValue(v);
        // All selected, so the next typed digit replaces the stepped value.
        selectAll();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void EntryField::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    // The sign is drawn after the base paint, 1 pixel into the reserved margin left of the
    // contents rectangle, in the text colour of the field's enabled or disabled state.
    if (currency_.isEmpty()) return;
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(QRect(r.left() + 1, r.top(), textMargins().left(), r.height()),
               Qt::AlignLeft | Qt::AlignVCenter, currency_);
}
