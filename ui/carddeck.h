#pragma once
// The card deck window: the 52 card faces and the one back, 71 x 96 each,
// drawn by the program once at creation with a black outline and cut
// corners. It is never shown; the table copies its pictures.

#include <QImage>
#include <QWidget>
#include <array>

#include "engine/cards.h"

class TCardDeck : public QWidget {
    Q_OBJECT
public:
    explicit TCardDeck(QWidget* parent = nullptr);

    // Picture index 1..52 of a valid card (clubs, diamonds, hearts, spades;
    // the ace first in each suit).
    static int CardImageIndex(const TCardRec& card);
    // The face picture of index 1..52; nullptr for any other index.
    const QImage* CardBitmapByIndex(int index) const;
    // The face picture of a valid card.
    const QImage* CardBitmap(const TCardRec& card) const;
    // The back picture of style 1; nullptr for any other style.
    const QImage* CardBackBitmap(int style) const;

    // Draws the outline with its chamfered corners into the picture and
    // paints the corner pixels felt green.
    static void RoundCardCorners(QImage& image);

    // The card behind picture index 1..52.
    static TCardRec CardOfIndex(int index);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void FormCreate();

    std::array<QImage, 52> faces_;
    QImage back_;  // CardBackShore
};
