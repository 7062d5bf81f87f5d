#pragma once
// The small windows around the main window: the Deal window, the AutoDeal
// window, the Continue window, the notice window and the About box.
//
// Those that stay on top do so as the main window's own (transient) windows,
// not above every window of the desktop: they stay above the main window,
// and whatever the user opens after them (a dialog, a report, help, a
// message box) comes in front of them.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/displayrate.h"
#include "ui/formbase.h"

// What the AutoDeal window needs of the window that plays the hands.
class IAutoDealHost {
public:
    virtual ~IAutoDealHost() = default;
    // A hand is being played.
    virtual bool HandRunning() const = 0;
    // Plays one hand for an idle pass.
    virtual void PlayHandFromIdle() = 0;
    // Writes a change of the status header's hand number still due.
    virtual void FlushHandNo() = 0;
};

// The floating Deal window: its one button plays a hand. Its visibility is
// the option UseDealButton.
class TDealForm : public QDialog {
    Q_OBJECT
public:
    // deal: plays one hand as if Enter were released on the main window.
    TDealForm(Table& t, std::function<void()> deal, QWidget* parent);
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
    std::function<void()> deal_;
    QPushButton* DealButton = nullptr;
    // Enter was pressed on this window and is not yet released.
    bool enterDown_ = false;
};

// Shown modally while AutoDeal plays one hand per idle pass of the event loop.
class TAutoDealForm : public TableDialog {
    Q_OBJECT
public:
    TAutoDealForm(Table& t, IAutoDealHost& host, QWidget* parent);
    // The meter: TotalHands as a per cent of NumberToAutodeal, rounded half
    // to even; 0 for a target of 0.
    static int MeterPercent(std::int32_t totalHands, std::int32_t target);
    void UpdateMeter();
    // The hand number changed (a hand began): the counter and the meter
    // follow it, at the display's rate, while the window is up.
    void HandNoChanged();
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
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    IAutoDealHost& form_;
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
    // F8 went down on this window and is not yet up. The F8 that started
    // the run in the main window comes up here: its release switches nothing.
    bool f8Down_ = false;
    // When F8 last came up (the window system's time; 0 unknown).
    std::uint64_t f8UpAt_ = 0;
};

// Ends a long wait of the main window: its button or its close box.
class TContinueForm : public QDialog {
    Q_OBJECT
public:
    // ended: called when the window is done or closed.
    TContinueForm(std::function<void()> ended, QWidget* parent);
    QPushButton* button() const { return BitBtn1; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::function<void()> ended_;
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
