#include "ui/reportwindows.h"

TReportWins::TReportWins(Table& t, QWidget* parent)
    : TableDialog(t, "ReportWins", "Wins and Stays", 140, parent) {
    resize(640, 480);
}

TReportLastCard::TReportLastCard(Table& t, QWidget* parent)
    : TableDialog(t, "ReportLastCard", "Last-Card Details", 145, parent) {
    resize(770, 500);
}

TReportExtended::TReportExtended(Table& t, QWidget* parent)
    : TableDialog(t, "ReportExtended", "Extended Reports", 150, parent) {
    resize(698, 358);
}

TReportTies::TReportTies(Table& t, QWidget* parent)
    : TableDialog(t, "ReportTies", "Tied Hands - Last Card", 0, parent) {
    resize(435, 300);
}

THoleCardClasses::THoleCardClasses(Table& t, QWidget* parent)
    : TableDialog(t, "HoleCardClasses", "Hole-card Classes", 175, parent) {
    resize(189, 268);
}

TDlgReportStandards::TDlgReportStandards(Table& t, QWidget* parent)
    : TableDialog(t, "DlgReportStandards", "Report Standards", 155, parent) {
    resize(253, 333);
}
