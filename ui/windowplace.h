#pragma once
// Top-level windows on a desktop with a window manager. The positions the
// program gives its windows are those of the outer frame, title bar
// included; a window shown just before a busy wait must be on the screen
// (mapped and painted) before the wait starts.

#include <QMargins>
#include <QPoint>

class QString;
class QWidget;

// The window frame's widths around the client area: the window's own once
// the window manager has framed it, else the last ones seen on any window.
QMargins FrameMargins(const QWidget* w);
// The top-left corner of the window's outer frame, in screen pixels.
QPoint FramePosition(const QWidget* w);
// Places the window so that its outer frame's top-left corner is at p. A
// window not yet framed is placed by the frames seen so far and put right
// once the window manager has framed it.
void PlaceFrame(QWidget* w, QPoint p);
// Centres the outer frame on the screen.
void CentreOnScreen(QWidget* w);
// Handles events other than user input until the window is exposed, then
// paints it at once. Gives up after millis. True when it is exposed.
bool ShowPainted(QWidget* w, int millis);
// The client width a window needs for its title bar to show caption whole
// beside what window managers put in a title bar: an icon and minimise,
// maximise and close boxes, which some (openbox) add whatever the window
// asks for. The caption is measured in the title font most of them use.
int CaptionWidth(const QString& caption);
