/*
 * Card boxes, information lists, the status header and the pot panel each keep their own content
 * and draw it in an opaque paint handler. Their setters repaint at once when the widget is
 * visible, so changes show before the caller goes on. Card boxes and information lists let clicks
 * pass through to the table beneath. The header and the pot panel handle dragging themselves: the
 * header resizes its sections, and the pot panel reports pointer positions through its dragOver
 * callback.
 */
#include "ui/tablewidgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/screenlogic.h"
#include "ui/tablecolors.h"
#include "ui/uitext.h"

CardPaintBox::CardPaintBox(QWidget* parent)
    : QWidget(parent), surface_(kCardWidth, kCardHeight, QImage::Format_RGB32) {
    setFixedSize(kCardWidth, kCardHeight);
    // The paint handler covers every pixel with the surface, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks on a card reach the table underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    surface_.fill(kFeltGreen);
}

// A picture the same size as the box replaces the surface as a converted copy; any other size is
// scaled onto the whole surface. A null picture clears the tag and leaves the surface as it was.
void CardPaintBox::copyPicture(const QImage* picture) {
    tag_ = picture;
    if (!picture) return;
    if (picture->size() == surface_.size()) {
        surface_ = picture->convertToFormat(QImage::Format_RGB32);
    } else {
        QPainter p(&surface_);
        p.drawImage(surface_.rect(), *picture);
    }
}

// On the 71 x 96 box this blackens x = 8, 16 … 64 and y = 4, 8 … 92: 8 columns by 23 rows, 184
// pixels.
void CardPaintBox::drawHatch() {
    for (int x = 8; x < surface_.width(); x += 8)
        for (int y = 4; y < surface_.height(); y += 4) surface_.setPixel(x, y, qRgb(0, 0, 0));
}

void CardPaintBox::DrawBitmap(const QImage* picture) {
    // Cleared first so that a later Redraw does not hatch the new picture.
    hatched_ = false;
    copyPicture(picture);
    show();
    PaintNow();
}

void CardPaintBox::Hatch() {
    hatched_ = true;
    drawHatch();
}

// Also drops the tag and the hatch, so a later Redraw stays green until another picture is given.
void CardPaintBox::Blank() {
    surface_.fill(kFeltGreen);
    tag_ = nullptr;
    hatched_ = false;
    PaintNow();
}

void CardPaintBox::Redraw() {
    // A hidden box is blanked too, which clears its tag, so it comes back green rather than with
    // its old picture.
    if (!tag_ || !isVisible()) {
        Blank();
        return;
    }
    // A hunted card is hatched until the next deal, whatever repaints it.
    copyPicture(tag_);
    if (hatched_) drawHatch();
    PaintNow();
}

void CardPaintBox::PaintNow() {
    // repaint, unlike update, paints before returning, which is what lets callers show a card at
    // once.
    if (isVisible()) repaint();
}

void CardPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

PlyrInfoList::PlyrInfoList(int seat, QWidget* parent)
    : QWidget(parent), seat_(seat), text_(kSilver), background_(kFeltGreen) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlyrInfoList::SetColors(const QColor& text, const QColor& background) {
    text_ = text;
    background_ = background;
    if (isVisible()) repaint();
}

// Each row is fetched and its strip painted before the next is fetched, so rows appear one by one.
// Without fetchRow, all four rows become empty.
void PlyrInfoList::RefreshRows() {
    for (int row = 0; row < 4; ++row) {
        rows_[static_cast<std::size_t>(row)] = fetchRow ? fetchRow(seat_, row) : QString();
        if (isVisible()) repaint(0, row * rowHeight_, width(), rowHeight_);
    }
}

void PlyrInfoList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.setPen(text_);
    p.setFont(font());
    for (int row = 0; row < 4; ++row) {
        const QRect r(1, row * rowHeight_, width() - 2, rowHeight_);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   rows_[static_cast<std::size_t>(row)]);
    }
}

SectionHeader::SectionHeader(QWidget* parent) : QWidget(parent) {
    setFixedHeight(20);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking lets mouseMoveEvent see moves with no button held, so the split cursor can show
    // over a border.
    setMouseTracking(true);
}

// Example: widths 247, 167, 114 and a width of 800 leave rest = 272. If the measured longest text
// is 214, section 3 is 214 and section 4 is 58. At a width of 600, rest is 72, so section 3
// becomes 72 and section 4 becomes 0.
int SectionHeader::sectionWidth(int i) const {
    if (i < 3) return widths_[static_cast<std::size_t>(i)];
    const int rest = std::max(0, width() - widths_[0] - widths_[1] - widths_[2]);
    // Until the user drags its border, the actor and result section is as
    // wide as its longest texts (a result with a 16-letter name), taken
    // from what the hint section would have.
    int third = widths_[3];
    if (third < 0) {
        const QFontMetrics fm = fontMetrics();
        const int longest =
            fm.horizontalAdvance("Winner: Full House ") + 16 * fm.averageCharWidth() + 8;
        third = std::max(kNarrowResult, std::min(longest, rest));
    }
    return i == 3 ? third : std::max(0, rest - third);
}

void SectionHeader::SetSection(int i, const QString& text) {
    // Indexes outside 0..4 are ignored.
    if (i < 0 || i > 4) return;
    texts_[static_cast<std::size_t>(i)] = text;
    if (isVisible()) repaint();
}

void SectionHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    int x = 0;
    // Each section gets a raised bevel, light on the top and left and dark on the bottom and
    // right. Its text is clipped inside the bevel.
    for (int i = 0; i < 5; ++i) {
        const int w = sectionWidth(i);
        const QRect r(x, 0, w, height());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::ButtonText));
        p.save();
        p.setClipRect(r.adjusted(2, 1, -2, -1));
        p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   texts_[static_cast<std::size_t>(i)]);
        p.restore();
        x += w;
    }
}

// Only the right edges of sections 0..3 count, within 2 pixels either way. Section 4's edge is the
// widget's edge and cannot be dragged.
int SectionHeader::borderAt(int x) const {
    int edge = 0;
    for (int i = 0; i < 4; ++i) {
        edge += sectionWidth(i);
        if (std::abs(x - edge) <= 2) return i;
    }
    return -1;
}

void SectionHeader::mousePressEvent(QMouseEvent* e) {
    dragging_ = borderAt(static_cast<int>(e->position().x()));
}

void SectionHeader::mouseMoveEvent(QMouseEvent* e) {
    const int x = static_cast<int>(e->position().x());
    if (dragging_ >= 0) {
        int start = 0;
        for (int i = 0; i < dragging_; ++i) start += sectionWidth(i);
        // Dragging section 3's border writes a real width over -1, so from then on that section no
        // longer follows its texts.
        widths_[static_cast<std::size_t>(dragging_)] = std::max(0, x - start);
        repaint();
    } else {
        setCursor(borderAt(x) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
}

void SectionHeader::mouseReleaseEvent(QMouseEvent*) { dragging_ = -1; }

PotPanelBox::PotPanelBox(QWidget* parent) : QFrame(parent), caption_(kPotPanelEmpty) {
    // A fixed size; the caption is centred in it on a single line.
    setFixedSize(106, 35);
    setFont(DesignFont("System", 19, true));
}

void PotPanelBox::SetCaption(const QString& text) {
    caption_ = text;
    if (isVisible()) repaint();
}

void PotPanelBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    // A lowered inner bevel, three pixels wide.
    for (int i = 0; i < 3; ++i) {
        const QRect b = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(r.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void PotPanelBox::mousePressEvent(QMouseEvent* e) {
    dragging_ = true;
    setCursor(Qt::DragMoveCursor);
    // Accepting keeps the press from reaching the table underneath. Any button starts the drag.
    e->accept();
}

void PotPanelBox::mouseMoveEvent(QMouseEvent* e) {
    // Over the panel itself the drag is accepted and nothing moves.
    const QPoint p = e->position().toPoint();
    // The position passed is in the parent's coordinates, ready for the table to place the panel.
    if (dragging_ && dragOver && !rect().contains(p)) dragOver(mapToParent(p));
}

void PotPanelBox::mouseReleaseEvent(QMouseEvent*) {
    // The cursor goes back to the parent's cursor.
    dragging_ = false;
    unsetCursor();
}
