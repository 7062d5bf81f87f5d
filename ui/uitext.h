#pragma once
// The edge between the table's byte texts and Qt: code page 1252 with the
// suits as bytes 3..6, and the fonts the windows are designed with.

#include <QFont>
#include <QString>
#include <string>

// Table bytes to a Qt string: bytes 3..6 become the heart, diamond, club and
// spade symbols, every other byte goes through code page 1252.
QString UiText(const std::string& bytes);
// The bytes of a message as the user sees it: control characters left out
// (a file signature ends with one); a line break stays, and bytes 3..6 stay
// for the suits. A file name between kNameStart and kNameEnd stays whole,
// its markers too.
std::string MessageBytes(const std::string& bytes);
// A message's bytes to a Qt string: as UiText, but a file name between
// kNameStart and kNameEnd is shown as the system spells it.
QString MessageText(const std::string& bytes);
// A Qt string back to table bytes (characters outside code page 1252 become
// '?'); TableText(UiText(bytes)) is bytes again for every byte.
std::string TableText(const QString& text);
// True when the table's texts hold c as itself (TableText then UiText give
// c back): a character of code page 1252 or a suit symbol, never a letter
// the code page lacks.
bool TableTextHolds(QChar c);

// Maps the font names the windows use ("System", "Small Fonts", "Arial") to
// the nearest installed fonts. Call once after the application exists.
void InstallFontSubstitutes();
// A font by its design name and pixel height.
QFont DesignFont(const QString& family, int pixelSize, bool bold = false);
