#pragma once
// Cards from short texts for the report tests: "AsKh" is the ace of spades
// and the king of hearts (suits h d c s).

#include <string>
#include <vector>

#include "engine/cards.h"

inline std::vector<TCardRec> Cards(std::string text) {
    std::erase(text, ' ');
    std::vector<TCardRec> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int rank = static_cast<int>(std::string(RankChars).find(text[i])) + 2;
        const int suit = static_cast<int>(std::string("hdcs").find(text[i + 1])) + kHearts;
        out.push_back(MakeCard(rank, suit));
    }
    return out;
}
