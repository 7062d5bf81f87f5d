#include "engine/rigging.h"

#include <algorithm>
#include <array>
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
        case 'T':
            return 10;
        case 'J':
            return 11;
        case 'Q':
            return 12;
        case 'K':
            return 13;
        case 'A':
            return 14;
        default:
            return c - '0';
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
            case 'R':
                counts = b != 'R';
                break;
            case 'r':
                counts = b != 'r';
                break;
            case 'F':
                counts = b != 'f';
                break;
            case 'f':
                counts = b != 'F';
                break;
            case 'S':
                counts = b != 's';
                break;
            case 's':
                counts = b != 'S';
                break;
            case 'I':
                counts = b != 'i';
                break;
            case 'i':
                counts = b != 'I';
                break;
            default:
                counts = isCountedRankLetter(c) && isCountedRankLetter(b) && b != c;
                break;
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

    auto fail = [&] {
        pv.Deck = savedDeck;
        pv.DeckCount = savedCount;
        pv.NextCard = savedNext;
        std::fill(out.begin(), out.end(), TCardRec{});
        return false;
    };

    RankMode mode = RankMode::Exact;
    bool sameSuit = false;
    bool otherSuit = false;
    char runLetter = 0;
    int windowTop = 0;
    std::size_t drawn = 0;

    for (std::size_t pos = 0; pos < token.size() && drawn < out.size(); ++pos) {
        const char c = token[pos];
        const int m = 2 + stepsAfter(token, pos);
        const bool first = drawn == 0;
        const int prevRank = first ? 0 : out[drawn - 1].Rank;
        const int prevSuit = first ? 0 : out[drawn - 1].Suit;

        bool draws = true;
        int low = 0, high = -1;
        int suit = (sameSuit && !first) ? prevSuit : kAnySuit;
        bool topFromCard = false;

        switch (c) {
            case '$':
                sameSuit = !sameSuit;
                draws = false;
                break;
            case '~':
                otherSuit = true;
                draws = false;
                break;
            case 'G':
            case 'L':
                if (pos + 1 < token.size() && isRankLetter(token[pos + 1]))
                    mode = c == 'G' ? RankMode::OrHigher : RankMode::OrLower;
                draws = false;
                break;
            case 'R':
            case 'r':
                if (runLetter == c) {
                    low = high = prevRank;
                } else {
                    low = m;
                    high = first ? 14 : prevRank - 1;
                }
                break;
            case 'P':
                if (first) {
                    low = m;
                    high = 14;
                } else {
                    low = high = prevRank;
                }
                break;
            case 'F':
            case 'f':
                if (c == 'F' ? (runLetter == 'F' || isRankLetter(runLetter)) : runLetter == 'f') {
                    low = m;
                    high = prevRank - 1;
                    suit = prevSuit;
                } else {
                    low = m;
                    high = first ? 14 : prevRank;
                    suit = kAnySuit;
                }
                break;
            case 'S':
                if (first) {
                    low = m;
                    high = 14;
                } else {
                    low = high = prevRank - 1;
                }
                break;
            case 's':
                if (runLetter == 's') {
                    low = high = prevRank - 1;
                } else {
                    low = m;
                    high = first ? 14 : prevRank;
                }
                break;
            case 'I':
            case 'i':
                if (runLetter == c) {
                    low = windowBound(windowTop, prevRank, sameLettersFollowing(token, pos));
                    high = prevRank - 1;
                } else if (first) {
                    low = m;
                    high = 14;
                    topFromCard = true;
                } else if (c == 'I') {
                    windowTop = prevRank;
                    low = windowBound(windowTop, prevRank, sameLettersFollowing(token, pos));
                    high = prevRank - 1;
                } else {
                    low = m;
                    high = prevRank;
                    topFromCard = true;
                }
                break;
            default:
                if (!isRankLetter(c)) return fail();
                {
                    const int x = rankOfLetter(c);
                    switch (mode) {
                        case RankMode::Exact:
                            low = high = x;
                            break;
                        case RankMode::OrHigher:
                            low = x;
                            high = first ? 14 : prevRank;
                            break;
                        case RankMode::OrLower:
                            low = m;
                            high = x;
                            break;
                    }
                }
                break;
        }

        if (draws) {
            const int excluded = (otherSuit && !first) ? prevSuit : kNoSuit;
            otherSuit = false;
            if (!DrawMatchingCard(pv, low, high, suit, out[drawn], excluded)) return fail();
            if (topFromCard) windowTop = out[drawn].Rank;
            ++drawn;
        }
        if (c != '$' && c != '~') runLetter = c;
    }
    return true;
}

bool DrawMatchingCard(PokerVar& pv, int low, int high, int suit, TCardRec& out, int excluded) {
    const int count = std::min<int>(pv.DeckCount, 52);
    if (count < pv.NextCard) return false;
    for (int k = std::max<int>(pv.NextCard, 1); k <= count; ++k) {
        const TCardRec c = pv.Deck[static_cast<std::size_t>(k)];
        if (c.Rank < low || c.Rank > high) continue;
        if (suit != kAnySuit && c.Suit != suit) continue;
        if (excluded != kNoSuit && c.Suit == excluded) continue;
        out = c;
        std::swap(pv.Deck[static_cast<std::size_t>(k)], pv.Deck[static_cast<std::size_t>(count)]);
        pv.DeckCount = static_cast<std::uint8_t>(count - 1);
        return true;
    }
    return false;
}

void StoreDealInRig(PokerVar& pv) {
    TRigRecord& r = pv.RigRecord;
    r.RiggedHole = {};
    for (int s : AllSeats())
        for (std::size_t c = 1; c <= 2; ++c)
            if (pv.SeatCards[s][c].Rank) r.RiggedHole[s][c] = pv.SeatCards[s][c];
    r.RiggedBoard = {};
    for (std::size_t b = 1; b <= 5; ++b)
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
