/*
 * Builds the settings dialogs and the frame they share, all reading and writing the table's
 * PokerVar through t_.pv. Each dialog's constructor makes its controls on the base's Bevel, so
 * they must exist before the first show, when the base hooks up every entry field once. On each
 * show the program asks for, FormShow copies the table into the controls. On OK, every field is
 * checked first, then OKBtnClick writes the controls back. The Machine Info dialog only displays
 * text: it reads memory sizes from the kernel and the system's name, and the date and time in the
 * system locale.
 */
#include "ui/settingsdialogs.h"

#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QSysInfo>
#include <QTime>
#include <algorithm>
#include <utility>

#include "engine/table.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// The widest amount a money field takes: the whole range of a money real.
constexpr long double kMoneyMax = 1.7e38L;
// Every caption, field and check box is one row of this height, whatever its width.
constexpr int kRowHeight = 21;
// The Names window's name fields: the design width, what the frame and the
// margins take of it, and names of 16 of the widest letters.
constexpr int kNameFieldWidth = 130, kNameFieldFrame = 10;
// Two candidates for the widest 16-letter name; the Names dialog measures both in its font and
// sizes the field for the larger one.
constexpr const char* kWidestName = "WWWWWWWWWWWWWWWW";
constexpr const char* kWideName = "MMMMMMMMMMMMMMMM";

// With w left at 0, adjustSize fits the label to its text, so the caption takes exactly its text's
// width; the height is always one row.
QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w = 0) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->setGeometry(x, y, w > 0 ? w : label->width(), kRowHeight);
    return label;
}

// Bytes of physical memory from the kernel's table (total, available); the
// page counts of the system when the table cannot be read.
std::pair<unsigned long long, unsigned long long> PhysicalMemory() {
    // A meminfo line such as "MemTotal:     16384 kB" becomes "MemTotal: 16384 kB" after
    // simplified(), so parts[1] is "16384" and total is 16384 * 1024 = 16777216 bytes.
    unsigned long long total = 0, available = 0;
    QFile info("/proc/meminfo");
    if (info.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromLatin1(info.readAll()).split('\n');
        for (const QString& line : lines) {
            const QStringList parts = line.simplified().split(' ');
            // Skips lines with fewer than two words, such as the empty string split() yields after
            // the final newline.
            if (parts.size() < 2) continue;
            const unsigned long long kib = parts[1].toULongLong();
            if (parts[0] == "MemTotal:") total = kib * 1024;
            if (parts[0] == "MemAvailable:") available = kib * 1024;
        }
    }
    // Falls back to the page count times the page size when the file could not be opened or had no
    // MemTotal line.
    if (total == 0) {
        const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
        if (pages > 0 && size > 0)
            total = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(size);
    }
    // Same fallback for the available figure, from the count of available pages.
    if (available == 0) {
        const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
        if (pages > 0 && size > 0)
            available =
                static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(size);
    }
    // Either figure stays 0 when neither the file nor sysconf gives a positive value.
    return {total, available};
}

}  // namespace

// Clamps the typed value to the field's own range before it becomes money; a field made for
// 0..kMoneyMax holding -5 yields 0.
Money MoneyValue(const EntryField& field) {
    return Money(std::clamp(field.value(), field.low(), field.high()));
}

// ---- SettingsDialog ------------------------------------------------------------

SettingsDialog::SettingsDialog(Table& t, const char* name, const QString& caption, int helpContext,
                               QSize client, QWidget* parent, bool okOnly)
    : TableDialog(t, name, caption, helpContext, parent) {
    // The client size is fixed; WidenClient is the only later change to it.
    setFixedSize(client);
    setFont(DesignFont("Arial", 11));
    constexpr int kMargin = 8, kButtonW = 75, kButtonH = 25, kGap = 6;
    // Buttons sit one margin above the bottom and the bevel fills the rest; for a 297x214 client,
    // buttonsTop is 214 - 8 - 25 = 181 and the bevel is 281 wide and 181 - 16 = 165 high at (8,
    // 8).
    const int buttonsTop = client.height() - kMargin - kButtonH;
    Bevel = new QFrame(this);
    Bevel->setObjectName("Bevel1");
    Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel->setGeometry(kMargin, kMargin, client.width() - 2 * kMargin, buttonsTop - 2 * kMargin);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    // As the default button, Enter presses OK, which goes through accept and its field checks.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    // An OK-only dialog centres OK and leaves CancelBtn and HelpBtn null; WidenClient tells the
    // two layouts apart by CancelBtn being null.
    if (okOnly) {
        OKBtn->setGeometry((client.width() - kButtonW) / 2, buttonsTop, kButtonW, kButtonH);
        return;
    }
    // Buttons are laid right to left: for a width of 297, Help at 297 - 8 - 75 = 214, Cancel at
    // 214 - 6 - 75 = 133, OK at 133 - 81 = 52.
    HelpBtn = new QPushButton("&Help", this);
    HelpBtn->setObjectName("HelpBtn");
    // Without autoDefault off, a focused Help or Cancel would take Enter away from OK.
    HelpBtn->setAutoDefault(false);
    HelpBtn->setGeometry(client.width() - kMargin - kButtonW, buttonsTop, kButtonW, kButtonH);
    connect(HelpBtn, &QPushButton::clicked, this, &TableDialog::ShowHelp);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setAutoDefault(false);
    CancelBtn->setGeometry(HelpBtn->x() - kGap - kButtonW, buttonsTop, kButtonW, kButtonH);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    OKBtn->setGeometry(CancelBtn->x() - kGap - kButtonW, buttonsTop, kButtonW, kButtonH);
}

void SettingsDialog::showEvent(QShowEvent* e) {
    // A spontaneous show comes from the window system, e.g. on restoring a minimised window; only
    // a show the program asks for refills the controls, so unsaved edits survive a restore.
    if (!e->spontaneous()) {
        // Once the derived dialog has made its fields.
        if (!std::exchange(watching_, true)) WatchFields(Fields());
        FormShow();
        CentreOnScreen(this);
    }
    TableDialog::showEvent(e);
}

void SettingsDialog::accept() {
    // The check runs before anything is stored; when it fails the base accept is not reached and
    // the dialog stays open.
    if (!CheckFields(Fields())) return;
    // The table is written before the base accept closes the dialog, so whoever opened it sees the
    // new values once it returns.
    OKBtnClick();
    TableDialog::accept();
}

EntryField* SettingsDialog::NumberField(QWidget* parent, const QString& name,
                                        const QString& picture, long double low, long double high) {
    auto* field = new EntryField(parent);
    field->setObjectName(name);
    // The picture and the range are set together; the range is what MoneyValue and FieldValue
    // later clamp to.
    field->setNumberPicture(picture, low, high);
    return field;
}

// A zero width change leaves everything as it is.
void SettingsDialog::WidenClient(int pixels) {
    if (pixels == 0) return;
    setFixedSize(width() + pixels, height());
    Bevel->resize(Bevel->width() + pixels, Bevel->height());
    // With Cancel present the buttons move the full amount to stay against the right edge; an
    // OK-only dialog's single button moves half, staying centred: widening by 20 moves it 10.
    const int shift = CancelBtn ? pixels : pixels / 2;
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn})
        if (b) b->move(b->x() + shift, b->y());
}

QCheckBox* SettingsDialog::CheckBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// ---- AutoDeal Settings -----------------------------------------------------------

TDlgAutodeal::TDlgAutodeal(Table& t, QWidget* parent)
    : SettingsDialog(t, "DlgAutodeal", "AutoDeal Settings", 100, QSize(297, 214), parent) {
    // Controls are children of the bevel, so their coordinates count from the bevel's corner, not
    // the dialog's.
    QWidget* b = Bevel;
    Caption(b, "Total # hands dealt", 12, 12);
    TotalHandsLabel = Caption(b, QString(), 150, 12, 110);
    TotalHandsLabel->setObjectName("TotalHandsLabel");
    Caption(b, "Number to AutoDeal", 12, 42);
    // The range's top is the largest 32-bit signed value, the same bound FieldValue<std::int32_t>
    // applies when storing.
    AutodealField = NumberField(b, "AutodealField", "9999999999", 0, 2147483647);
    AutodealField->setGeometry(150, 42, 100, kRowHeight);
    BoxClearReports = CheckBox(b, "BoxClearReports", "Clear all reports first");
    BoxClearReports->setGeometry(12, 76, 250, kRowHeight);
    BoxSpeedyAutodeal = CheckBox(b, "BoxSpeedyAutodeal", "Speedy AutoDeal (no visuals)");
    BoxSpeedyAutodeal->setGeometry(12, 102, 250, kRowHeight);
    BoxAutodeal1Player = CheckBox(b, "BoxAutodeal1Player", "AutoDeal  even if only 1 player");
    BoxAutodeal1Player->setGeometry(12, 128, 250, kRowHeight);
}

void TDlgAutodeal::FormShow() {
    const PokerVar& pv = t_.pv;
    // The hand count is only shown; OKBtnClick does not write it back.
    TotalHandsLabel->setText(QString::number(pv.TotalHands));
    AutodealField->setValue(pv.NumberToAutodeal);
    BoxClearReports->setChecked(pv.ClearReportsFirst != 0);
    BoxSpeedyAutodeal->setChecked(pv.SpeedyAutodeal != 0);
    BoxAutodeal1Player->setChecked(pv.Autodeal1Player != 0);
}

void TDlgAutodeal::OKBtnClick() {
    PokerVar& pv = t_.pv;
    // FieldValue rounds the typed value and clamps it to both the field's range and the int32
    // range.
    pv.NumberToAutodeal = FieldValue<std::int32_t>(*AutodealField);
    pv.ClearReportsFirst = BoxClearReports->isChecked();
    pv.SpeedyAutodeal = BoxSpeedyAutodeal->isChecked();
    pv.Autodeal1Player = BoxAutodeal1Player->isChecked();
}

// ---- Names, Stakes, and Who's In ---------------------------------------------------

TDlgNamesAndStakes::TDlgNamesAndStakes(Table& t, QWidget* parent)
    : SettingsDialog(t, "DlgNamesAndStakes", "Names, Stakes, and Who's In", 104, QSize(537, 347),
                     parent) {
    QWidget* b = Bevel;
    // A name field shows 16 of the widest letters whole; the columns after
    // it, and the dialog, make room for it.
    const QFontMetrics metrics(font());
    // The field is at least its design width of 130; e.g. if the wider name measures 200 pixels,
    // nameWidth is 210 and d is 80.
    const int nameWidth =
        std::max(kNameFieldWidth, kNameFieldFrame + std::max(metrics.horizontalAdvance(kWidestName),
                                                             metrics.horizontalAdvance(kWideName)));
    // Every column right of the names shifts by d, and WidenClient later widens the dialog by the
    // same d.
    const int d = nameWidth - kNameFieldWidth;
    Caption(b, "Players' names", 34, 4);
    Caption(b, "Stakes", 314 + d, 4);
    Caption(b, "Original stakes", 418 + d, 4);
    for (int n : AllSeats()) {
        // Each seat's row lies 26 pixels below the previous seat's, under the header captions at y
        // 4.
        const int y = 4 + n * 26;
        const QString suffix = QString::number(n);
        Caption(b, QString("%1:").arg(n), 8, y, 22)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A name is 16 bytes of the game file, one per character: the field
        // takes 16 characters, each one the file holds as itself.
        PlyrName[n] = new EntryField(b);
        PlyrName[n]->setObjectName("PlyrName" + suffix);
        PlyrName[n]->setTextPicture(
            QString(static_cast<qsizetype>(PlayerNameText::capacity()), QChar('X')));
        PlyrName[n]->setGeometry(34, y, nameWidth, kRowHeight);
        PlyrPlaying[n] = CheckBox(b, "PlyrPlaying" + suffix, "Playing");
        PlyrPlaying[n]->setGeometry(172 + d, y, 66, kRowHeight);
        PlyrAutoplay[n] = CheckBox(b, "PlyrAutoplay" + suffix, "AutoPlay");
        PlyrAutoplay[n]->setGeometry(240 + d, y, 72, kRowHeight);
        // Stakes may be negative, unlike the amounts in Set Betting Limits.
        PlyrStakes[n] = NumberField(b, "PlyrStakes" + suffix, "##########", -kMoneyMax, kMoneyMax);
        PlyrStakes[n]->setGeometry(314 + d, y, 96, kRowHeight);
        PlyrOrgStakes[n] =
            NumberField(b, "PlyrOrgStakes" + suffix, "##########", -kMoneyMax, kMoneyMax);
        PlyrOrgStakes[n]->setGeometry(418 + d, y, 96, kRowHeight);
    }
    // Runs after every control exists so that the bevel and buttons grow with the shifted columns;
    // d is never negative, since nameWidth is at least kNameFieldWidth.
    WidenClient(d);
}

void TDlgNamesAndStakes::FormShow() {
    const PokerVar& pv = t_.pv;
    for (int n : AllSeats()) {
        // Names cross between the table's text and the widget's through UiText here and TableText
        // in OKBtnClick.
        PlyrName[n]->setText(UiText(pv.PlayerName[n].str()));
        PlyrPlaying[n]->setChecked(pv.Playing[n] != 0);
        PlyrAutoplay[n]->setChecked(pv.AutoPlay[n] != 0);
        PlyrStakes[n]->setValue(pv.Stakes[n].ext());
        PlyrOrgStakes[n]->setValue(pv.OrgStakes[n].ext());
    }
}

void TDlgNamesAndStakes::OKBtnClick() {
    PokerVar& pv = t_.pv;
    for (int n : AllSeats()) pv.PlayerName[n] = TableText(PlyrName[n]->text());
    for (int n : AllSeats()) pv.Playing[n] = PlyrPlaying[n]->isChecked();
    for (int n : AllSeats()) pv.AutoPlay[n] = PlyrAutoplay[n]->isChecked();
    // Stakes go through MoneyValue, so an out-of-range typed amount is clamped, not rejected here.
    for (int n : AllSeats()) pv.Stakes[n] = MoneyValue(*PlyrStakes[n]);
    for (int n : AllSeats()) pv.OrgStakes[n] = MoneyValue(*PlyrOrgStakes[n]);
}

// ---- Set Betting Limits -------------------------------------------------------------

TDlgSetBets::TDlgSetBets(Table& t, QWidget* parent)
    : SettingsDialog(t, "DlgSetBets", "Set Betting Limits", 160, QSize(411, 368), parent) {
    QWidget* b = Bevel;
    // Money fields accept 0 up to kMoneyMax, so a negative amount becomes 0 when stored.
    auto money = [&](const char* name, const char* picture, int x, int y, int w) {
        EntryField* f = NumberField(b, name, picture, 0, kMoneyMax);
        f->setGeometry(x, y, w, kRowHeight);
        return f;
    };
    // Count fields are 36 pixels wide and limited to 0..99 whatever their picture allows.
    auto count = [&](const char* name, const char* picture, int x, int y) {
        EntryField* f = NumberField(b, name, picture, 0, 99);
        f->setGeometry(x, y, 36, kRowHeight);
        return f;
    };
    auto box = [&](const char* name, const char* caption, int x, int y, int w) {
        QCheckBox* c = CheckBox(b, name, caption);
        c->setGeometry(x, y, w, kRowHeight);
        return c;
    };
    // The short picture serves blinds, ante and rake amounts; the long one the four round limits.
    constexpr const char* kShort = "$######.##";
    constexpr const char* kLong = "$##########.##";

    Caption(b, "Blinds", 8, 10);
    Caption(b, "#1", 56, 10);
    Blind1 = money("Blind1", kShort, 74, 10, 80);
    Caption(b, "#2", 160, 10);
    Blind2 = money("Blind2", kShort, 178, 10, 80);
    Caption(b, "#3", 264, 10);
    Blind3 = money("Blind3", kShort, 282, 10, 80);
    LiveBlinds = box("LiveBlinds", "Live blinds", 8, 38, 120);
    DealerPays = box("DealerPays", "Dealer pays to house", 140, 38, 150);
    DealerPaysAmount = money("DealerPaysAmount", kShort, 294, 38, 80);

    Caption(b, "Limits", 8, 68);
    Caption(b, "Rnd 1", 56, 68);
    Limit1 = money("Limit1", kLong, 96, 68, 104);
    Caption(b, "Rnd 2", 212, 68);
    Limit2 = money("Limit2", kLong, 252, 68, 104);
    Caption(b, "Rnd 3", 56, 94);
    Limit3 = money("Limit3", kLong, 96, 94, 104);
    Caption(b, "Rnd 4", 212, 94);
    Limit4 = money("Limit4", kLong, 252, 94, 104);
    Caption(b, "Ante", 8, 124);
    Ante = money("Ante", kShort, 96, 124, 80);
    Caption(b, "1st round, 1st raise", 190, 124);
    FirstRoundFirstRaise = money("FirstRoundFirstRaise", kShort, 306, 124, 80);

    FixedLimits = box("FixedLimits", "Fixed betting limits", 8, 156, 180);
    PokerManager = box("PokerManager", "Poker manager working", 200, 156, 180);
    Caption(b, "Maximum # raises", 8, 182);
    MaximumRaises = count("MaximumRaises", "99", 140, 182);
    Caption(b, "Max raises 2 players", 200, 182);
    MaxRaises2Players = count("MaxRaises2Players", "99", 340, 182);
    CheckRaiseOkay = box("CheckRaiseOkay", "Check and raise okay", 8, 208, 180);
    BetOrGetOut = box("BetOrGetOut", "Bet or get out round 1", 200, 208, 180);
    Caption(b, "Rake % of pot", 8, 236);
    RakePercent = count("RakePercent", "999", 140, 236);
    Caption(b, "Maximum rake", 200, 236);
    MaximumRake = money("MaximumRake", kShort, 300, 236, 80);
    Caption(b, "Rake each 1/2 hour", 8, 262);
    RakeHalfHour = money("RakeHalfHour", kShort, 140, 262, 80);
    MarkerOkay = box("MarkerOkay", "Marker okay", 240, 262, 140);
    PotLimitOn = box("PotLimitOn", "Pot limit", 8, 288, 120);
    // The hidden box is still filled by FormShow; StoreSettings does not write it back, so the
    // table's PotLimitOn keeps its value on OK.
    PotLimitOn->hide();
}

void TDlgSetBets::FormShow() {
    const PokerVar& pv = t_.pv;
    const TBetLimits& l = pv.BetLimits;
    Blind1->setValue(l.Blind1.ext());
    Blind2->setValue(l.Blind2.ext());
    Blind3->setValue(l.Blind3.ext());
    LiveBlinds->setChecked(pv.LiveBlinds != 0);
    DealerPays->setChecked(pv.DealerPays != 0);
    DealerPaysAmount->setValue(l.DealerPaysAmount.ext());
    Limit1->setValue(l.Limit1.ext());
    Limit2->setValue(l.Limit2.ext());
    Limit3->setValue(l.Limit3.ext());
    Limit4->setValue(l.Limit4.ext());
    Ante->setValue(l.Ante.ext());
    FirstRoundFirstRaise->setValue(pv.FirstRoundFirstRaise.ext());
    FixedLimits->setChecked(pv.FixedLimits != 0);
    PokerManager->setChecked(pv.PokerManager != 0);
    MaximumRaises->setValue(pv.MaximumRaises);
    MaxRaises2Players->setValue(pv.MaxRaises2Players);
    CheckRaiseOkay->setChecked(pv.CheckRaiseOkay != 0);
    BetOrGetOut->setChecked(pv.BetOrGetOut != 0);
    RakePercent->setValue(pv.RakePercent);
    MaximumRake->setValue(pv.MaximumRake.ext());
    RakeHalfHour->setValue(pv.RakeHalfHour.ext());
    MarkerOkay->setChecked(pv.MarkerOkay != 0);
    PotLimitOn->setChecked(pv.PotLimitOn != 0);
}

// Public, so the limits can be stored without going through OK; the OK handler only calls this.
void TDlgSetBets::StoreSettings() {
    PokerVar& pv = t_.pv;
    TBetLimits& l = pv.BetLimits;
    l.Ante = MoneyValue(*Ante);
    l.Blind1 = MoneyValue(*Blind1);
    l.Blind2 = MoneyValue(*Blind2);
    l.Blind3 = MoneyValue(*Blind3);
    pv.LiveBlinds = LiveBlinds->isChecked();
    l.Limit1 = MoneyValue(*Limit1);
    l.Limit2 = MoneyValue(*Limit2);
    l.Limit3 = MoneyValue(*Limit3);
    l.Limit4 = MoneyValue(*Limit4);
    l.DealerPaysAmount = MoneyValue(*DealerPaysAmount);
    pv.DealerPays = DealerPays->isChecked();
    pv.FirstRoundFirstRaise = MoneyValue(*FirstRoundFirstRaise);
    pv.FixedLimits = FixedLimits->isChecked();
    pv.PokerManager = PokerManager->isChecked();
    // Stored as bytes; FieldValue clamps to both the field's 0..99 range and 0..255.
    pv.MaximumRaises = FieldValue<std::uint8_t>(*MaximumRaises);
    pv.MaxRaises2Players = FieldValue<std::uint8_t>(*MaxRaises2Players);
    pv.CheckRaiseOkay = CheckRaiseOkay->isChecked();
    pv.BetOrGetOut = BetOrGetOut->isChecked();
    pv.RakePercent = FieldValue<std::uint8_t>(*RakePercent);
    pv.MaximumRake = MoneyValue(*MaximumRake);
    pv.RakeHalfHour = MoneyValue(*RakeHalfHour);
    pv.MarkerOkay = MarkerOkay->isChecked();
    // Derived from the amounts just stored: Blind1 of 0 turns blinds off even when Blind2 is 5,
    // and DealerPaysOn follows the amount, not the DealerPays box.
    pv.BlindsOn = l.Blind1 > Money(0);
    pv.DealerPaysOn = l.DealerPaysAmount > Money(0);
}

// ---- Action Control ------------------------------------------------------------------

TDlgActionControl::TDlgActionControl(Table& t, QWidget* parent)
    : SettingsDialog(t, "DlgActionControl", "Action Control", 165, QSize(457, 258), parent) {
    QWidget* b = Bevel;
    auto box = [&](const char* name, const char* caption, int y) {
        QCheckBox* c = CheckBox(b, name, caption);
        c->setGeometry(8, y, 200, kRowHeight);
        return c;
    };
    // Each number puts its caption at x 210 and its field at x 390 on the same row.
    auto number = [&](const char* name, const char* caption, const char* picture, int high, int y) {
        Caption(b, caption, 210, y);
        EntryField* f = NumberField(b, name, picture, 0, high);
        f->setGeometry(390, y, 44, kRowHeight);
        return f;
    };
    TurnAllUp = box("TurnAllUp", "Turn all cards up after showdown", 10);
    PlayWithAllCardsUp = box("PlayWithAllCardsUp", "Play with all cards up", 36);
    RushThruPlay = box("RushThruPlay", "Rush through play if you folded", 62);
    EnlargePlayersInfo = box("EnlargePlayersInfo", "Enlarge players' information", 88);
    UseFixedLimitPadCheckBox = box("UseFixedLimitPadCheckBox", "Use fixed-limit bet pad", 114);
    KeepPlayersTogether = box("KeepPlayersTogether", "Keep players seated together", 140);
    // Both hidden boxes are still filled by FormShow; OKBtnClick stores ShowUndealtCards but not
    // KeepPlayersTogether.
    KeepPlayersTogether->hide();
    ShowUndealtCards = box("ShowUndealtCards", "Show undealt cards", 166);
    ShowUndealtCards->hide();
    DealsPerHalfHourLive =
        number("DealsPerHalfHourLive", "Deals per 1/2 hour in live game", "99", 99, 10);
    // Delays run 0..10000, inside the 16-bit range FieldValue<std::uint16_t> clamps to on OK.
    DelayForCard = number("DelayForCard", "Delay after a card", "99999", 10000, 44);
    DelayForPayoffs = number("DelayForPayoffs", "Delay for payoffs", "99999", 10000, 70);
    DelayForBet = number("DelayForBet", "Delay after a bet", "99999", 10000, 96);
    DelayForMessages = number("DelayForMessages", "Delay for table messages", "99999", 10000, 122);
}

void TDlgActionControl::FormShow() {
    const PokerVar& pv = t_.pv;
    TurnAllUp->setChecked(pv.TurnAllUp != 0);
    PlayWithAllCardsUp->setChecked(pv.PlayWithAllCardsUp != 0);
    RushThruPlay->setChecked(pv.RushThruPlay != 0);
    DealsPerHalfHourLive->setValue(pv.DealsPerHalfHourLive);
    DelayForCard->setValue(pv.DelayForCard);
    DelayForPayoffs->setValue(pv.DelayForPayoffs);
    DelayForBet->setValue(pv.DelayForBet);
    DelayForMessages->setValue(pv.DelayForMessages);
    EnlargePlayersInfo->setChecked(pv.EnlargePlayersInfo != 0);
    UseFixedLimitPadCheckBox->setChecked(pv.UseFixedLimitPad != 0);
    KeepPlayersTogether->setChecked(pv.KeepPlayersTogether != 0);
    ShowUndealtCards->setChecked(pv.ShowUndealtCards != 0);
}

void TDlgActionControl::OKBtnClick() {
    PokerVar& pv = t_.pv;
    pv.TurnAllUp = TurnAllUp->isChecked();
    pv.PlayWithAllCardsUp = PlayWithAllCardsUp->isChecked();
    pv.ShowUndealtCards = ShowUndealtCards->isChecked();
    pv.RushThruPlay = RushThruPlay->isChecked();
    pv.DelayForCard = FieldValue<std::uint16_t>(*DelayForCard);
    pv.DelayForPayoffs = FieldValue<std::uint16_t>(*DelayForPayoffs);
    pv.DelayForBet = FieldValue<std::uint16_t>(*DelayForBet);
    pv.DelayForMessages = FieldValue<std::uint16_t>(*DelayForMessages);
    // Deals per half hour fit a byte, bounded by the field's 0..99.
    pv.DealsPerHalfHourLive = FieldValue<std::uint8_t>(*DealsPerHalfHourLive);
    pv.EnlargePlayersInfo = EnlargePlayersInfo->isChecked();
    pv.UseFixedLimitPad = UseFixedLimitPadCheckBox->isChecked();
    // The message delay does not count.
    pv.DelaysOn = pv.DelayForCard > 0 || pv.DelayForPayoffs > 0 || pv.DelayForBet > 0;
}

// ---- Machine Info ----------------------------------------------------------------------

TDlgMachineInfo::TDlgMachineInfo(Table& t, QWidget* parent)
    : SettingsDialog(t, "DlgMachineInfo", "Machine Info", 0, QSize(317, 196), parent, true) {
    QWidget* b = Bevel;
    auto line = [&](const char* name, int y) {
        // The bevel is already sized by the base constructor, so each line spans its width less
        // 16: 301 - 16 = 285 for this dialog.
        QLabel* l = Caption(b, QString(), 8, y, b->width() - 16);
        l->setObjectName(name);
        return l;
    };
    GameLabel = line("GameLabel", 6);
    DirectoryLabel = line("DirectoryLabel", 30);
    // Today's memory sizes run to eleven digits: this line may take two.
    RamFreeLabel = line("RamFreeLabel", 54);
    RamFreeLabel->setWordWrap(true);
    RamFreeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Height 36 holds two wrapped lines, and the next line starts at 94, 40 below this one.
    RamFreeLabel->setFixedHeight(2 * kRowHeight - 6);
    DosVerLabel = line("DosVerLabel", 94);
    TimeDateLabel = line("TimeDateLabel", 118);
}

QString TDlgMachineInfo::DirectoryText() {
    // Shows the process's working directory with the platform's path separators.
    return "Directory: " + QDir::toNativeSeparators(QDir::currentPath());
}

QString TDlgMachineInfo::RamText() {
    const auto [total, available] = PhysicalMemory();
    // Both figures are plain byte counts, and 0 when PhysicalMemory found nothing.
    return QString("Total RAM: %1   Free: %2 bytes").arg(total).arg(available);
}

QString TDlgMachineInfo::WindowsVersionText() {
    QString name = QSysInfo::kernelType();
    // The kernel type's first letter is raised, so "linux" reads "Linux".
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    // Takes the leading major and optional minor number: "6.1.0-13" gives "6.1", "6" gives "6.0",
    // and no leading digits give "0.0".
    const QRegularExpressionMatch m =
        QRegularExpression(R"(^(\d+)(?:\.(\d+))?)").match(QSysInfo::kernelVersion());
    const QString major = m.hasMatch() ? m.captured(1) : QString("0");
    const QString minor = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2) : QString("0");
    return name + " version: " + major + "." + minor;
}

QString TDlgMachineInfo::DateText() {
    // The date in the system locale's short form, the time below in its long form.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString TDlgMachineInfo::TimeText() {
    return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
}

QString TDlgMachineInfo::DateTimeText() { return "Date: " + DateText() + "  Time: " + TimeText(); }

void TDlgMachineInfo::FormShow() {
    // The state file name is decoded from the local file-name encoding, and the whole line is cut
    // to 91 characters.
    GameLabel->setText(
        ("Game state: " + QFile::decodeName(QByteArray::fromStdString(t_.pv.StateFileName)))
            .left(91));
    DirectoryLabel->setText(DirectoryText());
    RamFreeLabel->setText(RamText());
    DosVerLabel->setText(WindowsVersionText());
    TimeDateLabel->setText(DateTimeText());
}

// Only the date and time line is refreshed; the other lines keep what FormShow wrote.
void TDlgMachineInfo::MachineInfoTick() { TimeDateLabel->setText(DateTimeText()); }
