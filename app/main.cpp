// The desktop program: the windows in their fixed order, the start-up
// routine, then the event loop until the main window closes.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/program.h"

namespace {

// Qt aborts without a display; say so plainly instead.
bool displayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fprintf(
            stderr,
            "CV Texas Holdem needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.\n"
            "Run it on a desktop, or under a virtual display such as xvfb-run.\n");
        return 1;
    }
    QApplication app(argc, argv);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    Program program;
    program.StartUp(args);
    return QApplication::exec();
}
