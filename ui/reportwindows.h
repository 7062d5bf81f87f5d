#pragma once
// The report windows and the two windows that set what the reports count.
// The figures come from ui/reportlogic.h; these classes only show them and
// turn menu commands into changes of the table state.

#include <QTableWidget>
#include <functional>

#include "engine/pokervar.h"
#include "ui/formbase.h"

class GridText;
class EntryField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

// A string grid: one fixed row and one fixed column, every cell a text.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int cols, int rows, int defaultColWidth, int rowHeight, QWidget* parent);
    // Writes every cell of the grid from the texts, and widens the columns
    // whose widest text would otherwise be cut by the next column.
    void setTexts(const GridText& texts);
    // Widens each column that is narrower than its widest text needs;
    // columns wide enough keep their widths.
    void fitColumns();
    // The text of a cell (column, row as in the grid, fixed ones included).
    QString cellText(int col, int row) const;
    // The size that shows every cell whole: the columns, the rows and the frame.
    QSize wholeSize() const;
};

// What the report windows share: a menu bar over the client area, an
// optional one-line panel and the grid filling the rest.
class ReportWindow : public TableDialog {
    Q_OBJECT
public:
    StringGrid* grid() const { return grid_; }
    QLabel* panel() const { return panel_; }
    QMenuBar* menu() const { return menu_; }
    // A menu item by its object name.
    QAction* action(const QString& objectName) const;

    // The commands the report windows share; each redraws the report.
    void Nextplayer1Click();
    void Previous1Click();
    void Clearall1Click();
    void eXit1Click();
    // Redraws the report from the tallies.
    virtual void Refresh() = 0;

protected:
    ReportWindow(Table& t, const char* name, const QString& caption, int helpContext,
                 bool withPanel, int cols, int rows, int colWidth, int rowHeight, QWidget* parent);
    // A top-level item or, with a menu, an item of it, named and bound to a
    // command of the window.
    template <class W>
    QAction* addItem(QMenu* into, const char* name, const QString& caption, const QKeySequence& key,
                     void (W::*command)());
    QWidget* client() const { return client_; }
    // Adds Next player and Previous, which step the seat held in the field.
    void addPlayerItems(std::uint8_t PokerVar::*seat);
    // Adds Clear all and eXit.
    void addClearExitItems();
    // Steps a field counting 1..last round by step and redraws.
    void stepField(std::uint8_t PokerVar::*field, int step, int last);

private:
    std::uint8_t PokerVar::*seat_ = nullptr;
    QMenuBar* menu_;
    QWidget* client_;
    QLabel* panel_ = nullptr;
    StringGrid* grid_;
};

// Wins and Stays: every seat's stays, wins and money side by side.
class TReportWins : public ReportWindow {
    Q_OBJECT
public:
    TReportWins(Table& t, QWidget* parent);
    void ReportToggleClick();
    void BuildWinsReport();
    void Refresh() override { BuildWinsReport(); }

protected:
    void showEvent(QShowEvent* e) override;
};

// Last-Card Details: one seat's river hands by category, split at its
// standard rank.
class TReportLastCard : public ReportWindow {
    Q_OBJECT
public:
    TReportLastCard(Table& t, QWidget* parent);
    void RefreshLastCard();
    void Refresh() override { RefreshLastCard(); }

protected:
    void showEvent(QShowEvent* e) override;
};

class TReportTies;

// Extended Reports: one seat's resultant and winning hands in one of four
// views (a hole-card class, as of the 5th or 6th card, completed hands).
class TReportExtended : public ReportWindow {
    Q_OBJECT
public:
    TReportExtended(Table& t, QWidget* parent);
    void Holecards1Click();
    void N5thcard1Click();
    void N6thcard1Click();
    void N7thcard1Click();
    void Next1Click();
    void Previous2Click();
    // Shows the class list with the focus, the class on show highlighted;
    // the arrows move in it, Enter picks as a double click does, Esc hides
    // it and leaves the window open.
    void Select1Click();
    void HoleCardListBoxDblClick();
    void GridExtReportsClick();
    void Ties1Click();
    void RefreshExtended();
    void Refresh() override { RefreshExtended(); }
    QListWidget* classList() const { return HoleCardListBox; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void setMode(int mode);
    void hideClassList();
    void CheckModeItem(QAction* item);
    TReportTies* ties() const;

    QListWidget* HoleCardListBox;
};

// Tied Hands - Last Card: the seat's completed winning hands by the number
// of winners they were shared with.
class TReportTies : public ReportWindow {
    Q_OBJECT
public:
    TReportTies(Table& t, QWidget* parent);
    void RefreshTies();
    void Refresh() override { RefreshTies(); }

protected:
    void showEvent(QShowEvent* e) override;
};

// The class editor: one row per class, the current row edited in place.
// A row is stored only when its text passes the window's check; until then
// the editor keeps it for correction and refuses to leave the row.
class ClassArrayEditor : public QTableWidget {
    Q_OBJECT
public:
    ClassArrayEditor(PokerVar& pv, QWidget* parent);
    // Rewrites every row from the class table and reopens the current row.
    void Redraw();
    // Checks and stores the row being edited; false (and the row stays
    // open with its text) when the check refuses it.
    bool commitRow();
    // Commits the current row, then makes row 1..169 the current one.
    bool moveTo(int row);
    int currentClass() const { return currentRow() + 1; }
    QLineEdit* entry() const;

    // Checks a typed entry; the window shows the error.
    std::function<bool(const QString&)> validate;
    // Called for every edit typed.
    std::function<void()> changed;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void openRow(int row);
    PokerVar& pv_;
    bool checking_ = false;
};

// Hole-card Classes: edits the 169 class patterns.
class THoleCardClasses : public TableDialog {
    Q_OBJECT
public:
    THoleCardClasses(Table& t, QWidget* parent);
    ClassArrayEditor* editor() const { return HoleCardEditor; }
    QAction* action(const QString& objectName) const;

    bool HoleCardEditorUserValidation(const QString& text);
    void HoleCardEditorError(int code);
    void Spread1Click();
    void Clear1Click();
    void Default1Click();
    void sQueeze1Click();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void restoreCopy();
    ClassArrayEditor* HoleCardEditor;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    OneBased<TClassPattern, kHoleClasses> copy_;
    std::uint8_t copyLimit_ = 0;  // MultiClassLimit when shown
};

// Report Standards: each seat's standard rank and the two last-card options.
class TDlgReportStandards : public TableDialog {
    Q_OBJECT
public:
    TDlgReportStandards(Table& t, QWidget* parent);
    EntryField* standardField(int seat) const { return Standard[seat]; }
    QLabel* seatLabel(int seat) const { return Label[seat]; }
    QCheckBox* moneyLostIncludes() const { return MoneyLostIncludes; }
    QCheckBox* potOpenShowdowns() const { return PotOpenShowdowns; }
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    SeatArray<QLabel*> Label{};
    SeatArray<EntryField*> Standard{};
    QCheckBox* MoneyLostIncludes;
    QCheckBox* PotOpenShowdowns;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};
