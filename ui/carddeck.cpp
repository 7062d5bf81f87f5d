/*
 * Draws the deck's pictures into QImages with QPainter when the window is built. FormCreate paints
 * the 52 faces in CardOfIndex order, then the back, and passes each through RoundCardCorners for
 * the outline and cut corners. The accessors hand out pointers into faces_ and back_, valid for as
 * long as the deck exists. paintEvent lays all of them out in the window.
 */
#include "ui/carddeck.h"

#include <QPainter>
#include <QPainterPath>
#include <cstdlib>
#include <vector>

#include "ui/screenlogic.h"
#include "ui/tablecolors.h"
#include "ui/uitext.h"

namespace {

// Pip centres of the number cards on a 71 x 96 face, in per-mille of the
// pip area (x across, y down).
struct Pip {
    int x, y;
    // flipped draws the pip upside down; the table sets it for the pips in a card's lower half.
    bool flipped;
};

// Entries 0 and 1 are empty; drawFace calls this only for ranks 2 to 10. For rank 5 the middle pip
// at (500, 500) lands at (22 + 13.5, 16 + 32) = (35.5, 48), the card's centre.
const std::vector<Pip>& pipsOf(int rank) {
    // Kept as a table: one entry a rank, its pips in drawing order.
    // clang-format off
    static const std::array<std::vector<Pip>, 11> kPips = {{
        {},
        {},
        {{500, 0, false}, {500, 1000, true}},
        {{500, 0, false}, {500, 500, false}, {500, 1000, true}},
        {{0, 0, false}, {1000, 0, false}, {0, 1000, true}, {1000, 1000, true}},
        {{0, 0, false}, {1000, 0, false}, {500, 500, false}, {0, 1000, true}, {1000, 1000, true}},
        {{0, 0, false}, {1000, 0, false}, {0, 500, false}, {1000, 500, false}, {0, 1000, true},
         {1000, 1000, true}},
        {{0, 0, false}, {1000, 0, false}, {500, 250, false}, {0, 500, false}, {1000, 500, false},
         {0, 1000, true}, {1000, 1000, true}},
        {{0, 0, false}, {1000, 0, false}, {500, 250, false}, {0, 500, false}, {1000, 500, false},
         {500, 750, true}, {0, 1000, true}, {1000, 1000, true}},
        {{0, 0, false}, {1000, 0, false}, {0, 333, false}, {1000, 333, false}, {500, 500, false},
         {0, 667, true}, {1000, 667, true}, {0, 1000, true}, {1000, 1000, true}},
        {{0, 0, false}, {1000, 0, false}, {500, 167, false}, {0, 333, false}, {1000, 333, false},
         {0, 667, true}, {1000, 667, true}, {500, 833, true}, {0, 1000, true}, {1000, 1000, true}},
    }};
    // clang-format on
    return kPips[static_cast<std::size_t>(rank)];
}

QString rankText(int rank) {
    switch (rank) {
        case 14: return "A";
        case 13: return "K";
        case 12: return "Q";
        case 11: return "J";
        case 10: return "10";
        default: return QString::number(rank);
    }
}

QColor suitColor(int suit) {
    // Hearts and diamonds are drawn red, every other suit black.
    return (suit == kHearts || suit == kDiamonds) ? QColor(200, 0, 0) : QColor(0, 0, 0);
}

// Translating to the centre before rotating turns a flipped glyph about its own centre, so it
// stays in place within its 40 x 40 box.
void drawCentred(QPainter& p, const QPointF& centre, const QString& text, bool flipped) {
    p.save();
    p.translate(centre);
    if (flipped) p.rotate(180);
    const QRectF box(-20, -20, 40, 40);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

QImage drawFace(const TCardRec& card) {
    QImage img(kCardWidth, kCardHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(suitColor(card.Suit));
    // The suit value itself is the character drawn as the suit sign.
    const QString suit = UiText(std::string(1, static_cast<char>(card.Suit)));
    const QString rank = rankText(card.Rank);

    // Corner indexes, the lower one turned round.
    QFont indexFont = DesignFont("Arial", 13, true);
    // The ten's two-digit index is shrunk to 11 pixels with tighter letter spacing to fit the
    // 16-pixel index box.
    if (card.Rank == 10) {
        indexFont.setPixelSize(11);
        indexFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    }
    QFont smallSuit = DesignFont("Arial", 12);
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        // The second pass rotates the painter about the bottom-right corner, so the same
        // rectangles land in the opposite corner upside down.
        if (corner == 1) {
            p.translate(kCardWidth, kCardHeight);
            p.rotate(180);
        }
        p.setFont(indexFont);
        p.drawText(QRectF(1, 2, 16, 14), Qt::AlignCenter, rank);
        p.setFont(smallSuit);
        p.drawText(QRectF(1, 15, 16, 14), Qt::AlignCenter, suit);
        p.restore();
    }

    // Per-mille 0 and 1000 map onto the area's edges, so the outer pips are centred on them.
    const QRectF pipArea(22, 16, 27, 64);
    if (card.Rank >= 2 && card.Rank <= 10) {
        p.setFont(DesignFont("Arial", 17));
        for (const Pip& pip : pipsOf(card.Rank)) {
            const QPointF c(pipArea.left() + pipArea.width() * pip.x / 1000.0,
                            pipArea.top() + pipArea.height() * pip.y / 1000.0);
            drawCentred(p, c, suit, pip.flipped);
        }
    } else if (card.Rank == kAce) {
        p.setFont(DesignFont("Arial", 40));
        // The ace's single large pip sits at the card's centre, 71 / 2 by 96 / 2.
        drawCentred(p, QPointF(35.5, 48), suit, false);
    } else {
        // Court cards: a framed panel with the letter and the suit.
        const QRectF frame(17, 14, 37, 68);
        p.fillRect(frame, QColor(250, 235, 180));
        p.setPen(QPen(suitColor(card.Suit), 1));
        p.drawRect(frame);
        p.setFont(DesignFont("Arial", 26, true));
        drawCentred(p, QPointF(35.5, 36), rank, false);
        p.setFont(DesignFont("Arial", 20));
        drawCentred(p, QPointF(35.5, 62), suit, false);
    }
    p.end();
    return img;
}

QImage drawBack() {
    QImage img(kCardWidth, kCardHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner(4, 4, kCardWidth - 8, kCardHeight - 8);
    p.fillRect(inner, QColor(20, 70, 150));
    // Waves along a shore.
    p.setClipRect(inner);
    p.setPen(QPen(QColor(120, 180, 230), 1.2));
    // One wave per 6 pixels down; each 12-pixel step is a half-wave 3 pixels up then one 3 pixels
    // down, and the clip keeps it inside the blue panel.
    for (int y = 0; y < kCardHeight + 8; y += 6) {
        QPainterPath wave;
        wave.moveTo(0, y);
        for (int x = 0; x < kCardWidth; x += 12) {
            wave.quadTo(x + 3, y - 3, x + 6, y);
            wave.quadTo(x + 9, y + 3, x + 12, y);
        }
        p.drawPath(wave);
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(240, 200, 60), 1));
    p.drawRect(QRectF(6.5, 6.5, kCardWidth - 14, kCardHeight - 14));
    p.end();
    return img;
}

// Draws from a towards b, b itself excluded; the segments are level,
// upright or at 45 degrees.
void drawSegment(QImage& img, QPoint a, QPoint b) {
    // dx and dy are each -1, 0 or 1 by the sign of the difference, so the walk reaches b only
    // along the level, upright or 45-degree lines the rule above demands.
    const int dx = (b.x() > a.x()) - (b.x() < a.x());
    const int dy = (b.y() > a.y()) - (b.y() < a.y());
    for (QPoint q = a; q != b; q += QPoint(dx, dy))
        if (img.rect().contains(q)) img.setPixel(q, qRgb(0, 0, 0));
}

}  // namespace

TCardDeck::TCardDeck(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("CardDeck");
    setWindowTitle("Card Deck");
    setFixedSize(640, 324);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);
    setAutoFillBackground(true);
    FormCreate();
}

void TCardDeck::FormCreate() {
    for (int i = 1; i <= 52; ++i) {
        // Indexes run 1..52 while the array runs 0..51.
        faces_[static_cast<std::size_t>(i - 1)] = drawFace(CardOfIndex(i));
        RoundCardCorners(faces_[static_cast<std::size_t>(i - 1)]);
    }
    back_ = drawBack();
    RoundCardCorners(back_);
}

int TCardDeck::CardImageIndex(const TCardRec& card) { return ::CardImageIndex(card); }

TCardRec TCardDeck::CardOfIndex(int index) {
    static constexpr int kSuits[4] = {kClubs, kDiamonds, kHearts, kSpades};
    if (index < 1 || index > 52) return {};
    // Index 15 gives suit kSuits[1], diamonds, and within 1, so the two of diamonds; index 14 is
    // the diamond ace. An out-of-range index returns a default card.
    const int suit = kSuits[(index - 1) / 13];
    const int within = (index - 1) % 13;  // 0 the ace, 1..12 the two .. the king
    return MakeCard(within == 0 ? kAce : within + 1, suit);
}

const QImage* TCardDeck::CardBitmapByIndex(int index) const {
    if (index < 1 || index > 52) return nullptr;
    return &faces_[static_cast<std::size_t>(index - 1)];
}

const QImage* TCardDeck::CardBitmap(const TCardRec& card) const {
    return CardBitmapByIndex(CardImageIndex(card));
}

const QImage* TCardDeck::CardBackBitmap(int style) const { return style == 1 ? &back_ : nullptr; }

void TCardDeck::RoundCardCorners(QImage& img) {
    const int L = 0, T = 0, R = img.width(), B = img.height();
    // The nine points trace the border with two-pixel chamfers; the last repeats the first, and
    // since each segment leaves out its end, every vertex is drawn exactly once.
    const QPoint pts[9] = {{L + 2, T},     {R - 3, T},     {R - 1, T + 2},
                           {R - 1, B - 3}, {R - 3, B - 1}, {L + 2, B - 1},
                           {L, B - 3},     {L, T + 2},     {L + 2, T}};
    for (int i = 0; i + 1 < 9; ++i) drawSegment(img, pts[i], pts[i + 1]);
    // Three pixels at each corner, outside the chamfer, are painted felt green.
    const QPoint corners[12] = {{L, T},         {L + 1, T},     {L, T + 1},     {R - 1, T},
                                {R - 2, T},     {R - 1, T + 1}, {R - 1, B - 1}, {R - 2, B - 1},
                                {R - 1, B - 2}, {L, B - 1},     {L + 1, B - 1}, {L, B - 2}};
    for (const QPoint& q : corners)
        if (img.rect().contains(q)) img.setPixel(q, kFeltGreen.rgb());
}

void TCardDeck::paintEvent(QPaintEvent*) {
    // The pictures laid out as the window holds them: a fanned row per suit
    // and the back beside them.
    QPainter p(this);
    for (int i = 1; i <= 52; ++i) {
        // Thirteen columns 40 pixels apart overlap the 71-pixel cards: the last starts at 8 + 12 *
        // 40 = 488 and ends at 559, just left of the back at 640 - 71 - 8 = 561.
        const int row = (i - 1) / 13, column = (i - 1) % 13;
        p.drawImage(8 + column * 40, 6 + row * 72, faces_[static_cast<std::size_t>(i - 1)]);
    }
    p.drawImage(640 - kCardWidth - 8, 8, back_);
}
