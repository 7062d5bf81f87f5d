/*
 * Implements the main table window. Construction builds the table area and the menus and then
 * places the window. Event handlers send F1 to help, send status tips to section 4 of Panel1, and
 * deal a hand on a left click or an Enter or Y release. While a hand plays, the engine calls back
 * for pauses and polls: collectInput pumps events once with a filter that records this window's
 * keys and mouse input into queue_ instead of dispatching them, and poll and FlushInput consume
 * that queue. keysDown_ is shared by the filter, the key handlers and the flush, so a release acts
 * only if its press was seen on this window.
 */
#include "ui/pokerform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QWindow>
#include <chrono>

#include "files/fileio.h"
#include "game/driver.h"
#include "game/startup.h"
#include "players/strategy.h"
#include "reports/tallies.h"
#include "ui/betpads.h"
#include "ui/formbase.h"
#include "ui/help.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/screenlogic.h"
#include "ui/smallwindows.h"
#include "ui/tablecolors.h"
#include "ui/tablescreen.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// The key code of a key event: 13 Enter, 27 Esc, letters by their capital.
int keyCode(const QKeyEvent* e) {
    // 13 and 27 are the codes that poll and FormKeyUp test. Qt reports letters by their capital,
    // so Y arrives as Qt::Key_Y, which is 89.
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: return e->key();
    }
}

// The steady clock is not moved by changes to the wall clock, so a pause cannot jump or stall.
std::int64_t tickMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Holds the main window's key and mouse input while the polls look for
// pending input: the events are recorded, not dispatched. Input of other
// windows and every other event go on as usual. A key comes up in the queue
// only when it went down on the window (keysDown): the release of a key that
// answered a message box reaches the window alone, and is no input of it.
class InputCapture : public QObject {
public:
    InputCapture(QWidget* window, std::deque<InputMessage>& queue, std::set<int>& keysDown)
        : window_(window), queue_(queue), keysDown_(keysDown) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Every event type other than input passes straight through, before the more costly window
        // test.
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel: break;
            default: return false;
        }
        // Input to other windows, such as an open dialog, is dispatched as usual.
        if (!belongsToWindow(watched)) return false;
        switch (e->type()) {
            // Accepting the override keeps a menu shortcut from firing during a poll. The key then
            // arrives as a KeyPress and is recorded.
            case QEvent::ShortcutOverride: e->accept(); return true;
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const auto* k = static_cast<QKeyEvent*>(e);
                InputMessage m;
                m.kind =
                    e->type() == QEvent::KeyPress ? InputMessage::KeyDown : InputMessage::KeyUp;
                m.key = keyCode(k);
                if (m.kind == InputMessage::KeyDown) {
                    // An auto-repeated press is still queued, but the key is already in the set.
                    if (!k->isAutoRepeat()) keysDown_.insert(m.key);
                } else if (keysDown_.count(m.key) == 0) {
                    // This release has no recorded press, so it is swallowed: neither queued nor
                    // dispatched.
                    return true;
                } else if (!k->isAutoRepeat()) {
                    keysDown_.erase(m.key);
                }
                queue_.push_back(m);
                return true;
            }
            case QEvent::Wheel:
                // A wheel turn is recorded with no key and no button.
                queue_.push_back({InputMessage::Wheel, 0, Qt::NoButton});
                return true;
            default: {
                auto* me = static_cast<QMouseEvent*>(e);
                InputMessage m;
                // For a mouse move Qt reports Qt::NoButton, so a move never matches the click test
                // in poll.
                m.button = me->button();
                m.kind = e->type() == QEvent::MouseButtonPress      ? InputMessage::ButtonDown
                         : e->type() == QEvent::MouseButtonRelease  ? InputMessage::ButtonUp
                         : e->type() == QEvent::MouseButtonDblClick ? InputMessage::DoubleClick
                                                                    : InputMessage::MouseMove;
                queue_.push_back(m);
                return true;
            }
        }
    }

private:
    bool belongsToWindow(QObject* o) const {
        // Covers every widget inside this top-level window as well as the window's own QWindow
        // handle.
        if (auto* w = qobject_cast<QWidget*>(o)) return w->window() == window_;
        if (auto* win = qobject_cast<QWindow*>(o)) return win == window_->windowHandle();
        return false;
    }

    QWidget* window_;
    std::deque<InputMessage>& queue_;
    std::set<int>& keysDown_;
};

// The hint timings of the program: shown after 700 milliseconds, hidden
// after 3000.
class HintTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 700;
        if (hint == SH_ToolTip_FallAsleepDelay) return 3000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// The hand-number updater writes the hand number into section 0 of Panel1 when it is run.
// FormCreate runs last, after the table and the menus exist.
TPokerForm::TPokerForm(Table& table, QtMessages& messages, QSize screen, QWidget* parent)
    : QMainWindow(parent),
      TableView(table.pv),
      t_(table),
      pv_(table.pv),
      msgs_(messages),
      screen_(screen),
      handNoLater_([this] { Panel1->SetSection(0, UiText(HandNoText(pv_))); }) {
    setObjectName("PokerForm");
    buildTable();
    buildMenus();
    PreferCommandShortcuts(this);
    FormCreate();
}

TPokerForm::~TPokerForm() = default;

// Until this is called w_ and screenObj_ are null. The key, click and hand paths test w_ before
// using it.
void TPokerForm::Attach(ProgramWindows* windows, TTableScreen* screen) {
    w_ = windows;
    screenObj_ = screen;
    setCardDeck(windows ? windows->CardDeck : nullptr);
}

void TPokerForm::FormCreate() {
    const Bounds b = MainWindowBounds(screen_.width(), screen_.height());
    move(b.left, b.top);
    resize(b.width, b.height);
    pv_.CurrentSeat = 1;
    // The proxy style is installed only once per application, even if another form is created.
    // QApplication takes ownership of the style.
    if (!dynamic_cast<HintTimingStyle*>(QApplication::style()))
        QApplication::setStyle(new HintTimingStyle);
    setWindowTitle("Corvale Series Texas Holdem");
    QCoreApplication::setApplicationName("CV Texas Holdem");
    SetDefaultStrategies(pv_);
}

void TPokerForm::buildTable() {
    // The base class fills tableArea_, which the next lines use.
    TableView::buildTable(new QWidget(this));
    // The filter handles the table's resize, left click and F1 keys.
    tableArea_->installEventFilter(this);
    setCentralWidget(tableArea_);
    // With the table area as focus proxy, focusing the window puts the focus on the table.
    setFocusProxy(tableArea_);
}

// ---- Events -------------------------------------------------------------------

bool TPokerForm::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::StatusTip:
            // Menu hints go to section 4 of the table's panel, the same section that
            // ClearHintSection empties.
            Panel1->SetSection(4, static_cast<QStatusTipEvent*>(e)->tip());
            return true;
        // The hint of a control of another window is gone; the table's
        // sections keep their texts.
        case QEvent::WindowActivate: ClearHintSection(); break;
        // A box (such as "Stop?") takes the keyboard: the input the window
        // held when it opened, the rest of the Esc or click that asked
        // included, is the box's, and a key held then comes up on the box.
        case QEvent::WindowBlocked:
            queue_.clear();
            keysDown_.clear();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
                // F1 on the window opens help topic 1; inside an open menu the menu's own context
                // is used instead.
                OpenHelp(1, this);
                return true;
            }
            break;
        default: break;
    }
    return QMainWindow::event(e);
}

bool TPokerForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == tableArea_) {
        if (e->type() == QEvent::Resize) {
            // Keeps Panel1 along the bottom edge, at full width and kHeaderHeight high, after
            // every resize.
            Panel1->setGeometry(0, tableArea_->height() - kHeaderHeight, tableArea_->width(),
                                kHeaderHeight);
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A left-button release on the table deals a hand and is consumed.
            FormClick();
            return true;
        } else if (e->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            OpenHelp(1, this);
            return true;
        }
    } else if (auto* menu = qobject_cast<QMenu*>(watched)) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            const int context = menu->property("helpContext").toInt();
            // The menu closes before help opens.
            menu->close();
            OpenHelp(context, this);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void TPokerForm::keyPressEvent(QKeyEvent* e) {
    // Auto-repeats are not recorded, so holding a key counts as a single press.
    if (!e->isAutoRepeat()) keysDown_.insert(keyCode(e));
    QMainWindow::keyPressEvent(e);
}

void TPokerForm::keyReleaseEvent(QKeyEvent* e) {
    // Only a key pressed on this window acts when it is released: the
    // release of a key that closed a dialog is not a new command.
    if (!e->isAutoRepeat() && keysDown_.erase(keyCode(e)) > 0 && FormKeyUp(keyCode(e))) {
        e->accept();
        return;
    }
    QMainWindow::keyReleaseEvent(e);
}

bool TPokerForm::FormKeyUp(int key) {
    // While the deal window is showing, Enter and Y do not deal from the table; false lets the
    // event go on to QMainWindow.
    if (w_ && w_->DealForm->isVisible()) return false;
    if (key != 13 && key != 89) return false;
    PlayHandFromUI();
    return true;
}

void TPokerForm::FormClick() {
    if (w_ && w_->DealForm->isVisible()) return;
    // A click counts as Enter, then the focus returns to the table.
    FormKeyUp(13);
    tableArea_->setFocus();
}

void TPokerForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    tableArea_->setFocus();
}

void TPokerForm::FitFrame() {
    // The bounds are the outer edges of the window, frame included.
    const Bounds b = MainWindowBounds(screen_.width(), screen_.height());
    const QMargins m = FrameMargins(this);
    resize(b.width - m.left() - m.right(), b.height - m.top() - m.bottom());
    PlaceFrame(this, {b.left, b.top});
}

void TPokerForm::closeEvent(QCloseEvent* e) {
    // A refused query keeps the window open and the program running.
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FreeAllExtTables(pv_);  // FormClose
    e->accept();
    // Closing the main window ends the program, whatever else is open.
    CloseHelp();
    // The application quits even if other top-level windows are still open.
    QCoreApplication::quit();
}

bool TPokerForm::FormCloseQuery() {
    // A hand counts as running from its first card, before its betting
    // loop sets HandActive.
    if (pv_.HandActive || HandRunning()) {
        msgs_.Information("Finish the hand first!");
        return false;
    }
    if (!mayLeaveGame()) return false;
    // Saved, or its changes given up.
    pv_.StateModified = 0;
    return true;
}

bool TPokerForm::mayLeaveGame() {
    // An unchanged game may always be left. Otherwise the answer is Y, N or something else, and
    // anything else (such as Esc) means stay.
    if (!pv_.StateModified) return true;
    const std::string question = "Save " + NameInText(pv_.StateFileName) + " before quitting?";
    switch (AskYesNoEsc(msgs_, question)) {
        case 'N': return true;
        // Yes saves, but leaving is allowed only if the save cleared the flag; for example, a
        // cancelled Save As keeps the game open.
        case 'Y': saveGame(); return pv_.StateModified == 0;
        default: return false;
    }
}

// ---- Playing a hand -----------------------------------------------------------

void TPokerForm::PlayHandFromUI() {
    // The depth is raised for the length of PlayHand, so HandRunning can turn away a second hand.
    if (HandRunning()) return;  // never a hand inside a hand
    ++handDepth_;
    activateWindow();
    tableArea_->setFocus();
    // Input flushed before the hand cannot answer its first prompt, and input flushed after it
    // cannot start another hand.
    FlushInput();
    PlayHand(t_);
    FlushInput();
    --handDepth_;
    // When the deal window is showing, its Deal button gets the focus for the next hand.
    if (w_ && w_->DealForm->isVisible()) {
        w_->DealForm->activateWindow();
        w_->DealForm->dealButton()->setFocus();
    }
}

void TPokerForm::HandNoChanged() {
    if (w_ && w_->AutoDealForm) w_->AutoDealForm->HandNoChanged();
}

void TPokerForm::PlayHandFromIdle() {
    // The idle path skips the focus handling and flushing that PlayHandFromUI does.
    if (HandRunning()) return;
    ++handDepth_;
    PlayHand(t_);
    --handDepth_;
}

// ---- Pauses and polls ---------------------------------------------------------

void TPokerForm::Pause(std::uint16_t millis) {
    // Spins on the clock without processing events, so the window does not repaint and input waits
    // for the next collectInput.
    const std::int64_t target = tickMillis() + millis;
    while (tickMillis() < target) {
    }
}

void TPokerForm::collectInput() {
    // The capture is filtered at application level so it sees events to every object. It is
    // installed for a single processEvents pass and removed before it goes out of scope.
    InputCapture capture(this, queue_, keysDown_);
    qApp->installEventFilter(&capture);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&capture);
}

bool TPokerForm::poll(int key, Qt::MouseButton button) {
    collectInput();
    // Only the first queued key is compared. For example, with [Y down, Esc down] queued, a poll
    // for 27 finds Y first and checks clicks instead, and both keys stay queued.
    const auto firstKey =
        std::find_if(queue_.begin(), queue_.end(), [](const InputMessage& m) { return m.isKey(); });
    if (firstKey != queue_.end() && firstKey->key == key) {
        queue_.erase(firstKey);
        return true;
    }
    // Any press or release of the given button counts, wherever it is in the queue; moves and
    // other buttons stay queued.
    const auto click = std::find_if(queue_.begin(), queue_.end(), [button](const InputMessage& m) {
        return (m.kind == InputMessage::ButtonDown || m.kind == InputMessage::ButtonUp) &&
               m.button == button;
    });
    if (click != queue_.end()) {
        queue_.erase(click);
        return true;
    }
    return false;
}

bool TPokerForm::EscOrRightClick() { return poll(27, Qt::RightButton); }
bool TPokerForm::EnterOrLeftClick() { return poll(13, Qt::LeftButton); }

void TPokerForm::FlushInput() {
    collectInput();
    queue_.clear();
    // A key whose press was thrown away does nothing when it comes up.
    keysDown_.clear();
}

// The event loop sleeps until events arrive and runs until WaitingContinue is cleared; then input
// given meanwhile is dropped.
void TPokerForm::WaitContinue(const std::string& caption) {
    TContinueForm* form = w_->ContinueForm;
    form->setWindowTitle(UiText(caption));
    form->show();
    form->raise();
    WaitingContinue = 1;
    while (WaitingContinue) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FlushInput();
}

void TPokerForm::SetBusyCursor(bool busy) {
    // busyCursor_ keeps QApplication's override-cursor stack balanced: two calls with true push
    // the cursor once, and one call with false pops it.
    if (busy && !busyCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!busy && busyCursor_) QApplication::restoreOverrideCursor();
    busyCursor_ = busy;
}

void TPokerForm::ShowDealWindow() {
    if (w_) w_->DealForm->show();
}

void TPokerForm::PlaceWindow(int window, std::int32_t top, std::int32_t left) {
    switch (window) {
        // Pads and the deal window are placed by their frames, while the pot panel is a child
        // moved within the form.
        case kWinNoLimitPad: PlaceFrame(w_->YourBet, {left, top}); break;
        case kWinLimitPad: PlaceFrame(w_->YourLimitBet, {left, top}); break;
        case kWinPotPanel: PotPanel->move(left, top); break;
        case kWinDealWindow: PlaceFrame(w_->DealForm, {left, top}); break;
        default: break;
    }
}

void TPokerForm::StoreWindowPositions() {
    // Stores the position of whichever bet pad the current options use.
    const QWidget* pad = (pv_.UseFixedLimitPad && pv_.FixedLimits)
                             ? static_cast<QWidget*>(w_->YourLimitBet)
                             : static_cast<QWidget*>(w_->YourBet);
    const QPoint padFrame = FramePosition(pad);
    const QPoint dealFrame = FramePosition(w_->DealForm);
    // Each position is stored top first, then left, the order PlaceWindow takes them in.
    pv_.WindowPos[1] = {padFrame.y(), padFrame.x()};
    pv_.WindowPos[2] = {PotPanel->y(), PotPanel->x()};
    pv_.WindowPos[3] = {dealFrame.y(), dealFrame.x()};
}

// ---- The table as the hand sees it -------------------------------------------

void TPokerForm::ClearWinnerAt(int seat) {
    QLabel* spot = WinSpot(seat);
    if (!spot) return;
    spot->hide();
    // Hides the winner marker and puts the seat's info colors back to silver on felt green.
    SetInfoColors(seat, kSilver, kFeltGreen);
}

void TPokerForm::ResetWinnerColors() {
    // Only seats that are marked as winners get their colors reset.
    for (int s : AllSeats())
        if (pv_.Winner[s]) SetInfoColors(s, kSilver, kFeltGreen);
}

void TPokerForm::RefreshInfoLists() {
    // Only the lists of seats that are playing are refreshed.
    for (int s : AllSeats())
        if (pv_.Playing[s]) RefreshInfoList(s);
}

void TPokerForm::HideInfoList(int seat) {
    if (PlyrInfoList* list = InfoList(seat)) list->hide();
}

void TPokerForm::ClearHintSection() { Panel1->SetSection(4, QString()); }
