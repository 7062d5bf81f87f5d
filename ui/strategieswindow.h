#pragma once
// The Strategies window: one seat's computer-player strategy per page, the
// stay rules of the four streets and the seven traits. There is no OK or
// Cancel: a page is written into the table whenever the user leaves it, and
// closing the window marks the state modified when the strategies differ
// from what they were when it was shown. A number typed outside its range
// is refused with its message when the page would be written: the page
// stays, and so does the window.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/onebased.h"
#include "engine/strategy_types.h"
#include "ui/entryfield.h"
#include "ui/formbase.h"

class TTexasSetup : public TableDialog {
    Q_OBJECT
public:
    TTexasSetup(Table& t, QWidget* parent);

    // Table -> controls for the current player.
    void LoadPage();
    // Controls -> table for the current player; the seat's Total becomes
    // the sum of its seven traits.
    void StorePage();
    // "Player #" n " " name in the top panel.
    void ShowPlayerCaption();

    // Item index 0..12 of a rank list for rank (below 2 counts as 2, above
    // 14 as 14).
    static int RankToItemIndex(int rank);
    static void ItemIndexToRank(std::uint8_t& rank, int index);

    // The menu's commands.
    void Nextplayer1Click();
    void Previous1Click();
    void Setdefaults1Click();
    void Help1Click();
    void eXit1Click();

    // The seat whose page is shown, 1..10.
    int currentPlayer() const { return CurrentPlayer; }

    QLabel* ExtendedPanel = nullptr;
    QMenuBar* MainMenu = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // Every close (e&Xit, the close box, Esc) stores the page and marks
    // the state modified when the strategies changed.
    void done(int r) override;

private:
    void FormShow();
    void FormClose();

    // The controls of one stay-rule item; null where the item has none.
    struct ItemControls {
        EntryField* number = nullptr;  // a count
        QCheckBox* box = nullptr;      // a flag (255 ticked)
        QComboBox* rank = nullptr;     // a rank 2..14
        EntryField* holes = nullptr;   // the holes of an inside straight
    };
    OneBased<OneBased<ItemControls, 8>, 4> items_;
    std::array<EntryField*, 7> traits_{};

    std::uint8_t CurrentPlayer = 1;
    SeatArray<TStyleRec> savedStyles_;
    SeatArray<TStayRules> savedStayRules_;
};
