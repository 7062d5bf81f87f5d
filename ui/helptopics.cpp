/*
 * Parses a help text into topics keyed by context number, each with its Markdown body and a list
 * of section and table entries. It then renders a topic for display, turning "topic N", "Table
 * Name N" and "(see Title)" references into help: links; the link targets are resolved against the
 * table captions and titles of every topic. FindInTopics searches the shown texts with
 * wrap-around. HelpHistory keeps a list of places and a cursor, and stores the reader's current
 * place in the cursor's slot before every move.
 */
#include "ui/helptopics.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>

namespace {

// Scheme of every address HelpLinkAddress makes; ParseHelpLinkAddress rejects any other scheme.
constexpr const char* kLinkScheme = "help";
// Enough Back for any reading; the oldest places go first.
constexpr std::size_t kHistoryLength = 200;

const QRegularExpression& topicHeader() {
    // Exactly one '#' then a number: "## 2 x" fails because the second '#' is not whitespace.
    static const QRegularExpression re(R"(^#\s+(\d+)\s+(.*)$)");
    return re;
}

const QRegularExpression& subHeading() {
    // Two to six '#', with trailing spaces and closing '#'s dropped: "### Tight ##" gives level 3
    // and "Tight".
    static const QRegularExpression re(R"(^(#{2,6})\s+(.*?)[\s#]*$)");
    return re;
}

// A table's caption opens its paragraph in bold: "**Table Tight 1.** The flop...".
const QRegularExpression& tableCaption() {
    // The name is matched lazily up to the last number: "**Table Tight 1.**" gives "Tight" and
    // "1"; the period is optional.
    static const QRegularExpression re(R"(^\*\*Table\s+(.+?)\s+(\d+)\.?\*\*)");
    return re;
}

const QRegularExpression& codeFence() {
    // Either fence kind toggles code state, and the fence may be indented.
    static const QRegularExpression re(R"(^\s*(```|~~~))");
    return re;
}

// Text as Markdown shows it: without emphasis, code marks, link targets
// and escapes.
QString plainInline(QString text) {
    // Links are replaced before marks are removed, so a link's visible text survives as text.
    static const QRegularExpression link(R"(\[([^\]]*)\]\([^)]*\))");
    static const QRegularExpression marks(R"(\*\*|__|\*|`)");
    static const QRegularExpression escape(R"(\\(.))");
    text.replace(link, "\\1");
    text.remove(marks);
    text.replace(escape, "\\1");
    return text.simplified();
}

QString tableName(const QString& name, const QString& number) {
    return "Table " + name.simplified() + " " + number;
}

// Where references lead: each table by its name and number, each topic.
struct Targets {
    std::map<QString, std::map<int, int>> tables;  // name -> number -> context
    const HelpTopics* topics = nullptr;

    explicit Targets(const HelpTopics& all) : topics(&all) {
        for (const auto& [context, topic] : all)
            for (const HelpEntry& e : topic.entries) {
                if (e.kind != HelpEntry::Kind::Table) continue;
                // Splits at the last space: "Tight 1" gives name "Tight" and number 1. Because
                // emplace keeps the first entry, a duplicate name and number leads to the lowest
                // context.
                const QString rest = e.title.mid(6);  // after "Table "
                const int space = rest.lastIndexOf(' ');
                tables[rest.left(space)].emplace(rest.mid(space + 1).toInt(), context);
            }
    }

    std::optional<HelpTarget> table(const QString& name, int number) const {
        const auto named = tables.find(name.simplified());
        if (named == tables.end()) return std::nullopt;
        const auto it = named->second.find(number);
        if (it == named->second.end()) return std::nullopt;
        // The entry is rebuilt with tableName so it equals the title ParseHelpTopics stored,
        // letting NamedEntry find it.
        return HelpTarget{it->second, tableName(name, QString::number(number))};
    }

    std::optional<HelpTarget> topic(int context) const {
        if (!topics->count(context)) return std::nullopt;
        return HelpTarget{context, {}};
    }

    // What "(see title)" in the topic of context names: a topic of that
    // title, else a section of that heading, in this topic first.
    std::optional<HelpTarget> seen(const QString& title, int context) const {
        // A topic title wins over any section heading. The sections of the current topic are then
        // searched before those of all other topics. at() requires context to exist, which
        // ShownTopicMarkdown guarantees.
        for (const auto& [c, topic] : *topics)
            if (topic.title == title) return HelpTarget{c, {}};
        if (NamedEntry(topics->at(context), title)) return HelpTarget{context, title};
        for (const auto& [c, topic] : *topics)
            if (NamedEntry(topic, title)) return HelpTarget{c, title};
        return std::nullopt;
    }

    // "Table Tight 1", "Tables Betting 2 and 3", "topic 170", "topics 170 and
    // 175": a keyword, then numbers joined by commas, "and" or "or".
    QRegularExpression references() const {
        QStringList names;
        for (const auto& [name, numbers] : tables) names << QRegularExpression::escape(name);
        // The longest first, so that a name that begins another loses to it.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        // Without any tables, only the topic keyword can match.
        QString keyword = R"((?<topic>[Tt]opics?\s+))";
        if (!names.isEmpty())
            keyword =
                R"((?:(?<table>Tables?\s+(?<name>)" + names.join('|') + R"()\s+)|)" + keyword + ")";
        // "Tables Betting 2 and 3" matches with table="Tables Betting ", name="Betting", first="2"
        // and rest=" and 3".
        return QRegularExpression(R"(\b)" + keyword +
                                  R"((?<first>\d+)(?<rest>(?:(?:,\s*|\s+and\s+|\s+or\s+)\d+)*)\b)");
    }
};

QString link(const QString& text, const std::optional<HelpTarget>& target) {
    return target ? "[" + text + "](" + HelpLinkAddress(*target) + ")" : text;
}

// Makes the references of a stretch of text links.
QString linkReferences(const QString& text, const Targets& targets, const QRegularExpression& re) {
    static const QRegularExpression more(R"((,\s*|\s+and\s+|\s+or\s+)(\d+))");
    QString out;
    qsizetype done = 0;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(done, m.capturedStart() - done);
        done = m.capturedEnd();
        // The table group is non-empty only when the table alternative matched.
        const bool table = m.capturedLength("table") > 0;
        const QString name = m.captured("name");
        const auto target = [&](const QString& number) {
            return table ? targets.table(name, number.toInt()) : targets.topic(number.toInt());
        };
        const QString keyword = table ? m.captured("table") : m.captured("topic");
        // The first link includes the keyword, "[Tables Betting 2](...)"; each following number,
        // such as "3", links alone, with its separator kept as plain text.
        out += link(keyword + m.captured("first"), target(m.captured("first")));
        for (auto n = more.globalMatch(m.captured("rest")); n.hasNext();) {
            const QRegularExpressionMatch number = n.next();
            // A number with no target stays plain, while its neighbours may still be linked.
            out += number.captured(1) + link(number.captured(2), target(number.captured(2)));
        }
    }
    return out + text.mid(done);
}

// "(see The table)": the title a reference names, made a link when the
// help has it.
QString linkSeen(const QString& text, const Targets& targets, int context) {
    // Parentheses, backticks and brackets are excluded so a match cannot reach into code or an
    // existing link.
    static const QRegularExpression see(R"(\(see ([^()`\[\]]+)\))");
    QString out;
    qsizetype done = 0;
    for (auto it = see.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Text up to the start of group 1 is copied, so "(see " and ")" stay outside the link.
        out += text.mid(done, m.capturedStart(1) - done);
        done = m.capturedEnd(1);
        out += link(m.captured(1), targets.seen(m.captured(1).simplified(), context));
    }
    return out + text.mid(done);
}

// One line of a topic's text with its references made links; code spans,
// links and autolinks already there and a table's own caption are left as
// they are.
QString linkLine(QString line, const Targets& targets, const QRegularExpression& re, int context) {
    static const QRegularExpression kept(R"((`+).*?\1|\[[^\]]*\]\([^)]*\)|<[^>\s]+>)");
    QString out;
    qsizetype done = 0;
    // The caption is copied unchanged so a table's own caption never links to itself.
    const QRegularExpressionMatch caption = tableCaption().match(line);
    if (caption.hasMatch()) {
        out = caption.captured(0);
        done = caption.capturedEnd();
    }
    // "(see ...)" links are made first; they then become kept spans below, so no reference is
    // linked inside them.
    line = line.left(done) + linkSeen(line.mid(done), targets, context);
    // Searching starts after the caption, so the caption is never scanned again.
    for (auto it = kept.globalMatch(line, done); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += linkReferences(line.mid(done, m.capturedStart() - done), targets, re);
        out += m.captured(0);
        done = m.capturedEnd();
    }
    return out + linkReferences(line.mid(done), targets, re);
}

}  // namespace

HelpTopics ParseHelpTopics(const QString& text) {
    HelpTopics topics;
    HelpTopic* current = nullptr;
    bool inCode = false;
    int headingDepth = 0;
    // Lines before the first header are dropped. A repeated context number replaces the earlier
    // topic.
    for (const QString& line : text.split('\n')) {
        const QRegularExpressionMatch header = topicHeader().match(line);
        if (header.hasMatch()) {
            // A header is recognised even inside a fence and resets code state, so an unclosed
            // fence ends with its topic.
            current = &topics[header.captured(1).toInt()];
            *current = HelpTopic{header.captured(2).trimmed(), {}, {}};
            inCode = false;
            headingDepth = 0;
            continue;
        }
        if (!current) continue;
        current->body += line + '\n';
        // The fence line itself is kept in the body; after it toggles on, the lines inside are not
        // scanned for headings.
        if (codeFence().match(line).hasMatch()) inCode = !inCode;
        if (inCode) continue;
        if (const QRegularExpressionMatch h = subHeading().match(line); h.hasMatch()) {
            // "##" gives depth 1 and "###" gives depth 2.
            headingDepth = static_cast<int>(h.capturedLength(1)) - 1;
            current->entries.push_back(
                {HelpEntry::Kind::Section, headingDepth, plainInline(h.captured(2))});
        } else if (const QRegularExpressionMatch c = tableCaption().match(line); c.hasMatch()) {
            // A table before any heading in its topic gets depth 1.
            current->entries.push_back({HelpEntry::Kind::Table, headingDepth + 1,
                                        tableName(c.captured(1), c.captured(2))});
        }
    }
    // Removes leading blank lines and the trailing newline the loop added.
    for (auto& [context, topic] : topics) topic.body = topic.body.trimmed();
    return topics;
}

QString HelpLinkAddress(const HelpTarget& target) {
    QUrl url;
    url.setScheme(kLinkScheme);
    url.setPath(QString::number(target.context));
    if (!target.entry.isEmpty()) url.setFragment(target.entry);
    // {170, "Table Tight 1"} becomes "help:170#Table%20Tight%201".
    return url.toString(QUrl::FullyEncoded);
}

std::optional<HelpTarget> ParseHelpLinkAddress(const QString& address) {
    const QUrl url(address);
    if (url.scheme() != kLinkScheme) return std::nullopt;
    bool number = false;
    // A non-numeric path such as "help:abc" yields no target.
    const int context = url.path().toInt(&number);
    if (!number) return std::nullopt;
    // The decoded fragment restores the entry text that HelpLinkAddress encoded.
    return HelpTarget{context, url.fragment(QUrl::FullyDecoded)};
}

QString ShownTopicMarkdown(const HelpTopics& topics, int context) {
    const auto it = topics.find(context);
    if (it == topics.end()) return {};
    const Targets targets(topics);
    const QRegularExpression references = targets.references();
    QStringList lines;
    bool inCode = false;
    for (const QString& line : it->second.body.split('\n')) {
        if (codeFence().match(line).hasMatch()) inCode = !inCode;
        // Headings and code lines are left unlinked, as are fence lines.
        const bool plain = inCode || line.startsWith('#');
        lines << (plain ? line : linkLine(line, targets, references, context));
    }
    return "# " + it->second.title + "\n\n" + lines.join('\n');
}

bool StartsEntry(const HelpEntry& entry, const QString& blockText, int headingLevel) {
    const QString text = blockText.simplified();
    if (entry.kind == HelpEntry::Kind::Section)
        return headingLevel == entry.depth + 1 && text == entry.title;
    // A table starts only at a paragraph (level 0) that begins with its name.
    if (headingLevel != 0 || !text.startsWith(entry.title)) return false;
    // "Table Tight 1" does not start "Table Tight 12".
    return text.size() == entry.title.size() || !text[entry.title.size()].isDigit();
}

std::optional<std::size_t> NamedEntry(const HelpTopic& topic, const QString& title) {
    for (std::size_t i = 0; i < topic.entries.size(); ++i)
        if (topic.entries[i].title == title) return i;
    return std::nullopt;
}

std::optional<HelpMatch> FindInTopics(const std::vector<QString>& texts, const QString& query,
                                      HelpMatch from, bool forward) {
    const std::size_t n = texts.size();
    if (query.isEmpty() || n == 0) return std::nullopt;
    // An out-of-range start falls back to the first topic's start.
    if (from.topic >= n) from = {0, 0};
    // Every topic once, then the topic started in again, round to where it began.
    for (std::size_t i = 0; i <= n; ++i) {
        // Backward with n=3 and from.topic=0 visits topics 0, 2, 1, 0; i%n turns the last step
        // back into the starting topic.
        const std::size_t t = forward ? (from.topic + i) % n : (from.topic + n - i % n) % n;
        const QString& text = texts[t];
        qsizetype at = -1;
        if (forward) {
            at = text.indexOf(query, i == 0 ? from.position : 0, Qt::CaseInsensitive);
            // On the wrap-around pass only matches before the starting position count, so no match
            // is found twice.
            if (i == n && at >= from.position) at = -1;
        } else if (i == 0) {
            // Searches strictly before from.position; at position 0 the starting topic offers
            // nothing.
            if (from.position > 0)
                at = text.lastIndexOf(query, from.position - 1, Qt::CaseInsensitive);
        } else {
            at = text.lastIndexOf(query, -1, Qt::CaseInsensitive);
            // On the wrap-around pass only matches at or after the starting position count.
            if (i == n && at < from.position) at = -1;
        }
        if (at >= 0) return HelpMatch{t, static_cast<int>(at)};
    }
    return std::nullopt;
}

void HelpHistory::Visit(const HelpPlace& here, const HelpPlace& there) {
    // The first visit records only there, since there is no earlier place for here to update.
    if (places_.empty()) {
        places_.push_back(there);
        at_ = 0;
        return;
    }
    // Saves the current scroll position before anything else, even when nothing new is added.
    places_[at_] = here;
    if (here == there) return;
    // [A,B,C] at 1, then Visit(B',D), gives [A,B',D] at 2; C is dropped.
    places_.resize(at_ + 1);
    places_.push_back(there);
    if (places_.size() > kHistoryLength) places_.erase(places_.begin());
    at_ = places_.size() - 1;
}

std::optional<HelpPlace> HelpHistory::Back(const HelpPlace& here) {
    if (!CanGoBack()) return std::nullopt;
    // Storing here first lets Forward return to the exact spot the reader left.
    places_[at_] = here;
    return places_[--at_];
}

std::optional<HelpPlace> HelpHistory::Forward(const HelpPlace& here) {
    if (!CanGoForward()) return std::nullopt;
    places_[at_] = here;
    return places_[++at_];
}

QString HelpWindowTitle(const QString& topicTitle) {
    return topicTitle.isEmpty() ? QString("CV Texas Holdem Help")
                                : "CV Texas Holdem Help - " + topicTitle;
}

QSize HelpWindowSize(QSize available, int contentsWidth, int tableWidth) {
    // With available 1600x900, contents 300 and table 900, width is max(1200,1200)=1200 and height
    // is 675; a table of 1500 gives 1800, which is capped at 1600.
    const int width = std::max(contentsWidth + tableWidth, available.width() * 3 / 4);
    return {std::min(width, available.width()), available.height() * 3 / 4};
}
