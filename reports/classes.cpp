#include "reports/classes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Rank 2..14 of a rank symbol, 0 for any other character.
int SymbolRank(char c) {
    switch (c) {
        case 'A': return 14;
        case 'K': return 13;
        case 'Q': return 12;
        case 'J': return 11;
        case 'T': return 10;
        default: return c >= '2' && c <= '9' ? c - '0' : 0;
    }
}

bool IsRunSymbol(char c) {
    return c == 'R' || c == 'r' || c == 'S' || c == 's' || c == 'I' || c == 'i' || c == 'F' ||
           c == 'f';
}

// The pattern interpreter. Positions are 1-based: p in the pattern, i in the
// card list. A symbol that succeeds leaves i on the last card it took.
class PatternMatcher {
public:
    PatternMatcher(std::string_view pattern, const TCardRec* cards, int n)
        : pat_(pattern), cards_(cards), n_(n) {}

    PatternMatch Match() {
        const int len = static_cast<int>(pat_.size());
        while (true) {
            if (p_ > len) return {true, 0};
            if (i_ > n_) return Fail();
            const char c = At(p_);
            int width = 1;
            bool ok = true;
            bool takesCards = true;
            if (const int r = SymbolRank(c)) {
                ok = MatchRankSymbol(r);
            } else {
                switch (c) {
                    case 'R':
                    case 'r':
                        width = SymbolRunLength();
                        ok = MatchSameRankRun(width);
                        break;
                    case 'S':
                    case 's':
                        width = SymbolRunLength();
                        ok = MatchStraightRun(width, c == 'S' && i_ > 1);
                        break;
                    case 'I':
                    case 'i':
                        width = SymbolRunLength();
                        ok = MatchInsideRun(width, c == 'I' && i_ > 1);
                        break;
                    case 'F':
                    case 'f':
                        width = SymbolRunLength();
                        ok = MatchSameSuitRun(width, c == 'F' && i_ > 1 && SymbolRank(prev_) != 0);
                        break;
                    case 'P': ok = MatchPairSymbol(); break;
                    default:
                        takesCards = false;
                        ok = ModeSymbol(c);
                        break;
                }
            }
            if (!ok) {
                const bool retries = c == 'F' || c == 'S' || c == 'I' || c == 'P';
                if (retries && mode_ != Mode::Exact) {
                    // Start the part after G or L again one card later.
                    p_ = retry_.p;
                    i_ = retry_.i + 1;
                    lastSuit_ = retry_.lastSuit;
                    diffSuit_ = retry_.diffSuit;
                    continue;
                }
                return Fail(width);
            }
            if (takesCards) ++i_;
            prev_ = c;
            p_ += width;
        }
    }

private:
    enum class Mode { Exact, AtLeast, AtMost };
    struct RetryPoint {
        int p = 1, i = 1, lastSuit = 0;
        bool diffSuit = false;
    };

    std::string_view pat_;
    const TCardRec* cards_;
    int n_;
    int p_ = 1;
    int i_ = 1;
    Mode mode_ = Mode::Exact;
    int sameSuit_ = 0;  // 0 = same-suit mode off; else 1 + cards tried since $
    bool diffSuit_ = false;
    int lastSuit_ = 0;
    char prev_ = 0;
    RetryPoint retry_;
    // The run being matched: its start card and the suit state at its start.
    int runStart_ = 1;
    int runLastSuit_ = 0;
    bool runDiffSuit_ = false;

    char At(int pos) const { return pat_[static_cast<std::size_t>(pos - 1)]; }
    int Rank(int j) const { return cards_[j - 1].Rank; }
    int Suit(int j) const { return cards_[j - 1].Suit; }

    // A failure at the first symbol repeats for every pattern that begins
    // with the same symbol, unless the symbol is G or L (their retries reach
    // the end of the cards with the pattern position back on them).
    PatternMatch Fail(int width = 1) const {
        PatternMatch m;
        if (p_ == 1 && At(1) != 'G' && At(1) != 'L') m.failedFirst = width;
        return m;
    }

    // The suit check of every card the matcher tries to take.
    bool TakeCard(int j) {
        if (sameSuit_ != 0) ++sameSuit_;
        bool accept;
        if (diffSuit_) {
            diffSuit_ = false;
            if (sameSuit_ != 0) sameSuit_ = 2;
            accept = j == 1 || Suit(j) != lastSuit_;
        } else {
            accept = sameSuit_ <= 2 || Suit(j) == lastSuit_;
        }
        if (accept) lastSuit_ = Suit(j);
        return accept;
    }

    bool RankFits(int rank, int wanted) const {
        switch (mode_) {
            case Mode::AtLeast: return rank >= wanted;
            case Mode::AtMost: return rank <= wanted;
            case Mode::Exact: break;
        }
        return rank == wanted;
    }

    bool MatchRankSymbol(int wanted) {
        for (int j = i_; j <= n_; ++j) {
            if (RankFits(Rank(j), wanted) && TakeCard(j)) {
                i_ = j;
                return true;
            }
        }
        return false;
    }

    // Length of the run of equal characters at p.
    int SymbolRunLength() const {
        const char c = At(p_);
        int k = 1;
        while (p_ + k <= static_cast<int>(pat_.size()) && At(p_ + k) == c) ++k;
        return k;
    }

    void BeginSymbolRun(int start) {
        runStart_ = start;
        runLastSuit_ = lastSuit_;
        runDiffSuit_ = diffSuit_;
    }

    // Restores the suit state of the run's start; false when the run, moved
    // one card on, no longer fits into the cards.
    bool NextStartCard(int k) {
        if (runStart_ + k > n_) return false;
        lastSuit_ = runLastSuit_;
        diffSuit_ = runDiffSuit_;
        ++runStart_;
        return true;
    }

    bool MatchSameRankRun(int k) {
        int start = i_;
        if (i_ > 1) {
            const int before = Rank(i_ - 1);
            while (Rank(start) == before) {
                if (start == n_) return false;
                ++start;
            }
        }
        BeginSymbolRun(start);
        do {
            const int wanted = Rank(runStart_);
            int taken = 0;
            for (int j = runStart_; j <= n_ && Rank(j) == wanted; ++j) {
                if (taken == 0 && !TakeCard(j)) continue;
                if (++taken == k) {
                    i_ = j;
                    return true;
                }
            }
        } while (NextStartCard(k));
        return false;
    }

    bool MatchStraightRun(int k, bool continuing) {
        BeginSymbolRun(i_);
        do {
            int expected = continuing ? Rank(i_ - 1) - 1 : Rank(runStart_);
            int taken = 0;
            for (int j = runStart_; j <= n_; ++j) {
                const int r = Rank(j);
                if (r < expected) break;
                if (r > expected || !TakeCard(j)) continue;
                --expected;
                if (++taken == k) {
                    i_ = j;
                    return true;
                }
            }
        } while (!continuing && NextStartCard(k));
        return false;
    }

    bool MatchInsideRun(int k, bool continuing) {
        BeginSymbolRun(i_);
        do {
            int allowance = std::max(0, 5 - k);
            int expected = Rank(runStart_);
            if (continuing) {
                expected = Rank(i_ - 1) - 1;
                allowance = std::max(0, allowance - 1);
            }
            int taken = 0;
            for (int j = runStart_; j <= n_; ++j) {
                const int r = Rank(j);
                if (r > expected) continue;
                if (r < expected) {
                    if (expected - r > allowance) break;
                    allowance -= expected - r;
                }
                if (!TakeCard(j)) continue;
                expected = r - 1;
                if (++taken == k) {
                    i_ = j;
                    return true;
                }
            }
        } while (!continuing && NextStartCard(k));
        return false;
    }

    bool MatchSameSuitRun(int k, bool continuing) {
        BeginSymbolRun(i_);
        do {
            const int wanted = continuing ? Suit(i_ - 1) : Suit(runStart_);
            int taken = 0;
            for (int j = runStart_; j <= n_; ++j) {
                if (Suit(j) != wanted) continue;
                if (taken == 0 && !TakeCard(j)) break;
                if (++taken == k) {
                    i_ = j;
                    return true;
                }
            }
        } while (!continuing && NextStartCard(k));
        return false;
    }

    bool MatchPairSymbol() { return (i_ == 1 || Rank(i_) == Rank(i_ - 1)) && TakeCard(i_); }

    // $ ~ G L E; false for a character outside the language.
    bool ModeSymbol(char c) {
        switch (c) {
            case '$': sameSuit_ = sameSuit_ == 0 ? 1 : 0; return true;
            case '~': diffSuit_ = true; return true;
            case 'E': mode_ = Mode::Exact; return true;
            case 'G':
            case 'L':
                mode_ = c == 'G' ? Mode::AtLeast : Mode::AtMost;
                retry_ = {p_, i_, lastSuit_, diffSuit_};
                return true;
            default: return false;
        }
    }
};

// The pattern begins with the same first symbol (a whole run for a run symbol).
bool BeginsWith(std::string_view pattern, std::string_view first) {
    if (pattern.substr(0, first.size()) != first) return false;
    return !IsRunSymbol(first[0]) || pattern.size() == first.size() ||
           pattern[first.size()] != first[0];
}

}  // namespace

bool ValidatePatternText(std::string& pattern, int maximum, std::uint8_t& errorCode) {
    errorCode = 0;
    std::erase(pattern, ' ');
    int lastRank = 0;
    int cards = 0;
    for (char& c : pattern) {
        switch (c) {
            case 'a':
            case 'g':
            case 'j':
            case 'k':
            case 'l':
            case 'q':
            case 't': c = static_cast<char>(c - 'a' + 'A'); break;
            default: break;
        }
        if (const int r = SymbolRank(c)) {
            if (lastRank != 0 && r > lastRank) {
                errorCode = kBadOrderCode;
                return false;
            }
            lastRank = r;
        }
        if (SymbolRank(c) != 0 || IsRunSymbol(c)) {
            if (++cards > maximum) {
                errorCode = kTooManyCardsCode;
                return false;
            }
        }
    }
    return true;
}

PatternMatch MatchPatternDetail(std::string_view pattern, const TCardRec* cards, int n) {
    return PatternMatcher(pattern, cards, std::max(n, 0)).Match();
}

namespace {

// Index 0..51 of a card, -1 for a rank or suit outside the deck.
int DeckIndex(const TCardRec& c) {
    if (c.Rank < 2 || c.Rank > kAce || c.Suit < kHearts || c.Suit > kSpades) return -1;
    return (c.Rank - 2) * 4 + (c.Suit - kHearts);
}

// The first class from classIndex on whose pattern the cards match.
int SearchClasses(const PokerVar& pv, const TCardRec* cards, int classIndex) {
    std::string_view failedFirst;
    for (int k = classIndex; k <= kHoleClasses; ++k) {
        const std::string_view pattern = pv.HoleClasses[k].view();
        if (pattern.empty()) return 0;
        if (!failedFirst.empty() && BeginsWith(pattern, failedFirst)) continue;
        const PatternMatch m = MatchPatternDetail(pattern, cards, 2);
        if (m.matched) return k;
        failedFirst = pattern.substr(0, static_cast<std::size_t>(m.failedFirst));
    }
    return 0;
}

// The matcher compares suits only with one another, never with a named
// suit, so every pair of cards with the same two ranks in the same places
// and the same "suited or not" matches the same classes: one search answers
// for all of them (at most 169 searches fill the memo, not 2,652).
void RememberClass(THoleClassMemo& memo, int a, int b, int found) {
    const int rankA = a / 4, rankB = b / 4;
    const bool suited = a % 4 == b % 4;
    for (int suitA = 0; suitA < 4; ++suitA)
        for (int suitB = 0; suitB < 4; ++suitB)
            if ((suitA == suitB) == suited)
                memo.first[static_cast<std::size_t>((rankA * 4 + suitA) * 52 + rankB * 4 + suitB)] =
                    static_cast<std::int16_t>(found);
}

}  // namespace

THoleClassMemo& CurrentClassMemo(const PokerVar& pv) {
    // The first class matched from the top of the table is the search every
    // seat makes at the end of a hand. It depends only on the two cards and
    // the class table, so the table keeps it for every pair of cards until
    // the class table changes.
    THoleClassMemo& memo = pv.HoleClassMemo;
    static_assert(sizeof memo.classes == kHoleClasses * sizeof(TClassPattern),
                  "classes compare as bytes");
    if (!memo.valid || std::memcmp(&memo.classes, &pv.HoleClasses, sizeof memo.classes) != 0) {
        std::memcpy(static_cast<void*>(&memo.classes), &pv.HoleClasses, sizeof memo.classes);
        memo.first.fill(-1);
        memo.valid = true;
    }
    return memo;
}

int MatchClass(THoleClassMemo& memo, const PokerVar& pv, int seat, int classIndex) {
    if (classIndex < 1) classIndex = 1;
    const TCardRec* cards = pv.HoleCards[seat].items.data();
    const int a = DeckIndex(cards[0]), b = DeckIndex(cards[1]);
    if (classIndex != 1 || a < 0 || b < 0) return SearchClasses(pv, cards, classIndex);
    std::int16_t& found = memo.first[static_cast<std::size_t>(a * 52 + b)];
    if (found < 0) RememberClass(memo, a, b, SearchClasses(pv, cards, 1));
    return found;
}

int MatchClass(const PokerVar& pv, int seat, int classIndex) {
    return MatchClass(CurrentClassMemo(pv), pv, seat, classIndex);
}

void BuildDefaultClasses(PokerVar& pv) {
    pv.MultiClassLimit = 0;
    int k = 1;
    auto rankChar = [](int rank) { return RankChars[rank - 2]; };
    for (int x = 14; x >= 3; --x)
        for (int y = x - 1; y >= 2; --y)
            pv.HoleClasses[k++] = std::string{rankChar(x), '~', rankChar(y)};
    for (int x = 14; x >= 2; --x) pv.HoleClasses[k++] = std::string{rankChar(x), rankChar(x)};
    for (int x = 14; x >= 3; --x)
        for (int y = x - 1; y >= 2; --y)
            pv.HoleClasses[k++] = std::string{'$', rankChar(x), rankChar(y)};
}
