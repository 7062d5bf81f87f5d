#pragma once
// Coalesces repaints to the display's rate. A value that changes thousands
// of times a second (AutoDeal's hand counter) is put on the screen at most
// once a frame: the first change at once, the changes that follow within
// the same frame once at its end.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class DisplayRate : public QObject {
public:
    // show: puts the current values on the screen (texts, update()).
    explicit DisplayRate(std::function<void()> show, QObject* parent = nullptr);

    // The values changed. Costs a flag test while a frame's showing is due.
    void Changed();
    // Shows a change that is still due, now.
    void Flush();
    // The time of one frame of the primary screen, in milliseconds.
    static int FrameMillis();

private:
    void showNow();

    std::function<void()> show_;
    QElapsedTimer lastShown_;
    QTimer frameEnd_;
};
