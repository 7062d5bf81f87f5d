#pragma once
// Fixed arrays indexed the way the table talks about them: seats 1..10,
// cards 1..7, pots 1..9. Nobody writes [seat-1].

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, std::size_t N>
struct OneBased {
    std::array<T, N> items{};

    // Entry i, 1 <= i <= N (checked in debug builds).
    constexpr T& operator[](int i) {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }
    // Entries are numbered with int like the seats and cards they hold; an
    // unsigned index is a slip, refused at compile time.
    T& operator[](std::size_t) = delete;
    const T& operator[](std::size_t) const = delete;
    static constexpr int size() { return static_cast<int>(N); }
    constexpr void fill(const T& v) { items.fill(v); }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

constexpr int kSeats = 10;

// One entry per seat, indexed by seat number 1..10.
template <typename T>
using SeatArray = OneBased<T, kSeats>;

// Seat loop helper: for (int s : AllSeats()) ...
struct AllSeats {
    struct It {
        int s;
        constexpr int operator*() const { return s; }
        constexpr It& operator++() {
            ++s;
            return *this;
        }
        constexpr bool operator!=(const It& o) const { return s != o.s; }
    };
    constexpr It begin() const { return {1}; }
    constexpr It end() const { return {kSeats + 1}; }
};
