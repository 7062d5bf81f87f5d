#pragma once
// The program's help: topics keyed by the windows' help context numbers,
// read from the help file beside the program (or the copy built into the
// program), shown in a help window with a list of every topic.

#include <QString>
#include <map>

struct HelpTopic {
    QString title;
    QString body;  // Markdown
};

// The help file's name beside the program.
inline constexpr const char* kHelpFileName = "corvales-help.md";

// Topics of a help text: each starts at a line "# <context> <title>".
std::map<int, HelpTopic> ParseHelpTopics(const QString& text);
// The program's topics, read once.
const std::map<int, HelpTopic>& ProgramHelpTopics();
// Opens the help window at the topic of a context number (the first topic
// when the number has none).
void OpenHelp(int context);
// Opens the help window at its list of topics.
void OpenHelpTopics();
// Closes the help window when it is open.
void CloseHelp();
// True for an address "Help on the Web" may hand to the system: http or https.
bool IsWebAddress(const QString& address);
