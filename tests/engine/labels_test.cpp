/*
 * Checks the hand labels and card texts the engine builds from an evaluated deal. Each label case
 * deals its hole pair to seat 4 with `hands::Deal`, runs `UpdateHandLabels` and compares the
 * category label, the rank label, the best five and `HandText`. Other tests cover categories
 * outside 1 to 9, which seats get labels, and `CardsText`, which writes a rank character and a
 * suit byte for each card.
 */
#include "engine/labels.h"

#include <gtest/gtest.h>

#include "engine/handeval.h"
#include "hands_support.h"

namespace {

struct LabelCase {
    const char* hole;
    const char* board;
    const char* category;
    const char* rank;
    const char* bestFive;  // "" while fewer than five cards are out
};

// Rank labels begin with a space; the last case, with no board, has no best five.
const LabelCase kLabels[] = {
    {"6h 6d", "Kc 9s 2d", "One Pair", " Sixes", "Kc 9s 6h 6d 2d"},
    {"Kh 5d", "Kc 5s 9d 2h 3c", "Two Pairs", " Kings", "Kh Kc 9d 5d 5s"},
    {"Qh 9h", "7h 4h 2h Kc Ad", "Flush", " Queen Hi", "Qh 9h 7h 4h 2h"},
    {"Ah 2d", "3c 4s 5h Kd 9c", "Straight", " Five Hi", "Ah 5h 4s 3c 2d"},
    {"Ah 9d", "7c 4s 2h", "High Card", " Ace", "Ah 9d 7c 4s 2h"},
    {"5h 5d", "Ac Ks Qh 3d 2c", "One Pair", " Fives", "Ac Ks Qh 5h 5d"},
    {"8h 8d", "8c 8s Kh 5d 3c", "Fours", " Eights", "Kh 8h 8d 8c 8s"},
    {"9h 9d", "Kc Ks 9s 2d 3c", "Full House", " Nines", "9h 9d 9s Kc Ks"},
    {"Jh Jd", "Jc 7s 2d", "Trips", " Jacks", "Jh Jd Jc 7s 2d"},
    {"9h 8h", "7h 6h 5h Ad", "Str Flush", " Nine Hi", "9h 8h 7h 6h 5h"},
    {"Ah Kd", "", "High Card", " Ace", ""},
};

TEST(HandLabels, LabelsAndBestFive) {
    for (const LabelCase& lc : kLabels) {
        SCOPED_TRACE(std::string(lc.hole) + " / " + lc.board);
        PokerVar pv;
        hands::Deal(pv, {{4, lc.hole}}, lc.board);
        UpdateHandLabels(pv);
        EXPECT_EQ(pv.CategoryLabel[4], lc.category);
        EXPECT_EQ(pv.RankLabel[4], lc.rank);
        TFiveCards five;
        GetBestFive(pv, 4, five);
        EXPECT_EQ(hands::Text(five), lc.bestFive);
        // The hand text: the best five once five cards are out, else the rank label.
        EXPECT_EQ(HandText(pv, 4), pv.CardsDealt >= 5 ? CardsText(five, 5) : std::string(lc.rank));
    }
}

TEST(HandLabels, CategoryOutsideTheNineIsAnError) {
    PokerVar pv;
    // 0, 10 and 255 all lie outside the nine categories, so each must give "Error" and a blank
    // rank.
    for (std::uint16_t cat : {0, 10, 255}) {
        pv.Score[2] = THandScore{0, cat};
        MakeCategoryName(pv, 2);
        EXPECT_EQ(pv.CategoryLabel[2], "Error");
        MakeRankName(pv, 2);
        EXPECT_EQ(pv.RankLabel[2], " ");
    }
}

TEST(HandLabels, UpdateCoversSeatsInHandOrHoldingTheLastCard) {
    PokerVar pv;
    hands::Deal(pv, {{1, "Ah Ad"}, {3, "Kh Kd"}}, "2c 7s 9d");
    pv.InHand[3] = 0;  // folded, still holds its cards
    pv.CategoryLabel[6] = "untouched";
    UpdateHandLabels(pv);
    EXPECT_EQ(pv.RankLabel[1], " Aces");
    EXPECT_EQ(pv.RankLabel[3], " Kings");
    // Seat 6 was never dealt, so the update leaves its label alone.
    EXPECT_EQ(pv.CategoryLabel[6], "untouched");
}

TEST(CardTexts, RankCharacterAndSuitByte) {
    const auto cards = hands::Cards("Ah 5h 4s 3c 2d");
    const std::string wheel = CardsText(cards.data(), 5);
    EXPECT_EQ(wheel, "A\x03"
                     "5\x03"
                     "4\x06"
                     "3\x05"
                     "2\x04");
    // Two bytes per card: five cards give ten characters.
    EXPECT_EQ(wheel.size(), 10u);
    PokerVar pv;
    hands::Deal(pv, {}, "Tc 9d 2s");
    // Only three board cards are dealt, so the two empty slots asked for each give "--".
    EXPECT_EQ(CardsText(pv.Board, 5), "T\x05"
                                      "9\x04"
                                      "2\x06"
                                      "----");
    EXPECT_EQ(CardsText(pv.Board, 0), "");
    OneBased<TCardRec, 30> many;
    many.fill(hands::Card("Kd"));
    // Thirty cards give 40 characters, so at most twenty cards are written.
    EXPECT_EQ(CardsText(many, 30).size(), 40u);
}

}  // namespace
