/*
 * Works out the chance that one of the outs arrives by the seventh card and the odds against it,
 * each step rounded through Money.
 */
#include "engine/odds.h"

#include "engine/money.h"

double ChanceToHit(const PokerVar& pv, std::uint8_t outs) {
    // Every step is kept as a 6-byte real, as the table stores it.
    Money q(1);
    for (int i = pv.CardsDealt; i <= 6; ++i) {
        const long double unseen = 52 - i;
        q = Money(q.ext() * (unseen - outs) / unseen);
    }
    return Money(1.0L - q.ext()).value();
}

double OddsAgainst(const PokerVar& pv, std::uint8_t outs) {
    Money p(ChanceToHit(pv, outs));
    // E.g. p 0.34567: 345 tenths of a per cent give 34.5, then rounded to 35 per cent, 0.35.
    p = Money(static_cast<long double>(static_cast<long long>(p.ext() * 1000)) * 0.1L);
    p = Money(static_cast<long double>(static_cast<long long>(p.ext() + 0.5L)) * 0.01L);
    if (p.ext() <= 0) p = Money(0.000001L);
    return Money((1.0L - p.ext()) / p.ext()).value();
}
