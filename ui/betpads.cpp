/*
 * Provides the two dialogs that take a human seat's betting decision: a no-limit pad with an
 * amount field, Min/Max buttons and a spinner, and a fixed-limit pad with a plus button.
 * BetPadBase holds what both share. It places the pad at the seat's stored pad position relative
 * to the main window's central widget and writes that position back on close. It sends the pads'
 * status hints to the main window, ignores Esc and gives them a right-click menu of calculator and
 * reports. Each decision goes through decide, which records the bet text and an exit code and then
 * accepts the dialog. Each program-made show resets that result and rebuilds captions from
 * offer(), which is chosen from the amount owed and PotOpen.
 */
#include "ui/betpads.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStatusTipEvent>
#include <algorithm>
#include <cmath>

#include "engine/betcorrect.h"
#include "engine/seats.h"
#include "engine/table.h"
#include "game/livebet.h"
#include "ui/calculator.h"
#include "ui/help.h"
#include "ui/tablecolors.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// The no-limit pad's design size.
constexpr int kNoLimitWidth = 164;
// Height of the no-limit pad; its controls stack in three rows within it.
constexpr int kNoLimitHeight = 68;
// The fixed-limit pad is a single row of 20-pixel buttons at y 3, so its height is fixed at 25
// whatever width its caption forces.
constexpr int kLimitHeight = 25;
// Fold's width on the fixed-limit pad and the gap before it.
constexpr int kLimitFoldWidth = 44;
// Check/Call ends at 71 + 44 = 115, and the 2-pixel gap puts Fold at 117; the narrow pad drops
// both Fold's width and this gap.
constexpr int kLimitFoldGap = 2;
// Help topic that F1 opens on the plus button, apart from the fixed-limit pad's own topic 115.
constexpr int kPlusButtonHelp = 120;
// Whole amounts alone would refuse every bet of a game whose limits have
// cents, so the amount keeps two decimals.
constexpr const char* kAmountPicture = "##########.##";

// Gives a button the bold 11-point design font of the given family, with grey caption text.
void styleButton(QPushButton* b, const QString& family) {
    b->setFont(DesignFont(family, 11, true));
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, QColor(128, 128, 128));
    b->setPalette(pal);
}

// Fills the widget's background with silver; without autoFillBackground the palette colour would
// not be painted.
void silverBackground(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kSilver);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

// ---- What both pads share -----------------------------------------------------

BetPadBase::BetPadBase(Table& t, const char* name, int helpContext, QWidget* parent)
    : TableDialog(t, name, "Your bet", helpContext, parent) {
    // CustomizeWindowHint with only title and close hints leaves the pad a title bar and a close
    // box, and no minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    silverBackground(this);
}

// autoDefault is off, so a focused button does not become the dialog's default and Enter does not
// press it.
QPushButton* BetPadBase::makeButton(const char* name, const char* caption, const char* hint,
                                    QRect geometry) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setStatusTip(hint);
    b->setAutoDefault(false);
    return b;
}

// The report entries call the showWins, showLastCard and showExtended hooks only when they are
// set, so an unset hook leaves its entry inert. withQuit adds a separator and Quit; the no-limit
// pad passes false because it has its own Quit button.
void BetPadBase::buildMenu(bool withQuit) {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    auto add = [this](const char* name, const char* caption, const char* hint, auto slot) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(name);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("PokerCalculator1", "&Poker Calculator", "Calculate odds, get info",
        [this] { openCalculator(); });
    add("WinsandStays1", "&Wins and Stays", "View stats on wins, stays, etc.", [this] {
        if (showWins) showWins();
    });
    add("LastcardDetails1", "&Last-card Details", "View stats on last-card action", [this] {
        if (showLastCard) showLastCard();
    });
    add("eXtendedreports1", "&Extended reports", "View extended stats", [this] {
        if (showExtended) showExtended();
    });
    if (withQuit) {
        PopupMenu1->addSeparator()->setObjectName("N1");
        add("Quit1", "&Quit", "Quit this hand", [this] { Quit(); });
    }
}

// The menu pops up at the click point mapped to screen coordinates.
void BetPadBase::menuOnRightClick(QWidget* w) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& p) { PopupMenu1->popup(w->mapToGlobal(p)); });
}

// Runs the first TPokerCalc found among the parent's children as a modal dialog. Without a parent
// or a calculator nothing happens.
void BetPadBase::openCalculator() {
    if (!parentWidget()) return;
    if (auto* calc = parentWidget()->findChild<TPokerCalc*>()) calc->exec();
}

void BetPadBase::ShowModal() { exec(); }

// The event is consumed after forwarding, so the pad itself never shows the hint.
bool BetPadBase::event(QEvent* e) {
    // The hints of the pad's controls go to the main window's status bar.
    if (e->type() == QEvent::StatusTip && parentWidget()) {
        QStatusTipEvent forward(static_cast<QStatusTipEvent*>(e)->tip());
        QCoreApplication::sendEvent(parentWidget(), &forward);
        return true;
    }
    return TableDialog::event(e);
}

// Every other key, Enter included, takes the dialog's usual path.
void BetPadBase::keyPressEvent(QKeyEvent* e) {
    // Esc does not close a pad: a decision or the close box does.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    TableDialog::keyPressEvent(e);
}

// kPadClosed stays the exit code when the pad is closed by its close box, since no decide call
// replaces it.
void BetPadBase::clearResult() {
    betStr_.clear();
    exitChar_ = kPadClosed;
}

// A seat outside 1..kSeats owes nothing, which makes offer() a check.
Money BetPadBase::owed() const {
    if (seat_ < 1 || seat_ > kSeats) return Money();
    return t_.pv.ToCall[seat_];
}

// For example, ToCall 5.00 gives CallOrFold; ToCall 0 with PotOpen set gives CheckOpenPot;
// otherwise CheckUnopened.
BetPadBase::Offer BetPadBase::offer() const {
    if (owed() > Money()) return Offer::CallOrFold;
    return t_.pv.PotOpen ? Offer::CheckOpenPot : Offer::CheckUnopened;
}

QString BetPadBase::owedCaption() const { return UiText("$" + MoneyText(owed(), 2) + " to you"); }

// Pad positions are kept relative to this point, the central widget's top-left on screen. Without
// a main window or central widget it falls back to (0,0).
QPoint BetPadBase::tableOrigin() const {
    const auto* form = qobject_cast<const QMainWindow*>(parentWidget());
    return form && form->centralWidget() ? form->centralWidget()->mapToGlobal(QPoint(0, 0))
                                         : QPoint(0, 0);
}

// shift moves the pad right of its stored spot; the fixed-limit pad uses it to keep its right edge
// in place when narrowed.
void BetPadBase::placeAtSeat(int shift) {
    if (seat_ < 1 || seat_ > kSeats) return;
    const TSeatLayout& l = t_.pv.SeatLayout[seat_];
    PlaceFrame(this, tableOrigin() + QPoint(l.PadX + shift, l.PadY));
}

// Inverse of placeAtSeat: the shift is subtracted so that PadX always holds the full-width pad's
// left edge. Both coordinates are narrowed to int16.
void BetPadBase::storePosition(int shift) {
    if (seat_ < 1 || seat_ > kSeats) return;
    TSeatLayout& l = t_.pv.SeatLayout[seat_];
    const QPoint frame = FramePosition(this) - tableOrigin();
    l.PadY = static_cast<std::int16_t>(frame.y());
    l.PadX = static_cast<std::int16_t>(frame.x() - shift);
}

// The position is stored before the base class hides the pad, while its frame still has its place.
void BetPadBase::done(int r) {
    storePosition(0);
    TableDialog::done(r);
    // Once hidden, so that input let through here cannot reach the pad.
    if (t_.ui.form) t_.ui.form->FlushInput();
}

// The bet text is cut to 40 characters; accept() closes the pad with the code already in
// exitChar_.
void BetPadBase::decide(const std::string& text, int code) {
    betStr_ = text.substr(0, 40);
    exitChar_ = code;
    accept();
}

// With nothing owed this sends "0.00", which is a check.
void BetPadBase::CheckCall() { decide(MoneyText(owed(), 2), kPadDecision); }

void BetPadBase::Fold() { decide("0", kPadDecision); }

// Any answer other than 'Y' leaves the pad open and undecided.
void BetPadBase::Quit() {
    if (AskYesNo(*t_.ui.messages, "Quit this hand?") == 'Y') decide("0", kPadQuit);
}

// ---- No-limit pad -----------------------------------------------------------

TYourBet::TYourBet(Table& t, QWidget* parent) : BetPadBase(t, "YourBet", 110, parent) {
    setFixedSize(kNoLimitWidth, kNoLimitHeight);
    setFont(DesignFont("System", 13));
    // Amount field across the top left; its number picture and range are set at each show, not
    // here.
    ybEntry = new EntryField(this);
    ybEntry->setObjectName("ybEntry");
    ybEntry->setGeometry(2, 2, 108, 24);
    ybInfoBtn = makeButton("ybInfoBtn", "Info", "Get poker info", {114, 1, 49, 20});
    ybMaxButton = makeButton("ybMaxButton", "Max", "Maximum bet you can make now", {3, 26, 32, 20});
    ybMinButton =
        makeButton("ybMinButton", "Min", "Minimum bet you can make now", {42, 26, 32, 20});
    // The spinner: two arrows, one above the other, repeating while held.
    spinUp_ = new QToolButton(this);
    spinDown_ = new QToolButton(this);
    spinUp_->setObjectName("ybSpinnerUp");
    spinDown_->setObjectName("ybSpinnerDown");
    spinUp_->setArrowType(Qt::UpArrow);
    spinDown_->setArrowType(Qt::DownArrow);
    spinUp_->setGeometry(82, 26, 28, 11);
    spinDown_->setGeometry(82, 37, 28, 10);
    for (QToolButton* b : {spinUp_, spinDown_}) {
        b->setAutoRepeat(true);
        // Held arrows repeat after 500 ms, then every 60 ms.
        b->setAutoRepeatDelay(500);
        b->setAutoRepeatInterval(60);
        b->setStatusTip("Increase or decrease bet in window");
    }
    ybQuitButton = makeButton("ybQuitButton", "Quit", "Quit this hand", {114, 24, 49, 20});
    ybBetRaiseButton = makeButton("ybBetRaiseButton", "Bet/raise", "", {3, 48, 49, 20});
    ybCheckCallButton =
        makeButton("ybCheckCallButton", "Check/Call", "Call the bet", {58, 48, 49, 20});
    ybFoldButton = makeButton("ybFoldButton", "Fold", "No bet", {114, 48, 49, 20});
    for (QPushButton* b : {ybMaxButton, ybMinButton, ybInfoBtn}) styleButton(b, "Arial");
    for (QPushButton* b : {ybQuitButton, ybCheckCallButton, ybFoldButton}) styleButton(b, "System");
    // Tab runs through the amount, Info, Max, Min, Quit, Bet/Raise, Check/Call and then Fold.
    setTabOrder(ybEntry, ybInfoBtn);
    setTabOrder(ybInfoBtn, ybMaxButton);
    setTabOrder(ybMaxButton, ybMinButton);
    setTabOrder(ybMinButton, ybQuitButton);
    setTabOrder(ybQuitButton, ybBetRaiseButton);
    setTabOrder(ybBetRaiseButton, ybCheckCallButton);
    setTabOrder(ybCheckCallButton, ybFoldButton);

    buildMenu(false);
    // The menu opens on a right click anywhere on the pad and on every button.
    menuOnRightClick(this);
    for (QPushButton* b : {ybInfoBtn, ybMaxButton, ybMinButton, ybQuitButton, ybBetRaiseButton,
                           ybCheckCallButton, ybFoldButton})
        menuOnRightClick(b);

    connect(ybBetRaiseButton, &QPushButton::clicked, this, &TYourBet::BetRaise);
    connect(ybCheckCallButton, &QPushButton::clicked, this, &TYourBet::CheckCall);
    connect(ybFoldButton, &QPushButton::clicked, this, &TYourBet::Fold);
    connect(ybQuitButton, &QPushButton::clicked, this, &TYourBet::Quit);
    connect(ybMaxButton, &QPushButton::clicked, this, &TYourBet::MaxClick);
    connect(ybMinButton, &QPushButton::clicked, this, &TYourBet::MinClick);
    connect(ybInfoBtn, &QPushButton::clicked, this, &TYourBet::InfoClick);
    connect(spinUp_, &QToolButton::clicked, this, &TYourBet::SpinUp);
    connect(spinDown_, &QToolButton::clicked, this, &TYourBet::SpinDown);
}

// Setup runs only for shows made by the program, not spontaneous ones from the window system, so
// re-showing a restored window does not reset a half-typed amount. min_ and max_ are cached for
// the spinner's wrap-around.
void TYourBet::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        const PokerVar& pv = t_.pv;
        clearResult();
        placeAtSeat(0);
        min_ = MinBet(pv, seat());
        max_ = MaxBet(pv, seat());
        // The field's range is set with its picture; the checker it replaces
        // goes. The bounds are the two-decimal amounts the range message
        // names, read as the field reads its text: the binary amounts may lie
        // a hair below the decimal they stand for (0.05 would refuse 0.05).
        const QValidator* old = ybEntry->validator();
        // The old validator is deleted only after setNumberPicture has installed its replacement,
        // so the field is never left pointing at a freed checker.
        ybEntry->setNumberPicture(
            kAmountPicture,
            NumberPictureValidator::ValueOf(QString::fromStdString(MinBetStr(pv, seat()))),
            NumberPictureValidator::ValueOf(QString::fromStdString(MaxBetStr(pv, seat()))));
        delete old;
        ybEntry->setValue(min_.ext());
        // In no-limit play the step only grows across shows. For example, max 1000 gives a 5% of
        // 50; if that exceeds the current step, the step becomes trunc(1019.99 × 0.05) =
        // trunc(50.9995) = 50.
        const double fivePerCent = (max_ * Money(0.05)).value();
        if (!pv.FixedLimits && fivePerCent > spinStep_)
            spinStep_ = std::trunc(((max_ + Money(19.99)) * Money(0.05)).value());
        const Offer o = offer();
        // open means a bet is already in the pot, either owed now or open with nothing owed; it
        // turns Bet into Raise.
        const bool owes = o == Offer::CallOrFold, open = o != Offer::CheckUnopened;
        ybFoldButton->setVisible(owes);
        ybFoldButton->setEnabled(owes);
        ybCheckCallButton->setText(owes ? "Call" : "Check");
        ybCheckCallButton->setStatusTip(owes   ? "Call the bet to you"
                                        : open ? "No raise"
                                               : "Check your hand");
        ybBetRaiseButton->setText(open ? "Raise" : "Bet");
        ybBetRaiseButton->setStatusTip(open ? "Raise amount in window" : "Bet amount in window");
        ybEntry->setStatusTip(open ? "Enter amount to raise" : "Enter amount to bet");
        setWindowTitle(open ? owedCaption() : QString("Your bet"));
        // The controls keep their places; the pad is wider where the title
        // bar needs the room to show the amount owed whole.
        setFixedSize(std::max(kNoLimitWidth, CaptionWidth(windowTitle())), kNoLimitHeight);
        ybBetRaiseButton->setFocus();
    }
    BetPadBase::showEvent(e);
}

// An out-of-range amount reports "Number must be X to Y", or only X when min and max are equal,
// and the pad stays open.
void TYourBet::BetRaise() {
    const PokerVar& pv = t_.pv;
    if (!ybEntry->IsValid()) {
        std::string message = "Number must be " + MinBetStr(pv, seat());
        if (!(MinBet(pv, seat()) == MaxBet(pv, seat()))) message += " to " + MaxBetStr(pv, seat());
        t_.ui.messages->ShowError(message);
        // Back in the amount, selected, so that the next keys replace it.
        ybEntry->setFocus(Qt::OtherFocusReason);
        ybEntry->selectAll();
        return;
    }
    Money amount(static_cast<long double>(ybEntry->value()));
    // In an open pot the entry is the raise on top of the call: owing 10 and entering 20 sends
    // "30.00".
    if (pv.PotOpen) amount += owed();
    decide(MoneyText(amount, 2), kPadDecision);
}

void TYourBet::MaxClick() {
    ybEntry->setValue(MaxBet(t_.pv, seat()).ext());
    ybEntry->setFocus();
}

void TYourBet::MinClick() {
    ybEntry->setValue(MinBet(t_.pv, seat()).ext());
    ybEntry->setFocus();
}

// Moving past either bound wraps to the other. With min 2, max 100 and step 5: 98 → 103 wraps to
// 2, and 2 → −3 wraps to 100.
void TYourBet::spin(double delta) {
    const Money lo = min_, hi = max_;
    Money v(ybEntry->value() + delta);
    if (v > hi) v = lo;
    if (v < lo) v = hi;
    ybEntry->setValue(v.ext());
}

void TYourBet::SpinUp() { spin(spinStep_); }
void TYourBet::SpinDown() { spin(-spinStep_); }

// The Info menu opens 50 pixels right of and 16 above the pad's stored spot. For a seat outside
// 1..kSeats it opens at the screen origin.
QPoint TYourBet::infoMenuPoint() const {
    if (seat() < 1 || seat() > kSeats) return {};
    const TSeatLayout& l = t_.pv.SeatLayout[seat()];
    return tableOrigin() + QPoint(l.PadX + 50, l.PadY - 16);
}

void TYourBet::InfoClick() { PopupMenu1->popup(infoMenuPoint()); }

// ---- Fixed-limit pad ----------------------------------------------------------

TYourLimitBet::TYourLimitBet(Table& t, QWidget* parent)
    : BetPadBase(t, "YourLimitBet", 115, parent) {
    // 162 is Fold's left 117 plus its width 44 plus one pixel of margin.
    setFixedSize(162, kLimitHeight);
    setStatusTip("Right click for info menu");
    PlusButton = makeButton("PlusButton", "+", "'Plus Button Method' of betting", {2, 3, 20, 20});
    PlusButton->setToolTip(PlusButton->statusTip());
    // The plus button's right click never opens a menu; the event filter turns the right-button
    // release into a change of the plus count.
    PlusButton->setContextMenuPolicy(Qt::PreventContextMenu);
    PlusButton->installEventFilter(this);
    ybBetRaiseButton = makeButton("ybBetRaiseButton", "Bet/raise", "", {25, 3, 44, 20});
    ybCheckCallButton =
        makeButton("ybCheckCallButton", "Check/Call", "Call the bet", {71, 3, 44, 20});
    ybFoldButton = makeButton("ybFoldButton", "Fold", "No bet", {117, 3, kLimitFoldWidth, 20});
    setTabOrder(PlusButton, ybCheckCallButton);
    setTabOrder(ybCheckCallButton, ybBetRaiseButton);
    setTabOrder(ybBetRaiseButton, ybFoldButton);
    buildMenu(true);
    for (QPushButton* b : {ybBetRaiseButton, ybCheckCallButton, ybFoldButton}) menuOnRightClick(b);
    connect(ybBetRaiseButton, &QPushButton::clicked, this, &TYourLimitBet::BetRaise);
    connect(ybCheckCallButton, &QPushButton::clicked, this, &TYourLimitBet::CheckCall);
    connect(ybFoldButton, &QPushButton::clicked, this, &TYourLimitBet::Fold);
    connect(PlusButton, &QPushButton::clicked, this, &TYourLimitBet::PlusClick);
    // The design width is captured before any show resizes the pad, and each show measures from
    // it.
    designWidth_ = width();
}

void TYourLimitBet::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        const PokerVar& pv = t_.pv;
        clearResult();
        // The plus count starts at 0 for each decision.
        plusCount_ = 0;
        const Offer o = offer();
        const bool foldShown = o == Offer::CallOrFold;
        if (o == Offer::CheckUnopened) {
            ybCheckCallButton->setText("Check");
            ybCheckCallButton->setStatusTip("Check your hand");
            ybBetRaiseButton->setText("Bet");
            ybBetRaiseButton->setStatusTip("Bet amount in window");
            ybBetRaiseButton->setEnabled(true);
            setWindowTitle("Your bet");
        } else {
            ybCheckCallButton->setText(foldShown ? "Call" : "Check");
            ybCheckCallButton->setStatusTip(foldShown ? "Call the bet to you" : "No raise");
            ybBetRaiseButton->setText("Raise");
            ybBetRaiseButton->setStatusTip(foldShown ? "Raise amount in window" : "Raise the bet");
            // When the pot is open, Raise is enabled only if CanRaise allows this seat another
            // raise; an unopened pot always allows Bet.
            ybBetRaiseButton->setEnabled(CanRaise(pv, seat()));
            setWindowTitle(owedCaption());
        }
        ybFoldButton->setVisible(foldShown);
        ybFoldButton->setEnabled(foldShown);
        // Without Fold the pad is narrower, its right edge where the full
        // pad's would be; either is as wide as its caption needs, the
        // controls in their places.
        const int caption = CaptionWidth(windowTitle());
        const int full = std::max(designWidth_, caption);
        const int narrow = designWidth_ - kLimitFoldWidth - kLimitFoldGap;
        const int w = foldShown ? full : std::max(narrow, caption);
        shift_ = full - w;
        setFixedSize(w, kLimitHeight);
        placeAtSeat(shift_);
        ybCheckCallButton->setFocus();
    }
    BetPadBase::showEvent(e);
}

// Stores the position with shift_ so that PadX stays the full pad's left edge whichever width was
// shown.
void TYourLimitBet::done(int r) {
    storePosition(shift_);
    TableDialog::done(r);
    if (t_.ui.form) t_.ui.form->FlushInput();
}

// The raise amount is the owed amount plus MaxBet: owing 4 with MaxBet 4 sends "8.00".
void TYourLimitBet::BetRaise() {
    decide(MoneyText(owed() + MaxBet(t_.pv, seat()), 2), kPadDecision);
}

// Right click adds one to the plus count up to 2; Shift+right click takes one off down to 0. The
// caption shows "+" or "++", and back at 0 it shows the owed caption. The pad only ever widens
// here, never shrinks.
void TYourLimitBet::PlusRightClick(bool shift) {
    plusCount_ = shift ? std::max(0, plusCount_ - 1) : std::min(2, plusCount_ + 1);
    static const char* const kPlusCaptions[] = {nullptr, "+", "++"};
    setWindowTitle(plusCount_ == 0 ? owedCaption() : QString(kPlusCaptions[plusCount_]));
    // "$0.00 to you" after the count went back to 0 with nothing owed is
    // wider than "Your bet": the pad grows to the right for it.
    if (CaptionWidth(windowTitle()) > width())
        setFixedSize(CaptionWidth(windowTitle()), kLimitHeight);
}

// Sends "0", "+" or "++" according to the plus count as the decision text.
void TYourLimitBet::PlusClick() {
    static const char* const kPlusTexts[] = {"0", "+", "++"};
    decide(kPlusTexts[plusCount_], kPadDecision);
}

// F1 on the plus button opens topic 120 and is consumed. A right-button release is always
// consumed, but changes the count only when it falls inside the button. Every other event passes
// on.
bool TYourLimitBet::eventFilter(QObject* watched, QEvent* e) {
    // The plus button has a help topic of its own.
    if (watched == PlusButton && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        OpenHelp(kPlusButtonHelp, this);
        return true;
    }
    if (watched == PlusButton && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            if (PlusButton->rect().contains(m->position().toPoint()))
                PlusRightClick((m->modifiers() & Qt::ShiftModifier) != 0);
            return true;
        }
    }
    return BetPadBase::eventFilter(watched, e);
}
