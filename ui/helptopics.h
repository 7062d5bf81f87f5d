#pragma once
// The help's text as plain data, without a window: its topics, the
// contents of each topic (its sections and its tables), the links its text
// makes to other topics and tables, a find over every topic, the places a
// reader has been, and the help window's title and size.

#include <QSize>
#include <QString>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

// A place inside a topic that the contents lead to: a sub-heading
// ("## Stay rules", "### Tight") or a table's caption, a paragraph that
// starts "**Table Tight 1.** ...".
struct HelpEntry {
    enum class Kind { Section, Table };
    Kind kind = Kind::Section;
    // 1 for "##", 2 for "###" and so on; a table one deeper than the
    // heading it stands under.
    int depth = 1;
    // The heading's text, or the table's name: "Table Tight 1".
    QString title;
};

struct HelpTopic {
    QString title;
    QString body;                    // Markdown, as the help file has it
    std::vector<HelpEntry> entries;  // in the order of the text
};

using HelpTopics = std::map<int, HelpTopic>;

// Topics of a help text: each starts at a line "# <context> <title>"; its
// entries are its "##" and deeper headings and its table captions.
HelpTopics ParseHelpTopics(const QString& text);

// Where a link of the help leads: a topic, and in it an entry (a table by
// its name, "Table Tight 1", or a section by its heading) or, with none,
// the topic's start.
struct HelpTarget {
    int context = 0;
    QString entry;
    bool operator==(const HelpTarget&) const = default;
};

// The address a link to target carries in the shown text.
QString HelpLinkAddress(const HelpTarget& target);
// The target of a link's address; none for an address the help did not make.
std::optional<HelpTarget> ParseHelpLinkAddress(const QString& address);

// The topic as the help window shows it, in Markdown: its title as a
// heading, then its body with every reference made a link: "topic 170" to
// that topic, "Table Tight 1" (and "Tables Betting 2 and 3") to that table
// of whichever topic holds it, "(see The table)" to the topic or the
// section of that title (of this topic first). A reference to a topic,
// table or section the help does not have, and anything in a code span,
// stay as they are. Empty for a context with no topic.
QString ShownTopicMarkdown(const HelpTopics& topics, int context);

// Whether a block of the shown topic (its text, and its heading level: 0
// for a paragraph) is where entry starts: the heading of a section, the
// caption of a table.
bool StartsEntry(const HelpEntry& entry, const QString& blockText, int headingLevel);

// The index of the first of the topic's entries titled title (a table's
// name, "Table Tight 1", or a section's heading); none when it has none.
std::optional<std::size_t> NamedEntry(const HelpTopic& topic, const QString& title);

// A match of a find: the topic's index in the order searched, and where in
// that topic's text the match starts.
struct HelpMatch {
    std::size_t topic = 0;
    int position = 0;
    bool operator==(const HelpMatch&) const = default;
};

// Finds query in texts (the topics' texts as shown, in the order a reader
// meets them), ignoring case. Forward: the first match at or after from,
// going on into the following topics and round from the first; backward:
// the last match before from, going back through the topics and round from
// the last. None when no topic holds query, or query is empty.
std::optional<HelpMatch> FindInTopics(const std::vector<QString>& texts, const QString& query,
                                      HelpMatch from, bool forward);

// A place of the help: a topic, and how far into its shown text the reader
// was (the position at the top of the view).
struct HelpPlace {
    int context = 0;
    int position = 0;
    bool operator==(const HelpPlace&) const = default;
};

// The places a reader has been, for Back and Forward. Each call gets the
// place the reader is at now, so that going back and forward again returns
// to the very spot left.
class HelpHistory {
public:
    // The reader goes from here to there; the places ahead of here are
    // dropped. Nothing happens when there is here.
    void Visit(const HelpPlace& here, const HelpPlace& there);
    bool CanGoBack() const { return at_ > 0; }
    bool CanGoForward() const { return at_ + 1 < places_.size(); }
    // The place before here; none at the first.
    std::optional<HelpPlace> Back(const HelpPlace& here);
    // The place after here; none at the last.
    std::optional<HelpPlace> Forward(const HelpPlace& here);

private:
    std::vector<HelpPlace> places_;
    std::size_t at_ = 0;
};

// The help window's title with the topic shown.
QString HelpWindowTitle(const QString& topicTitle);

// The size the help window first opens at on a screen's free area
// (available, without the window frame): wide enough for the contents
// beside the widest table of the help shown whole (contentsWidth,
// tableWidth: the pixels each needs), and at least three quarters of the
// area; three quarters of its height; never larger than the area.
QSize HelpWindowSize(QSize available, int contentsWidth, int tableWidth);
