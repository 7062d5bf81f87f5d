// The desktop program.

#include <QApplication>

#include "ui/placeholder_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Corvale Series");
    PlaceholderWindow window;
    window.show();
    return QApplication::exec();
}
