/*
 * Limits calls to show_ to about one per screen frame. Changed shows at once when a frame has
 * passed since the last show, otherwise it arms a single-shot timer for the rest of the frame, and
 * later changes while that timer is running merge into its call. Flush runs a pending show now.
 */
#include "ui/displayrate.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

DisplayRate::DisplayRate(std::function<void()> show, QObject* parent)
    : QObject(parent), show_(std::move(show)) {
    frameEnd_.setSingleShot(true);
    connect(&frameEnd_, &QTimer::timeout, this, &DisplayRate::showNow);
}

int DisplayRate::FrameMillis() {
    static const int millis = [] {
        const QScreen* s = QGuiApplication::primaryScreen();
        const double hz = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
        // A 60 Hz screen gives 17 ms; the result is kept within 4 to 50 ms.
        return std::clamp(static_cast<int>(std::lround(1000.0 / hz)), 4, 50);
    }();
    return millis;
}

void DisplayRate::Changed() {
    if (frameEnd_.isActive()) return;
    const int frame = FrameMillis();
    const qint64 since = lastShown_.isValid() ? lastShown_.elapsed() : frame;
    if (since >= frame)
        showNow();
    else
        frameEnd_.start(static_cast<int>(frame - since));
}

void DisplayRate::Flush() {
    if (frameEnd_.isActive()) showNow();
}

void DisplayRate::showNow() {
    frameEnd_.stop();
    lastShown_.start();
    show_();
}
