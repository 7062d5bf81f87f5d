#include "ui/dialogs.h"

TDlgAutodeal::TDlgAutodeal(Table& t, QWidget* parent)
    : TableDialog(t, "DlgAutodeal", "AutoDeal Settings", 100, parent) {
    resize(297, 214);
}

TDlgNamesAndStakes::TDlgNamesAndStakes(Table& t, QWidget* parent)
    : TableDialog(t, "DlgNamesAndStakes", "Names, Stakes, and Who's In", 104, parent) {
    resize(537, 347);
}

TDlgSetBets::TDlgSetBets(Table& t, QWidget* parent)
    : TableDialog(t, "DlgSetBets", "Set Betting Limits", 160, parent) {
    resize(411, 368);
}

TDlgActionControl::TDlgActionControl(Table& t, QWidget* parent)
    : TableDialog(t, "DlgActionControl", "Action Control", 165, parent) {
    resize(457, 258);
}

TDlgMachineInfo::TDlgMachineInfo(Table& t, QWidget* parent)
    : TableDialog(t, "DlgMachineInfo", "Machine Info", 0, parent) {
    resize(317, 196);
}

void TDlgMachineInfo::MachineInfoTick() {}

TDlgRigTheGame::TDlgRigTheGame(Table& t, QWidget* parent)
    : TableDialog(t, "DlgRigTheGame", "Rig the Game", 170, parent) {
    resize(427, 273);
}

TTexasSetup::TTexasSetup(Table& t, QWidget* parent)
    : TableDialog(t, "TexasSetup", "Strategies", 105, parent) {
    resize(577, 432);
}
