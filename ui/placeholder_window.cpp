/*
 * Builds a plain top-level window holding one fixed label that states what the program can and
 * cannot do yet, sized 520 by 180.
 */
#include "ui/placeholder_window.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle("CV Texas Holdem");
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        "Corvale Series Texas Holdem\n\n"
        "The table engine (table state, seats, deck and dealing) is built and tested.\n"
        "The table window, the betting and the reports are not built yet:\n"
        "this program cannot deal or play a hand so far.",
        this);
    layout->addWidget(text);
    resize(520, 180);
}
