#include "ui/windowplace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins& lastMargins() {
    static QMargins margins;
    return margins;
}

// The frame the window manager gave the window; null while it has none.
QMargins framedMargins(const QWidget* w) {
    const QWindow* h = w->windowHandle();
    if (!h || !w->isVisible() || !h->isExposed()) return {};
    const QMargins m = h->frameMargins();
    if (!m.isNull()) lastMargins() = m;
    return m;
}

// Puts a window's frame where it was placed once the window manager has
// framed it, if the frames seen before were not those of this window. It
// gives up after a few tries or a moment, so that it never fights a user
// who moves the window.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* w) : QObject(w), w_(w) {
        setObjectName(kName);
        w->installEventFilter(this);
    }
    static constexpr const char* kName = "FrameKeeper";

    void keep(QPoint framePos) {
        framePos_ = framePos;
        tries_ = 0;
        since_.start();
    }

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Show:
            case QEvent::Paint:
            case QEvent::WindowActivate: check(); break;
            default: break;
        }
        return false;
    }

private:
    void check() {
        if (!since_.isValid()) return;
        if (since_.elapsed() > 3000 || tries_ >= 3) {
            since_.invalidate();
            return;
        }
        const QMargins m = framedMargins(w_);
        if (m.isNull()) return;
        const QPoint client = framePos_ + QPoint(m.left(), m.top());
        if (w_->geometry().topLeft() == client) {
            since_.invalidate();
            return;
        }
        ++tries_;
        w_->setGeometry(QRect(client, w_->size()));
    }

    QWidget* w_;
    QPoint framePos_;
    int tries_ = 0;
    QElapsedTimer since_;
};

}  // namespace

QMargins FrameMargins(const QWidget* w) {
    const QMargins m = framedMargins(w);
    return m.isNull() ? lastMargins() : m;
}

QPoint FramePosition(const QWidget* w) {
    const QMargins m = FrameMargins(w);
    return w->geometry().topLeft() - QPoint(m.left(), m.top());
}

void PlaceFrame(QWidget* w, QPoint p) {
    const QMargins m = FrameMargins(w);
    w->setGeometry(QRect(p + QPoint(m.left(), m.top()), w->size()));
    auto* keeper = static_cast<FrameKeeper*>(w->findChild<QObject*>(FrameKeeper::kName, Qt::FindDirectChildrenOnly));
    if (!keeper) keeper = new FrameKeeper(w);
    keeper->keep(p);
}

void CentreOnScreen(QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QMargins m = FrameMargins(w);
    const QSize frame = w->size().grownBy(m);
    const QRect area = s->geometry();
    PlaceFrame(w, area.topLeft() + QPoint((area.width() - frame.width()) / 2,
                                          (area.height() - frame.height()) / 2));
}

bool ShowPainted(QWidget* w, int millis) {
    w->show();
    w->raise();
    QElapsedTimer waited;
    waited.start();
    const QWindow* h = w->windowHandle();
    while (h && !h->isExposed() && waited.elapsed() < millis)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    w->repaint();
    // Hands the painting to the display before the caller goes on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    framedMargins(w);
    return h && h->isExposed();
}
