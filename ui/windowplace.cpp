#include "ui/windowplace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Beside the caption, a title bar of openbox's default theme holds 108
// pixels: the icon, the three boxes, their paddings and the text's shadow;
// a few more allow for a caption drawn a little wider than measured here.
constexpr int kTitleBarExtras = 116;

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

// The frame top-left that centres the window's frame on its screen.
QPoint centredFrame(const QWidget* w, const QMargins& m) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return {};
    const QSize frame = w->size().grownBy(m);
    const QRect area = s->geometry();
    return area.topLeft() +
           QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

// Puts a window's frame where it was placed once the window manager has
// framed it, if the frames seen before were not this window's, and keeps
// the window's own frame for its next showing. It gives up after a few
// tries or a moment, so that it never fights a user who moves the window.
class FrameKeeper : public QObject {
public:
    static constexpr const char* kName = "FrameKeeper";

    explicit FrameKeeper(QWidget* w) : QObject(w), w_(w) {
        setObjectName(kName);
        w->installEventFilter(this);
    }

    static FrameKeeper* of(const QWidget* w) {
        return static_cast<FrameKeeper*>(w->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    // The frame top-left to keep; centred: worked out anew from the frame.
    void keep(QPoint framePos, bool centred) {
        framePos_ = framePos;
        centred_ = centred;
        tries_ = 0;
        since_.start();
    }

    const QMargins& known() const { return known_; }

    bool eventFilter(QObject*, QEvent* e) override {
        if (!since_.isValid()) return false;
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Show:
            case QEvent::Paint:
            case QEvent::WindowActivate:
                // Not inside the event: a paint must not move its window.
                QMetaObject::invokeMethod(
                    this, [this] { check(); }, Qt::QueuedConnection);
                break;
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
        known_ = m;
        if (centred_) framePos_ = centredFrame(w_, m);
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
    bool centred_ = false;
    QMargins known_;
    int tries_ = 0;
    QElapsedTimer since_;
};

}  // namespace

QMargins FrameMargins(const QWidget* w) {
    QMargins m = framedMargins(w);
    if (m.isNull())
        if (const FrameKeeper* keeper = FrameKeeper::of(w)) m = keeper->known();
    return m.isNull() ? lastMargins() : m;
}

QPoint FramePosition(const QWidget* w) {
    const QMargins m = FrameMargins(w);
    return w->geometry().topLeft() - QPoint(m.left(), m.top());
}

namespace {

void place(QWidget* w, QPoint p, bool centred) {
    const QMargins m = FrameMargins(w);
    if (centred) p = centredFrame(w, m);
    w->setGeometry(QRect(p + QPoint(m.left(), m.top()), w->size()));
    FrameKeeper* keeper = FrameKeeper::of(w);
    if (!keeper) keeper = new FrameKeeper(w);
    keeper->keep(p, centred);
}

}  // namespace

void PlaceFrame(QWidget* w, QPoint p) { place(w, p, false); }

void CentreOnScreen(QWidget* w) { place(w, {}, true); }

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

int CaptionWidth(const QString& caption) {
    // Bold 8-point sans: the title font of openbox's and many other
    // desktops' defaults, and of the desktop the program was designed for.
    QFont title(QStringLiteral("Sans"));
    title.setPointSize(8);
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarExtras;
}
