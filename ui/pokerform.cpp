#include "ui/pokerform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QMenu>
#include <chrono>
#include <cmath>

#include "engine/deck.h"
#include "game/driver.h"
#include "engine/rigging.h"
#include "game/startup.h"
#include "files/fileio.h"
#include "files/statefile.h"
#include "players/strategy.h"
#include "reports/tallies.h"
#include "ui/betpads.h"
#include "ui/carddeck.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/help.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/reportwindows.h"
#include "ui/screenlogic.h"
#include "ui/smallwindows.h"
#include "ui/tablecolors.h"
#include "ui/tablescreen.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

constexpr int kHeaderHeight = 20;

// The key code of a key event: 13 Enter, 27 Esc, letters by their capital.
int keyCode(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: return e->key();
    }
}

std::int64_t tickMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Holds the main window's key and mouse input while the polls look for
// pending input: the events are recorded, not dispatched. Input of other
// windows and every other event go on as usual.
class InputCapture : public QObject {
public:
    InputCapture(QWidget* window, std::deque<InputMessage>& queue) : window_(window), queue_(queue) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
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
        if (!belongsToWindow(watched)) return false;
        switch (e->type()) {
            case QEvent::ShortcutOverride: e->accept(); return true;
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                InputMessage m;
                m.kind = e->type() == QEvent::KeyPress ? InputMessage::KeyDown : InputMessage::KeyUp;
                m.key = keyCode(static_cast<QKeyEvent*>(e));
                queue_.push_back(m);
                return true;
            }
            case QEvent::Wheel: queue_.push_back({InputMessage::Wheel, 0, Qt::NoButton}); return true;
            default: {
                auto* me = static_cast<QMouseEvent*>(e);
                InputMessage m;
                m.button = me->button();
                m.kind = e->type() == QEvent::MouseButtonPress     ? InputMessage::ButtonDown
                         : e->type() == QEvent::MouseButtonRelease ? InputMessage::ButtonUp
                         : e->type() == QEvent::MouseButtonDblClick ? InputMessage::DoubleClick
                                                                    : InputMessage::MouseMove;
                queue_.push_back(m);
                return true;
            }
        }
    }

private:
    bool belongsToWindow(QObject* o) const {
        if (auto* w = qobject_cast<QWidget*>(o)) return w->window() == window_;
        if (auto* win = qobject_cast<QWindow*>(o)) return win == window_->windowHandle();
        return false;
    }

    QWidget* window_;
    std::deque<InputMessage>& queue_;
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

QImage makeWinnerImage() {
    QImage img(20, 32, QImage::Format_ARGB32);
    img.fill(kFeltGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A gold star on a post.
    p.setPen(QPen(QColor(90, 60, 0), 2));
    p.drawLine(10, 14, 10, 31);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 9.5 : 4.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(10 + r * std::cos(a), 10 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(star);
    return img;
}

QImage makeWinnerMark() {
    QImage img(16, 10, QImage::Format_ARGB32);
    img.fill(QColor(255, 215, 0));
    QPainter p(&img);
    p.setPen(QColor(160, 0, 0));
    p.drawRect(0, 0, 15, 9);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.drawLine(3, 5, 6, 8);
    p.drawLine(6, 8, 12, 2);
    return img;
}

QImage makeDealerButton() {
    QImage img(20, 12, QImage::Format_ARGB32);
    img.fill(kFeltGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.5, 0.5, 19, 11));
    p.setFont(DesignFont("Arial", 9, true));
    p.drawText(QRectF(0, 0, 20, 12), Qt::AlignCenter, "D");
    return img;
}

}  // namespace

TPokerForm::TPokerForm(Table& table, QtMessages& messages, QSize screen, QWidget* parent)
    : QMainWindow(parent),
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

void TPokerForm::Attach(ProgramWindows* windows, TTableScreen* screen) {
    w_ = windows;
    screenObj_ = screen;
}

void TPokerForm::FormCreate() {
    const Bounds b = MainWindowBounds(screen_.width(), screen_.height());
    move(b.left, b.top);
    resize(b.width, b.height);
    pv_.CurrentSeat = 1;
    if (!dynamic_cast<HintTimingStyle*>(QApplication::style())) QApplication::setStyle(new HintTimingStyle);
    setWindowTitle("Corvale Series Texas Holdem");
    QCoreApplication::setApplicationName("CV Texas Holdem");
    SetDefaultStrategies(pv_);
}

void TPokerForm::buildTable() {
    tableArea_ = new QWidget(this);
    tableArea_->setObjectName("TableArea");
    QPalette pal = tableArea_->palette();
    pal.setColor(QPalette::Window, kFeltGreen);
    tableArea_->setPalette(pal);
    tableArea_->setAutoFillBackground(true);
    tableArea_->setFocusPolicy(Qt::StrongFocus);
    tableArea_->setFont(DesignFont("System", 13));
    tableArea_->installEventFilter(this);
    setCentralWidget(tableArea_);
    setFocusProxy(tableArea_);

    WinnerImage = makeWinnerImage();
    WinnerMark = makeWinnerMark();
    BuckPicture = makeDealerButton();

    for (int s = 1; s <= kSeats; ++s) {
        auto* spot = new QLabel(tableArea_);
        spot->setObjectName(QString("WinSpot%1").arg(s));
        spot->setFixedSize(20, 32);
        spot->setAttribute(Qt::WA_TransparentForMouseEvents);
        spot->hide();
        winSpots_[static_cast<std::size_t>(s - 1)] = spot;
    }
    for (int k = 1; k <= 25; ++k) {
        auto* box = new CardPaintBox(tableArea_);
        box->setObjectName(k <= 20 ? QString("Seat%1Card%2").arg((k + 1) / 2).arg(k % 2 ? 1 : 2)
                                   : QString("FlopCard%1").arg(k - 20));
        boxes_[static_cast<std::size_t>(k - 1)] = box;
    }
    for (int s = 1; s <= kSeats; ++s) {
        auto* list = new PlyrInfoList(s, tableArea_);
        list->setObjectName(QString("PlyrInfo%1").arg(s));
        list->fetchRow = [this](int seat, int row) { return PlyrInfoGetItem(seat, row); };
        lists_[static_cast<std::size_t>(s - 1)] = list;
    }
    BuckImage = new QLabel(tableArea_);
    BuckImage->setObjectName("BuckImage");
    BuckImage->setFixedSize(20, 12);
    BuckImage->setScaledContents(true);
    BuckImage->setPixmap(QPixmap::fromImage(BuckPicture));
    BuckImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    BuckImage->hide();

    PotPanel = new PotPanelBox(tableArea_);
    PotPanel->setObjectName("PotPanel");
    PotPanel->move(9, 173);
    PotPanel->dragOver = [this](QPoint p) { FormDragOver(p.x(), p.y()); };

    InfoLabel = new QLabel(tableArea_);
    InfoLabel->setObjectName("InfoLabel");
    InfoLabel->setFixedSize(129, 16);
    InfoLabel->setAlignment(Qt::AlignCenter);
    InfoLabel->setFont(DesignFont("Arial", 13, true));
    InfoLabel->setAutoFillBackground(true);
    QPalette lp = InfoLabel->palette();
    lp.setColor(QPalette::Window, kMaroon);
    lp.setColor(QPalette::WindowText, kSilver);
    InfoLabel->setPalette(lp);
    InfoLabel->setText("This game is rigged!");
    InfoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    InfoLabel->hide();

    Panel1 = new SectionHeader(tableArea_);
    Panel1->setObjectName("Panel1");
}

void TPokerForm::buildMenus() {
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        const char* hint;
        void (TPokerForm::*command)();
        bool checkable = false;
    };
    struct Menu {
        const char* caption;
        int helpContext;
        const char* hint;
        std::vector<Item> items;  // a null name is a separator
    };
    const std::vector<Menu> menus = {
        {"&File", 40, "File operations",
         {{"LoadaState1", "&Open...", QKeySequence(Qt::Key_F3), "Load settings, reports",
           &TPokerForm::LoadaState1Click},
          {"SavetheState1", "&Save", QKeySequence(Qt::Key_F2), "Save game settings, reports",
           &TPokerForm::SavetheState1Click},
          {"SaveTheStateAs", "save &As...", {}, "Save with new name", &TPokerForm::SaveTheStateAsClick},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"eXit1", "e&Xit", QKeySequence(Qt::ALT | Qt::Key_X), "Exit the program",
           &TPokerForm::eXit1Click}}},
        {"&Play", 41, "Play or AutoDeal",
         {{"PlayPoker1", "&Play Poker", {}, "Play the game live from Las Vegas",
           &TPokerForm::PlayPoker1Click},
          {"replayLastdeal1", "replay &Last deal", QKeySequence(Qt::ALT | Qt::Key_L),
           "Deal the same cards again", &TPokerForm::replayLastdeal1Click},
          {"AutoDeal1", "&AutoDeal", QKeySequence(Qt::Key_F8), "Run trials for statistics",
           &TPokerForm::AutoDeal1Click},
          {"autodealSettings1", "autodeal &Settings...", QKeySequence(Qt::CTRL | Qt::Key_F8),
           "Set # trials to run, etc.", &TPokerForm::autodealSettings1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"usedealButton1", "use &Deal button", {}, "Use a button to deal",
           &TPokerForm::usedealButton1Click, true}}},
        {"&Set Players", 42, "Assign strategies, set stakes, who's in, etc.",
         {{"Namesandstakes2", "&Names, Stakes, Who's in...", QKeySequence(Qt::CTRL | Qt::Key_F5),
           "Set names, stakes, and who's playing", &TPokerForm::Namesandstakes2Click},
          {"StrategiesDVfiles2", "&Strategies...", QKeySequence(Qt::CTRL | Qt::Key_F6),
           "Choose Poker Strategy (.PS) files", &TPokerForm::StrategiesDVfiles2Click}}},
        {"&Table Rules", 44, "Set limits, game control, etc.",
         {{"Bettinglimits1", "&Betting limits...", QKeySequence(Qt::CTRL | Qt::Key_F7),
           "Set bets, rakes, max raises, etc.", &TPokerForm::Bettinglimits1Click},
          {"Actioncontrol1", "&Action control...", QKeySequence(Qt::CTRL | Qt::Key_F4),
           "Set speed, sound, cards seen, etc.", &TPokerForm::Actioncontrol1Click},
          {"Rigthegame1", "&Rig the game...", {}, "Set rigged dealer, stop the buck, rig the deck",
           &TPokerForm::Rigthegame1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"Getnewdeck1", "&Get new deck", {}, "New deck of cards", &TPokerForm::Getnewdeck1Click},
          {"Cleartable1", "&Clear table", {}, "Clear the game table (screen)",
           &TPokerForm::Cleartable1Click},
          {"Exposehands1", "&Expose hands", QKeySequence(Qt::ALT | Qt::Key_E), "Turn up all hands",
           &TPokerForm::Exposehands1Click},
          {"Togglenames1", "&Toggle names", QKeySequence(Qt::ALT | Qt::Key_N),
           "Show players' names or file names", &TPokerForm::Togglenames1Click},
          {"rabbitHunt1", "rabbit &Hunt", QKeySequence(Qt::ALT | Qt::Key_H), "Turn up undealt cards",
           &TPokerForm::rabbitHunt1Click}}},
        {"&Reports", 45, "View reports",
         {{"WinsandStays1", "&Wins and Stays...", QKeySequence(Qt::Key_F5),
           "View stats on wins, stays, etc.", &TPokerForm::WinsandStays1Click},
          {"Lastcarddetails1", "&Last-card details...", QKeySequence(Qt::Key_F4),
           "View stats on last-card action", &TPokerForm::Lastcarddetails1Click},
          {"Extendedreports1", "&Extended reports...", QKeySequence(Qt::Key_F6), "View extended stats",
           &TPokerForm::Extendedreports1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"reportStandards1", "report &Standards...", {}, "Set standards for Last-card details",
           &TPokerForm::reportStandards1Click},
          {"hOlecardclasses1", "h&Ole-card classes...", {}, "Set classes for Hole-card details",
           &TPokerForm::hOlecardclasses1Click},
          {"eXtendedreportsON1", "keep e&Xtended reports", {}, "Save extended reports when game is saved",
           &TPokerForm::eXtendedreportsON1Click, true},
          {"HolecarddetailsON1", "keep &Hole-card details", {},
           "Save hole-card details when game is saved", &TPokerForm::HolecarddetailsON1Click, true},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"Clearreports1", "&Clear reports", QKeySequence(Qt::ALT | Qt::Key_C),
           "Clear all reports--reset players' stakes, restart report statistics",
           &TPokerForm::Clearreports1Click},
          {"Machineinfo1", "machine &Info...", {}, "Disk space, RAM available, etc.",
           &TPokerForm::Machineinfo1Click}}},
        {"&Help", 46, "Helpful information",
         {{"HelpTopics1", "Help Topics", {}, "", &TPokerForm::HelpTopics1Click},
          {"HelpontheWeb1", "Help on the Web", {}, "", &TPokerForm::HelpontheWeb1Click},
          {nullptr, nullptr, {}, nullptr, nullptr},
          {"About1", "&About...", {}, "About the Dravon", &TPokerForm::About1Click}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(m.caption);
        menu->menuAction()->setStatusTip(m.hint);
        menu->setProperty("helpContext", m.helpContext);
        menu->installEventFilter(this);
        connect(menu, &QMenu::aboutToShow, this, &TPokerForm::MenuClick);
        for (const Item& it : m.items) {
            if (!it.name) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(it.caption);
            a->setObjectName(it.name);
            a->setShortcut(it.shortcut);
            a->setStatusTip(it.hint);
            a->setCheckable(it.checkable);
            auto cmd = it.command;
            connect(a, &QAction::triggered, this, [this, cmd] { (this->*cmd)(); });
        }
    }
}

QAction* TPokerForm::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

// ---- Events -------------------------------------------------------------------

bool TPokerForm::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::StatusTip:
            Panel1->SetSection(4, static_cast<QStatusTipEvent*>(e)->tip());
            return true;
        // The hint of a control of another window is gone; the table's
        // sections keep their texts.
        case QEvent::WindowActivate: ClearHintSection(); break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
                OpenHelp(1);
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
            Panel1->setGeometry(0, tableArea_->height() - kHeaderHeight, tableArea_->width(), kHeaderHeight);
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            FormClick();
            return true;
        } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            OpenHelp(1);
            return true;
        }
    } else if (auto* menu = qobject_cast<QMenu*>(watched)) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            const int context = menu->property("helpContext").toInt();
            menu->close();
            OpenHelp(context);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void TPokerForm::keyPressEvent(QKeyEvent* e) {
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
    if (w_ && w_->DealForm->isVisible()) return false;
    if (key != 13 && key != 89) return false;
    PlayHandFromUI();
    return true;
}

void TPokerForm::FormClick() {
    if (w_ && w_->DealForm->isVisible()) return;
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
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FreeAllExtTables(pv_);  // FormClose
    e->accept();
    // Closing the main window ends the program, whatever else is open.
    CloseHelp();
    QCoreApplication::quit();
}

bool TPokerForm::FormCloseQuery() {
    // A hand counts as running from its first card, before its betting
    // loop sets HandActive.
    if (pv_.HandActive || HandRunning()) {
        msgs_.Information("Finish the hand first!");
        return false;
    }
    if (!pv_.StateModified) return true;
    const std::string question = "Save " + NameInText(pv_.StateFileName) + " before quitting?";
    switch (AskYesNoEsc(msgs_, question)) {
        case 'N': pv_.StateModified = 0; return true;
        case 'Y': saveGame(); return pv_.StateModified == 0;
        default: return false;
    }
}

// ---- Playing a hand -----------------------------------------------------------

void TPokerForm::PlayHandFromUI() {
    if (HandRunning()) return;  // never a hand inside a hand
    ++handDepth_;
    activateWindow();
    tableArea_->setFocus();
    FlushInput();
    PlayHand(t_);
    FlushInput();
    --handDepth_;
    if (w_ && w_->DealForm->isVisible()) {
        w_->DealForm->activateWindow();
        w_->DealForm->dealButton()->setFocus();
    }
}

void TPokerForm::PlayHandFromIdle() {
    if (HandRunning()) return;
    ++handDepth_;
    PlayHand(t_);
    --handDepth_;
}

// ---- Pauses and polls ---------------------------------------------------------

void TPokerForm::Pause(std::uint16_t millis) {
    const std::int64_t target = tickMillis() + millis;
    while (tickMillis() < target) {
    }
}

void TPokerForm::collectInput() {
    InputCapture capture(this, queue_);
    qApp->installEventFilter(&capture);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&capture);
}

bool TPokerForm::poll(int key, Qt::MouseButton button) {
    collectInput();
    const auto firstKey = std::find_if(queue_.begin(), queue_.end(), [](const InputMessage& m) { return m.isKey(); });
    if (firstKey != queue_.end() && firstKey->key == key) {
        queue_.erase(firstKey);
        return true;
    }
    const auto click = std::find_if(queue_.begin(), queue_.end(), [button](const InputMessage& m) {
        return (m.kind == InputMessage::ButtonDown || m.kind == InputMessage::ButtonUp) && m.button == button;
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
}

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
    if (busy && !busyCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!busy && busyCursor_) QApplication::restoreOverrideCursor();
    busyCursor_ = busy;
}

void TPokerForm::ShowDealWindow() {
    if (w_) w_->DealForm->show();
}

void TPokerForm::PlaceWindow(int window, std::int32_t top, std::int32_t left) {
    switch (window) {
        case kWinNoLimitPad: PlaceFrame(w_->YourBet, {left, top}); break;
        case kWinLimitPad: PlaceFrame(w_->YourLimitBet, {left, top}); break;
        case kWinPotPanel: PotPanel->move(left, top); break;
        case kWinDealWindow: PlaceFrame(w_->DealForm, {left, top}); break;
        default: break;
    }
}

void TPokerForm::StoreWindowPositions() {
    const QWidget* pad = (pv_.UseFixedLimitPad && pv_.FixedLimits) ? static_cast<QWidget*>(w_->YourLimitBet)
                                                                   : static_cast<QWidget*>(w_->YourBet);
    const QPoint padFrame = FramePosition(pad);
    const QPoint dealFrame = FramePosition(w_->DealForm);
    pv_.WindowPos[1] = {padFrame.y(), padFrame.x()};
    pv_.WindowPos[2] = {PotPanel->y(), PotPanel->x()};
    pv_.WindowPos[3] = {dealFrame.y(), dealFrame.x()};
}

// ---- Table view -----------------------------------------------------------------

int TPokerForm::ClientHeight() const { return tableArea_->height(); }
int TPokerForm::ClientWidth() const { return tableArea_->width(); }

int TPokerForm::CardBoxIndex(int position, int card) { return ::CardBoxIndex(position, card); }

CardPaintBox* TPokerForm::CardBox(int index) const {
    if (index < 1 || index > 25) return nullptr;
    return boxes_[static_cast<std::size_t>(index - 1)];
}

CardPaintBox* TPokerForm::SeatCardBox(int seat, int card) const {
    if (seat < 1 || seat > kSeats || card < 1 || card > 2) return nullptr;
    const int slot = pv_.SeatLayout[static_cast<std::size_t>(seat)].Slot;
    if (slot < 1 || slot > 10) return nullptr;
    return CardBox(CardBoxIndex(slot, card));
}

CardPaintBox* TPokerForm::BoardCardBox(int card) const {
    if (card < 1 || card > 5) return nullptr;
    return CardBox(20 + card);
}

void TPokerForm::DrawBitmapInBox(const QImage* picture, CardPaintBox* box) {
    if (box) box->DrawBitmap(picture);
}

void TPokerForm::DrawCardFace(const TCardRec& card, CardPaintBox* box) {
    if (w_ && w_->CardDeck) DrawBitmapInBox(w_->CardDeck->CardBitmap(card), box);
}

void TPokerForm::DrawSeatCardFace(const TCardRec& card, int position, int c) {
    CardPaintBox* box = CardBox(CardBoxIndex(position, c));
    if (!box) return;
    DrawCardFace(card, box);
    if (c == 2 && position <= 10) FixCardCorner(box);
}

void TPokerForm::DrawSeatCardBack(int style, int position, int c) {
    CardPaintBox* box = CardBox(CardBoxIndex(position, c));
    if (!box || !w_ || !w_->CardDeck) return;
    DrawBitmapInBox(w_->CardDeck->CardBackBitmap(style), box);
    if (c == 2 && position <= 10) FixCardCorner(box);
}

void TPokerForm::FixCardCorner(CardPaintBox* box) {
    QImage& s = box->surface();
    const QRgb c = s.pixel(4, 2);
    s.setPixel(0, 0, c);
    s.setPixel(1, 0, c);
    s.setPixel(0, 1, c);
    box->PaintNow();
}

void TPokerForm::HatchBox(CardPaintBox* box) {
    QImage& s = box->surface();
    for (int x = 8; x < s.width(); x += 8)
        for (int y = 4; y < s.height(); y += 4) s.setPixel(x, y, qRgb(0, 0, 0));
}

void TPokerForm::DrawHatchedBoardCard(const TCardRec& card, int i) {
    CardPaintBox* box = BoardCardBox(i);
    if (!box) return;
    DrawCardFace(card, box);
    HatchBox(box);
    box->PaintNow();
}

void TPokerForm::BlankBox(CardPaintBox* box) {
    if (box) box->Blank();
}

void TPokerForm::FlopCard1Paint(CardPaintBox* box) {
    if (box) box->Redraw();
}

void TPokerForm::DrawWinnerMark(CardPaintBox* box) {
    if (!box) return;
    {
        QPainter p(&box->surface());
        const int B = box->surface().height();
        p.drawImage(QRect(2, B - 11, 15, 9), WinnerMark);
    }
    box->show();
    box->PaintNow();
}

void TPokerForm::MarkSeatCard(int seat, int card) { DrawWinnerMark(SeatCardBox(seat, card)); }

void TPokerForm::MarkBoardCard(int i) {
    if (i < 1 || i > 5 || BoardMarked[static_cast<std::size_t>(i - 1)]) return;
    BoardMarked[static_cast<std::size_t>(i - 1)] = true;
    DrawWinnerMark(BoardCardBox(i));
}

QLabel* TPokerForm::WinSpot(int seat) const {
    if (seat < 1 || seat > kSeats) return nullptr;
    return winSpots_[static_cast<std::size_t>(seat - 1)];
}

void TPokerForm::ShowWinnerAt(int seat) {
    QLabel* spot = WinSpot(seat);
    if (!spot) return;
    spot->setPixmap(QPixmap::fromImage(WinnerImage));
    spot->show();
    spot->repaint();
    SetInfoColors(seat, Qt::black, kLime);
}

void TPokerForm::ClearWinnerAt(int seat) {
    QLabel* spot = WinSpot(seat);
    if (!spot) return;
    spot->hide();
    SetInfoColors(seat, kSilver, kFeltGreen);
}

void TPokerForm::ResetWinnerColors() {
    for (int s : AllSeats())
        if (pv_.Winner[static_cast<std::size_t>(s)]) SetInfoColors(s, kSilver, kFeltGreen);
}

void TPokerForm::SetInfoColors(int seat, const QColor& text, const QColor& background) {
    if (PlyrInfoList* list = InfoList(seat)) list->SetColors(text, background);
}

PlyrInfoList* TPokerForm::InfoList(int seat) const {
    if (seat < 1 || seat > kSeats) return nullptr;
    return lists_[static_cast<std::size_t>(seat - 1)];
}

void TPokerForm::PlaceInfoList(int seat) {
    PlyrInfoList* list = InfoList(seat);
    if (!list) return;
    const TSeatLayout& l = pv_.SeatLayout[static_cast<std::size_t>(seat)];
    if (pv_.EnlargePlayersInfo) {
        list->setGeometry(l.X + 12, l.Y + 88, 120, 64);
        list->SetRowHeight(16);
        list->setFont(DesignFont("System", 14));
    } else {
        list->setGeometry(l.X + 12, l.Y + 112, 120, 40);
        list->SetRowHeight(10);
        list->setFont(DesignFont("Small Fonts", 9));
    }
    list->show();
}

void TPokerForm::PlaceInfoLists() {
    for (int s : AllSeats()) PlaceInfoList(s);
}

void TPokerForm::RefreshInfoList(int seat) {
    if (!pv_.ShowTable) return;
    if (PlyrInfoList* list = InfoList(seat)) list->RefreshRows();
}

void TPokerForm::RefreshInfoLists() {
    for (int s : AllSeats())
        if (pv_.Playing[static_cast<std::size_t>(s)]) RefreshInfoList(s);
}

void TPokerForm::HideInfoList(int seat) {
    if (PlyrInfoList* list = InfoList(seat)) list->hide();
}

QString TPokerForm::PlyrInfoGetItem(int seat, int row) { return UiText(InfoRowText(pv_, seat, row)); }

void TPokerForm::PlaceInfoLabel() {
    const CardPaintBox* card3 = BoardCardBox(3);
    InfoLabel->move(card3->x() + card3->width() / 2 - InfoLabel->width() / 2,
                    card3->y() - InfoLabel->height() - 1);
}

void TPokerForm::ShowInfoLabel(bool shown) {
    if (shown) {
        InfoLabel->setText("This game is rigged!");
        InfoLabel->show();
        InfoLabel->repaint();
    } else {
        InfoLabel->hide();
    }
}

void TPokerForm::ClearStatusBar() {
    for (int i = 0; i <= 4; ++i) Panel1->SetSection(i, QString());
}

void TPokerForm::ClearHintSection() { Panel1->SetSection(4, QString()); }

void TPokerForm::SetStatusSection(int i, const std::string& text) { Panel1->SetSection(i, UiText(text)); }

bool TPokerForm::FormDragOver(int x, int y) {
    if (!PotDropAllowed(x, y, ClientWidth(), ClientHeight(), PotPanel->width(), PotPanel->height(),
                        kHeaderHeight))
        return false;
    PotPanel->move(x, y);
    return true;
}

void TPokerForm::RepaintTable() {
    for (CardPaintBox* box : boxes_) FlopCard1Paint(box);
    for (PlyrInfoList* list : lists_)
        if (list->isVisible()) list->RefreshRows();
    repaint();
}

// ---- Menu commands ------------------------------------------------------------

void TPokerForm::markModified(bool accepted) {
    if (accepted) pv_.StateModified = 1;
}

void TPokerForm::LoadaState1Click() {
    if (!Idle()) return;
    const QString name = chooseFile ? chooseFile(false)
                                    : QFileDialog::getOpenFileName(this, "Open a Game", "*.PKR",
                                                                   "Game State Files (*.PKR *.pkr);;All Files (*)");
    // The name goes to the file system as its own bytes.
    if (!name.isEmpty()) OpenGameState(t_, QFile::encodeName(name).toStdString());
    afterCommand();
}

void TPokerForm::SavetheState1Click() {
    if (!Idle()) return;
    StoreWindowPositions();
    saveGame();
    afterCommand();
}

void TPokerForm::saveGame() {
    if (pv_.SaveNeedsName)
        saveUnderNewName();
    else
        SaveGameState(t_);
}

void TPokerForm::SaveTheStateAsClick() {
    if (!Idle()) return;
    saveUnderNewName();
    afterCommand();
}

bool TPokerForm::saveUnderNewName() {
    while (true) {
        QString name;
        if (chooseFile) {
            name = chooseFile(true);
        } else {
            // The dialog's own question knows only the exact name; the one
            // below also knows the companion and the extension's case.
            QFileDialog dlg(this, "Save the Game", "*.PKR", "Game state (*.PKR *.pkr)");
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            dlg.setOption(QFileDialog::DontConfirmOverwrite);
            dlg.setDefaultSuffix("PKR");
            if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) name = dlg.selectedFiles().first();
        }
        if (name.isEmpty()) return false;
        const std::string bytes = QFile::encodeName(name).toStdString();
        const std::vector<std::string> replaced = FilesASaveReplaces(bytes);
        if (!replaced.empty() &&
            msgs_.MessageBoxYesNo(NameInText(replaced.front()) + " already exists.\nDo you want to replace it?",
                                  "Save the Game") != kIdYes)
            continue;
        SaveGameStateAs(t_, bytes);
        return true;
    }
}

void TPokerForm::PlayPoker1Click() {
    if (!Idle()) return;
    if (w_->DealForm->isVisible())
        w_->DealForm->DealButtonPress();
    else
        PlayHandFromUI();
}

void TPokerForm::replayLastdeal1Click() {
    if (!Idle() || !HandDealt(t_)) return;
    const bool dealShown = w_->DealForm->isVisible();
    w_->DealForm->hide();
    ++handDepth_;
    ReplayLastDeal(t_);
    --handDepth_;
    LoadRiggedCards(pv_);
    w_->DealForm->setVisible(dealShown);
    afterCommand();
}

void TPokerForm::AutoDeal1Click() {
    if (!Idle() || !CanAutoDeal(t_, pv_.ClearReportsFirst)) return;
    // The option is the user's standing answer to "Clear all reports?".
    if (pv_.ClearReportsFirst) {
        ClearAllReports(t_);
        pv_.StateModified = 1;
        screenObj_->RefreshTable();
    }
    const bool dealShown = w_->DealForm->isVisible() && pv_.UseDealButton;
    w_->DealForm->hide();
    pv_.AutoDealRunning = 1;
    pv_.DelaysOn = 0;
    // The view follows the option as it stands: flip it once, and the
    // toggle flips it back while it applies the view.
    pv_.SpeedyAutodeal = !pv_.SpeedyAutodeal;
    ToggleAutoDealView(t_);
    screenObj_->RefreshSeats();
    w_->AutoDealForm->exec();
    FlushInput();
    pv_.ShowTable = 1;
    screenObj_->RefreshSeats();
    if (dealShown) w_->DealForm->show();
}

void TPokerForm::autodealSettings1Click() {
    if (!Idle()) return;
    markModified(w_->DlgAutodeal->exec() == QDialog::Accepted);
    afterCommand();
}

void TPokerForm::usedealButton1Click() {
    if (!Idle()) return;
    w_->DealForm->setVisible(!w_->DealForm->isVisible());
    afterCommand();
}

void TPokerForm::Namesandstakes2Click() {
    if (!Idle()) return;
    markModified(w_->DlgNamesAndStakes->exec() == QDialog::Accepted);
    afterCommand();
}

void TPokerForm::StrategiesDVfiles2Click() {
    if (!Idle()) return;
    w_->TexasSetup->exec();
    afterCommand();
}

void TPokerForm::Bettinglimits1Click() {
    if (!Idle()) return;
    markModified(w_->DlgSetBets->exec() == QDialog::Accepted);
    afterCommand();
}

void TPokerForm::Actioncontrol1Click() {
    if (!Idle()) return;
    if (w_->DlgActionControl->exec() == QDialog::Accepted) {
        markModified(true);
        screenObj_->Relayout();
    }
    afterCommand();
}

void TPokerForm::Rigthegame1Click() {
    if (!Idle()) return;
    if (w_->DlgRigTheGame->exec() == QDialog::Accepted) {
        markModified(true);
        screenObj_->ShowRigIndicator();
        LoadRiggedCards(pv_);
        NewDeck(t_);
        ShuffleDeck(t_);
    }
    afterCommand();
}

void TPokerForm::Getnewdeck1Click() {
    if (!Idle()) return;
    NewDeckCmd(t_);
    afterCommand();
}

void TPokerForm::Cleartable1Click() {
    if (!Idle()) return;
    RepaintTable();
    ClearStatusBar();
    afterCommand();
}

void TPokerForm::Exposehands1Click() {
    if (!Idle()) return;
    if (HandDealt(t_)) ExposeHands(t_);
    afterCommand();
}

void TPokerForm::Togglenames1Click() {
    if (!Idle()) return;
    ToggleNames(t_);
    afterCommand();
}

void TPokerForm::rabbitHunt1Click() {
    if (!Idle()) return;
    screenObj_->RabbitHunt();
    afterCommand();
}

void TPokerForm::WinsandStays1Click() { w_->ReportWins->exec(); }

void TPokerForm::Lastcarddetails1Click() { w_->ReportLastCard->exec(); }

void TPokerForm::Extendedreports1Click() {
    if (pv_.ExtTally && pv_.HoleTallyWins && pv_.HoleTallyAll)
        w_->ReportExtended->exec();
    else
        msgs_.ErrorDlg("Extended reports are off");
}

void TPokerForm::reportStandards1Click() {
    if (!Idle()) return;
    pv_.ReportsChanged = 0;
    w_->DlgReportStandards->exec();
    afterCommand();
    if (pv_.ReportsChanged) screenObj_->RefreshTable();
}

void TPokerForm::hOlecardclasses1Click() {
    if (!Idle()) return;
    pv_.ReportsChanged = 0;
    w_->HoleCardClasses->exec();
    afterCommand();
    if (pv_.ReportsChanged) screenObj_->RefreshTable();
}

void TPokerForm::eXtendedreportsON1Click() {
    if (!Idle()) return;
    ToggleKeepExtended(t_);
    afterCommand();
}

void TPokerForm::HolecarddetailsON1Click() {
    if (!Idle()) return;
    ToggleKeepHoleDetails(t_);
    afterCommand();
}

void TPokerForm::Clearreports1Click() {
    if (!Idle()) return;
    if (AskClearReports(t_)) screenObj_->RefreshTable();
    afterCommand();
}

void TPokerForm::Machineinfo1Click() {
    QTimer timer;
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, w_->DlgMachineInfo, &TDlgMachineInfo::MachineInfoTick);
    timer.start();
    w_->DlgMachineInfo->exec();
    timer.stop();
    afterCommand();
}

void TPokerForm::HelpTopics1Click() { OpenHelpTopics(); }

void TPokerForm::HelpontheWeb1Click() {
    if (supportPage.trimmed().isEmpty()) {
        msgs_.ShowNotice("No support web page is set.");
        return;
    }
    if (!IsWebAddress(supportPage.trimmed())) {
        msgs_.ShowNotice("The support web page must be an http or https address.");
        return;
    }
    QDesktopServices::openUrl(QUrl(supportPage.trimmed()));
}

void TPokerForm::About1Click() { w_->AboutBox->exec(); }

void TPokerForm::MenuClick() {
    action("eXtendedreportsON1")->setChecked(pv_.KeepExtended && pv_.ExtendedAvailable);
    action("HolecarddetailsON1")->setChecked(pv_.KeepHole && pv_.ExtTallyOn[0]);
    action("usedealButton1")->setChecked(pv_.UseDealButton != 0);
}
