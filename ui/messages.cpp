#include "ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// The toolkit sizes a box by its text and buttons, which can leave its
// title bar too narrow for the caption beside what the window manager puts
// there ("Error" over "Deal first!"). An invisible strut across the box's
// layout makes the box as wide as its title bar needs; the box then sizes
// and places itself as usual, the extra width going to the text's column.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins m = grid->contentsMargins();
    const int width = CaptionWidth(box.windowTitle()) - m.left() - m.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1,
                  grid->columnCount());
}

}  // namespace

int QtMessages::run(const BoxContents& given) {
    const BoxContents contents{MessageBytes(given.caption), MessageBytes(given.text), given.icon,
                               given.buttons};
    if (answerer) return answerer(contents);
    QWidget* before = QApplication::activeWindow();
    QMessageBox box(contents.icon, UiText(contents.caption), MessageText(contents.text),
                    contents.buttons, before);
    box.setWindowModality(Qt::ApplicationModal);
    MakeRoomForCaption(box);
    if (contents.buttons & QMessageBox::Cancel) box.setEscapeButton(QMessageBox::Cancel);
    const int r = box.exec();
    if (before) before->activateWindow();
    switch (r) {
        case QMessageBox::Yes: return kIdYes;
        case QMessageBox::No: return kIdNo;
        case QMessageBox::Cancel: return kIdCancel;
        default: return contents.buttons & QMessageBox::Cancel ? kIdCancel : 1;
    }
}

void QtMessages::ShowError(const std::string& text) {
    SimpleBeep();
    run({"Error", text, QMessageBox::Critical, QMessageBox::Ok});
}

void QtMessages::ShowNotice(const std::string& text) {
    run({"Notice", text, QMessageBox::NoIcon, QMessageBox::Ok});
}

int QtMessages::MessageBoxYesNo(const std::string& text, const std::string& caption) {
    // A box without Cancel cannot be dismissed any other way than Yes or No.
    return run({caption, text, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No}) == kIdYes
               ? kIdYes
               : kIdNo;
}

int QtMessages::MessageBoxYesNoCancel(const std::string& text, const std::string& caption) {
    const int r = run({caption, text, QMessageBox::NoIcon,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    return r == kIdYes || r == kIdNo ? r : kIdCancel;
}

int QtMessages::Confirm(const std::string& text) {
    return run({"Confirm", text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) ==
                   kIdYes
               ? kIdYes
               : kIdNo;
}

void QtMessages::ErrorDlg(const std::string& text) {
    BeepTone();
    run({"Error", text, QMessageBox::Critical, QMessageBox::Ok});
}

void QtMessages::Information(const std::string& text) {
    run({"Information", text, QMessageBox::Information, QMessageBox::Ok});
}

void QtMessages::BeepTone() {
    // The toolkit's beep stands in for the 900 Hz tone of BeepMillis; it
    // returns at once and does nothing without a sound device.
    ++beeps;
    QApplication::beep();
}

void QtMessages::SimpleBeep() {
    ++beeps;
    QApplication::beep();
}

void QtMessages::SoundCheck() { sequence(); }
void QtMessages::SoundBet() { sequence(); }
void QtMessages::SoundRaise() { sequence(); }
void QtMessages::SoundFold() { sequence(); }
void QtMessages::SoundDealCard() { sequence(); }
void QtMessages::SoundCardPlaced() { sequence(); }
void QtMessages::SoundAlert() { sequence(); }
