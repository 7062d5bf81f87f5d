#pragma once
// The dialogs opened from the main window's menus.

#include "ui/formbase.h"
#include "ui/settingsdialogs.h"
#include "ui/strategieswindow.h"

// Rig the game.
class TDlgRigTheGame : public TableDialog {
    Q_OBJECT
public:
    TDlgRigTheGame(Table& t, QWidget* parent);
};
