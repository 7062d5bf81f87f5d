// The card pictures: 52 faces and a back with their outline and cut corners.

#include "ui/carddeck.h"

#include <gtest/gtest.h>

#include "ui/tablecolors.h"
#include "ui_support.h"

namespace {

// The card pictures need only the test application.
class CardDeckTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
};

// The 52 faces and back 1 are all 71 by 96, with felt green at three pixels of each corner, a
// black outline along the edges and the cut diagonals, and a centre that is not green.
TEST_F(CardDeckTest, EveryPictureHasItsOutlineAndFeltGreenCorners) {
    TCardDeck deck;
    std::vector<const QImage*> pictures;
    for (int i = 1; i <= 52; ++i) pictures.push_back(deck.CardBitmapByIndex(i));
    pictures.push_back(deck.CardBackBitmap(1));
    const QRgb green = kFeltGreen.rgb();
    const QRgb black = qRgb(0, 0, 0);
    // Each corner pixel with its two neighbours, going top-left, top-right, bottom-right,
    // bottom-left.
    const QPoint corners[12] = {{0, 0},   {1, 0},   {0, 1},   {70, 0}, {69, 0}, {70, 1},
                                {70, 95}, {69, 95}, {70, 94}, {0, 95}, {1, 95}, {0, 94}};
    // The edges and the cut diagonals of the outline.
    const QPoint outline[] = {{2, 0},   {35, 0},  {68, 0},  {69, 1},  {70, 2},
                              {70, 50}, {70, 93}, {69, 94}, {68, 95}, {2, 95},
                              {1, 94},  {0, 93},  {0, 50},  {0, 2},   {1, 1}};
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        ASSERT_NE(pictures[n], nullptr) << n;
        const QImage& img = *pictures[n];
        ASSERT_EQ(img.size(), QSize(71, 96));
        for (const QPoint& p : corners)
            EXPECT_EQ(img.pixel(p), green) << n << " " << p.x() << "," << p.y();
        for (const QPoint& p : outline)
            EXPECT_EQ(img.pixel(p), black) << n << " " << p.x() << "," << p.y();
        EXPECT_NE(img.pixel(35, 48), green) << n;
    }
}

// Index 0, index 53 and back 2 are outside the deck and give null.
TEST_F(CardDeckTest, LookupsOutsideTheDeckGiveNoPicture) {
    TCardDeck deck;
    EXPECT_EQ(deck.CardBitmapByIndex(0), nullptr);
    EXPECT_EQ(deck.CardBitmapByIndex(53), nullptr);
    EXPECT_EQ(deck.CardBackBitmap(2), nullptr);
    // The two of hearts is picture 28.
    EXPECT_EQ(deck.CardBitmap(MakeCard(2, kHearts)), deck.CardBitmapByIndex(28));
    // CardOfIndex and CardImageIndex undo each other for every index from 1 to 52.
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(TCardDeck::CardImageIndex(TCardDeck::CardOfIndex(i)), i);
    EXPECT_EQ(deck.windowTitle(), "Card Deck");
    // A new deck's window is not shown.
    EXPECT_FALSE(deck.isVisible());
}

}  // namespace
