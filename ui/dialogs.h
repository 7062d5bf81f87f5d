#pragma once
// The dialogs opened from the main window's menus.

#include "ui/formbase.h"
#include "ui/settingsdialogs.h"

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
