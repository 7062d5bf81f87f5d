/*
 * Converts between the table's byte strings and Qt strings. Bytes 3..6 stand for the four suit
 * symbols and other bytes go through code page 1252. TableText reverses UiText, and TableTextHolds
 * checks one character by converting it there and back. MessageBytes and MessageText treat text
 * between the name markers as a file name: it is kept whole and decoded with the system's
 * file-name encoding. The font helpers register substitutes for the design fonts and build fonts
 * by pixel size.
 */
#include "ui/uitext.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <array>
#include <initializer_list>

#include "engine/codepage.h"
#include "engine/ui.h"

namespace {

constexpr std::array<char16_t, 4> kSuitSymbols = {0x2665, 0x2666, 0x2663, 0x2660};

}  // namespace

QString UiText(const std::string& bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Suit bytes are checked before the code page, so they never reach CharOf.
        if (b >= 3 && b <= 6)
            out += QChar(kSuitSymbols[b - 3]);
        else
            out += QChar(static_cast<char16_t>(codepage1252::CharOf(b)));
    }
    return out;
}

std::string MessageBytes(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    bool inName = false;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // A marker switches the name state before its own byte is tested. kNameStart is therefore
        // kept as part of the name, and kNameEnd is kept by the explicit test below.
        if (ch == kNameStart || ch == kNameEnd) inName = ch == kNameStart;
        const char32_t c = codepage1252::CharOf(b);
        // A control is a code point below 0x20, or from 0x7F to 0x9F, after code page mapping.
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (inName || !control || ch == kNameEnd || b == '\n' || (b >= 3 && b <= 6)) out += ch;
    }
    return out;
}

QString MessageText(const std::string& bytes) {
    QString out;
    std::size_t from = 0;
    while (from < bytes.size()) {
        const std::size_t start = bytes.find(kNameStart, from);
        out += UiText(bytes.substr(from, start - from));
        if (start == std::string::npos) break;
        // A name with no end marker runs to the end of the bytes. from then passes the size and
        // the loop stops.
        const std::size_t end = std::min(bytes.find(kNameEnd, start), bytes.size());
        out +=
            QFile::decodeName(QByteArray::fromStdString(bytes.substr(start + 1, end - start - 1)));
        from = end + 1;
    }
    return out;
}

std::string TableText(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // The codes the code page leaves unused stand for themselves both ways.
        char b = c <= 0xFF && codepage1252::CharOf(static_cast<unsigned char>(c)) == c
                     ? static_cast<char>(c)
                     : codepage1252::ByteOf(c);
        // Suit symbols override whatever byte ByteOf gave.
        for (std::size_t i = 0; i < kSuitSymbols.size(); ++i)
            if (kSuitSymbols[i] == c) b = static_cast<char>(3 + i);
        out += b;
    }
    return out;
}

bool TableTextHolds(QChar c) {
    const QString one(c);
    return UiText(TableText(one)) == one;
}

void InstallFontSubstitutes() {
    // The fonts the windows were laid out with, each mapped to a Debian font
    // with the same widths (fonts-liberation) where there is one, else to the
    // nearest; DejaVu, always there, comes last.
    const auto map = [](const char* design, std::initializer_list<const char*> installed) {
        QStringList names;
        for (const char* name : installed) names << QString::fromLatin1(name);
        names << QStringLiteral("DejaVu Sans");
        QFont::insertSubstitutions(QString::fromLatin1(design), names);
    };
    map("Arial", {"Liberation Sans"});
    map("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    map("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    map("MS Sans Serif", {"Liberation Sans"});
    map("System", {"Liberation Sans"});
    map("Small Fonts", {"Liberation Sans Narrow", "DejaVu Sans Condensed"});
    // The windows' own font where a control sets none: 8 points of
    // "MS Sans Serif" on the original desktop.
    QApplication::setFont(DesignFont("MS Sans Serif", 11));
}

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    // "System" is always bold, whatever bold says.
    f.setBold(bold || family == QLatin1String("System"));
    return f;
}
