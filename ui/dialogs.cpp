/*
 * Creates the Rig the Game dialog at its starting size.
 */
#include "ui/dialogs.h"

TDlgRigTheGame::TDlgRigTheGame(Table& t, QWidget* parent)
    : TableDialog(t, "DlgRigTheGame", "Rig the Game", 170, parent) {
    resize(427, 273);
}
