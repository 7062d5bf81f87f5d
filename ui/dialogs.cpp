#include "ui/dialogs.h"

TDlgRigTheGame::TDlgRigTheGame(Table& t, QWidget* parent)
    : TableDialog(t, "DlgRigTheGame", "Rig the Game", 170, parent) {
    resize(427, 273);
}

TTexasSetup::TTexasSetup(Table& t, QWidget* parent)
    : TableDialog(t, "TexasSetup", "Strategies", 105, parent) {
    resize(577, 432);
}
