#pragma once
// The program's help: topics keyed by the windows' help context numbers,
// read from the help file beside the program (or the copy built into the
// program), shown in one help window: the contents as a tree of topics,
// sections and tables, the topic with its links, Back and Forward, and Find
// over every topic.

#include <QString>

#include "ui/helptopics.h"

class QWidget;

// The help file's name beside the program.
inline constexpr const char* kHelpFileName = "corvales-help.md";

// The program's topics, read once.
const HelpTopics& ProgramHelpTopics();
// Opens the help window at the topic of a context number (the first topic
// when the number has none) in front of from, the window asking (the active
// window when null), and gives it the keyboard: whether the help window is
// new, open behind, or was closed. It opens where the user last left it,
// at the size the user gave it.
void OpenHelp(int context, QWidget* from = nullptr);
// Opens the help window at its contents, the keyboard in the tree.
void OpenHelpTopics(QWidget* from = nullptr);
// Closes the help window when it is open.
void CloseHelp();
// The context number of the topic the help window shows; 0 while it is
// hidden.
int ShownHelpContext();
// True for an address "Help on the Web" may hand to the system: http or https.
bool IsWebAddress(const QString& address);
