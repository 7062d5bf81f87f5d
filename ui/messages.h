#pragma once
// Message boxes and sounds of the program on Qt. Every box is modal to the
// whole application; the beeps never block and are silent where there is
// no audio device. The table's tone sequences are silent by design.

#include <QMessageBox>
#include <functional>
#include <string>

#include "engine/ui.h"

// What a box shows (its texts without control characters); handed to the
// answerer of tests instead of a real box.
struct BoxContents {
    std::string caption;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

class QtMessages final : public IMessages {
public:
    QtMessages() = default;

    void ShowError(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    int MessageBoxYesNo(const std::string& text, const std::string& caption) override;
    int MessageBoxYesNoCancel(const std::string& text, const std::string& caption) override;
    int Confirm(const std::string& text) override;
    void ErrorDlg(const std::string& text) override;
    void BeepTone() override;
    void SimpleBeep() override;
    void SoundCheck() override;
    void SoundBet() override;
    void SoundRaise() override;
    void SoundFold() override;
    void SoundDealCard() override;
    void SoundCardPlaced() override;
    void SoundAlert() override;

    // The platform's information dialog (caption "Information").
    void Information(const std::string& text);

    // When set, boxes are not shown: the answerer gets what the box would
    // show and returns the button code (kIdYes, kIdNo, kIdCancel; anything
    // for a box with one button).
    std::function<int(const BoxContents&)> answerer;
    // Number of beeps sounded, for tests.
    int beeps = 0;

private:
    // Shows the box without the control characters of its texts.
    int run(const BoxContents& given);
    // The tone primitives do nothing, so every sequence is silent and instant.
    void sequence() const {}
};
