/*
 * TableView builds the table area's child widgets (10 win spots, 25 card boxes, 10 seat info
 * lists, the dealer button, pot panel, rigged-game label and status header) and draws on them.
 * buildTable must run before any other method, since they use these members without checks. Card
 * boxes are addressed by a 1-based index: seat cards through CardBoxIndex of the seat's layout
 * slot and card, board cards as 21..25. Positions and list sizes come from pv_.SeatLayout and
 * flags in pv_, and the winner star, winner mark and dealer button are painted once into images at
 * build time.
 */
#include "ui/tableview.h"

#include <QPainter>
#include <cmath>

#include "ui/carddeck.h"
#include "ui/formbase.h"
#include "ui/screenlogic.h"
#include "ui/tablecolors.h"
#include "ui/uitext.h"

namespace {

// A 20x32 felt image with a post from y 14 to 31 under a gold star centred at (10,10).
QImage makeWinnerImage() {
    QImage img(20, 32, QImage::Format_ARGB32);
    img.fill(kFeltGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A gold star on a post.
    p.setPen(QPen(QColor(90, 60, 0), 2));
    p.drawLine(10, 14, 10, 31);
    QPolygonF star;
    // Ten points alternate radius 9.5 and 4.0 every 36 degrees from the top; i=0 gives (10, 0.5),
    // the upper tip.
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 9.5 : 4.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(10 + r * std::cos(a), 10 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(star);
    return img;
}

// A 16x10 gold patch with a red border and a red tick, drawn onto winning cards.
QImage makeWinnerMark() {
    QImage img(16, 10, QImage::Format_ARGB32);
    img.fill(QColor(255, 215, 0));
    QPainter p(&img);
    p.setPen(QColor(160, 0, 0));
    // A 15x9 rect with a 1-pixel pen covers all 16x10 pixels.
    p.drawRect(0, 0, 15, 9);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.drawLine(3, 5, 6, 8);
    p.drawLine(6, 8, 12, 2);
    return img;
}

// A white oval with a "D" on felt, the same 20x12 as BuckImage.
QImage makeDealerButton() {
    QImage img(20, 12, QImage::Format_ARGB32);
    img.fill(kFeltGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.5, 0.5, 19, 11));
    p.setFont(DesignFont("Arial", 9, true));
    p.drawText(QRectF(0, 0, 20, 12), Qt::AlignCenter, "D");
    return img;
}

}  // namespace

void TableView::buildTable(QWidget* area) {
    tableArea_ = area;
    tableArea_->setObjectName("TableArea");
    QPalette pal = tableArea_->palette();
    pal.setColor(QPalette::Window, kFeltGreen);
    tableArea_->setPalette(pal);
    tableArea_->setAutoFillBackground(true);
    tableArea_->setFocusPolicy(Qt::StrongFocus);
    tableArea_->setFont(DesignFont("System", 13));

    WinnerImage = makeWinnerImage();
    WinnerMark = makeWinnerMark();
    BuckPicture = makeDealerButton();

    for (int s = 1; s <= kSeats; ++s) {
        auto* spot = new QLabel(tableArea_);
        spot->setObjectName(QString("WinSpot%1").arg(s));
        spot->setFixedSize(20, 32);
        spot->setAttribute(Qt::WA_TransparentForMouseEvents);
        spot->hide();
        winSpots_[static_cast<std::size_t>(s - 1)] = spot;
    }
    for (int k = 1; k <= 25; ++k) {
        auto* box = new CardPaintBox(tableArea_);
        // For k up to 20, (k+1)/2 gives the seat in the name and odd k card 1: k=7 is Seat4Card1;
        // 21..25 are FlopCard1..5.
        box->setObjectName(k <= 20 ? QString("Seat%1Card%2").arg((k + 1) / 2).arg(k % 2 ? 1 : 2)
                                   : QString("FlopCard%1").arg(k - 20));
        boxes_[static_cast<std::size_t>(k - 1)] = box;
    }
    for (int s = 1; s <= kSeats; ++s) {
        auto* list = new PlyrInfoList(s, tableArea_);
        list->setObjectName(QString("PlyrInfo%1").arg(s));
        // Each list pulls its row texts on demand through PlyrInfoGetItem.
        list->fetchRow = [this](int seat, int row) { return PlyrInfoGetItem(seat, row); };
        lists_[static_cast<std::size_t>(s - 1)] = list;
    }
    BuckImage = new QLabel(tableArea_);
    BuckImage->setObjectName("BuckImage");
    BuckImage->setFixedSize(20, 12);
    BuckImage->setScaledContents(true);
    BuckImage->setPixmap(QPixmap::fromImage(BuckPicture));
    BuckImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    BuckImage->hide();

    PotPanel = new PotPanelBox(tableArea_);
    PotPanel->setObjectName("PotPanel");
    PotPanel->move(9, 173);
    // Dragging over the pot panel moves it through FormDragOver's bounds check.
    PotPanel->dragOver = [this](QPoint p) { FormDragOver(p.x(), p.y()); };

    InfoLabel = new QLabel(tableArea_);
    InfoLabel->setObjectName("InfoLabel");
    InfoLabel->setFixedSize(129, 16);
    InfoLabel->setAlignment(Qt::AlignCenter);
    InfoLabel->setFont(DesignFont("Arial", 13, true));
    InfoLabel->setAutoFillBackground(true);
    QPalette lp = InfoLabel->palette();
    lp.setColor(QPalette::Window, kMaroon);
    lp.setColor(QPalette::WindowText, kSilver);
    InfoLabel->setPalette(lp);
    InfoLabel->setText("This game is rigged!");
    InfoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    InfoLabel->hide();

    Panel1 = new SectionHeader(tableArea_);
    Panel1->setObjectName("Panel1");
}

int TableView::ClientHeight() const { return tableArea_->height(); }
int TableView::ClientWidth() const { return tableArea_->width(); }

int TableView::CardBoxIndex(int position, int card) { return ::CardBoxIndex(position, card); }

CardPaintBox* TableView::CardBox(int index) const {
    // Outside 1..25 gives null, which the drawing helpers skip.
    if (index < 1 || index > 25) return nullptr;
    return boxes_[static_cast<std::size_t>(index - 1)];
}

CardPaintBox* TableView::SeatCardBox(int seat, int card) const {
    if (seat < 1 || seat > kSeats || card < 1 || card > 2) return nullptr;
    // Seat to layout slot to box; a slot outside 1..10 has no boxes.
    const int slot = pv_.SeatLayout[seat].Slot;
    if (slot < 1 || slot > 10) return nullptr;
    return CardBox(CardBoxIndex(slot, card));
}

CardPaintBox* TableView::BoardCardBox(int card) const {
    if (card < 1 || card > 5) return nullptr;
    // Board card i lives in box 20+i, so card 3 is box 23.
    return CardBox(20 + card);
}

void TableView::DrawBitmapInBox(const QImage* picture, CardPaintBox* box) {
    if (box) box->DrawBitmap(picture);
}

void TableView::DrawCardFace(const TCardRec& card, CardPaintBox* box) {
    if (cardDeck_) DrawBitmapInBox(cardDeck_->CardBitmap(card), box);
}

void TableView::DrawSeatCardFace(const TCardRec& card, int position, int c) {
    CardPaintBox* box = CardBox(CardBoxIndex(position, c));
    if (!box) return;
    DrawCardFace(card, box);
    // Only a seat's second card, at positions up to 10, gets its corner redone; board positions
    // skip it.
    if (c == 2 && position <= 10) FixCardCorner(box);
}

void TableView::DrawSeatCardBack(int style, int position, int c) {
    CardPaintBox* box = CardBox(CardBoxIndex(position, c));
    if (!box || !cardDeck_) return;
    DrawBitmapInBox(cardDeck_->CardBackBitmap(style), box);
    if (c == 2 && position <= 10) FixCardCorner(box);
}

// Copies the pixel at (4,2) into the three top-left corner pixels, so the surface needs at least
// 5x3.
void TableView::FixCardCorner(CardPaintBox* box) {
    QImage& s = box->surface();
    const QRgb c = s.pixel(4, 2);
    s.setPixel(0, 0, c);
    s.setPixel(1, 0, c);
    s.setPixel(0, 1, c);
    box->PaintNow();
}

void TableView::HatchBox(CardPaintBox* box) {
    if (box) box->Hatch();
}

void TableView::DrawHatchedBoardCard(const TCardRec& card, int i) {
    CardPaintBox* box = BoardCardBox(i);
    if (!box) return;
    // Face first, then the hatch over it, then one immediate paint.
    DrawCardFace(card, box);
    HatchBox(box);
    box->PaintNow();
}

void TableView::BlankBox(CardPaintBox* box) {
    if (box) box->Blank();
}

void TableView::FlopCard1Paint(CardPaintBox* box) {
    if (box) box->Redraw();
}

void TableView::DrawWinnerMark(CardPaintBox* box) {
    if (!box) return;
    {
        QPainter p(&box->surface());
        const int B = box->surface().height();
        // 9 pixels tall, 2 above the bottom: on a surface 96 high it spans rows 85 to 93.
        p.drawImage(QRect(2, B - 11, 15, 9), WinnerMark);
    }
    box->show();
    box->PaintNow();
}

void TableView::MarkSeatCard(int seat, int card) { DrawWinnerMark(SeatCardBox(seat, card)); }

void TableView::MarkBoardCard(int i) {
    // Each board card gets the mark at most once until BoardMarked is reset, however many winners
    // use it.
    if (i < 1 || i > 5 || BoardMarked[static_cast<std::size_t>(i - 1)]) return;
    BoardMarked[static_cast<std::size_t>(i - 1)] = true;
    DrawWinnerMark(BoardCardBox(i));
}

QLabel* TableView::WinSpot(int seat) const {
    if (seat < 1 || seat > kSeats) return nullptr;
    return winSpots_[static_cast<std::size_t>(seat - 1)];
}

void TableView::ShowWinnerAt(int seat) {
    QLabel* spot = WinSpot(seat);
    if (!spot) return;
    spot->setPixmap(QPixmap::fromImage(WinnerImage));
    spot->show();
    spot->repaint();
    // A winner's list turns black on lime.
    SetInfoColors(seat, Qt::black, kLime);
}

void TableView::SetInfoColors(int seat, const QColor& text, const QColor& background) {
    if (PlyrInfoList* list = InfoList(seat)) list->SetColors(text, background);
}

PlyrInfoList* TableView::InfoList(int seat) const {
    if (seat < 1 || seat > kSeats) return nullptr;
    return lists_[static_cast<std::size_t>(seat - 1)];
}

void TableView::PlaceInfoList(int seat) {
    PlyrInfoList* list = InfoList(seat);
    if (!list) return;
    const TSeatLayout& l = pv_.SeatLayout[seat];
    // Both layouts give four rows (64/16 and 40/10) and end at Y+152.
    if (pv_.EnlargePlayersInfo) {
        list->setGeometry(l.X + 12, l.Y + 88, 120, 64);
        list->SetRowHeight(16);
        list->setFont(DesignFont("System", 14));
    } else {
        list->setGeometry(l.X + 12, l.Y + 112, 120, 40);
        list->SetRowHeight(10);
        list->setFont(DesignFont("Small Fonts", 9));
    }
    list->show();
}

void TableView::PlaceInfoLists() {
    for (int s : AllSeats()) PlaceInfoList(s);
}

void TableView::RefreshInfoList(int seat) {
    // Skipped while the table is hidden, which is why ClearSeatsOut refreshes rows itself.
    if (!pv_.ShowTable) return;
    if (PlyrInfoList* list = InfoList(seat)) list->RefreshRows();
}

QString TableView::PlyrInfoGetItem(int seat, int row) {
    return UiText(InfoRowText(pv_, seat, row));
}

void TableView::PlaceInfoLabel() {
    const CardPaintBox* card3 = BoardCardBox(3);
    // Centred over board card 3 and 1 pixel above it, so board boxes must be placed first.
    InfoLabel->move(card3->x() + card3->width() / 2 - InfoLabel->width() / 2,
                    card3->y() - InfoLabel->height() - 1);
}

void TableView::ShowInfoLabel(bool shown) {
    if (shown) {
        InfoLabel->setText("This game is rigged!");
        InfoLabel->show();
        InfoLabel->repaint();
    } else {
        InfoLabel->hide();
    }
}

void TableView::ClearStatusBar() {
    // Sections 0..4 are blanked.
    for (int i = 0; i <= 4; ++i) Panel1->SetSection(i, QString());
}

void TableView::SetStatusSection(int i, const std::string& text) {
    Panel1->SetSection(i, UiText(text));
}

bool TableView::FormDragOver(int x, int y) {
    // When the drop spot is refused the panel stays where it was.
    if (!PotDropAllowed(x, y, ClientWidth(), ClientHeight(), PotPanel->width(), PotPanel->height(),
                        kHeaderHeight))
        return false;
    PotPanel->move(x, y);
    return true;
}

void TableView::RepaintTable() {
    // All 25 boxes redraw and visible lists rebuild before the whole window repaints.
    for (CardPaintBox* box : boxes_) FlopCard1Paint(box);
    for (PlyrInfoList* list : lists_)
        if (list->isVisible()) list->RefreshRows();
    tableArea_->window()->repaint();
}
