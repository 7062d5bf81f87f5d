/*
 * Creates the Qt application once, offscreen unless the environment names a platform, and returns
 * its platform name; builds without the Qt program get stubs.
 */
#include "support.h"

#ifdef HELP_FIGURES_UI
#include <QApplication>
#include <cstdio>
#include <string>

#include "ui/uitext.h"

bool HaveProgramWindows() { return true; }

const char* StartProgramWindows() {
    // Static, so the returned pointer stays valid after return, and later calls, which skip the
    // setup, hand back the same name.
    static std::string platform;
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "help_figures";
        static char* argv[] = {name, nullptr};
        // The offscreen platform's notes on window hints say nothing here.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
        });
        new QApplication(argc, argv);
        InstallFontSubstitutes();
        QApplication::setQuitOnLastWindowClosed(false);
        platform = QApplication::platformName().toStdString();
    }
    return platform.c_str();
}
#else
bool HaveProgramWindows() { return false; }
const char* StartProgramWindows() { return ""; }
#endif
