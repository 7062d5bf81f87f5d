#pragma once
// The settings dialogs of the main window's menus. Each fills its controls
// from the table when it is shown and writes them back only on OK; Cancel
// leaves the table as it was. The controls carry their given object names.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/money.h"
#include "engine/onebased.h"
#include "ui/entryfield.h"
#include "ui/formbase.h"

// The frame every settings dialog shares: a fixed client area centred on
// the screen, a framed bevel for the controls, and OK, Cancel and Help
// below it (OK alone when okOnly).
class SettingsDialog : public TableDialog {
    Q_OBJECT
public:
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;  // null for an OK-only dialog
    QPushButton* HelpBtn = nullptr;    // null for an OK-only dialog

protected:
    SettingsDialog(Table& t, const char* name, const QString& caption, int helpContext,
                   QSize client, QWidget* parent, bool okOnly = false);

    // Table state -> controls.
    virtual void FormShow() = 0;
    // Controls -> table state, on OK, once every field has passed its check.
    virtual void OKBtnClick() = 0;
    // The entry fields OK checks, in the order it checks them: by default
    // every one of the dialog, in the order they were made.
    virtual std::vector<EntryField*> Fields() const { return EntryFields(); }

    void showEvent(QShowEvent* e) override;
    // OK: a field that fails its check shows its message and takes the
    // focus, nothing is stored and the dialog stays open.
    void accept() override;

    // A number field on parent named name.
    EntryField* NumberField(QWidget* parent, const QString& name, const QString& picture,
                            long double low, long double high);
    QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& caption);
    // Widens the client area (and the bevel) by pixels, the buttons keeping
    // their places at the bottom right (an OK-only dialog's in the middle).
    void WidenClient(int pixels);

    QFrame* Bevel = nullptr;

private:
    bool watching_ = false;
};

// A number field's value, whole, for an integer variable of type T: within
// the field's range and T's, whatever text was put into the field.
template <class T>
T FieldValue(const EntryField& field) {
    long double v = std::round(field.value());
    v = std::clamp(v, std::max<long double>(field.low(), std::numeric_limits<T>::lowest()),
                   std::min<long double>(field.high(), std::numeric_limits<T>::max()));
    return static_cast<T>(v);
}

// A money field's amount, within the field's range.
Money MoneyValue(const EntryField& field);

// AutoDeal Settings.
class TDlgAutodeal : public SettingsDialog {
    Q_OBJECT
public:
    TDlgAutodeal(Table& t, QWidget* parent);

    QLabel* TotalHandsLabel;
    EntryField* AutodealField;
    QCheckBox* BoxClearReports;
    QCheckBox* BoxSpeedyAutodeal;
    QCheckBox* BoxAutodeal1Player;

protected:
    void FormShow() override;
    void OKBtnClick() override;
};

// Names, Stakes, and Who's In.
class TDlgNamesAndStakes : public SettingsDialog {
    Q_OBJECT
public:
    TDlgNamesAndStakes(Table& t, QWidget* parent);

    SeatArray<EntryField*> PlyrName;
    SeatArray<QCheckBox*> PlyrPlaying;
    SeatArray<QCheckBox*> PlyrAutoplay;
    SeatArray<EntryField*> PlyrStakes;
    SeatArray<EntryField*> PlyrOrgStakes;

protected:
    void FormShow() override;
    void OKBtnClick() override;
};

// Set Betting Limits.
class TDlgSetBets : public SettingsDialog {
    Q_OBJECT
public:
    TDlgSetBets(Table& t, QWidget* parent);

    // Stores every control, in the dialog's order, and derives BlindsOn
    // and DealerPaysOn.
    void StoreSettings();

    EntryField *Blind1, *Blind2, *Blind3;
    QCheckBox* LiveBlinds;
    QCheckBox* DealerPays;
    EntryField* DealerPaysAmount;
    EntryField *Limit1, *Limit2, *Limit3, *Limit4;
    EntryField* Ante;
    EntryField* FirstRoundFirstRaise;
    QCheckBox* FixedLimits;
    QCheckBox* PokerManager;
    EntryField* MaximumRaises;
    EntryField* MaxRaises2Players;
    QCheckBox* CheckRaiseOkay;
    QCheckBox* BetOrGetOut;
    EntryField* RakePercent;
    EntryField* MaximumRake;
    EntryField* RakeHalfHour;
    QCheckBox* MarkerOkay;
    QCheckBox* PotLimitOn;  // hidden

protected:
    void FormShow() override;
    void OKBtnClick() override { StoreSettings(); }
};

// Action Control.
class TDlgActionControl : public SettingsDialog {
    Q_OBJECT
public:
    TDlgActionControl(Table& t, QWidget* parent);

    QCheckBox* TurnAllUp;
    QCheckBox* PlayWithAllCardsUp;
    QCheckBox* RushThruPlay;
    EntryField* DealsPerHalfHourLive;
    EntryField* DelayForCard;
    EntryField* DelayForPayoffs;
    EntryField* DelayForBet;
    EntryField* DelayForMessages;
    QCheckBox* EnlargePlayersInfo;
    QCheckBox* UseFixedLimitPadCheckBox;
    QCheckBox* KeepPlayersTogether;  // hidden
    QCheckBox* ShowUndealtCards;     // hidden

protected:
    void FormShow() override;
    void OKBtnClick() override;
};

// Machine Info: read-only facts about the game and the machine.
class TDlgMachineInfo : public SettingsDialog {
    Q_OBJECT
public:
    TDlgMachineInfo(Table& t, QWidget* parent);
    // Rewrites the date and time line; the main window calls it once a
    // second while the dialog is open.
    void MachineInfoTick();

    // The five lines.
    static QString DirectoryText();
    static QString RamText();
    // The running system's name and version ("Linux version: 6.1").
    static QString WindowsVersionText();
    static QString DateText();
    static QString TimeText();
    static QString DateTimeText();

    QLabel* GameLabel;
    QLabel* DirectoryLabel;
    QLabel* RamFreeLabel;
    QLabel* DosVerLabel;
    QLabel* TimeDateLabel;

protected:
    void FormShow() override;
    void OKBtnClick() override {}
};
