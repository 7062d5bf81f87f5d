// The help's text without a window: contents, links, find, the places a
// reader has been, the window's title and size.

#include "ui/helptopics.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

#include "ui/help.h"

namespace {

// Converts to std::string so gtest can compare with string literals and print the text readably
// when a check fails.
std::string S(const QString& s) { return s.toStdString(); }

// Two topics in the help file's form: sections, tables under them.
const char* const kFixture = R"(<!-- a note before the topics -->
# 7 Strategies
Intro, see topic 12 (see Traits).

## Traits
Each trait.

### Tight
**Table Tight 1.** The flop. Each cell: fold/call/raise.

| hand | Tight 0 |
|---|---|
| top pair | 0/0/100 |

**Table Tight 2.** As Tight 1.

```
## not a heading
**Table Tight 9.** not a caption
```

### Weak hands
**Table Weak hands 1.** Before the flop.

## Stay rules
Plain.

# 12 Rig the Game
As Table Tight 2 and Tables Tight 1 and 2 show, and Table Weak hands 1; not Table Tight 3.
Topics 7 and 99 and topic 12, `topic 7` and `Table Tight 1`, [Table Tight 2](https://example.org).
Titles (see Strategies) (see Stay rules) (see above).
)";

// Topic 7 yields seven entries in reading order: a level-2 heading gives a section of depth 1, a
// level-3 heading depth 2, and a bold "Table …" caption a table of depth 3. The heading and
// caption inside the ``` fence give no entry, and topic 12 has neither headings nor captions.
TEST(HelpTopics, ContentsHoldSectionsAndTablesUnderTheirHeadings) {
    const HelpTopics topics = ParseHelpTopics(kFixture);
    ASSERT_EQ(topics.size(), 2u);
    using K = HelpEntry::Kind;
    struct Want {
        K kind;
        int depth;
        const char* title;
    };
    const std::vector<Want> want = {
        {K::Section, 1, "Traits"},      {K::Section, 2, "Tight"},
        {K::Table, 3, "Table Tight 1"}, {K::Table, 3, "Table Tight 2"},
        {K::Section, 2, "Weak hands"},  {K::Table, 3, "Table Weak hands 1"},
        {K::Section, 1, "Stay rules"},
    };
    const std::vector<HelpEntry>& entries = topics.at(7).entries;
    ASSERT_EQ(entries.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(entries[i].kind, want[i].kind) << i;
        EXPECT_EQ(entries[i].depth, want[i].depth) << i;
        EXPECT_EQ(S(entries[i].title), want[i].title) << i;
    }
    EXPECT_TRUE(topics.at(12).entries.empty());
    // NamedEntry gives the index among the entries, counting from 0 (Traits 0, Tight 1, the two
    // Tight tables 2 and 3, Weak hands 4), and nothing for a name seen only inside the fence.
    EXPECT_EQ(NamedEntry(topics.at(7), "Table Weak hands 1"), 5u);
    EXPECT_EQ(NamedEntry(topics.at(7), "Stay rules"), 6u);
    EXPECT_FALSE(NamedEntry(topics.at(7), "Table Tight 9"));
}

TEST(HelpTopics, ReferencesBecomeLinksToTheirTopicsAndTables) {
    const HelpTopics topics = ParseHelpTopics(kFixture);
    const QString shown = ShownTopicMarkdown(topics, 12);
    // Builds the "(address)" half of a markdown link; an empty table name means the topic as a
    // whole.
    const auto to = [](int context, const QString& table) {
        return "(" + HelpLinkAddress({context, table}) + ")";
    };
    // Each fragment is what a piece of topic 12 becomes. "Tables Tight 1 and 2" gives two links,
    // the second on "2" alone. Table Tight 3 has no caption, so it stays plain text. Topic 99 does
    // not exist, so only "Topics 7" and "topic 12" become links.
    const std::vector<QString> links = {
        "[Table Tight 2]" + to(7, "Table Tight 2"),
        "[Tables Tight 1]" + to(7, "Table Tight 1") + " and [2]" + to(7, "Table Tight 2"),
        "[Table Weak hands 1]" + to(7, "Table Weak hands 1"),
        "not Table Tight 3.",  // no such table
        "[Topics 7]" + to(7, {}) + " and 99 and [topic 12]" + to(12, {}),
        // Code spans and links stay as they are.
        "`topic 7` and `Table Tight 1`, [Table Tight 2](https://example.org)",
        // A title a reference names: a topic's, else a section's.
        "(see [Strategies]" + to(7, {}) + ") (see [Stay rules]" + to(7, "Stay rules") +
            ") (see above)",
    };
    for (const QString& link : links)
        EXPECT_TRUE(shown.contains(link)) << S(link) << "\n" << S(shown);
    // The topic's number is dropped from its heading when the topic is shown.
    EXPECT_TRUE(shown.startsWith("# Rig the Game\n\n"));

    // A caption keeps its own name; a reference after it is a link.
    const QString strategies = ShownTopicMarkdown(topics, 7);
    // The caption itself is not turned into a link, and "Tight 1" without "Table" is not taken for
    // a reference.
    EXPECT_TRUE(strategies.contains("**Table Tight 2.** As Tight 1.")) << S(strategies);
    EXPECT_TRUE(strategies.contains("Intro, see [topic 12]" + to(12, {}) + " (see [Traits]" +
                                    to(7, "Traits") + ")"))
        << S(strategies);
    // Text inside a fence reaches the reader unchanged.
    EXPECT_TRUE(strategies.contains("## not a heading\n**Table Tight 9.** not a caption"));
    // A context with no topic gives empty text.
    EXPECT_TRUE(ShownTopicMarkdown(topics, 8).isEmpty());
}

// Addresses round-trip both with a table and without one. Other schemes, a bare fragment and an
// empty string parse to nothing.
TEST(HelpTopics, LinkAddressesLeadBackToTheirTargets) {
    for (const HelpTarget& target : {HelpTarget{105, "Table Weak hands 1"}, HelpTarget{170, {}}})
        EXPECT_EQ(ParseHelpLinkAddress(HelpLinkAddress(target)), target) << target.context;
    for (const char* other : {"https://example.org/help", "help:abc", "#Table Tight 1", ""})
        EXPECT_FALSE(ParseHelpLinkAddress(other)) << other;
}

// A section starts only at a heading one level deeper than its depth (depth 2 at level 3). A table
// starts only at a non-heading block (level 0) that begins with its name and a full stop, so
// "Table Tight 12.", a mention mid-sentence and a heading do not count.
TEST(HelpTopics, EntriesStartAtTheirHeadingOrCaption) {
    const HelpEntry section{HelpEntry::Kind::Section, 2, "Tight"};
    const HelpEntry table{HelpEntry::Kind::Table, 3, "Table Tight 1"};
    struct Case {
        const HelpEntry& entry;
        const char* block;
        int level;
        bool starts;
    } cases[] = {
        {section, "Tight", 3, true},
        {section, "Tight", 2, false},
        {section, "Tight 0 does not fold", 0, false},
        {table, "Table Tight 1. The flop, second of three", 0, true},
        {table, "Table Tight 12. The river", 0, false},
        {table, "As Table Tight 1 shows", 0, false},
        {table, "Table Tight 1", 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartsEntry(c.entry, c.block, c.level), c.starts) << c.block << " " << c.level;
}

// The search ignores case. Forward, a match at the start position counts; backward, only one
// before it counts. With none left, the search goes on through the next topics and wraps round, so
// it can come back to the same topic: "odds" at 4 is found from {2,5} forward and from {2,4} back.
// An empty query finds nothing.
TEST(HelpTopics, FindGoesOnAcrossTopicsAndRound) {
    const std::vector<QString> texts = {"Pot and pot", "no match here", "POT odds"};
    struct Case {
        const char* query;
        HelpMatch from;
        bool forward;
        std::optional<HelpMatch> found;
    } cases[] = {
        {"pot", {0, 0}, true, HelpMatch{0, 0}},
        {"pot", {0, 1}, true, HelpMatch{0, 8}},
        {"pot", {0, 9}, true, HelpMatch{2, 0}},   // across a topic without one
        {"pot", {2, 1}, true, HelpMatch{0, 0}},   // round from the first
        {"pot", {2, 0}, false, HelpMatch{0, 8}},  // back across topics
        {"pot", {0, 8}, false, HelpMatch{0, 0}},
        {"pot", {0, 0}, false, HelpMatch{2, 0}},  // round from the last
        {"odds", {2, 5}, true, HelpMatch{2, 4}},  // round to the same topic
        {"odds", {2, 4}, false, HelpMatch{2, 4}},
        {"match", {1, 3}, true, HelpMatch{1, 3}},
        {"river", {0, 0}, true, std::nullopt},
        {"", {0, 0}, true, std::nullopt},
        {"pot", {7, 0}, true, HelpMatch{0, 0}},  // a topic out of range starts at the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindInTopics(texts, c.query, c.from, c.forward), c.found)
            << c.query << " from " << c.from.topic << ":" << c.from.position
            << (c.forward ? " forward" : " back");
    EXPECT_FALSE(FindInTopics({}, "pot", {0, 0}, true));
}

// Each Visit takes the place being left and the place reached. Back and Forward take the current
// place, so Forward returns to {170,12}, where the reader had scrolled, not to {170,0}.
TEST(HelpTopics, BackAndForwardReturnToTheSpotsLeft) {
    HelpHistory h;
    EXPECT_FALSE(h.Back({1, 0}));
    h.Visit({1, 0}, {1, 0});
    h.Visit({1, 40}, {105, 900});  // read down to 40, then a link
    h.Visit({105, 950}, {170, 0});
    EXPECT_TRUE(h.CanGoBack());
    EXPECT_FALSE(h.CanGoForward());
    // Back returns the place recorded on leaving (950), not the link's target (900).
    EXPECT_EQ(h.Back({170, 12}), (HelpPlace{105, 950}));
    EXPECT_EQ(h.Back({105, 950}), (HelpPlace{1, 40}));
    EXPECT_FALSE(h.Back({1, 40}));
    EXPECT_EQ(h.Forward({1, 40}), (HelpPlace{105, 950}));
    EXPECT_EQ(h.Forward({105, 950}), (HelpPlace{170, 12}));
    EXPECT_FALSE(h.Forward({170, 12}));
    // A new visit drops the places ahead.
    h.Back({170, 12});
    // A visit to the place already shown adds no step and keeps the places ahead; the first Visit
    // likewise leaves nothing to go back to.
    h.Visit({105, 950}, {105, 950});
    EXPECT_TRUE(h.CanGoForward());
    h.Visit({105, 950}, {40, 0});
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_EQ(h.Back({40, 0}), (HelpPlace{105, 950}));
}

// With no topic title, the separator is left out too.
TEST(HelpTopics, TitleNamesTheTopicShown) {
    EXPECT_EQ(S(HelpWindowTitle("Strategies")), "CV Texas Holdem Help - Strategies");
    EXPECT_EQ(S(HelpWindowTitle({})), "CV Texas Holdem Help");
}

// The cases fit this rule: width = min(available, max(contents + table, ¾ of available)), height =
// ¾ of available, rounded down. For example, 256 + 762 = 1018 fits in 1278; 756 is raised to 958
// (1278 × ¾); 1018 is cut to 798; 1003 × ¾ = 752.25 gives 752.
TEST(HelpTopics, WindowOpensWideEnoughForTheTablesWithinTheScreen) {
    struct Case {
        QSize available;
        int contents, table;
        QSize size;
    } cases[] = {
        {{1278, 1003}, 256, 762, {1018, 752}},  // the tables whole
        {{1278, 1003}, 256, 500, {958, 752}},   // three quarters of the screen at least
        {{798, 579}, 256, 762, {798, 434}},     // never wider than the screen
        {{1918, 1059}, 256, 762, {1438, 794}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpWindowSize(c.available, c.contents, c.table), c.size)
            << c.available.width() << " " << c.table;
}

// Every table the help's text names is one of its tables: each reference
// is a link.
TEST(HelpTopics, EveryTableTheHelpNamesIsALink) {
    // Runs on the program's real help text.
    const HelpTopics& topics = ProgramHelpTopics();
    static const QRegularExpression link(R"(\[[^\]]*\]\([^)]*\))");
    static const QRegularExpression code("`[^`]*`");
    static const QRegularExpression caption(R"(^\*\*Table .*?\*\*)",
                                            QRegularExpression::MultilineOption);
    // The optional lowercase second word covers titles such as "Weak hands".
    static const QRegularExpression reference(R"(\bTables? [A-Z][a-z]+( [a-z]+)? \d+)");
    int links = 0;
    for (const auto& [context, topic] : topics) {
        QString shown = ShownTopicMarkdown(topics, context);
        // Counts the links that lead into the help, so the check below cannot pass on text that
        // has no references at all.
        links += static_cast<int>(shown.count("](help:"));
        // After links, code spans and captions are removed, any name that still matches is a
        // reference left as plain text.
        shown.remove(link).remove(code).remove(caption);
        const QRegularExpressionMatch left = reference.match(shown);
        EXPECT_FALSE(left.hasMatch()) << context << ": " << S(left.captured(0));
    }
    EXPECT_GE(links, 10);
}

}  // namespace
