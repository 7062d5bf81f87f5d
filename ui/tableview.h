#pragma once
// The table drawn on the main window: the card boxes, the seats'
// information lists and winner spots, the dealer button, the pot panel,
// the rigged-game notice and the sectioned status header. It draws what
// the table state says and decides nothing.

#include <QImage>
#include <QLabel>
#include <QString>
#include <array>
#include <string>

#include "engine/pokervar.h"
#include "ui/tablewidgets.h"

class TCardDeck;

class TableView {
public:
    // The table area's size in pixels.
    int ClientHeight() const;
    int ClientWidth() const;
    static int CardBoxIndex(int position, int card);
    CardPaintBox* CardBox(int index) const;  // 1..25; nullptr otherwise
    CardPaintBox* SeatCardBox(int seat, int card) const;
    CardPaintBox* BoardCardBox(int card) const;
    void DrawBitmapInBox(const QImage* picture, CardPaintBox* box);
    void DrawCardFace(const TCardRec& card, CardPaintBox* box);
    void DrawSeatCardFace(const TCardRec& card, int position, int c);
    void DrawSeatCardBack(int style, int position, int c);
    void FixCardCorner(CardPaintBox* box);
    void HatchBox(CardPaintBox* box);
    void DrawHatchedBoardCard(const TCardRec& card, int i);
    void BlankBox(CardPaintBox* box);
    void FlopCard1Paint(CardPaintBox* box);
    void ResetBoardMarks() { BoardMarked.fill(false); }
    void DrawWinnerMark(CardPaintBox* box);
    void MarkSeatCard(int seat, int card);
    void MarkBoardCard(int i);

    QLabel* WinSpot(int seat) const;
    void ShowWinnerAt(int seat);
    void SetInfoColors(int seat, const QColor& text, const QColor& background);

    PlyrInfoList* InfoList(int seat) const;
    void PlaceInfoList(int seat);
    void PlaceInfoLists();
    void RefreshInfoList(int seat);
    QString PlyrInfoGetItem(int seat, int row);
    void PlaceInfoLabel();
    void ShowInfoLabel(bool shown);

    void ClearStatusBar();
    void SetStatusSection(int i, const std::string& text);
    SectionHeader* statusHeader() const { return Panel1; }
    PotPanelBox* potPanel() const { return PotPanel; }
    QLabel* buckImage() const { return BuckImage; }
    QLabel* infoLabel() const { return InfoLabel; }
    // Moves the pot panel to (x, y) when that spot lies inside the table.
    bool FormDragOver(int x, int y);
    // Repaints every card box from its tag and every list (Clear table).
    void RepaintTable();

protected:
    explicit TableView(PokerVar& pv) : pv_(pv) {}
    ~TableView() = default;
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    // Lays the table out on area, which becomes the table area.
    void buildTable(QWidget* area);
    // The card pictures, once they exist.
    void setCardDeck(TCardDeck* deck) { cardDeck_ = deck; }

    static constexpr int kHeaderHeight = 20;

    QWidget* tableArea_ = nullptr;
    SectionHeader* Panel1 = nullptr;
    PotPanelBox* PotPanel = nullptr;

private:
    PokerVar& pv_;
    TCardDeck* cardDeck_ = nullptr;
    std::array<CardPaintBox*, 25> boxes_{};
    std::array<PlyrInfoList*, 10> lists_{};
    std::array<QLabel*, 10> winSpots_{};
    QImage WinnerImage;
    QImage WinnerMark;
    QImage BuckPicture;
    QLabel* BuckImage = nullptr;
    QLabel* InfoLabel = nullptr;
    std::array<bool, 5> BoardMarked{};
};
