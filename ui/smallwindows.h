#pragma once
// The small windows around the main window: the Deal window, the AutoDeal
// window, the Continue window, the notice window and the About box.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ui/displayrate.h"
#include "ui/formbase.h"

class TPokerForm;

// The floating Deal window: its one button plays a hand. Its visibility is
// the option UseDealButton.
class TDealForm : public QDialog {
    Q_OBJECT
public:
    TDealForm(Table& t, TPokerForm& form, QWidget* parent);
    // Hides the window, plays one hand as if Enter were released on the main
    // window, then shows the window again with the focus.
    void DealButtonPress();
    QPushButton* dealButton() const { return DealButton; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Table& t_;
    TPokerForm& form_;
    QPushButton* DealButton = nullptr;
    // Enter was pressed on this window and is not yet released.
    bool enterDown_ = false;
};

// Shown modally while AutoDeal plays one hand per idle pass of the event loop.
class TAutoDealForm : public TableDialog {
    Q_OBJECT
public:
    TAutoDealForm(Table& t, TPokerForm& form, QWidget* parent);
    // The meter: TotalHands as a per cent of NumberToAutodeal, rounded half
    // to even; 0 for a target of 0.
    static int MeterPercent(std::int32_t totalHands, std::int32_t target);
    void UpdateMeter();
    // One idle pass: one hand, or the end of the run at its target.
    void OnIdleAutodeal();
    // Cancel. Pressed while a hand runs (the hand's input polls let it
    // through), it takes effect once that hand is over.
    void BtnAutodealClick();
    int meterValue() const { return OvcMeter1->value(); }
    QLabel* handNumLabel() const { return HandNumLabel; }
    QLabel* targetLabel() const { return TargetLabel; }
    QPushButton* cancelButton() const { return BtnAutodeal; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    TPokerForm& form_;
    QPushButton* BtnAutodeal = nullptr;
    QLabel* HandNumLabel = nullptr;
    QLabel* TargetLabel = nullptr;
    QProgressBar* OvcMeter1 = nullptr;
    QTimer idle_;
    // The hand counter and the meter follow the hands at the display's rate.
    DisplayRate progress_{[this] { ShowProgress(); }, this};
    // Puts the hand counter, the meter and the status header's hand number
    // on the screen now.
    void ShowProgress();
    // Cancel or F8 that came while a hand ran, applied after it.
    bool cancelDue_ = false;
    bool viewSwitchDue_ = false;
    void ApplyDueRequests();
};

// Ends a long wait of the main window: its button or its close box.
class TContinueForm : public QDialog {
    Q_OBJECT
public:
    TContinueForm(TPokerForm& form, QWidget* parent);
    QPushButton* button() const { return BitBtn1; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TPokerForm& form_;
    QPushButton* BitBtn1 = nullptr;
};

// The notice window of the timed table messages: shown without the focus,
// painted at once, hidden by the caller after its pause.
class TFlashForm : public QWidget {
    Q_OBJECT
public:
    TFlashForm(int screenWidth, QWidget* parent);
    void Flash(const QString& text);
    QLabel* label() const { return Label1; }

private:
    int screenWidth_;
    QLabel* Label1 = nullptr;
};

// About: the program's name and version, and three help topics.
class TAboutBox : public TableDialog {
    Q_OBJECT
public:
    TAboutBox(Table& t, QWidget* parent);

protected:
    void showEvent(QShowEvent* e) override;
};
