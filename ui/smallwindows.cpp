/*
 * Builds and runs the small windows around the table: a Deal window whose button plays one hand,
 * an AutoDeal window that plays hands from a zero-interval timer until the target count is
 * reached, a Continue window that ends a wait, a notice strip that never takes the focus, and an
 * About box. The Deal and AutoDeal windows share the Table passed in and write its pv flags
 * UseDealButton and AutoDealRunning as they show, hide or end. The key handling in both remembers
 * whether a press began on the window itself, so a key pressed elsewhere and released here does
 * nothing. Cancel and F8 that arrive while a hand runs are kept as flags and applied by the next
 * idle pass.
 */
#include "ui/smallwindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/table.h"
#include "game/driver.h"
#include "game/startup.h"
#include "ui/help.h"
#include "ui/tablecolors.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// The Deal button's picture: a small fan of cards.
QIcon dealPicture() {
    // The pixmap size matches the icon size the Deal button is given, so the picture is drawn at
    // one to one scale.
    QPixmap pm(60, 26);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        // Cards sit 10 px apart at x 14, 24 and 34, and the middle one is raised 2 px. The last
        // card drawn, the white one, lies on top.
        const QRectF card(14 + i * 10, 2 + (i == 1 ? 0 : 2), 16, 22);
        p.setPen(Qt::black);
        p.setBrush(i == 2 ? QColor(Qt::white) : QColor(20, 70, 150));
        p.drawRoundedRect(card, 2, 2);
    }
    p.setPen(QColor(200, 0, 0));
    p.setFont(DesignFont("Arial", 12, true));
    // The text rectangle starts at x 34, the third card's left edge, so the red symbol is centred
    // on the white face card.
    p.drawText(QRectF(34, 4, 16, 20), Qt::AlignCenter, QString(QChar(0x2665)));
    return QIcon(pm);
}

}  // namespace

// ---- Deal window -------------------------------------------------------------

TDealForm::TDealForm(Table& t, std::function<void()> deal, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      t_(t),
      deal_(std::move(deal)) {
    setObjectName("DealForm");
    setWindowTitle("Deal");
    // Wide enough for the title bar to show the caption beside what the
    // window manager adds there; the button stays in the middle.
    setFixedSize(std::max(104, CaptionWidth(windowTitle())), 36);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kSilver);
    setPalette(pal);
    setAutoFillBackground(true);
    // The window is put at a fixed desktop position rather than centred.
    PlaceFrame(this, {350, 483});
    DealButton = new QPushButton(this);
    DealButton->setObjectName("DealButton");
    // Centres the 76 px button in the fixed width: for the minimum width of 104 the left edge is
    // (104 - 76) / 2 = 14.
    DealButton->setGeometry((width() - 76) / 2, 2, 76, 33);
    DealButton->setDefault(true);
    DealButton->setIcon(dealPicture());
    DealButton->setIconSize(QSize(60, 26));
    // The filter lets this window take the button's Enter and mouse releases, so a deal goes
    // through DealButtonPress and not through the button's own click.
    DealButton->installEventFilter(this);
}

// hide() and show() are the program's own calls, so hideEvent clears UseDealButton while the hand
// is played and showEvent sets it back to 1 afterwards. Giving the focus back to the button lets
// the next Enter deal again.
void TDealForm::DealButtonPress() {
    hide();
    deal_();
    show();
    activateWindow();
    DealButton->setFocus();
}

void TDealForm::showEvent(QShowEvent* e) {
    // Only a show the program asked for sets the option; a show sent by the window system leaves
    // it as it is.
    if (!e->spontaneous()) t_.pv.UseDealButton = 1;
    QDialog::showEvent(e);
}

void TDealForm::hideEvent(QHideEvent* e) {
    // A spontaneous hide, sent by the window system, does not turn the option off.
    if (!e->spontaneous()) t_.pv.UseDealButton = 0;
    QDialog::hideEvent(e);
}

void TDealForm::closeEvent(QCloseEvent* e) {
    // Closing always clears the option, whatever caused the close.
    t_.pv.UseDealButton = 0;
    QDialog::closeEvent(e);
}

void TDealForm::keyPressEvent(QKeyEvent* e) {
    // Enter plays on its release; Esc does not close the window.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        // Swallowing Esc keeps QDialog's default handling from rejecting and hiding the window. An
        // auto-repeated Enter does not set the flag, so a held key produces only one deal, on its
        // release.
        if (e->key() != Qt::Key_Escape && !e->isAutoRepeat()) enterDown_ = true;
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDealForm::keyReleaseEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        e->accept();
        // Only an Enter pressed on this window deals.
        if (std::exchange(enterDown_, false)) DealButtonPress();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

void TDealForm::mouseReleaseEvent(QMouseEvent* e) {
    // A left-button release on the window's background deals just as a release on the button does.
    if (e->button() == Qt::LeftButton) DealButtonPress();
}

bool TDealForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DealButton) {
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(event);
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                    k->key() == Qt::Key_Space) {
                    // Space is accepted on its press but never sets enterDown_, so the button's
                    // own Space handling never sees a press and Space does not deal.
                    if (k->key() != Qt::Key_Space && !k->isAutoRepeat()) enterDown_ = true;
                    return true;
                }
                break;
            }
            case QEvent::KeyRelease: {
                auto* k = static_cast<QKeyEvent*>(event);
                if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                    !k->isAutoRepeat()) {
                    if (std::exchange(enterDown_, false)) DealButtonPress();
                    return true;
                }
                break;
            }
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(event);
                // The release is consumed here, so the button is raised by hand; otherwise it
                // would stay drawn as pressed.
                DealButton->setDown(false);
                if (m->button() == Qt::LeftButton) DealButtonPress();
                return true;
            }
            default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- AutoDeal window -------------------------------------------------------------

TAutoDealForm::TAutoDealForm(Table& t, IAutoDealHost& host, QWidget* parent)
    : TableDialog(t, "AutoDealForm", "AutoDeal", 0, parent), form_(host) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    setFixedSize(248, 67);
    BtnAutodeal = new QPushButton("Cancel", this);
    BtnAutodeal->setGeometry(8, 5, 76, 33);
    HandNumLabel = new QLabel("Hand #", this);
    HandNumLabel->move(100, 4);
    HandNumLabel->resize(140, 18);
    TargetLabel = new QLabel("Target", this);
    TargetLabel->move(100, 24);
    TargetLabel->resize(140, 18);
    OvcMeter1 = new QProgressBar(this);
    OvcMeter1->setGeometry(0, 47, 248, 20);
    OvcMeter1->setRange(0, 100);
    OvcMeter1->setTextVisible(true);
    QPalette pal = OvcMeter1->palette();
    pal.setColor(QPalette::Highlight, kLime);
    OvcMeter1->setPalette(pal);
    connect(BtnAutodeal, &QPushButton::clicked, this, &TAutoDealForm::BtnAutodealClick);
    // A zero interval makes the timer fire each time the event loop has no pending events, which
    // gives one OnIdleAutodeal call per idle pass.
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &TAutoDealForm::OnIdleAutodeal);
}

int TAutoDealForm::MeterPercent(std::int32_t totalHands, std::int32_t target) {
    if (target == 0) return 0;
    // Done in double and rounded with nearbyint under the default rounding mode: 37 of 200 is
    // 18.5, which gives 18, and 3 of 8 is 37.5, which gives 38.
    const double v = static_cast<double>(totalHands) * 100.0 / static_cast<double>(target);
    return static_cast<int>(std::nearbyint(v));
}

void TAutoDealForm::UpdateMeter() {
    const int v = MeterPercent(t_.pv.TotalHands, t_.pv.NumberToAutodeal);
    // A run past its target, or a negative target, gives a value outside 0..100; the clamp keeps
    // the bar within its range.
    OvcMeter1->setValue(std::clamp(v, 0, 100));
}

void TAutoDealForm::showEvent(QShowEvent* e) {
    // Flags left from an earlier run are cleared, so an old Cancel or F8 cannot act on the new
    // one.
    cancelDue_ = viewSwitchDue_ = f8Down_ = false;
    // The counter shows the table's hand number from the start, not the
    // count the window last showed.
    ShowProgress();
    if (!e->spontaneous()) CentreOnScreen(this);
    TargetLabel->setText("Target " + QString::number(t_.pv.NumberToAutodeal));
    BtnAutodeal->setFocus();
    idle_.start();
    TableDialog::showEvent(e);
}

void TAutoDealForm::OnIdleAutodeal() {
    PokerVar& pv = t_.pv;
    // While a hand is being played the timer keeps firing, but each pass returns at once until the
    // hand is over.
    if (form_.HandRunning()) return;
    if (!pv.AutoDealRunning) {
        idle_.stop();
        return;
    }
    // When the run ends, the flag is cleared before the refresh and the report, and the timer is
    // stopped, so no further pass can start a hand. accept() then goes through done(), which finds
    // no hand running and closes the window.
    if (pv.TotalHands >= pv.NumberToAutodeal) {
        pv.AutoDealRunning = 0;
        pv.ShowTable = 1;
        // The notice comes over the table as the run left it.
        t_.ui.screen->RefreshTable();
        idle_.stop();
        ShowProgress();
        ReportAutoDealsDone(t_);
        accept();
        return;
    }
    // A hand is played only when RemoveBrokePlayers returns true; otherwise this pass just updates
    // the display and applies the pending requests.
    if (RemoveBrokePlayers(t_)) form_.PlayHandFromIdle();
    // The change is handed to the DisplayRate, which redraws the counter at the display's pace
    // rather than once per hand.
    progress_.Changed();
    ApplyDueRequests();
}

void TAutoDealForm::HandNoChanged() {
    if (isVisible()) progress_.Changed();
}

void TAutoDealForm::ShowProgress() {
    HandNumLabel->setText(QString::number(t_.pv.TotalHands));
    UpdateMeter();
    // The status header's hand number in step with the counter.
    form_.FlushHandNo();
}

void TAutoDealForm::ApplyDueRequests() {
    // Each flag is cleared before its action runs, so each request is carried out only once. A
    // view switch is applied before a cancel.
    if (viewSwitchDue_) {
        viewSwitchDue_ = false;
        ToggleAutoDealView(t_);
    }
    if (cancelDue_) {
        cancelDue_ = false;
        BtnAutodealClick();
    }
}

// Ends the run through done(), which waits for a hand in progress.
void TAutoDealForm::BtnAutodealClick() { reject(); }

void TAutoDealForm::done(int r) {
    // Esc and the close box end the run too, and also only between hands.
    if (form_.HandRunning()) {
        // The window stays open and the run goes on until the current hand ends; ApplyDueRequests
        // then calls BtnAutodealClick, which comes back here.
        cancelDue_ = true;
        return;
    }
    idle_.stop();
    t_.pv.AutoDealRunning = 0;
    ShowProgress();
    TableDialog::done(r);
}

void TAutoDealForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F8) {
        // A held key repeats as a release and a press at the same time. When
        // the press comes late the toolkit takes the pair for a real release
        // (which has switched) and a new press: it is the key still held.
        const bool repeat = e->isAutoRepeat() || (e->timestamp() != 0 && e->timestamp() == f8UpAt_);
        // An auto-repeat, or a press stamped with the same time as the last release, is the key
        // still held, so it does not start a new press.
        if (!repeat) f8Down_ = true;
        e->accept();
        return;
    }
    TableDialog::keyPressEvent(e);
}

void TAutoDealForm::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F8) {
        e->accept();
        // The time is recorded even for a repeated release, so the press that comes with it can be
        // matched in keyPressEvent.
        f8UpAt_ = e->timestamp();
        // One switch per press: a key held down repeats, and a release
        // whose press this window did not see is no press at all.
        if (e->isAutoRepeat() || !std::exchange(f8Down_, false)) return;
        // Toggling rather than setting means two F8 presses during one hand cancel out: the view
        // is switched zero times, which is the same result as switching twice.
        if (form_.HandRunning())
            viewSwitchDue_ = !viewSwitchDue_;
        else
            ToggleAutoDealView(t_);
        return;
    }
    TableDialog::keyReleaseEvent(e);
}

// ---- Continue window ------------------------------------------------------------

TContinueForm::TContinueForm(std::function<void()> ended, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ended_(std::move(ended)) {
    setObjectName("ContinueForm");
    // The button is centred within the starting width: (104 - 89) / 2 = 7.
    setFixedSize(104, 36);
    BitBtn1 = new QPushButton("Continue", this);
    BitBtn1->setGeometry(7, 1, 89, 33);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TContinueForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        // The caption ("Delayed") tells why the table waits: the window is
        // wide enough for its title bar to show it whole.
        setFixedSize(std::max(104, CaptionWidth(windowTitle())), 36);
        // The width may have grown to fit the caption, so the button is moved back to the centre.
        BitBtn1->move((width() - BitBtn1->width()) / 2, 1);
        CentreOnScreen(this);
    }
    QDialog::showEvent(e);
}

void TContinueForm::done(int r) {
    // ended_ runs after the base class has hidden the window.
    QDialog::done(r);
    ended_();
}

void TContinueForm::closeEvent(QCloseEvent* e) {
    QDialog::closeEvent(e);
    ended_();
}

// ---- Notice window -------------------------------------------------------------

TFlashForm::TFlashForm(int screenWidth, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      screenWidth_(screenWidth) {
    setObjectName("FlashForm");
    setWindowTitle("Notice");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedHeight(20);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(3, 0, 10, 20);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setAutoFillBackground(true);
    Label1->setBackgroundRole(QPalette::Button);
}

void TFlashForm::Flash(const QString& text) {
    // The label is sized to the text's pixel advance plus 2. A text 200 px wide gives a 202 px
    // label and, before the caption check, a window 216 px wide.
    const int labelWidth = Label1->fontMetrics().horizontalAdvance(text) + 2;
    Label1->setGeometry(3, 0, labelWidth, 20);
    Label1->setText(text);
    // Never narrower than its title bar needs to show "Notice" whole; the
    // label keeps its place at the left.
    const int w = std::max(labelWidth + 14, CaptionWidth(windowTitle()));
    setFixedWidth(w);
    // Centred on the stored screen width, at a fixed height of 166 px from the top.
    PlaceFrame(this, {(screenWidth_ - w) / 2, 166});
    // On the screen and painted before the caller's busy pause; input stays
    // pending for the table's polls.
    ShowPainted(this, 1000);
}

// ---- About box -------------------------------------------------------------

TAboutBox::TAboutBox(Table& t, QWidget* parent) : TableDialog(t, "AboutBox", "About", 0, parent) {
    setFixedSize(434, 245);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(9, 8, 329, 228);
    auto* icon = new QLabel(panel);
    icon->setGeometry(7, 6, 66, 77);
    // A felt-coloured square with a white card inset by 10 px on each side, and a black symbol
    // centred on the card.
    QPixmap pm(66, 77);
    pm.fill(kFeltGreen);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        p.drawRoundedRect(QRectF(10, 10, 46, 57), 4, 4);
        p.setPen(Qt::black);
        p.setFont(DesignFont("Arial", 32));
        p.drawText(QRectF(10, 10, 46, 57), Qt::AlignCenter, QString(QChar(0x2660)));
    }
    icon->setPixmap(pm);
    const QFont titleFont = [] {
        QFont f = DesignFont("Arial", 24, true);
        f.setItalic(true);
        return f;
    }();
    auto addTitle = [&](int x, int y, const QColor& c) {
        auto* l = new QLabel("Corvale Series", panel);
        l->setFont(titleFont);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
        l->move(x, y);
        l->adjustSize();
    };
    // The same title is drawn twice, 2 px apart. The cyan label is created later, so it lies on
    // top and the blue one shows as its shadow.
    addTitle(92, 12, Qt::blue);
    addTitle(94, 14, Qt::cyan);
    auto* product = new QLabel("Texas Hold'em table simulator", panel);
    product->setFont(DesignFont("Arial", 12, true));
    product->move(94, 48);
    product->adjustSize();
    auto* version = new QLabel("Version 1.0", panel);
    version->setFont(DesignFont("Arial", 12, true));
    version->move(94, 64);
    version->adjustSize();
    struct Btn {
        const char* caption;
        int y;
        int topic;
    };
    for (const Btn& b :
         {Btn{"Contact", 10, 11}, Btn{"Copyrights", 91, 15}, Btn{"License", 132, 10}}) {
        auto* button = new QPushButton(b.caption, this);
        button->setGeometry(350, b.y, 75, 25);
        // The topic is copied into a local so the lambda captures its value, not the loop's
        // temporary Btn.
        const int topic = b.topic;
        connect(button, &QPushButton::clicked, this, [this, topic] { OpenHelp(topic, this); });
    }
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(350, 194, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* e) {
    // Centred only when the program opens the box, not on a show sent by the window system.
    if (!e->spontaneous()) CentreOnScreen(this);
    TableDialog::showEvent(e);
}
