#pragma once
// What the window tests share: one application object for the whole run,
// and the folder screenshots go to.

#include <QApplication>
#include <QDir>
#include <QString>

#include "ui/uitext.h"

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        InstallFontSubstitutes();
        // Closing a main window in a test must not end the run.
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// Screenshots land in the build folder, beside the test program.
inline QString ScreenshotPath(const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}
