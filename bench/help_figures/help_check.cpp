// Topic 105's tables printed, and held against the help: a table of the
// help that differs from what the program measures (its caption, written
// from the spot measured, included), a table the program prints that the
// help lacks, or one the help shows that the program no longer prints, is
// named; so are tables shown in another order than printed or numbered out
// of the order they are read, and a paragraph or a parenthesis of the topic
// longer than a player reads at a glance.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/help_figures/help_figures.h"
#include "bench/help_figures/strategy_parts.h"
#include "bench/help_figures/support.h"

namespace {

constexpr int kParagraphWords = 180;
constexpr int kParenthesisWords = 30;
constexpr const char* kTopic = "# 105 ";
constexpr const char* kTableStart = "**Table ";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "Tight 1" of "**Table Tight 1.** ...".
std::string TableName(const std::string& captionLine) {
    const std::size_t from = std::string(kTableStart).size();
    const std::size_t end = captionLine.find(".**", from);
    return captionLine.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The tables among lines, by name: each its caption line, then every line
// up to the end of the Markdown rows that follow it. order receives the
// names as they come.
std::map<std::string, std::vector<std::string>> Tables(const std::vector<std::string>& lines,
                                                       std::vector<std::string>& order) {
    std::map<std::string, std::vector<std::string>> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(lines[i], kTableStart)) continue;
        std::vector<std::string> table{lines[i]};
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].empty()) ++j;
        while (j < lines.size() && StartsWith(lines[j], "|")) table.push_back(lines[j++]);
        out[TableName(lines[i])] = table;
        order.push_back(TableName(lines[i]));
        i = j - 1;
    }
    return out;
}

// The names of order whose number is not the next of their trait's: the
// tables of a trait are numbered 1, 2, 3 ... in the order they are read.
std::vector<std::string> OutOfSequence(const std::vector<std::string>& order) {
    std::map<std::string, int> last;
    std::vector<std::string> out;
    for (const std::string& name : order) {
        const std::size_t space = name.rfind(' ');
        const std::string trait = name.substr(0, space);
        const int number = space == std::string::npos ? 0 : std::atoi(name.c_str() + space + 1);
        if (number != ++last[trait]) out.push_back(name);
        last[trait] = number;
    }
    return out;
}

int Words(const std::string& text) {
    int n = 0;
    bool in = false;
    for (char ch : text) {
        const bool space = ch == ' ' || ch == '\t';
        if (!space && !in) ++n;
        in = !space;
    }
    return n;
}

// The topic's prose: a paragraph is a run of text lines, or one item of a
// list; headings and tables are not prose.
std::vector<std::string> Paragraphs(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::string current;
    const auto close = [&] {
        if (!current.empty()) out.push_back(current);
        current.clear();
    };
    for (const std::string& line : lines) {
        const bool item = StartsWith(line, "- ") ||
                          (line.size() > 2 && line[0] >= '1' && line[0] <= '9' && line[1] == '.');
        if (line.empty() || StartsWith(line, "#") || StartsWith(line, "|") || item) close();
        if (line.empty() || StartsWith(line, "#") || StartsWith(line, "|")) continue;
        current += (current.empty() ? "" : " ") + line;
    }
    close();
    return out;
}

std::string Start(const std::string& text) {
    return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

}  // namespace

void PrintStrategyTableFigures() {
    TopicHeading("105 Strategies");
    int mismatches = 0;
    for (const std::string& table : figures::StrategyTables(mismatches))
        std::printf("\n%s", table.c_str());
    FiguresFailures() += mismatches;
}

int& FiguresFailures() {
    static int failures = 0;
    return failures;
}

int CheckHelpTables(const char* helpPath) {
    std::ifstream in(helpPath, std::ios::binary);
    if (!in) {
        std::printf("cannot read the help file %s\n", helpPath);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> topic;
    bool inTopic = false;
    for (const std::string& line : Lines(text.str())) {
        if (StartsWith(line, "# ")) inTopic = StartsWith(line, kTopic);
        if (inTopic) topic.push_back(line);
    }
    if (topic.empty()) {
        std::printf("the help has no topic %s\n", kTopic + 2);
        return 1;
    }

    int failures = 0;
    int mismatches = 0;
    std::vector<std::string> printed;
    for (const std::string& table : figures::StrategyTables(mismatches))
        for (const std::string& line : Lines(table)) printed.push_back(line);
    if (mismatches) {
        std::printf("%d rows of the tables hold another board or hand than they name\n",
                    mismatches);
        ++failures;
    }
    std::vector<std::string> printedOrder, shownOrder;
    const auto measured = Tables(printed, printedOrder);
    const auto shown = Tables(topic, shownOrder);
    for (const std::string& name : OutOfSequence(printedOrder)) {
        std::printf("table %s: help_figures numbers it out of the order it prints\n", name.c_str());
        ++failures;
    }
    std::vector<std::string> common;
    for (const std::string& name : shownOrder)
        if (measured.count(name)) common.push_back(name);
    std::vector<std::string> printedCommon;
    for (const std::string& name : printedOrder)
        if (shown.count(name)) printedCommon.push_back(name);
    if (common != printedCommon) {
        std::printf("the help shows the tables in another order than help_figures prints them:\n");
        for (std::size_t i = 0; i < common.size(); ++i)
            if (common[i] != printedCommon[i])
                std::printf("  help: %s, printed: %s\n", common[i].c_str(),
                            printedCommon[i].c_str());
        ++failures;
    }
    for (const auto& [name, rows] : measured) {
        const auto it = shown.find(name);
        if (it == shown.end()) {
            std::printf("table %s: not in the help\n", name.c_str());
            ++failures;
            continue;
        }
        const std::vector<std::string>& help = it->second;
        if (help == rows) continue;
        ++failures;
        std::printf("table %s differs from what help_figures measures:\n", name.c_str());
        for (std::size_t i = 0; i < std::max(help.size(), rows.size()); ++i) {
            const std::string h = i < help.size() ? help[i] : "(no line)";
            const std::string m = i < rows.size() ? rows[i] : "(no line)";
            if (h != m) std::printf("  help:     %s\n  measured: %s\n", h.c_str(), m.c_str());
        }
    }
    for (const auto& [name, rows] : shown)
        if (!measured.count(name)) {
            std::printf("table %s: in the help, but help_figures no longer prints it\n",
                        name.c_str());
            ++failures;
        }

    for (const std::string& p : Paragraphs(topic)) {
        if (StartsWith(p, kTableStart)) continue;
        if (Words(p) > kParagraphWords) {
            std::printf("a paragraph of %d words (at most %d): %s\n", Words(p), kParagraphWords,
                        Start(p).c_str());
            ++failures;
        }
        for (std::size_t open = p.find('('); open != std::string::npos;
             open = p.find('(', open + 1)) {
            int depth = 0;
            std::size_t close = open;
            for (; close < p.size(); ++close) {
                if (p[close] == '(') ++depth;
                if (p[close] == ')' && --depth == 0) break;
            }
            const std::string inside = p.substr(open + 1, close - open - 1);
            if (Words(inside) > kParenthesisWords) {
                std::printf("a parenthesis of %d words (at most %d): (%s\n", Words(inside),
                            kParenthesisWords, Start(inside).c_str());
                ++failures;
            }
        }
    }
    std::printf("%s: %zu tables of topic 105 checked, %d %s\n", helpPath, measured.size(), failures,
                failures == 1 ? "failure" : "failures");
    return failures ? 1 : 0;
}
