#include "engine/ui.h"

namespace {

std::string cut80(const std::string& text) { return text.size() > 80 ? text.substr(0, 80) : text; }

}  // namespace

char AskYesNo(IMessages& m, const std::string& text) {
    return m.MessageBoxYesNo(cut80(text), "Yes or No") == kIdYes ? 'Y' : 'N';
}

char AskYesNoEsc(IMessages& m, const std::string& text) {
    switch (m.MessageBoxYesNoCancel(cut80(text), "Yes or No")) {
        case kIdYes: return 'Y';
        case kIdNo: return 'N';
        default: return kEscChar;
    }
}
