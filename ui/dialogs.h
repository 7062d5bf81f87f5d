#pragma once
// The settings dialogs opened from the main window's menus.

#include "ui/formbase.h"

// AutoDeal Settings.
class TDlgAutodeal : public TableDialog {
    Q_OBJECT
public:
    TDlgAutodeal(Table& t, QWidget* parent);
};

// Names, Stakes, and Who's In.
class TDlgNamesAndStakes : public TableDialog {
    Q_OBJECT
public:
    TDlgNamesAndStakes(Table& t, QWidget* parent);
};

// Set Betting Limits.
class TDlgSetBets : public TableDialog {
    Q_OBJECT
public:
    TDlgSetBets(Table& t, QWidget* parent);
};

// Action Control.
class TDlgActionControl : public TableDialog {
    Q_OBJECT
public:
    TDlgActionControl(Table& t, QWidget* parent);
};

// Machine Info: refreshed once a second while shown.
class TDlgMachineInfo : public TableDialog {
    Q_OBJECT
public:
    TDlgMachineInfo(Table& t, QWidget* parent);
    void MachineInfoTick();
};

// Rig the game.
class TDlgRigTheGame : public TableDialog {
    Q_OBJECT
public:
    TDlgRigTheGame(Table& t, QWidget* parent);
};

// Strategies: every seat's traits and stay rules.
class TTexasSetup : public TableDialog {
    Q_OBJECT
public:
    TTexasSetup(Table& t, QWidget* parent);
};
