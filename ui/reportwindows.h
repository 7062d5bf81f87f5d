#pragma once
// The report windows and the two windows that set what the reports count.

#include "ui/formbase.h"

// Wins and Stays.
class TReportWins : public TableDialog {
    Q_OBJECT
public:
    TReportWins(Table& t, QWidget* parent);
};

// Last-Card Details.
class TReportLastCard : public TableDialog {
    Q_OBJECT
public:
    TReportLastCard(Table& t, QWidget* parent);
};

// Extended Reports.
class TReportExtended : public TableDialog {
    Q_OBJECT
public:
    TReportExtended(Table& t, QWidget* parent);
};

// Tied Hands - Last Card.
class TReportTies : public TableDialog {
    Q_OBJECT
public:
    TReportTies(Table& t, QWidget* parent);
};

// Hole-card Classes.
class THoleCardClasses : public TableDialog {
    Q_OBJECT
public:
    THoleCardClasses(Table& t, QWidget* parent);
};

// Report Standards.
class TDlgReportStandards : public TableDialog {
    Q_OBJECT
public:
    TDlgReportStandards(Table& t, QWidget* parent);
};
