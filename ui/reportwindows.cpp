/*
 * Builds the Qt windows that show the reports and the two dialogs that change what they count: a
 * string grid, a report-window base with menu bar, optional caption panel and grid, the four
 * report windows, the hole-class row editor and its dialog, and the report-standards dialog. The
 * report windows take every text from the widget-free builders and refill grid and panel on show
 * and after each menu command that changes a shown field. Menu items are QActions found again by
 * object name, and stepping commands change fields of the shared t_.pv before refreshing. The
 * class dialog keeps a copy of the classes taken on show and the standards dialog keeps the
 * standards as they were before OK; either puts them back when ConfirmReportChange refuses.
 */
#include "ui/reportwindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/classes.h"
#include "reports/tallies.h"
#include "ui/entryfield.h"
#include "ui/reportlogic.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// Shortens the many std::string to QString conversions below to a single call through UiText.
QString Ui(const std::string& s) { return UiText(s); }

// The Report Standards window's design size.
constexpr int kStandardsWidth = 253, kStandardsHeight = 333;

// Draws a cell as a string grid does: its text 2 pixels in from the edge,
// so that a heading laid out for its column fits it.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Lets the style paint background, selection and focus with an empty text, then draws the
    // saved text itself, so the 2-pixel inset and the no-clip flag hold whatever margins the style
    // would add.
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // The text is saved and cleared on the copy so the style does not draw it a second time
        // under the painter's own text.
        const QString text = o.text;
        o.text.clear();
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        // Saving and restoring keeps the font and pen set here from leaking into the next cell
        // painted with the same painter.
        p->save();
        p->setFont(o.font);
        // Selected cells use the palette's highlighted-text colour so the text stays readable on
        // the selection background.
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                   : QPalette::Text));
        // The grid line is part of the column here, not beside it as in the
        // design: a text as wide as the column keeps its last pixel.
        p->drawText(o.rect.adjusted(2, 0, 0, 0),
                    static_cast<int>(o.displayAlignment & Qt::AlignHorizontal_Mask) |
                        Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                    text);
        p->restore();
    }
};

// The class editor's row editor: a pattern field of at most 7 symbols.
// Committing is left to the editor, which checks the text first.
class ClassEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        // Frameless so the field lies flush inside the editor's 17-pixel row instead of drawing a
        // border around it.
        auto* e = new EntryField(parent);
        e->setFrame(false);
        e->setTextPicture("1111111");
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            e->setText(index.data().toString());
            // end(false) puts the caret after the last symbol without selecting, so typing appends
            // rather than replacing the pattern.
            e->end(false);
        }
    }
    // Left empty so closing the editor never writes to the model; ClassArrayEditor::commitRow
    // stores the text in the table and the item only after validation passes.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    // Returning false turns off the base delegate's own handling of Tab, Enter, Esc and focus
    // loss, leaving those keys to ClassArrayEditor's filter, which commits only valid patterns.
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

}  // namespace

// ---- StringGrid ---------------------------------------------------------------

StringGrid::StringGrid(int cols, int rows, int defaultColWidth, int rowHeight, QWidget* parent)
    : QTableWidget(rows, cols, parent) {
    // Both headers are hidden because row 0 and column 0 of the grid itself play the fixed
    // headings.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 pixel lets showEvent and fitColumns set any narrow width without the header
    // forcing its default minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new GridCellDelegate(this));
    // The button colour marks row 0 and column 0 as fixed cells, which are also made unselectable
    // below so only data cells take the selection.
    const QBrush fixed = palette().button();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Every cell gets an item up front, so setTexts and fitColumns can call item(r, c)
            // without a null check.
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | (r && c ? Qt::ItemIsSelectable : Qt::NoItemFlags));
            if (r == 0 || c == 0) item->setBackground(fixed);
            setItem(r, c, item);
        }
    }
}

// Only the overlap of grid and texts is written; grid cells outside a smaller GridText keep their
// old text.
void StringGrid::setTexts(const GridText& texts) {
    for (int r = 0; r < std::min(rowCount(), texts.rows()); ++r)
        for (int c = 0; c < std::min(columnCount(), texts.cols()); ++c)
            item(r, c)->setText(Ui(texts.cell(c, r)));
    fitColumns();
}

// Widens only, never narrows: a column width set in a showEvent stays unless some text needs more
// room.
void StringGrid::fitColumns() {
    const QFontMetrics metrics(font());
    for (int c = 0; c < columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(item(r, c)->text()));
        // The text starts 2 pixels in and keeps 2 clear of the grid line,
        // which takes the column's last pixel.
        const int needed = widest + 5;
        if (needed > columnWidth(c)) setColumnWidth(c, needed);
    }
}

// Returns an empty string instead of failing when the cell has no item.
QString StringGrid::cellText(int col, int row) const {
    const QTableWidgetItem* i = item(row, col);
    return i ? i->text() : QString();
}

// Sums every column width and row height plus the frame on both sides, giving the size that shows
// the whole grid without scrolling; the ties window uses it as its grid's minimum.
QSize StringGrid::wholeSize() const {
    int w = 0, h = 0;
    for (int c = 0; c < columnCount(); ++c) w += columnWidth(c);
    for (int r = 0; r < rowCount(); ++r) h += rowHeight(r);
    return {w + 2 * frameWidth(), h + 2 * frameWidth()};
}

// ---- ReportWindow -------------------------------------------------------------

ReportWindow::ReportWindow(Table& t, const char* name, const QString& caption, int helpContext,
                           bool withPanel, int cols, int rows, int colWidth, int rowHeight,
                           QWidget* parent)
    : TableDialog(t, name, caption, helpContext, parent) {
    auto* outer = new QVBoxLayout(this);
    // No margins or spacing so the menu bar, panel and grid sit edge to edge inside the dialog.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    menu_ = new QMenuBar(this);
    outer->setMenuBar(menu_);
    PreferCommandShortcuts(this);
    client_ = new QWidget(this);
    outer->addWidget(client_);
    auto* inner = new QVBoxLayout(client_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    // panel_ exists only when withPanel is true; the Wins window passes false and never calls
    // panel().
    if (withPanel) {
        panel_ = new QLabel(client_);
        panel_->setFixedHeight(24);
        panel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        inner->addWidget(panel_);
    }
    grid_ = new StringGrid(cols, rows, colWidth, rowHeight, client_);
    // Stretch factor 1 gives the grid all height the fixed 24-pixel panel does not take.
    inner->addWidget(grid_, 1);
}

// Looks the action up among the window's children by object name; findChild yields null when no
// child has that name.
QAction* ReportWindow::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

// W must be the actual type of this window, because the command pointer is called on a static_cast
// of this; a null menu puts the item straight onto the menu bar.
template <class W>
QAction* ReportWindow::addItem(QMenu* into, const char* name, const QString& caption,
                               const QKeySequence& key, void (W::*command)()) {
    QAction* a = into ? into->addAction(caption) : menu_->addAction(caption);
    a->setObjectName(name);
    a->setShortcut(key);
    // Shortcuts of a modal window work wherever its focus is.
    addAction(a);
    W* self = static_cast<W*>(this);
    connect(a, &QAction::triggered, this, [self, command] { (self->*command)(); });
    return a;
}

// Remembers which seat field Next and Previous step, so the Last-card window steps LastCardPlayer
// and the extended and ties windows step ExtPlayer.
void ReportWindow::addPlayerItems(std::uint8_t PokerVar::*seat) {
    seat_ = seat;
    addItem<ReportWindow>(nullptr, "Nextplayer1", "&Next player", {},
                          &ReportWindow::Nextplayer1Click);
    addItem<ReportWindow>(nullptr, "Previous1", "&Previous", QKeySequence(Qt::Key_Minus),
                          &ReportWindow::Previous1Click);
}

void ReportWindow::addClearExitItems() {
    addItem<ReportWindow>(nullptr, "Clearall1", "&Clear all", QKeySequence(Qt::ALT | Qt::Key_C),
                          &ReportWindow::Clearall1Click);
    addItem<ReportWindow>(nullptr, "eXit1", "e&Xit", {}, &ReportWindow::eXit1Click);
}

// Wraps through 1..last; with step +1 a field already at last becomes 1, with step -1 a field at 1
// becomes last, and the window then refreshes.
void ReportWindow::stepField(std::uint8_t PokerVar::*field, int step, int last) {
    t_.pv.*field = std::uint8_t(WrapStep(t_.pv.*field, step, last));
    Refresh();
}

void ReportWindow::Nextplayer1Click() {
    // seat_ stays null in a window that never called addPlayerItems, and the command then does
    // nothing.
    if (seat_) stepField(seat_, 1, kSeats);
}

void ReportWindow::Previous1Click() {
    if (seat_) stepField(seat_, -1, kSeats);
}

void ReportWindow::Clearall1Click() {
    // The window redraws only when AskClearReports reports that the reports were cleared.
    if (AskClearReports(t_)) Refresh();
}

void ReportWindow::eXit1Click() { close(); }

// ---- Wins and Stays -----------------------------------------------------------

TReportWins::TReportWins(Table& t, QWidget* parent)
    : ReportWindow(t, "ReportWins", "Wins and Stays", 140, false, kWinsCols, kWinsRows, 101, 22,
                   parent) {
    // Clear all and Exit are added by hand under their own object names, so this window's Clear
    // all has no Alt+C shortcut.
    addItem<TReportWins>(nullptr, "ReportToggle", "&Toggle #%", {},
                         &TReportWins::ReportToggleClick);
    addItem<ReportWindow>(nullptr, "ReportClearall", "&Clear all", {},
                          &ReportWindow::Clearall1Click);
    addItem<ReportWindow>(nullptr, "ReportExit", "e&Xit", {}, &ReportWindow::eXit1Click);
    // Filling the window with the highlight colour colours any area the maximized window shows
    // around the grid.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    setPalette(p);
    setAutoFillBackground(true);
    resize(640, 480);
    setWindowState(Qt::WindowMaximized);
}

void TReportWins::showEvent(QShowEvent* e) {
    // Rebuilds on each show, so hands tallied while the window was hidden appear at once.
    ReportWindow::showEvent(e);
    BuildWinsReport();
}

void TReportWins::ReportToggleClick() {
    // 1 - ShowCounts flips a 0/1 value, switching the counter cells between raw counts and per
    // cents of deals.
    t_.pv.ShowCounts = flag(1 - t_.pv.ShowCounts);
    BuildWinsReport();
}

// The leading :: calls the free builder from reportlogic, not this member of the same name.
void TReportWins::BuildWinsReport() { grid()->setTexts(::BuildWinsReport(t_.pv)); }

// ---- Last-card details --------------------------------------------------------

TReportLastCard::TReportLastCard(Table& t, QWidget* parent)
    : ReportWindow(t, "ReportLastCard", "Last-Card Details", 145, true, kLastCardCols,
                   kLastCardRows, 90, 24, parent) {
    addPlayerItems(&PokerVar::LastCardPlayer);
    addClearExitItems();
    resize(770, 500);
}

void TReportLastCard::showEvent(QShowEvent* e) {
    ReportWindow::showEvent(e);
    // Column 0 is set before the texts go in; fitColumns can still widen it for a longer category
    // label.
    grid()->setColumnWidth(0, 120);
    CentreOnScreen(this);
    RefreshLastCard();
}

void TReportLastCard::RefreshLastCard() {
    grid()->setTexts(BuildLastCardReport(t_.pv));
    panel()->setText(Ui(LastCardCaption(t_.pv)));
}

// ---- Extended reports ---------------------------------------------------------

TReportExtended::TReportExtended(Table& t, QWidget* parent)
    : ReportWindow(t, "ReportExtended", "Extended Reports", 150, true, kExtCols, kExtRows, 94, 24,
                   parent) {
    using W = TReportExtended;
    // The four mode items are checkable; CheckModeItem keeps exactly one checked rather than an
    // action group.
    QMenu* mode = menu()->addMenu("&Mode");
    mode->setObjectName("Mode1");
    addItem<W>(mode, "Holecards1", "&Hole cards", QKeySequence(Qt::ALT | Qt::Key_H),
               &W::Holecards1Click);
    addItem<W>(mode, "N5thcard1", "&5th card", QKeySequence(Qt::ALT | Qt::Key_5),
               &W::N5thcard1Click);
    addItem<W>(mode, "N6thcard1", "&6th card", QKeySequence(Qt::ALT | Qt::Key_6),
               &W::N6thcard1Click);
    addItem<W>(mode, "N7thcard1", "&7th card", QKeySequence(Qt::ALT | Qt::Key_7),
               &W::N7thcard1Click);
    for (QAction* a : mode->actions()) a->setCheckable(true);
    addPlayerItems(&PokerVar::ExtPlayer);
    QMenu* hole = menu()->addMenu("&Hole");
    hole->setObjectName("NextHole");
    addItem<W>(hole, "Next1", "&Next", {}, &W::Next1Click);
    // Shift+Minus keeps the class step apart from the player's Previous, which takes plain Minus.
    addItem<W>(hole, "Previous2", "&Previous", QKeySequence(Qt::SHIFT | Qt::Key_Minus),
               &W::Previous2Click);
    addItem<W>(hole, "Select1", "&Select", QKeySequence(Qt::Key_F10), &W::Select1Click);
    addItem<W>(nullptr, "Ties1", "&Ties", {}, &W::Ties1Click);
    addClearExitItems();

    // The class list is a child of the client area at a fixed position over the grid and stays
    // hidden until Select opens it.
    HoleCardListBox = new QListWidget(client());
    HoleCardListBox->setObjectName("HoleCardListBox");
    HoleCardListBox->setGeometry(200, 64, 146, 230);
    HoleCardListBox->setToolTip("Double click on the hole cards you want");
    HoleCardListBox->setUniformItemSizes(true);
    HoleCardListBox->hide();
    // Filters watch the list for Enter, its viewport for double clicks, since mouse events arrive
    // there, and the grid's viewport for clicks that close the list.
    HoleCardListBox->installEventFilter(this);
    HoleCardListBox->viewport()->installEventFilter(this);
    grid()->viewport()->installEventFilter(this);
    resize(698, 358);
}

void TReportExtended::showEvent(QShowEvent* e) {
    ReportWindow::showEvent(e);
    // Column widths are set before the texts so fitColumns only widens them where a text needs
    // more.
    grid()->setColumnWidth(0, 80);
    for (int c : {2, 5, 6}) grid()->setColumnWidth(c, 70);
    CentreOnScreen(this);
    RefreshExtended();
    static const char* const items[] = {"Holecards1", "N5thcard1", "N6thcard1", "N7thcard1"};
    // An ExtMode above 3 checks the 7th-card item, so the indexing never leaves the four names.
    CheckModeItem(action(items[t_.pv.ExtMode <= 3 ? t_.pv.ExtMode : 3]));
}

bool TReportExtended::eventFilter(QObject* watched, QEvent* e) {
    // Double clicks and Enter are consumed here so the list itself does not act on them as well.
    if (watched == HoleCardListBox->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        HoleCardListBoxDblClick();
        return true;
    }
    if (watched == HoleCardListBox && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            HoleCardListBoxDblClick();
            return true;
        }
    }
    // A grid click closes the list but is not consumed; it still passes on to select the cell.
    if (watched == grid()->viewport() && e->type() == QEvent::MouseButtonPress)
        GridExtReportsClick();
    return ReportWindow::eventFilter(watched, e);
}

void TReportExtended::keyPressEvent(QKeyEvent* e) {
    // Esc closes the window only once the class list is gone.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier &&
        HoleCardListBox->isVisible()) {
        hideClassList();
        e->accept();
        return;
    }
    ReportWindow::keyPressEvent(e);
}

void TReportExtended::hideClassList() {
    // Focus is read before hiding, because hiding the list moves focus away from it.
    const bool hadFocus = HoleCardListBox->hasFocus();
    HoleCardListBox->hide();
    // The keys go back to the grid the list lay over.
    if (hadFocus) grid()->setFocus(Qt::OtherFocusReason);
}

// mode comes only from the four click handlers, 0 to 3, and indexes the item names directly.
void TReportExtended::setMode(int mode) {
    t_.pv.ExtMode = std::uint8_t(mode);
    RefreshExtended();
    static const char* const items[] = {"Holecards1", "N5thcard1", "N6thcard1", "N7thcard1"};
    CheckModeItem(action(items[mode]));
}

void TReportExtended::Holecards1Click() { setMode(0); }
void TReportExtended::N5thcard1Click() { setMode(1); }
void TReportExtended::N6thcard1Click() { setMode(2); }
void TReportExtended::N7thcard1Click() { setMode(3); }

// Unchecks all four items first; a null item leaves none of them checked.
void TReportExtended::CheckModeItem(QAction* item) {
    for (const char* name : {"Holecards1", "N5thcard1", "N6thcard1", "N7thcard1"})
        action(name)->setChecked(false);
    if (item) item->setChecked(true);
}

// ExtHoleClass steps through 1..kHoleClasses, wrapping from the last class back to 1.
void TReportExtended::Next1Click() { stepField(&PokerVar::ExtHoleClass, 1, kHoleClasses); }

void TReportExtended::Previous2Click() { stepField(&PokerVar::ExtHoleClass, -1, kHoleClasses); }

void TReportExtended::Select1Click() {
    // The list is rebuilt on each Select so its names follow any edits made to the class table
    // meanwhile.
    HoleCardListBox->clear();
    for (int k = 1; k <= kHoleClasses; ++k) {
        auto* item = new QListWidgetItem(Ui(HoleClassListName(t_.pv, k)), HoleCardListBox);
        item->setSizeHint(QSize(0, 16));
    }
    // The list opens at the class on show, highlighted and in sight: the
    // arrows move on from it, Enter keeps it.
    const int row = std::clamp<int>(t_.pv.ExtHoleClass, 1, kHoleClasses) - 1;
    HoleCardListBox->setCurrentRow(row);
    HoleCardListBox->show();
    HoleCardListBox->raise();
    HoleCardListBox->scrollToItem(HoleCardListBox->item(row), QAbstractItemView::PositionAtCenter);
    HoleCardListBox->setFocus();
}

void TReportExtended::HoleCardListBoxDblClick() {
    hideClassList();
    const int row = HoleCardListBox->currentRow();
    // Nothing changes when no row is current or the current row is not selected; otherwise the
    // 0-based row becomes the 1-based class.
    if (row < 0 || !HoleCardListBox->item(row)->isSelected()) return;
    t_.pv.ExtHoleClass = std::uint8_t(row + 1);
    RefreshExtended();
}

void TReportExtended::GridExtReportsClick() {
    if (HoleCardListBox->isVisible()) hideClassList();
}

// Finds a ties window among the direct children of this window's parent; null when there is none
// or no parent.
TReportTies* TReportExtended::ties() const {
    return parentWidget()
               ? parentWidget()->findChild<TReportTies*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void TReportExtended::Ties1Click() {
    // Runs the ties window modally, then refreshes, since the player can be stepped there and
    // reports can be cleared there.
    if (TReportTies* w = ties()) w->exec();
    RefreshExtended();
}

void TReportExtended::RefreshExtended() {
    grid()->setTexts(BuildExtendedReport(t_.pv));
    panel()->setText(Ui(ExtCaption(t_.pv)));
}

// ---- Tied hands ---------------------------------------------------------------

TReportTies::TReportTies(Table& t, QWidget* parent)
    : ReportWindow(t, "ReportTies", "Tied Hands - Last Card", 0, true, kTieCols, kTieRows, 94, 24,
                   parent) {
    // Steps the same ExtPlayer field as the extended window, so a player chosen in either window
    // carries over to the other.
    addPlayerItems(&PokerVar::ExtPlayer);
    addClearExitItems();
    resize(435, 300);
    // The design's 435 x 300 shows three columns and nine rows of the six
    // columns and eleven rows: the window opens large enough for them all.
    grid()->setMinimumSize(grid()->wholeSize());
}

void TReportTies::showEvent(QShowEvent* e) {
    ReportWindow::showEvent(e);
    RefreshTies();
}

void TReportTies::RefreshTies() {
    grid()->setTexts(BuildTiesReport(t_.pv));
    panel()->setText(Ui(TiesCaption(t_.pv)));
}

// ---- The class editor ---------------------------------------------------------

ClassArrayEditor::ClassArrayEditor(PokerVar& pv, QWidget* parent)
    : QTableWidget(kHoleClasses, 1, parent), pv_(pv) {
    // One column stretched to the full width, with fixed 17-pixel rows matching the page size
    // computed in eventFilter.
    setObjectName("HoleCardEditor");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(17);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed-pitch 13-pixel font keeps the patterns' symbols in aligned columns.
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(13);
    setFont(fixed);
    // No edit triggers: the only editor is the persistent one openRow opens on the current row.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setItemDelegate(new ClassEntryDelegate(this));
    for (int r = 0; r < kHoleClasses; ++r) setItem(r, 0, new QTableWidgetItem);
    viewport()->installEventFilter(this);
    setCurrentCell(0, 0);
}

// The persistent line editor of the current row, or null when no row is current or its editor is
// closed.
QLineEdit* ClassArrayEditor::entry() const {
    return currentRow() < 0
               ? nullptr
               : qobject_cast<QLineEdit*>(indexWidget(model()->index(currentRow(), 0)));
}

// row is 1-based, matching HoleClasses; textEdited fires only on the user's own typing, not on
// setText, so only real edits call changed.
void ClassArrayEditor::openRow(int row) {
    setCurrentCell(row - 1, 0);
    openPersistentEditor(item(row - 1, 0));
    if (QLineEdit* e = entry()) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (changed) changed();
        });
        e->setFocus();
        e->end(false);
        // The caret goes to the end, also after the field's own selection.
        QTimer::singleShot(0, e, [e] { e->end(false); });
    }
}

void ClassArrayEditor::Redraw() {
    // Remembers the current row, or row 1 when none is current, so the editor reopens where it was
    // after the texts reload.
    const int row = std::max(currentRow(), 0) + 1;
    if (currentRow() >= 0) closePersistentEditor(item(currentRow(), 0));
    for (int k = 1; k <= kHoleClasses; ++k)
        item(k - 1, 0)->setText(UiText(pv_.HoleClasses[k].str()));
    openRow(row);
}

bool ClassArrayEditor::commitRow() {
    QLineEdit* e = entry();
    // Without an editor there is nothing to commit and the result is true; a call made while
    // validate is still running returns false without checking again.
    if (!e || checking_) return e == nullptr;
    const QString text = e->text().trimmed();
    checking_ = true;
    const bool ok = !validate || validate(text);
    checking_ = false;
    // A rejected pattern keeps focus in the field and returns false, so every caller stays on the
    // row.
    if (!ok) {
        e->setFocus();
        return false;
    }
    // The trimmed text is what gets stored, so the table, the item and the field all show the same
    // text without outer blanks.
    const int row = currentRow() + 1;
    pv_.HoleClasses[row] = TableText(text);
    item(row - 1, 0)->setText(text);
    e->setText(text);
    return true;
}

// Moves only within 1..kHoleClasses and only after the current row commits, so an invalid pattern
// blocks leaving its row.
bool ClassArrayEditor::moveTo(int row) {
    if (row < 1 || row > kHoleClasses) return false;
    if (!commitRow()) return false;
    if (currentRow() >= 0) closePersistentEditor(item(currentRow(), 0));
    openRow(row);
    scrollToItem(item(row - 1, 0));
    return true;
}

bool ClassArrayEditor::eventFilter(QObject* watched, QEvent* e) {
    // Every viewport click is consumed; a click below the last row, where rowAt gives -1, is
    // swallowed without moving.
    if (watched == viewport() && e->type() == QEvent::MouseButtonPress) {
        const int r = rowAt(static_cast<QMouseEvent*>(e)->position().toPoint().y());
        if (r >= 0) moveTo(r + 1);
        return true;
    }
    if (watched == entry() && e->type() == QEvent::KeyPress) {
        const int row = currentRow() + 1;
        // Worked example: a 238-pixel viewport gives a page of 14 rows, so PageDown from row 5
        // opens row 19 and PageUp from row 5 opens row 1.
        const int page = std::max(1, viewport()->height() / 17);
        switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Up:
                if (row > 1)
                    moveTo(row - 1);
                else
                    commitRow();
                return true;
            case Qt::Key_Down:
                if (row < kHoleClasses)
                    moveTo(row + 1);
                else
                    commitRow();
                return true;
            case Qt::Key_PageUp: moveTo(std::max(1, row - page)); return true;
            case Qt::Key_PageDown: moveTo(std::min(kHoleClasses, row + page)); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: commitRow(); return true;
            case Qt::Key_Tab:
            // A valid pattern lets Tab pass on to move focus out of the editor; an invalid one
            // consumes it and keeps focus on the row.
            case Qt::Key_Backtab: return !commitRow();
            default: break;
        }
    }
    return QTableWidget::eventFilter(watched, e);
}

// ---- Hole-card Classes --------------------------------------------------------

THoleCardClasses::THoleCardClasses(Table& t, QWidget* parent)
    : TableDialog(t, "HoleCardClasses", "Hole-card Classes", 175, parent) {
    // Title bar without a close button, so the dialog ends only through OK, Cancel or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setToolTip("Symbols: AKQJT98765432GL$~");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);
    QMenu* ops = bar->addMenu("&Operations");
    ops->setObjectName("Operations1");
    struct Item {
        const char* name;
        const char* caption;
        Qt::Key key;
        void (THoleCardClasses::*command)();
    };
    for (const Item& it :
         {Item{"Spread1", "&Spread", Qt::Key_F7, &THoleCardClasses::Spread1Click},
          Item{"Clear1", "&Clear", Qt::Key_F8, &THoleCardClasses::Clear1Click},
          Item{"Default1", "&Default", Qt::Key_F9, &THoleCardClasses::Default1Click},
          Item{"sQueeze1", "s&Queeze", Qt::Key_F10, &THoleCardClasses::sQueeze1Click}}) {
        QAction* a = ops->addAction(it.caption);
        a->setObjectName(it.name);
        a->setShortcut(QKeySequence(it.key));
        addAction(a);
        auto cmd = it.command;
        // Each command is captured by value, so every action calls its own handler after the loop
        // moves on.
        connect(a, &QAction::triggered, this, [this, cmd] { (this->*cmd)(); });
    }

    HoleCardEditor = new ClassArrayEditor(t.pv, this);
    // The editor calls back into the dialog to check each pattern and to mark the state modified
    // on each edit.
    HoleCardEditor->validate = [this](const QString& text) {
        return HoleCardEditorUserValidation(text);
    };
    HoleCardEditor->changed = [this] { t_.pv.StateModified = 1; };
    outer->addWidget(HoleCardEditor, 1);

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("Help", this);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) {
        // Buttons are not auto-default, so Enter in the row editor commits the pattern instead of
        // pressing a button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &THoleCardClasses::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &THoleCardClasses::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelp(); });
    // Wide enough for the title bar to show the caption whole beside what
    // the window manager puts there; the editor and buttons take the width.
    setFixedSize(std::max(189, CaptionWidth(windowTitle())), 268 + bar->sizeHint().height());
}

QAction* THoleCardClasses::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void THoleCardClasses::showEvent(QShowEvent* e) {
    TableDialog::showEvent(e);
    // The copy is taken on each show, before any edit, and is what Cancel, Esc or a refused
    // confirmation put back.
    copy_ = t_.pv.HoleClasses;
    copyLimit_ = t_.pv.MultiClassLimit;
    HoleCardEditor->Redraw();
    CentreOnScreen(this);
}

bool THoleCardClasses::HoleCardEditorUserValidation(const QString& text) {
    TClassPattern pattern(TableText(text));
    std::uint8_t code = 0;
    // A failing pattern shows the message for its error code; any other code fails silently.
    if (ValidatePattern(pattern, 2, code)) return true;
    HoleCardEditorError(code);
    return false;
}

void THoleCardClasses::HoleCardEditorError(int code) {
    if (code == kBadOrderCode)
        t_.ui.messages->ShowError(BadOrderText);
    else if (code == kTooManyCardsCode)
        t_.ui.messages->ShowError(TooManyCardsText);
}

void THoleCardClasses::Spread1Click() {
    // The typed row is committed first so the spread works on the table as shown; an invalid row
    // stops the command.
    if (!HoleCardEditor->commitRow()) return;
    SpreadClasses(t_.pv, HoleCardEditor->currentClass());
    HoleCardEditor->Redraw();
}

void THoleCardClasses::Clear1Click() {
    if (t_.ui.messages->MessageBoxYesNo("Clear all classes--are you sure?", "Hole-cardClasses") !=
        kIdYes)
        return;
    // Iterates the whole array, so every stored entry is emptied.
    for (TClassPattern& p : t_.pv.HoleClasses) p = TClassPattern();
    HoleCardEditor->Redraw();
}

void THoleCardClasses::Default1Click() {
    if (t_.ui.messages->MessageBoxYesNo("Set default classes--are you sure?", "Hole-cardClasses") !=
        kIdYes)
        return;
    BuildDefaultClasses(t_.pv);
    HoleCardEditor->Redraw();
}

void THoleCardClasses::sQueeze1Click() {
    // Commits the typed row first, as Spread does, so the squeeze includes it.
    if (!HoleCardEditor->commitRow()) return;
    SqueezeClasses(t_.pv);
    HoleCardEditor->Redraw();
}

void THoleCardClasses::restoreCopy() {
    t_.pv.HoleClasses = copy_;
    t_.pv.MultiClassLimit = copyLimit_;
}

void THoleCardClasses::OKBtnClick() {
    if (!HoleCardEditor->commitRow()) return;
    // Squeezing before the comparison means that entries differing only by where the empty ones
    // lie can still count as a change.
    SqueezeClasses(t_.pv);
    // The default classes also reset how many classes a hand counts in:
    // the tallies would mix two counting rules as much as two class tables.
    bool changed = t_.pv.MultiClassLimit != copyLimit_;
    // Compares classes 1..kHoleClasses entry by entry with the copy taken on show.
    for (int k = 1; k <= kHoleClasses; ++k) changed = changed || t_.pv.HoleClasses[k] != copy_[k];
    // Only a real change clears the reports; looking costs nothing.
    if (changed && !ConfirmReportChange(t_, true)) restoreCopy();
    // The dialog accepts even when the change was refused; the copy is then back in place.
    accept();
}

void THoleCardClasses::CancelBtnClick() { reject(); }

// OK, Cancel and Esc all pass through here, so the squeeze and closing the editor happen on every
// way out.
void THoleCardClasses::done(int result) {
    // Esc and Cancel both undo the edits.
    if (result == Rejected) restoreCopy();
    SqueezeClasses(t_.pv);
    // Closing the editor leaves Redraw on the next show to open a fresh one at the right row.
    if (HoleCardEditor->currentRow() >= 0)
        HoleCardEditor->closePersistentEditor(HoleCardEditor->currentItem());
    TableDialog::done(result);
}

// ---- Report Standards ---------------------------------------------------------

TDlgReportStandards::TDlgReportStandards(Table& t, QWidget* parent)
    : TableDialog(t, "DlgReportStandards", "Report Standards", 155, parent) {
    // Title bar without a close button, as in the class dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    // One label and one single-character rank field per seat, placed at grid row seat - 1; Label
    // and Standard are indexed by seat.
    for (int s : AllSeats()) {
        auto* label = new QLabel(frame);
        label->setObjectName(QString("Label%1").arg(s));
        auto* field = new EntryField(frame);
        field->setObjectName(QString("Standard%1").arg(s));
        field->setTextPicture("2");
        field->setFixedWidth(24);
        grid->addWidget(label, s - 1, 0);
        grid->addWidget(field, s - 1, 1);
        Label[s] = label;
        Standard[s] = field;
    }
    MoneyLostIncludes = new QCheckBox("Money lost includes folds", frame);
    MoneyLostIncludes->setObjectName("MoneyLostIncludes");
    PotOpenShowdowns = new QCheckBox("Pot-open showdowns only", frame);
    PotOpenShowdowns->setObjectName("PotOpenShowdowns");
    // The two check boxes span both columns on the rows after the last seat.
    grid->addWidget(MoneyLostIncludes, kSeats, 0, 1, 2);
    grid->addWidget(PotOpenShowdowns, kSeats + 1, 0, 1, 2);
    outer->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("Help", this);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    OKBtn->setDefault(true);
    outer->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &TDlgReportStandards::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelp(); });
    setFixedSize(kStandardsWidth, kStandardsHeight);
}

void TDlgReportStandards::showEvent(QShowEvent* e) {
    TableDialog::showEvent(e);
    PokerVar& pv = t_.pv;
    // StandardChar is refilled from Standard on each show, so the fields always start from the
    // ranks in force.
    StandardsToChars(pv);
    for (int s : AllSeats()) {
        Label[s]->setText(Ui(SeatLabel(pv, s)));
        Standard[s]->setText(Ui(std::string(1, pv.StandardChar[s])));
    }
    MoneyLostIncludes->setChecked(pv.MoneyLostIncludesFolds != 0);
    PotOpenShowdowns->setChecked(pv.PotOpenShowdownsOnly != 0);
    // As wide as the longest seat label needs beside its rank field, the
    // design's width at least.
    layout()->activate();
    setFixedSize(std::max(kStandardsWidth, layout()->totalMinimumSize().width()), kStandardsHeight);
    CentreOnScreen(this);
    // Focus on OK, the default button, lets Enter confirm the dialog unchanged.
    OKBtn->setFocus();
}

void TDlgReportStandards::OKBtnClick() {
    PokerVar& pv = t_.pv;
    const SeatArray<std::uint8_t> before = pv.Standard;
    for (int s : AllSeats()) {
        EntryField* field = Standard[s];
        const std::string text = TableText(field->text());
        // Only a single valid character is taken; an empty or invalid field leaves the character
        // shown at the start.
        if (text.size() == 1 && field->IsValid()) pv.StandardChar[s] = text[0];
    }
    CharsToStandards(pv);
    // A change in any seat's rank or in either check box counts as a change of what the reports
    // count.
    const bool changed = pv.Standard != before ||
                         MoneyLostIncludes->isChecked() != (pv.MoneyLostIncludesFolds != 0) ||
                         PotOpenShowdowns->isChecked() != (pv.PotOpenShowdownsOnly != 0);
    // Only a real change clears the reports; looking costs nothing.
    if (changed) {
        // The check boxes are stored only once the change is confirmed; a refusal puts the ranks
        // back and leaves both options as they were.
        if (ConfirmReportChange(t_, true)) {
            pv.MoneyLostIncludesFolds = MoneyLostIncludes->isChecked();
            pv.PotOpenShowdownsOnly = PotOpenShowdowns->isChecked();
        } else {
            pv.Standard = before;
        }
    }
    accept();
}
