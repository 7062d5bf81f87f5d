#include "engine/rigging.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/deck.h"

namespace {

constexpr std::size_t kMaxTokens = 128;
constexpr std::size_t kMaxTokenLength = 7;
constexpr int kAnySuit = 255;
constexpr int kNoSuit = 254;

bool isRankLetter(char c) {
    return (c >= '2' && c <= '9') || c == 'T' || c == 'J' || c == 'Q' || c == 'K' || c == 'A';
}

int rankOfLetter(char c) {
    switch (c) {
        case 'T': return 10;
        case 'J': return 11;
        case 'Q': return 12;
        case 'K': return 13;
        case 'A': return 14;
        default: return c - '0';
    }
}

// Rank letters as the room count sees them: the lower-case ones count too,
// although they never draw.
bool isCountedRankLetter(char c) {
    return isRankLetter(c) || c == 'a' || c == 'j' || c == 'k' || c == 'q' || c == 't';
}

// Cards the characters after position pos still draw, so that the current
// card leaves room below it: a repeated letter (a pair, a same-suit follower)
// needs no room of its own.
int stepsAfter(std::string_view token, std::size_t pos) {
    int steps = 0;
    for (std::size_t j = pos + 1; j < token.size(); ++j) {
        const char c = token[j];
        const char b = token[j - 1];
        bool counts = false;
        switch (c) {
            case 'R': counts = b != 'R'; break;
            case 'r': counts = b != 'r'; break;
            case 'F': counts = b != 'f'; break;
            case 'f': counts = b != 'F'; break;
            case 'S': counts = b != 's'; break;
            case 's': counts = b != 'S'; break;
            case 'I': counts = b != 'i'; break;
            case 'i': counts = b != 'I'; break;
            default: counts = isCountedRankLetter(c) && isCountedRankLetter(b) && b != c; break;
        }
        if (counts) ++steps;
    }
    return steps;
}

// Letters equal to the one at pos that directly follow it, looking through
// the suit marks.
int sameLettersFollowing(std::string_view token, std::size_t pos) {
    int k = 0;
    for (std::size_t j = pos + 1; j < token.size(); ++j) {
        if (token[j] == token[pos])
            ++k;
        else if (token[j] != '$' && token[j] != '~')
            break;
    }
    return k;
}

// Lowest rank of an inside run with window top t that leaves room for the k
// cards still to come below the previous rank p.
int windowBound(int t, int p, int k) {
    const int w = t > 5 ? 4 : 3;
    int bound = t - w + k;
    if (bound > p) bound = 2;
    return std::max(bound, 2);
}

enum class RankMode { Exact, OrHigher, OrLower };

// What the letters read so far carry over to the next one.
struct KindState {
    RankMode mode = RankMode::Exact;
    bool sameSuit = false;
    bool otherSuit = false;
    char runLetter = 0;
    int windowTop = 0;
};

// The letter being read and the card drawn before it.
struct LetterAt {
    std::string_view token;
    std::size_t pos = 0;
    char c = 0;
    int room = 0;  // lowest rank that leaves room for the cards still to come
    bool first = true;
    int prevRank = 0;
    int prevSuit = 0;
};

// The cards a drawing letter accepts.
struct CardWanted {
    int low = 0;
    int high = -1;
    int suit = kAnySuit;
    bool topFromCard = false;
};

// Takes a letter that draws no card ($, ~, G, L) into the state; false for
// a drawing letter.
bool readMark(const LetterAt& at, KindState& st) {
    switch (at.c) {
        case '$': st.sameSuit = !st.sameSuit; return true;
        case '~': st.otherSuit = true; return true;
        case 'G':
        case 'L':
            if (at.pos + 1 < at.token.size() && isRankLetter(at.token[at.pos + 1]))
                st.mode = at.c == 'G' ? RankMode::OrHigher : RankMode::OrLower;
            return true;
        default: return false;
    }
}

void runWanted(const LetterAt& at, const KindState& st, CardWanted& w) {
    if (st.runLetter == at.c) {
        w.low = w.high = at.prevRank;
    } else {
        w.low = at.room;
        w.high = at.first ? 14 : at.prevRank - 1;
    }
}

void pairWanted(const LetterAt& at, CardWanted& w) {
    if (at.first) {
        w.low = at.room;
        w.high = 14;
    } else {
        w.low = w.high = at.prevRank;
    }
}

void flushWanted(const LetterAt& at, const KindState& st, CardWanted& w) {
    const bool follows =
        at.c == 'F' ? (st.runLetter == 'F' || isRankLetter(st.runLetter)) : st.runLetter == 'f';
    if (follows) {
        w.low = at.room;
        w.high = at.prevRank - 1;
        w.suit = at.prevSuit;
    } else {
        w.low = at.room;
        w.high = at.first ? 14 : at.prevRank;
        w.suit = kAnySuit;
    }
}

void straightWanted(const LetterAt& at, const KindState& st, CardWanted& w) {
    if (at.c == 'S' ? !at.first : st.runLetter == 's') {
        w.low = w.high = at.prevRank - 1;
    } else {
        w.low = at.room;
        w.high = at.first ? 14 : at.prevRank;
    }
}

// An inside run: its first card sets the window top, the later ones stay
// inside the window.
void insideWanted(const LetterAt& at, KindState& st, CardWanted& w) {
    if (st.runLetter == at.c) {
        w.low = windowBound(st.windowTop, at.prevRank, sameLettersFollowing(at.token, at.pos));
        w.high = at.prevRank - 1;
    } else if (at.first) {
        w.low = at.room;
        w.high = 14;
        w.topFromCard = true;
    } else if (at.c == 'I') {
        st.windowTop = at.prevRank;
        w.low = windowBound(st.windowTop, at.prevRank, sameLettersFollowing(at.token, at.pos));
        w.high = at.prevRank - 1;
    } else {
        w.low = at.room;
        w.high = at.prevRank;
        w.topFromCard = true;
    }
}

void rankWanted(const LetterAt& at, const KindState& st, CardWanted& w) {
    const int x = rankOfLetter(at.c);
    switch (st.mode) {
        case RankMode::Exact: w.low = w.high = x; break;
        case RankMode::OrHigher:
            w.low = x;
            w.high = at.first ? 14 : at.prevRank;
            break;
        case RankMode::OrLower:
            w.low = at.room;
            w.high = x;
            break;
    }
}

// The cards a drawing letter accepts; nothing for a letter outside the
// pattern language.
std::optional<CardWanted> wantedFor(const LetterAt& at, KindState& st) {
    CardWanted w;
    w.suit = (st.sameSuit && !at.first) ? at.prevSuit : kAnySuit;
    switch (at.c) {
        case 'R':
        case 'r': runWanted(at, st, w); break;
        case 'P': pairWanted(at, w); break;
        case 'F':
        case 'f': flushWanted(at, st, w); break;
        case 'S':
        case 's': straightWanted(at, st, w); break;
        case 'I':
        case 'i': insideWanted(at, st, w); break;
        default:
            if (!isRankLetter(at.c)) return std::nullopt;
            rankWanted(at, st, w);
            break;
    }
    return w;
}

bool drawWanted(PokerVar& pv, const CardWanted& w, const LetterAt& at, KindState& st,
                TCardRec& card) {
    const int excluded = (st.otherSuit && !at.first) ? at.prevSuit : kNoSuit;
    st.otherSuit = false;
    if (!DrawMatchingCard(pv, w.low, w.high, w.suit, card, excluded)) return false;
    if (w.topFromCard) st.windowTop = card.Rank;
    return true;
}

// Reads the token letter by letter and draws its cards from the deck; false
// when a letter is unknown or no card fits it.
bool drawKindCards(PokerVar& pv, std::string_view token, std::span<TCardRec> out) {
    KindState st;
    std::size_t drawn = 0;
    for (std::size_t pos = 0; pos < token.size() && drawn < out.size(); ++pos) {
        LetterAt at{token, pos, token[pos], 2 + stepsAfter(token, pos), drawn == 0, 0, 0};
        if (!at.first) {
            at.prevRank = out[drawn - 1].Rank;
            at.prevSuit = out[drawn - 1].Suit;
        }
        if (!readMark(at, st)) {
            const std::optional<CardWanted> w = wantedFor(at, st);
            if (!w || !drawWanted(pv, *w, at, st, out[drawn])) return false;
            ++drawn;
        }
        if (at.c != '$' && at.c != '~') st.runLetter = at.c;
    }
    return true;
}

}  // namespace

const CharSet& KindSymbols() {
    static const CharSet set = [] {
        CharSet s;
        for (int c = 0; c < 256; ++c)
            s[static_cast<std::size_t>(c)] = IsKindSymbol(static_cast<char>(c));
        return s;
    }();
    return set;
}

void LoadRiggedCards(PokerVar& pv) {
    if (pv.RiggedGame && !pv.RiggedKindsOn) {
        pv.RigHole = pv.RigRecord.RiggedHole;
        pv.RigBoard = pv.RigRecord.RiggedBoard;
    } else {
        pv.RigHole = {};
        pv.RigBoard = {};
    }
}

void BuildRiggedKinds(Table& t) {
    PokerVar& pv = t.pv;
    pv.DeckCount = 52;
    ShuffleOnce(t);
    pv.RigHole = {};
    pv.RigBoard = {};
    // Results unused: a pattern that fits nothing leaves its cards unrigged.
    for (int s : AllSeats())
        MatchKindsPattern(t, pv.RigRecord.Kinds[s].view(), pv.RigHole[s].items);
    MatchKindsPattern(t, pv.RigRecord.Kinds[kBoardKinds].view(), pv.RigBoard.items);
    pv.DeckCountSaved = pv.DeckCount;
}

bool MatchKindsPattern(Table& t, std::string_view pattern, std::span<TCardRec> out) {
    std::fill(out.begin(), out.end(), TCardRec{});
    std::array<std::string_view, kMaxTokens> tokens;
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < pattern.size() && count < kMaxTokens) {
        while (i < pattern.size() && (pattern[i] == ',' || pattern[i] == ' ')) ++i;
        if (i >= pattern.size()) break;
        std::size_t len = 0;
        while (i + len < pattern.size() && len < kMaxTokenLength && IsKindSymbol(pattern[i + len]))
            ++len;
        if (len == 0) {
            // A character outside the pattern language (only a damaged file
            // brings one) is skipped.
            ++i;
            continue;
        }
        tokens[count++] = pattern.substr(i, len);
        i += len;
    }

    const int n = static_cast<int>(count);
    for (int k = 0; k < n; ++k)
        std::swap(tokens[static_cast<std::size_t>(k)],
                  tokens[static_cast<std::size_t>(t.Random(n))]);

    for (int sweep = 0; sweep < 3; ++sweep) {
        for (std::size_t k = 0; k < count; ++k)
            if (MatchKind(t.pv, tokens[k], out)) return true;
        ShuffleOnce(t);
    }
    return false;
}

bool MatchKind(PokerVar& pv, std::string_view token, std::span<TCardRec> out) {
    token = token.substr(0, kMaxTokenLength);
    const auto savedDeck = pv.Deck;
    const std::uint8_t savedCount = pv.DeckCount;
    const std::uint8_t savedNext = pv.NextCard;
    std::fill(out.begin(), out.end(), TCardRec{});
    if (drawKindCards(pv, token, out)) return true;
    pv.Deck = savedDeck;
    pv.DeckCount = savedCount;
    pv.NextCard = savedNext;
    std::fill(out.begin(), out.end(), TCardRec{});
    return false;
}

bool DrawMatchingCard(PokerVar& pv, int low, int high, int suit, TCardRec& out, int excluded) {
    const int count = std::min<int>(pv.DeckCount, 52);
    if (count < pv.NextCard) return false;
    for (int k = std::max<int>(pv.NextCard, 1); k <= count; ++k) {
        const TCardRec c = pv.Deck[k];
        if (c.Rank < low || c.Rank > high) continue;
        if (suit != kAnySuit && c.Suit != suit) continue;
        if (excluded != kNoSuit && c.Suit == excluded) continue;
        out = c;
        std::swap(pv.Deck[k], pv.Deck[count]);
        pv.DeckCount = static_cast<std::uint8_t>(count - 1);
        return true;
    }
    return false;
}

void StoreDealInRig(PokerVar& pv) {
    TRigRecord& r = pv.RigRecord;
    r.RiggedHole = {};
    for (int s : AllSeats())
        for (int c = 1; c <= 2; ++c)
            if (pv.SeatCards[s][c].Rank) r.RiggedHole[s][c] = pv.SeatCards[s][c];
    r.RiggedBoard = {};
    for (int b = 1; b <= 5; ++b)
        if (pv.Board[b].Rank) r.RiggedBoard[b] = pv.Board[b];
}

std::string LeadingRun(std::string_view text, const CharSet& set) {
    std::size_t n = 0;
    while (n < text.size() && set[static_cast<unsigned char>(text[n])]) ++n;
    return std::string(text.substr(0, n));
}

void RemoveBlanks(std::string& text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}
