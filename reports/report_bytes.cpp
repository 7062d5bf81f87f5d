/*
 * Turns the tally records into fixed-size byte blocks and back. ByteWriter and ByteReader each
 * walk a span from the front with a running position. putAll and getAll go down nested containers
 * to each int32 counter or Money, so a block holds the elements in iteration order with the
 * innermost index changing fastest. Each FromBytes must read in exactly the order its ToBytes
 * writes, and most of them assert that the walk covered the whole block.
 */
#include "reports/report_bytes.h"

#include <cassert>

#include "engine/counters.h"

namespace {

// Walks a byte block front to back, writing counters and amounts.
class ByteWriter {
public:
    explicit ByteWriter(std::span<std::uint8_t> out) : out_(out) {}
    void put(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        // Least significant byte first: 258 is written as 02 01 00 00, and -1 as four FF bytes
        // through the unsigned cast.
        for (int b = 0; b < 4; ++b) out_[pos_++] = static_cast<std::uint8_t>(u >> (8 * b));
    }
    void put(const Money& m) {
        for (std::uint8_t b : m.toBytes()) out_[pos_++] = b;
    }
    template <typename Counts>
    void putAll(const Counts& counts) {
        for (const auto& c : counts) {
            // An element that put accepts is written; any other element is taken as a nested
            // container and walked.
            if constexpr (requires { put(c); })
                put(c);
            else
                putAll(c);
        }
    }
    std::size_t pos() const { return pos_; }

private:
    std::span<std::uint8_t> out_;
    std::size_t pos_ = 0;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}
    // A counter, kept where playing on cannot overflow it.
    void get(std::int32_t& v) { v = LoadedCount(raw()); }
    // Reserved words come back as they were.
    void getRaw(std::int32_t& v) { v = raw(); }
    void get(Money& m) {
        // Reading takes 6 bytes per amount, which must equal the number of bytes toBytes writes.
        m = Money::fromBytes(in_.data() + pos_);
        pos_ += 6;
    }
    template <typename Counts>
    void getAll(Counts& counts) {
        for (auto& c : counts) {
            if constexpr (requires { get(c); })
                get(c);
            else
                getAll(c);
        }
    }
    std::size_t pos() const { return pos_; }

private:
    std::int32_t raw() {
        std::uint32_t u = 0;
        // The inverse of ByteWriter::put: byte b goes back to bits 8b up to 8b+7.
        for (int b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>(in_[pos_++]) << (8 * b);
        return static_cast<std::int32_t>(u);
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

void PutRec(ByteWriter& w, const TLastCardRec& r) {
    // A record takes seven fields in this order, and GetRec must read them in the same order.
    w.put(r.Had);
    w.put(r.Won);
    w.put(r.Lost);
    w.put(r.Folded);
    w.put(r.FoldedWin);
    w.put(r.MoneyWon);
    w.put(r.MoneyLost);
}

void GetRec(ByteReader& rd, TLastCardRec& r) {
    rd.get(r.Had);
    rd.get(r.Won);
    rd.get(r.Lost);
    rd.get(r.Folded);
    rd.get(r.FoldedWin);
    rd.get(r.MoneyWon);
    rd.get(r.MoneyLost);
}

}  // namespace

void SeatCountsToBytes(const TSeatCounts& counts, std::span<std::uint8_t, kSeatCountsBytes> out) {
    ByteWriter w(out);
    // No size assert here; the span's type alone fixes the block at kSeatCountsBytes.
    w.putAll(counts);
}

void SeatCountsFromBytes(TSeatCounts& counts, std::span<const std::uint8_t, kSeatCountsBytes> in) {
    ByteReader r(in);
    r.getAll(counts);
}

void LastCardTableToBytes(const TLastCardTable& table,
                          std::span<std::uint8_t, kLastCardTableBytes> out) {
    ByteWriter w(out);
    // Seat, then category, then record, with the record index changing fastest.
    for (const auto& seat : table)
        for (const auto& category : seat)
            for (const TLastCardRec& rec : category) PutRec(w, rec);
    // The assert runs only in builds without NDEBUG.
    assert(w.pos() == kLastCardTableBytes);
}

void LastCardTableFromBytes(TLastCardTable& table,
                            std::span<const std::uint8_t, kLastCardTableBytes> in) {
    ByteReader r(in);
    for (auto& seat : table)
        for (auto& category : seat)
            for (TLastCardRec& rec : category) GetRec(r, rec);
    assert(r.pos() == kLastCardTableBytes);
}

void ExtTallyToBytes(const TExtTally& t, std::span<std::uint8_t, kExtTallyBytes> out) {
    ByteWriter w(out);
    w.putAll(t.Wins);
    w.putAll(t.NonWins);
    w.put(t.Deals);
    w.putAll(t.Reserved);
    // These six tables go in this listed order, which ExtTallyFromBytes repeats.
    for (const TSeatCategoryCounts* f : {&t.Win5, &t.Res5, &t.Win6, &t.Res6, &t.Win7, &t.Res7})
        w.putAll(*f);
    w.putAll(t.Tied);
    assert(w.pos() == kExtTallyBytes);
}

void ExtTallyFromBytes(TExtTally& t, std::span<const std::uint8_t, kExtTallyBytes> in) {
    ByteReader r(in);
    r.getAll(t.Wins);
    r.getAll(t.NonWins);
    r.get(t.Deals);
    // Only the reserved words skip LoadedCount; Deals and the counters around them pass through
    // it.
    for (std::int32_t& v : t.Reserved) r.getRaw(v);
    for (TSeatCategoryCounts* f : {&t.Win5, &t.Res5, &t.Win6, &t.Res6, &t.Win7, &t.Res7})
        r.getAll(*f);
    r.getAll(t.Tied);
    assert(r.pos() == kExtTallyBytes);
}

void HoleTallyToBytes(const THoleTally& tally, std::span<std::uint8_t, kHoleTallyBytes> out) {
    ByteWriter w(out);
    w.putAll(tally);
    assert(w.pos() == kHoleTallyBytes);
}

void HoleTallyFromBytes(THoleTally& tally, std::span<const std::uint8_t, kHoleTallyBytes> in) {
    ByteReader r(in);
    r.getAll(tally);
    assert(r.pos() == kHoleTallyBytes);
}
