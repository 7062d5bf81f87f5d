#pragma once
// What the desktop tests share: the program on a real X server with a
// window manager (started by scripts/xdesktop.sh, one per screen size),
// real key presses and clicks through xdotool, and screenshots of the whole
// screen as the user sees it.

#include <gtest/gtest.h>

#include <signal.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

#include "ui/ui_support.h"

// Points the program at the virtual desktop of a screen size ("1280x1024");
// call before the application object exists. False when there is none.
inline bool UseDesktop(const QString& size) {
    const QString dir = qEnvironmentVariable("XDESKTOP_DIR");
    QFile f(dir + "/display-" + size);
    if (dir.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray display = f.readAll().trimmed();
    if (display.isEmpty()) return false;
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

// The process id of the window manager of a screen size's virtual desktop;
// 0 when unknown.
inline pid_t WindowManagerPid(const QString& size) {
    QFile f(qEnvironmentVariable("XDESKTOP_DIR") + "/wm-" + size);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return static_cast<pid_t>(f.readAll().trimmed().toLong());
}

// Holds a window manager (stops its process) from Hold() until Release()
// or the end of the hold: what the program does meanwhile, the window
// manager sees afterwards all at once, in the order it was done, as a
// window manager that is slower than the program sees it.
class WindowManagerHold {
public:
    WindowManagerHold() = default;
    ~WindowManagerHold() { Release(); }
    WindowManagerHold(const WindowManagerHold&) = delete;
    WindowManagerHold& operator=(const WindowManagerHold&) = delete;
    // True when the window manager of process pid is held.
    bool Hold(pid_t pid) {
        if (!held() && pid > 0 && kill(pid, SIGSTOP) == 0) pid_ = pid;
        return held();
    }
    void Release() {
        if (held()) kill(pid_, SIGCONT);
        pid_ = 0;
    }
    bool held() const { return pid_ != 0; }

private:
    pid_t pid_ = 0;
};

// Handles events for a while.
inline void Settle(int millis) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < millis) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Handles events until done() holds or millis have passed; done()'s answer.
inline bool WaitFor(const std::function<bool()>& done, int millis = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < millis)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A window that is on the screen, exposed and active.
inline bool Ready(const QWidget* w) {
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
           w->isActiveWindow();
}

// Runs xdotool on the program's display: real input through the X server.
// Gives up after millis (a search that waits for a window that never comes).
inline bool Xdotool(const QStringList& args, int millis = 20000) {
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(millis)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The window's outer frame as the window manager has it: the client area
// grown by the frame widths the window manager gives out.
inline QRect OuterFrame(const QWidget* w) {
    QProcess p;
    p.start("xprop", {"-id", QString::number(w->winId()), "_NET_FRAME_EXTENTS"});
    if (!p.waitForFinished(5000)) return {};
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QStringList parts = out.section('=', 1).split(',');
    if (parts.size() != 4) return {};
    return w->geometry().adjusted(-parts[0].trimmed().toInt(), -parts[2].trimmed().toInt(),
                                  parts[1].trimmed().toInt(), parts[3].trimmed().toInt());
}

// The whole screen as the X server shows it.
inline QImage GrabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Where the screenshots for review go: beside the test program.
inline QString DesktopShotPath(const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + "/desktop-screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

// The share of pixels of the screen's area r that equal those of picture
// (laid over r from its top-left corner).
inline double SameShare(const QImage& screen, const QRect& r, const QImage& picture) {
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    int same = 0, all = 0;
    for (int y = 0; y < r.height() && y < p.height(); ++y)
        for (int x = 0; x < r.width() && x < p.width(); ++x) {
            ++all;
            if (screen.pixel(r.x() + x, r.y() + y) == p.pixel(x, y)) ++same;
        }
    return all ? static_cast<double>(same) / all : 0.0;
}

// The window's title bar as the window manager draws it: the rows between
// the frame's top and the client area, the frame's width.
inline QRect TitleBar(const QWidget* w) {
    const QRect frame = OuterFrame(w);
    return {frame.left(), frame.top(), frame.width(), w->geometry().top() - frame.top()};
}

// The caption as the title bar of a wide window shows it: the columns of
// the bar's middle half that differ from the bar's colour of their row
// (taken where the middle half starts). Null when the bar shows no text.
inline QImage CaptionPicture(const QImage& screen, const QRect& bar) {
    const int from = bar.left() + bar.width() / 4, to = bar.right() - bar.width() / 4;
    int left = to + 1, right = from - 1;
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = from; x <= to; ++x)
            if (screen.pixel(x, y) != screen.pixel(from, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (left > right) return {};
    return screen.copy(QRect(left, bar.top(), right - left + 1, bar.height()));
}

// Whether the bar shows caption, a CaptionPicture, whole: the very same
// pixels somewhere along it.
inline bool ShowsCaption(const QImage& screen, const QRect& bar, const QImage& caption) {
    if (caption.isNull() || caption.height() != bar.height()) return false;
    for (int x = bar.left(); x + caption.width() - 1 <= bar.right(); ++x) {
        bool same = true;
        for (int y = 0; same && y < caption.height(); ++y)
            for (int i = 0; same && i < caption.width(); ++i)
                same = screen.pixel(x + i, bar.top() + y) == caption.pixel(i, y);
        if (same) return true;
    }
    return false;
}

// A program laid out for the virtual desktop's screen; message boxes are
// real unless answered by answerBoxes().
class DesktopTest : public ProgramTest {
protected:
    void SetUp() override { StartOn("1280x1024"); }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != static_cast<QWidget*>(&form())) w->hide();
    }

    void StartOn(const QString& size) {
        size_ = size;
        ASSERT_TRUE(UseDesktop(size)) << "no virtual desktop of " << size.toStdString()
                                      << " (scripts/xdesktop.sh starts them)";
        // No key left down by an earlier test.
        Xdotool({"keyup", "alt", "shift", "ctrl", "Return", "F1", "F4"});
        TestApp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        program = std::make_unique<Program>(QSize(), &clock);
    }

    void answerBoxes() {
        program->messages().answerer = [this](const BoxContents& box) {
            shown.push_back(box);
            return defaultAnswer;
        };
    }

    // The main window active, so that keys reach it.
    bool activateMain() {
        form().activateWindow();
        form().raise();
        return WaitFor([this] { return form().isActiveWindow(); });
    }

    // The window manager of the desktop in use.
    pid_t windowManager() const { return WindowManagerPid(size_); }

private:
    QString size_;
};
