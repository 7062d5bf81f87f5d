#include "engine/deck.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/seats.h"
#include "support/card_text.h"
#include "support/fake_ui.h"

namespace {

using cardtext::EngineText;

std::string deckText(const PokerVar& pv, int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += (i > 1 ? " " : "") + EngineText(pv.Deck[i]);
    return s;
}

// The fake table's clock stands at 12:34:56.789: seed 45296789.
struct DeckTest : OnFakeTable, ::testing::Test {
    void seat(std::initializer_list<int> seats) {
        SeatOnly(pv, seats);
        pv.AutoPlay.fill(1);
    }
};

TEST_F(DeckTest, NewDeckLayout) {
    NewDeck(t);
    EXPECT_EQ(pv.DeckCount, 52);
    EXPECT_EQ(EngineText(pv.Deck[1]), "2H");
    EXPECT_EQ(EngineText(pv.Deck[13]), "AH");
    EXPECT_EQ(EngineText(pv.Deck[14]), "2D");
    EXPECT_EQ(EngineText(pv.Deck[27]), "2C");
    EXPECT_EQ(EngineText(pv.Deck[52]), "AS");
}

// Expected cards computed by an independent model of the generator and the
// shuffle, not by this code.
TEST_F(DeckTest, GoldenShuffleAndDeal) {
    NewDeck(t);
    ShuffleDeck(t);
    EXPECT_EQ(deckText(pv, 52),
              "AC 9D 6D 8H JH TS 6S 2D TC JC 7D 7C AS 2C 5S KC TD JS 8C 8D 3C 8S QC KH 4H KD "
              "5C 7H TH 2H 3D 6H 4S 4D 2S 9S 9H AH 9C 6C QH QS AD 3S KS 5D 7S JD QD 5H 3H 4C");
    EXPECT_EQ(pv.NextCard, 1);

    // The clock still reads the time of the deck's shuffle: the hand's
    // shuffle runs on from the generator as the deck's shuffle left it.
    seat({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    PickDealer(pv);
    StartHand(t);
    EXPECT_EQ(pv.Dealer, 10);
    EXPECT_EQ(deckText(pv, 8), "QS 4H 7C 7S 8H 9D AD 3H");
    const char* holes[] = {"QS3D", "4H2D", "7C5C", "7S8D", "8HAC",
                           "9D5D", "AD3S", "3H2H", "ASJD", "KH4C"};
    for (int s : AllSeats())
        EXPECT_EQ(EngineText(pv.SeatCards[s][1]) + EngineText(pv.SeatCards[s][2]), holes[s - 1])
            << s;
    EXPECT_EQ(pv.NextCard, 21);
    EXPECT_EQ(pv.CardsDealt, 2);
    EXPECT_EQ(pv.Street, 1);
    EXPECT_EQ(pv.TotalHands, 1);
    EXPECT_EQ(pv.StateModified, 1);
}

TEST_F(DeckTest, HoleCardsGoRoundFromTheDealersLeft) {
    seat({2, 5, 9});
    pv.Dealer = 5;  // the button moves to 9 at the hand start
    NewDeck(t);
    StartHand(t);
    EXPECT_EQ(pv.Dealer, 9);
    std::vector<std::string> order;
    for (const auto& e : ft.fake.calls("CardDealt")) order.push_back(e.substr(10));
    EXPECT_EQ(order, (std::vector<std::string>{"2 1", "5 1", "9 1", "2 2", "5 2", "9 2"}));
    // Each seat got the deck cards in that order.
    EXPECT_TRUE(pv.SeatCards[2][1].sameCard(pv.Deck[1]));
    EXPECT_TRUE(pv.SeatCards[9][2].sameCard(pv.Deck[6]));
    EXPECT_EQ(pv.SeatCards[3][1].Rank, 0);
}

TEST_F(DeckTest, RiggedCardsAreSetAsideAndComeBackWhenRiggingIsOff) {
    pv.RiggedGame = 1;
    pv.RigHole[3][1] = MakeCard(kAce, kSpades);
    pv.RigHole[3][2] = MakeCard(kAce, kHearts);
    pv.RigBoard[5] = MakeCard(7, kClubs);
    NewDeck(t);
    EXPECT_EQ(pv.DeckCount, 49);
    EXPECT_EQ(pv.DeckCountSaved, 49);
    for (int i = 50; i <= 52; ++i) {
        const TCardRec& c = pv.Deck[i];
        EXPECT_TRUE(c.sameCard(MakeCard(kAce, kSpades)) || c.sameCard(MakeCard(kAce, kHearts)) ||
                    c.sameCard(MakeCard(7, kClubs)))
            << i;
    }
    EXPECT_EQ(FindCard(pv.Deck, 49, MakeCard(kAce, kSpades)), 0);

    seat({1, 3, 6});
    StartHand(t);
    EXPECT_EQ(pv.DeckCount, 49);
    EXPECT_TRUE(pv.SeatCards[3][1].sameCard(MakeCard(kAce, kSpades)));
    EXPECT_TRUE(pv.SeatCards[3][2].sameCard(MakeCard(kAce, kHearts)));
    DealCards(t, 5);
    EXPECT_TRUE(pv.Board[5].sameCard(MakeCard(7, kClubs)));
    EXPECT_EQ(pv.Board[5].OnBoard, 1);
    for (int s : {1, 6})
        for (int k = 1; k <= 2; ++k) EXPECT_LE(FindCard(pv.Deck, 49, pv.SeatCards[s][k]), 49);

    // Rigging off: the next hand deals from all 52 cards again.
    pv.RiggedGame = 0;
    bool seenRigged = false;
    for (int hand = 0; hand < 40 && !seenRigged; ++hand) {
        ft.clock = SteppingClock(1000u * static_cast<unsigned>(hand), 0);
        StartHand(t);
        EXPECT_EQ(pv.DeckCount, 52);
        for (int s : {1, 3, 6})
            for (const TCardRec& c : pv.SeatCards[s])
                if (c.sameCard(MakeCard(kAce, kSpades))) seenRigged = true;
    }
    EXPECT_TRUE(seenRigged);
}

TEST_F(DeckTest, ARigChangedSinceTheDeckWasMadeDealsNoCardTwice) {
    // The deck set aside another rig's cards (as a replay leaves it); the rig
    // in force now fixes the ace of spades, which is still among the cards in play.
    seat({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    pv.RiggedGame = 1;
    pv.RigHole[1][1] = MakeCard(13, kHearts);
    NewDeck(t);
    pv.RigHole[1][1] = TCardRec{};
    pv.RigHole[3][1] = MakeCard(kAce, kSpades);
    pv.RigBoard[5] = MakeCard(2, kClubs);
    for (int hand = 0; hand < 30; ++hand) {
        ft.clock = SteppingClock(7000u * static_cast<unsigned>(hand), 0);
        StartHand(t);
        DealCards(t, 5);
        int aces = 0, deuces = 0;
        for (int s : AllSeats())
            for (int k = 1; k <= 2; ++k) {
                const TCardRec& c = pv.SeatCards[s][k];
                aces += c.sameCard(MakeCard(kAce, kSpades));
                deuces += c.sameCard(MakeCard(2, kClubs));
            }
        for (const TCardRec& c : pv.Board) {
            aces += c.sameCard(MakeCard(kAce, kSpades));
            deuces += c.sameCard(MakeCard(2, kClubs));
        }
        ASSERT_EQ(aces, 1) << "hand " << hand;
        ASSERT_EQ(deuces, 1) << "hand " << hand;
    }
}

TEST_F(DeckTest, RabbitHuntShowsTheRigAndTheDeckButNoCardOnTheTable) {
    // The hand closed on the flop; the deck is in its new order (2H 3H ...),
    // with JH QH KH AH 2D from the next card on.
    struct Case {
        const char* hole;   // seat 1's cards
        const char* river;  // the rigged river, "--" for none
        const char* shown;  // the turn and the river of the hunt
    } cases[] = {
        {"AS KS", "--", "JH QH"},  // the deck in order
        {"JH KS", "--", "QH KH"},  // a deck card on the table is passed over
        {"AS KS", "2D", "JH 2D"},  // the rigged river at its place
        {"AS KS", "JH", "QH JH"},  // the deck does not show it again
        {"AS KS", "KS", "JH QH"},  // on the table already: the deck fills its place
        {"AS KS", "9C", "JH QH"},  // a flop card, likewise
    };
    for (const Case& c : cases) {
        pv.RiggedGame = 0;
        NewDeck(t);
        pv.SeatCards = {};
        const std::vector<TCardRec> hole = cardtext::Cards(c.hole);
        pv.SeatCards[1][1] = hole[0];
        pv.SeatCards[1][2] = hole[1];
        pv.Board = {};
        pv.Board[1] = MakeCard(9, kClubs);
        pv.Board[2] = MakeCard(8, kClubs);
        pv.Board[3] = MakeCard(7, kClubs);
        pv.CardsDealt = 5;
        pv.NextCard = 10;
        pv.RiggedGame = std::string(c.river) != "--";
        pv.RigBoard = {};
        if (pv.RiggedGame) pv.RigBoard[5] = cardtext::Card(c.river);
        TFiveCards hunted;
        RabbitHuntCards(pv, hunted);
        EXPECT_EQ(EngineText(hunted[1]) + EngineText(hunted[2]) + EngineText(hunted[3]), "------")
            << c.river;
        EXPECT_EQ(EngineText(hunted[4]) + " " + EngineText(hunted[5]), c.shown)
            << c.hole << " " << c.river;
        EXPECT_EQ(pv.NextCard, 10);
    }
}

TEST_F(DeckTest, FaceUpRulesInsideAndOutsideAutoDeal) {
    seat({1, 2, 8});
    pv.AutoPlay[8] = 0;
    std::vector<std::pair<int, int>> seen;  // seat, FaceUp as the card is dealt
    ft.fake.onCardDealt = [&](int s, int) { seen.emplace_back(s, pv.FaceUp); };
    struct Case {
        flag autoDeal, allUp;
        int computerFaceUp;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}};
    for (const auto& c : cases) {
        pv.AutoDealRunning = c.autoDeal;
        pv.PlayWithAllCardsUp = c.allUp;
        seen.clear();
        NewDeck(t);
        StartHand(t);
        ASSERT_EQ(seen.size(), 6u);
        for (auto [s, up] : seen) EXPECT_EQ(up, s == 8 ? 1 : c.computerFaceUp) << s;
    }
}

TEST_F(DeckTest, FoldedSeatsGetNoBoardCardsAndNothingIsDrawnWhileTheTableIsHidden) {
    seat({1, 4, 7});
    NewDeck(t);
    StartHand(t);
    pv.InHand[4] = 0;
    pv.ShowTable = 0;
    ft.fake.log.clear();
    DealCards(t, 3);
    EXPECT_EQ(pv.CardsDealt, 5);
    EXPECT_EQ(pv.Street, 2);
    for (int k = 3; k <= 5; ++k) {
        EXPECT_EQ(pv.SeatCards[4][k].Rank, 0);
        EXPECT_EQ(pv.SeatCards[1][k], pv.Board[k - 2]);
    }
    EXPECT_TRUE(ft.fake.calls("CardDealt").empty());
    DealCards(t, 1);
    DealCards(t, 1);
    EXPECT_EQ(pv.Street, 4);
    EXPECT_EQ(pv.SeatCards[7][7].OnBoard, 1);
    // The hand-start hook runs whatever the table shows.
    StartHand(t);
    EXPECT_EQ(ft.fake.calls("MoveDealerButton").size(), 1u);
}

TEST_F(DeckTest, StreetAndCardsForStreet) {
    const int cards[] = {0, 1, 2, 5, 6, 7};
    const int streets[] = {1, 1, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        pv.CardsDealt = static_cast<std::uint8_t>(cards[i]);
        SetStreet(pv);
        EXPECT_EQ(pv.Street, streets[i]) << cards[i];
    }
    EXPECT_EQ(CardsForStreet(1), 2);
    EXPECT_EQ(CardsForStreet(2), 5);
    EXPECT_EQ(CardsForStreet(3), 6);
    EXPECT_EQ(CardsForStreet(4), 7);
}

TEST_F(DeckTest, FindCardRemoveCardAndHasRank) {
    NewDeck(t);
    EXPECT_EQ(FindCard(pv.Deck, 52, MakeCard(5, kDiamonds)), 17);
    EXPECT_EQ(FindCard(pv.Deck, 16, MakeCard(5, kDiamonds)), 0);
    RemoveCard(pv, MakeCard(2, kHearts));
    EXPECT_EQ(pv.DeckCount, 51);
    EXPECT_EQ(EngineText(pv.Deck[1]), "AS");
    EXPECT_EQ(EngineText(pv.Deck[52]), "2H");
    RemoveCard(pv, MakeCard(2, kHearts));  // already behind: nothing
    EXPECT_EQ(pv.DeckCount, 51);

    pv.SortedCards[1][1] = MakeCard(13, kSpades);
    pv.SortedCards[1][2] = MakeCard(9, kHearts);
    pv.SortedCards[1][3] = MakeCard(4, kHearts);
    EXPECT_TRUE(HasRank(pv, 1, 9));
    EXPECT_FALSE(HasRank(pv, 1, 10));
    EXPECT_FALSE(HasRank(pv, 1, 2));
}

TEST_F(DeckTest, EnterRushAndCardPauses) {
    pv.DelaysOn = 1;
    pv.RushThruPlay = 1;
    pv.DelayForCard = 100;
    pv.FaceUp = 1;
    CardDealDelay(t);
    pv.FaceUp = 0;
    CardDealDelay(t);
    EXPECT_EQ(ft.fake.pauses, (std::vector<int>{100, 33}));
    EXPECT_EQ(ft.fake.calls("SoundCardPlaced").size(), 2u);

    CheckEnterRush(t);  // nothing pending
    EXPECT_EQ(pv.AutoEnter, 0);
    ft.fake.enterPolls = {true};
    CheckEnterRush(t);
    EXPECT_EQ(pv.AutoEnter, 1);
    EXPECT_EQ(pv.DelaysOn, 0);
    CardDealDelay(t);
    EXPECT_EQ(ft.fake.pauses.size(), 2u);

    pv.DelaysOn = 1;
    pv.RushThruPlay = 0;
    ft.fake.enterPolls = {true};
    CheckEnterRush(t);
    EXPECT_EQ(pv.DelaysOn, 1);
}

}  // namespace
