/*
 * Maps typed characters through four picture classes and checks a text field's input position by
 * position against its picture. Classes marked upper store letters upper-cased; X positions defer
 * to TableTextHolds. Positions whose picture character is neither 1..4 nor X take any character.
 */
#include "ui/entrymasks.h"

#include "ui/uitext.h"

namespace {

struct PictureClass {
    const char* accepted;
    bool upper;
};

// Class 1: the card-kind symbols; 2: ranks; 3: ranks and suits; 4: the
// pattern characters with a blank and a comma, case kept.
constexpr PictureClass kClasses[4] = {
    {"$23456789AEFGIJKLPQRSTaefgijklpqrst~", true},
    {"23456789AJKQTajkqt", true},
    {"23456789ACDHJKQSTacdhjkqst", true},
    {" $,23456789AFGIJKLPQRSTafgijklqrst~", false},
};

}  // namespace

QChar PictureClassChar(int pictureClass, QChar typed) {
    // Class numbers outside 1..4, null and non-ASCII characters are refused before the lookup.
    // Class 2 turns 'q' into 'Q'; class 4 keeps 'a'.
    if (pictureClass < 1 || pictureClass > 4 || typed.unicode() > 0x7F || typed.isNull()) return {};
    const PictureClass& c = kClasses[pictureClass - 1];
    if (!QString::fromLatin1(c.accepted).contains(typed)) return {};
    return c.upper ? typed.toUpper() : typed;
}

QValidator::State PictureMaskValidator::validate(QString& input, int&) const {
    if (input.size() > picture_.size()) return Invalid;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar mask = picture_[i];
        if (mask >= QChar('1') && mask <= QChar('4')) {
            const QChar stored = PictureClassChar(mask.digitValue(), input[i]);
            if (stored.isNull()) return Invalid;
            // Rewritten in place, so a typed lower-case rank shows upper-cased.
            input[i] = stored;
        } else if (mask == QChar('X') && !TableTextHolds(input[i])) {
            return Invalid;
        }
    }
    // A shorter text than the picture is also Acceptable, never Intermediate, so a partly filled
    // field passes Check.
    return Acceptable;
}
