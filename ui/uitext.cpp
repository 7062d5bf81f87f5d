#include "ui/uitext.h"

#include <QApplication>
#include <QStringList>
#include <array>
#include <initializer_list>

namespace {

// Code page 1252 between 0x80 and 0x9F; 0 marks the five unused codes.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::array<char16_t, 4> kSuitSymbols = {0x2665, 0x2666, 0x2663, 0x2660};

}  // namespace

QString UiText(const std::string& bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 3 && b <= 6)
            out += QChar(kSuitSymbols[b - 3]);
        else if (b >= 0x80 && b <= 0x9F)
            out += QChar(kHigh1252[b - 0x80] ? kHigh1252[b - 0x80] : char16_t{b});
        else
            out += QChar(char16_t{b});
    }
    return out;
}

std::string TableText(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            for (std::size_t i = 0; i < kSuitSymbols.size(); ++i)
                if (kSuitSymbols[i] == c) b = static_cast<char>(3 + i);
            for (std::size_t i = 0; i < kHigh1252.size(); ++i)
                if (kHigh1252[i] == c && c != 0) b = static_cast<char>(0x80 + i);
        }
        out += b;
    }
    return out;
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
    f.setBold(bold || family == QLatin1String("System"));
    return f;
}
