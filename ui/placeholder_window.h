#pragma once
// The program's window until the table window exists: it says what the
// program does not do yet.

#include <QWidget>

class PlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderWindow(QWidget* parent = nullptr);
};
