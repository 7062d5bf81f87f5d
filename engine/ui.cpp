/*
 * Shortens message texts to a character count, keeping marked names whole within their markers,
 * and asks yes-or-no questions through the message boxes.
 */
#include "engine/ui.h"

std::string CutMessage(const std::string& text, std::size_t n) {
    std::string out;
    bool inName = false;
    std::size_t taken = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // An end marker costs no character and is copied even at the limit, so a name ending there
        // still closes.
        if (c == kNameEnd) {
            inName = false;
            out += c;
            ++i;
            continue;
        }
        if (taken == n) break;
        if (c == kNameStart) {
            inName = true;
            out += c;
            ++i;
            continue;
        }
        // A UTF-8 character of a name: its lead byte and the bytes after it.
        std::size_t length = 1;
        // Inside a name a UTF-8 character counts once, its continuation bytes following the lead
        // byte.
        if (inName)
            while (i + length < text.size() &&
                   (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
                ++length;
        out.append(text, i, length);
        i += length;
        ++taken;
    }
    // Cut inside a name, the end marker is added: n 2 on a, start, two-byte é, b, end gives a,
    // start, é, end.
    if (inName) out += kNameEnd;
    return out;
}

char AskYesNo(IMessages& m, const std::string& text) {
    // Any answer but yes reads as 'N'.
    return m.MessageBoxYesNo(CutMessage(text, 80), "Yes or No") == kIdYes ? 'Y' : 'N';
}

char AskYesNoEsc(IMessages& m, const std::string& text) {
    switch (m.MessageBoxYesNoCancel(CutMessage(text, 80), "Yes or No")) {
        case kIdYes: return 'Y';
        case kIdNo: return 'N';
        default: return kEscChar;
    }
}
