// Every window that names the seats shows a name of 16 characters, as many
// as the Names window takes, whole: not cut by its own width, not run under
// a control beside it, not cut by the page or window it lies on.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "ui/calculator.h"
#include "ui/reportwindows.h"
#include "ui/rigdialog.h"
#include "ui/settingsdialogs.h"
#include "ui/strategieswindow.h"
#include "ui_support.h"

namespace {

// Names of 16 characters, wide ones among them.
const char* const kNames[] = {"Bartholomew Ivan", "WWWWWWWWWWWWWWWW", "Maximilian Wolfe",
                              "MMMMMMMMMMMMMMMM", "Wilhelmina Moore", "Gwendolyn Mworth",
                              "QUENTIN WOODWARD", "Montgomery Walsh", "Bartholomew Ivo2",
                              "Wolfgang Mueller"};

class NamesWholeTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetUpTable({});
        for (int s : AllSeats()) pv().PlayerName[s] = kNames[s - 1];
    }

    // The name of a seat the text shows, or nullptr.
    static const char* NameIn(const QString& text) {
        for (const char* n : kNames)
            if (text.contains(n)) return n;
        return nullptr;
    }

    // Where a widget's text of width textWidth lies, within its window.
    // Fails when anything keeps part of it from sight: the widget's own
    // width, a visible widget laid over it or beside it on the same parent,
    // or the bounds of a parent.
    static void ExpectInSight(QWidget* w, QRect text, const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_LE(text.right(), w->rect().right()) << "cut by its own width";
        QWidget* child = w;
        for (QWidget* parent = w->parentWidget(); parent && child != w->window();
             child = parent, parent = parent->parentWidget()) {
            const QRect inParent = text.translated(w->mapTo(parent, QPoint(0, 0)));
            EXPECT_TRUE(parent->rect().contains(inParent))
                << "cut by " << parent->metaObject()->className() << " "
                << parent->objectName().toStdString();
            for (QObject* o : parent->children()) {
                auto* sibling = qobject_cast<QWidget*>(o);
                if (!sibling || sibling == child || !sibling->isVisible() || sibling->isWindow())
                    continue;
                EXPECT_FALSE(sibling->geometry().intersects(inParent))
                    << "under " << sibling->metaObject()->className() << " "
                    << sibling->objectName().toStdString();
            }
        }
    }

    // Checks every label and entry field of the window that names a seat;
    // returns how many there were.
    static int ExpectNamesWhole(QWidget* window) {
        int named = 0;
        for (QLabel* l : window->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(window) || !NameIn(l->text())) continue;
            ++named;
            const QRect c = l->contentsRect();
            const int width = l->fontMetrics().horizontalAdvance(l->text());
            const int left = l->alignment() & Qt::AlignRight ? c.right() + 1 - width
                             : l->alignment() & Qt::AlignHCenter
                                 ? c.left() + (c.width() - width) / 2
                                 : c.left();
            ExpectInSight(l, QRect(left, c.top(), width, c.height()),
                          l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"");
        }
        for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(window) || !NameIn(e->text())) continue;
            ++named;
            // Whole when, with the cursor after the last character (which
            // the field keeps in sight), the first is still in sight.
            e->setCursorPosition(int(e->text().size()));
            EXPECT_EQ(e->cursorPositionAt(QPoint(1, e->height() / 2)), 0)
                << e->objectName().toStdString() << " scrolls \"" << e->text().toStdString()
                << "\"";
            ExpectInSight(e, e->rect(), e->objectName().toStdString());
        }
        return named;
    }
};

TEST_F(NamesWholeTest, EveryWindowThatNamesTheSeatsShowsSixteenCharactersWhole) {
    ProgramWindows& w = windows();
    pv().CurrentSeat = 2;
    pv().LastCardPlayer = 2;
    pv().ExtPlayer = 4;
    struct Case {
        QWidget* window;
        int pages;  // of its notebook; 0 without one
        int named;  // labels and fields that name a seat
    };
    const Case cases[] = {
        {w.DlgRigTheGame, 3, 20}, {w.DlgReportStandards, 0, 10}, {w.DlgNamesAndStakes, 0, 10},
        {w.ReportLastCard, 0, 1}, {w.ReportExtended, 0, 1},      {w.ReportTies, 0, 1},
        {w.TexasSetup, 0, 1},     {w.PokerCalc, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        c.window->show();
        QApplication::processEvents();
        int named = 0;
        if (auto* book = c.window->findChild<QTabWidget*>(); book && c.pages) {
            for (int p = 0; p < c.pages; ++p) {
                book->setCurrentIndex(p);
                QApplication::processEvents();
                named += ExpectNamesWhole(c.window);
            }
        } else {
            named = ExpectNamesWhole(c.window);
        }
        EXPECT_EQ(named, c.named);
        EXPECT_TRUE(c.window->grab().save(ScreenshotPath("names_" + c.window->objectName())));
        c.window->hide();
    }

    // Wins and Stays names every seat in its heading row.
    ReportWindow* wins = w.ReportWins;
    wins->show();
    QApplication::processEvents();
    StringGrid* g = wins->grid();
    int headings = 0;
    for (int col = 0; col < g->columnCount(); ++col) {
        const QString text = g->cellText(col, 0);
        if (!NameIn(text)) continue;
        ++headings;
        EXPECT_GE(g->columnWidth(col), g->fontMetrics().horizontalAdvance(text) + 4)
            << text.toStdString();
    }
    EXPECT_EQ(headings, kSeats);
    wins->hide();
}

}  // namespace
