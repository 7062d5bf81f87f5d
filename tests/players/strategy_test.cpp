/*
 * Checks the ten default players' strategies against text copies of the Strategies window. kTraits
 * holds each player's seven traits and their Total; kStays holds forty rows of eight Value/Rank
 * items, four street rows per player in turn. Numbers and RowBytes turn those rows into one byte
 * list, and RawBytes copies a table's memory, so a single comparison checks size, order and every
 * byte. The tests cover SetDefaultStrategies, the DefaultStyles and DefaultStayRules constants,
 * the restore done by PlayerUnitInit and SetDefaults, and the items that stay zero.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "game/defaults.h"
#include "players/strategy.h"
#include "support/fake_ui.h"

namespace {

// The ten default players as the Strategies window shows them: traits
// Tight..Betting then Total, and Value/Rank of the eight items of each street.
const char* const kTraits[10] = {
    "3 3 3 3 3 3 3 21", "1 2 2 1 1 1 2 10", "1 1 2 1 1 1 1 8", "1 1 1 1 2 1 2 9",
    "2 1 2 1 2 1 1 10", "3 3 3 3 3 3 3 21", "1 1 2 1 2 1 1 9", "2 2 2 1 2 1 2 12",
    "1 1 1 1 1 1 1 7",  "2 2 2 2 2 2 2 14",
};
// Rows run seat by seat, streets 1 to 4 within each seat. In every first-street row items 6 to 8
// read 0/0, and in every river row item 8 does.
const char* const kStays[40] = {
    "2/11 255/11 255/2 255/10 255/2 0/0 0/0 0/0",
    "0/11 4/11 0/2 4/11 255/13 0/11 255/11 255/2",
    "0/11 4/11 0/2 4/11 255/13 0/11 255/11 255/2",
    "255/2 255/2 255/13 255/13 255/2 255/14 0/11 0/0",
    "2/11 255/11 255/2 255/3 255/2 0/0 0/0 0/0",
    "4/10 4/8 4/2 4/5 255/11 255/14 255/11 255/2",
    "4/10 4/8 4/2 4/5 255/11 255/14 255/11 255/2",
    "255/2 255/2 255/8 255/8 255/2 255/11 255/14 0/0",
    "2/11 255/5 255/2 255/3 255/2 0/0 0/0 0/0",
    "3/10 4/4 4/2 4/5 255/10 255/13 255/8 255/2",
    "4/10 4/4 4/2 4/5 255/10 255/13 255/8 255/2",
    "255/2 255/2 255/6 255/5 255/2 255/8 255/14 0/0",
    "1/13 255/8 255/2 255/3 255/2 0/0 0/0 0/0",
    "3/11 4/8 4/2 4/8 255/11 255/14 255/10 255/2",
    "4/10 4/8 4/2 4/8 255/11 255/14 255/10 255/2",
    "255/2 255/2 255/6 255/5 255/2 255/10 255/13 0/0",
    "2/11 255/10 255/2 255/10 255/6 0/0 0/0 0/0",
    "4/10 4/10 4/2 4/10 255/12 255/14 255/10 255/2",
    "4/10 4/10 4/2 4/10 255/12 255/14 255/10 255/2",
    "255/2 255/2 255/10 255/10 255/2 255/10 255/13 0/0",
    "2/12 255/11 0/2 255/11 255/2 0/0 0/0 0/0",
    "0/11 4/11 0/2 4/13 255/13 0/11 255/12 255/2",
    "0/11 4/11 0/2 4/13 255/13 0/11 255/12 255/2",
    "255/2 255/2 255/14 255/11 255/6 255/12 0/11 0/0",
    "1/12 255/2 255/2 255/3 255/2 0/0 0/0 0/0",
    "3/10 3/3 4/2 3/4 255/2 255/12 255/8 255/2",
    "4/10 4/4 4/2 4/5 255/2 255/12 255/8 255/2",
    "255/2 255/2 255/6 255/5 255/2 255/8 255/13 0/0",
    "2/12 255/11 255/2 255/3 255/8 0/0 0/0 0/0",
    "4/10 4/11 0/2 4/11 255/11 0/11 255/10 255/2",
    "4/10 4/11 0/2 4/11 255/11 0/11 255/10 255/2",
    "255/2 255/2 255/11 255/11 255/6 255/13 0/11 0/0",
    "1/12 255/9 255/2 255/3 255/2 0/0 0/0 0/0",
    "3/11 3/10 4/2 3/4 255/10 255/14 255/9 255/2",
    "4/10 4/10 4/2 4/5 255/12 255/14 255/9 255/2",
    "255/2 255/2 255/6 255/10 255/2 255/9 255/14 0/0",
    "2/10 255/7 0/2 255/3 255/2 0/0 0/0 0/0",
    "0/11 4/10 0/2 4/11 255/13 0/11 255/12 255/2",
    "0/11 4/10 0/2 4/11 255/13 0/11 255/12 255/2",
    "255/2 255/2 255/11 255/10 255/2 255/12 0/11 0/0",
};

// Each token is either a plain number or a Value/Rank pair, and a pair yields two bytes, value
// first. std::stoi throws on a token that is not a number, and the cast keeps only the low byte,
// so 255 fits.
std::vector<std::uint8_t> Numbers(const char* text) {
    std::vector<std::uint8_t> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        auto slash = tok.find('/');
        if (slash == std::string::npos) {
            out.push_back(static_cast<std::uint8_t>(std::stoi(tok)));
        } else {
            out.push_back(static_cast<std::uint8_t>(std::stoi(tok.substr(0, slash))));
            out.push_back(static_cast<std::uint8_t>(std::stoi(tok.substr(slash + 1))));
        }
    }
    return out;
}

// The numbers of every row, one after another.
template <std::size_t N>
std::vector<std::uint8_t> RowBytes(const char* const (&rows)[N]) {
    std::vector<std::uint8_t> out;
    for (const char* row : rows) {
        auto n = Numbers(row);
        out.insert(out.end(), n.begin(), n.end());
    }
    return out;
}

std::vector<std::uint8_t> ExpectedStyleBytes() { return RowBytes(kTraits); }

std::vector<std::uint8_t> ExpectedStayBytes() { return RowBytes(kStays); }

template <typename T>
std::vector<std::uint8_t> RawBytes(const T& v) {
    // The byte count is sizeof(T), so a table of a different size fails the comparison before its
    // contents are even looked at.
    std::vector<std::uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &v, sizeof(T));
    return out;
}

}  // namespace

TEST(PlayersStrategy, DefaultsMatchTheTablesByteForByte) {
    auto styles = ExpectedStyleBytes();
    auto stays = ExpectedStayBytes();
    // 80 bytes are ten rows of eight numbers; 640 bytes are forty rows of eight two-byte pairs.
    ASSERT_EQ(styles.size(), 80u);
    ASSERT_EQ(stays.size(), 640u);
    // Total is the sum of the seven traits in every default row.
    for (int s = 0; s < 10; ++s) {
        int sum = 0;
        // Row s starts at byte 8*s: bytes 0 to 6 are the traits and byte 7 is the Total.
        for (int t = 0; t < 7; ++t) sum += styles[s * 8 + t];
        EXPECT_EQ(sum, styles[s * 8 + 7]) << "seat " << s + 1;
    }

    // The PokerVar is built on the heap and filled by SetDefaultStrategies. Its working tables and
    // the two constant tables must then all equal the text rows.
    auto pv = std::make_unique<PokerVar>();
    SetDefaultStrategies(*pv);
    EXPECT_EQ(RawBytes(pv->Styles), styles);
    EXPECT_EQ(RawBytes(pv->StayRules), stays);
    EXPECT_EQ(RawBytes(DefaultStyles), styles);
    EXPECT_EQ(RawBytes(DefaultStayRules), stays);
}

TEST(PlayersStrategy, DefaultsOverwriteEditedStrategies) {
    auto pv = std::make_unique<PokerVar>();
    // Whatever the working tables hold, including bytes no window edits.
    std::memset(static_cast<void*>(&pv->Styles), 0x5A, sizeof pv->Styles);
    std::memset(static_cast<void*>(&pv->StayRules), 0xA5, sizeof pv->StayRules);
    PlayerUnitInit(*pv);
    EXPECT_EQ(RawBytes(pv->Styles), ExpectedStyleBytes());
    EXPECT_EQ(RawBytes(pv->StayRules), ExpectedStayBytes());

    // SetDefaults on a whole FakeTable must restore the stay rules in the same way.
    FakeTable ft;
    std::memset(static_cast<void*>(&ft.pv().StayRules), 0xA5, sizeof ft.pv().StayRules);
    SetDefaults(ft.table);
    EXPECT_EQ(RawBytes(ft.pv().StayRules), ExpectedStayBytes());
}

// Seats and streets are indexed from 1 here, and the items checked are those the default rows
// leave as 0/0.
TEST(PlayersStrategy, ItemsWithoutControlsAreZero) {
    for (int seat = 1; seat <= 10; ++seat) {
        for (int item = 6; item <= 8; ++item) {
            EXPECT_EQ(DefaultStayRules[seat][1][item].Value, 0) << seat;
            EXPECT_EQ(DefaultStayRules[seat][1][item].Rank, 0) << seat;
        }
        EXPECT_EQ(DefaultStayRules[seat][4][8].Value, 0) << seat;
        EXPECT_EQ(DefaultStayRules[seat][4][8].Rank, 0) << seat;
    }
}
