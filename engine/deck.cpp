#include "engine/deck.h"

#include <cassert>
#include <cstdint>
#include <utility>

#include "engine/blinds.h"
#include "engine/counters.h"
#include "engine/rigging.h"
#include "engine/seats.h"

void NewDeck(Table& t) {
    PokerVar& pv = t.pv;
    int i = 1;
    for (int suit = kHearts; suit <= kSpades; ++suit)
        for (int rank = 2; rank <= kAce; ++rank) pv.Deck[i++] = MakeCard(rank, suit);
    pv.DeckCount = 52;
    if (pv.RiggedGame) RemoveRiggedCards(pv);
}

void ShuffleOnce(Table& t) {
    PokerVar& pv = t.pv;
    const int n = pv.DeckCount;
    if (n >= 2) {
        // Card by card from the first, each changes places with a card drawn
        // among all n; a draw of its own place is turned down and drawn
        // again. The generator is worked on a local seed (the card writes
        // could otherwise touch it, so it would be reloaded at every draw),
        // two draws at a time: the same draws in the same order. The cards
        // are walked by pointer, and the rare turned-down draw stays a
        // branch: a test of the drawn place against the card's would hold
        // up every next swap.
        using Rng = RandomGenerator;
        const auto count = static_cast<std::uint32_t>(n);
        std::uint32_t seed = t.rng.seed();
        TCardRec* const deck = pv.Deck.items.data();
        TCardRec* const end = deck + n;
        TCardRec* here = deck;
        while (here != end) {
            const std::uint32_t first = Rng::Next(seed), second = Rng::NextButOne(seed);
            seed = first;
            TCardRec* there = deck + Rng::Scaled(first, count);
            if (there == here) continue;
            std::swap(*here, *there);
            if (++here == end) break;
            seed = second;
            there = deck + Rng::Scaled(second, count);
            if (there == here) continue;
            std::swap(*here, *there);
            ++here;
        }
        t.rng.RunOnTo(seed);
    }
    pv.NextCard = 1;
}

void ShuffleDeck(Table& t) {
    t.Reseed();
    for (int pass = 0; pass < 4; ++pass) ShuffleOnce(t);
}

void StartHand(Table& t) {
    PokerVar& pv = t.pv;
    t.Reseed();
    // Whole tables at once: a block clear instead of a store per field.
    pv.SeatCards = {};
    pv.PlayerRec = {};
    pv.HandNet = {};
    pv.Board = {};
    pv.SortedBoard = {};
    pv.InHand = pv.Playing;
    CountPlayers(pv);
    t.OnHandStart();
    pv.DealSeat = 0;
    pv.Pot = Money();
    pv.RaisesThisRound = 0;
    if (pv.BetLimits.Ante > Money()) CollectAntes(t);
    CountUp(pv.TotalHands);
    if (!pv.RiggedGame) {
        pv.DeckCount = 52;
    } else if (!pv.RiggedKindsOn) {
        pv.DeckCount = pv.DeckCountSaved;
        // The cards in play may come from another rig (a replay sets the
        // replayed deal aside, then the user's rig comes back): set aside any
        // rigged card still among them, or it would be dealt twice.
        RemoveRiggedCards(pv);
    } else {
        BuildRiggedKinds(t);
    }
    const int passes = t.Random(3) + 3;
    for (int pass = 0; pass < passes; ++pass) ShuffleOnce(t);
    pv.CardsDealt = 0;
    DealCards(t, 2);
    pv.StateModified = 1;
}

void DealCards(Table& t, int n) {
    PokerVar& pv = t.pv;
    for (int i = 0; i < n; ++i) {
        ++pv.CardsDealt;
        if (pv.CardsDealt < 3)
            DealHoleCard(t, pv.CardsDealt);
        else
            DealBoardCard(t, pv.CardsDealt);
    }
    SetStreet(pv);
}

namespace {

// The next card of the deck. The cards in play always outnumber what one
// hand deals; should a damaged state ever leave too few, no card is dealt
// rather than reading past the deck.
TCardRec takeDeckCard(PokerVar& pv) {
    if (pv.NextCard < 1 || pv.NextCard > pv.DeckCount || pv.NextCard > 52) return TCardRec{};
    return pv.Deck[pv.NextCard++];
}

}  // namespace

void DealHoleCard(Table& t, int k) {
    PokerVar& pv = t.pv;
    pv.DealSeat = pv.Dealer;
    // What holds for the whole deal is read once: the card writes could
    // otherwise touch it, so it would be read again for every seat.
    const unsigned inHand = SeatBits(pv.InHand);
    const int players = pv.NumPlaying;
    const bool rigged = pv.RiggedGame != 0, shown = pv.ShowTable != 0;
    const bool computerFaceDown = !pv.AutoDealRunning && !pv.PlayWithAllCardsUp;
    int s = pv.DealSeat;
    for (int i = 0; i < players; ++i) {
        s = NextOf(inHand, s);
        pv.DealSeat = static_cast<seat_t>(s);
        if (s == 0) return;
        pv.FaceUp = !(computerFaceDown && pv.AutoPlay[s]);
        const TCardRec& rig = pv.RigHole[s][k];
        pv.SeatCards[s][k] = (rigged && rig.Rank) ? rig : takeDeckCard(pv);
        if (shown) t.OnCardDealt(s, k);
    }
}

void DealBoardCard(Table& t, int k) {
    PokerVar& pv = t.pv;
    const int b = k - 2;
    const TCardRec& rigged = pv.RigBoard[b];
    pv.Board[b] = (pv.RiggedGame && rigged.Rank) ? rigged : takeDeckCard(pv);
    pv.Board[b].OnBoard = 1;
    for (int s : SeatsOf(SeatBits(pv.InHand))) pv.SeatCards[s][k] = pv.Board[b];
    if (pv.ShowTable) t.OnCardDealt(kBoardSeat, k);
}

namespace {

// A card's bit among the 52; 0 for no card (or a damaged one).
std::uint64_t cardBit(const TCardRec& c) {
    if (c.Rank < 2 || c.Rank > kAce || c.Suit < kHearts || c.Suit > kSpades) return 0;
    return std::uint64_t{1} << ((c.Suit - kHearts) * 13 + (c.Rank - 2));
}

}  // namespace

void RabbitHuntCards(const PokerVar& pv, TFiveCards& out) {
    out = {};
    const int first = pv.CardsDealt - 1;
    if (first < 1 || first > 5) return;
    std::uint64_t shown = 0;
    for (int s : AllSeats()) shown |= cardBit(pv.SeatCards[s][1]) | cardBit(pv.SeatCards[s][2]);
    for (const TCardRec& c : pv.Board) shown |= cardBit(c);
    if (pv.RiggedGame) {
        for (int p = first; p <= 5; ++p) {
            const std::uint64_t bit = cardBit(pv.RigBoard[p]);
            if (bit == 0 || (shown & bit)) continue;
            out[p] = pv.RigBoard[p];
            shown |= bit;
        }
    }
    int next = pv.NextCard;
    for (int p = first; p <= 5; ++p) {
        // Past the end of the deck there is no card left to show.
        while (!out[p].present() && next >= 1 && next <= 52) {
            const TCardRec& c = pv.Deck[next++];
            const std::uint64_t bit = cardBit(c);
            if (bit == 0 || (shown & bit)) continue;
            out[p] = c;
            shown |= bit;
        }
    }
}

void SetStreet(PokerVar& pv) {
    pv.Street = pv.CardsDealt > 2 ? static_cast<std::uint8_t>(pv.CardsDealt - 3) : 1;
}

int CardsForStreet(int street) {
    static constexpr int kCards[] = {2, 5, 6, 7};
    assert(street >= 1 && street <= 4);
    return kCards[street - 1];
}

void RemoveRiggedCards(PokerVar& pv) {
    for (int s : AllSeats())
        for (const TCardRec& c : pv.RigHole[s])
            if (c.Rank) RemoveCard(pv, c);
    for (const TCardRec& c : pv.RigBoard)
        if (c.Rank) RemoveCard(pv, c);
    pv.DeckCountSaved = pv.DeckCount;
}

void RemoveCard(PokerVar& pv, const TCardRec& card) {
    const int i = FindCard(pv.Deck, pv.DeckCount, card);
    if (i == 0) return;
    std::swap(pv.Deck[i], pv.Deck[pv.DeckCount]);
    --pv.DeckCount;
}

int FindCard(const TCardRec* cards, int count, const TCardRec& card) {
    for (int i = 0; i < count; ++i)
        if (cards[i].sameCard(card)) return i + 1;
    return 0;
}

bool HasRank(const PokerVar& pv, int seat, int rank) {
    for (const TCardRec& c : pv.SortedCards[seat]) {
        if (c.Rank == rank) return true;
        if (c.Rank < rank) return false;
    }
    return false;
}

void CheckEnterRush(Table& t) {
    if (t.ui.form->EnterOrLeftClick()) {
        t.pv.AutoEnter = 1;
        if (t.pv.RushThruPlay) t.pv.DelaysOn = 0;
    }
}

void CardDealDelay(Table& t) {
    const PokerVar& pv = t.pv;
    if (!pv.DelaysOn || pv.DelayForCard == 0) return;
    t.ui.messages->SoundCardPlaced();
    t.ui.form->Pause(pv.FaceUp ? pv.DelayForCard : static_cast<std::uint16_t>(pv.DelayForCard / 3));
}
