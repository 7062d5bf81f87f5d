#pragma once
// The controls of the table on the main window: card boxes, information
// lists, the sectioned status header and the pot panel.

#include <QFrame>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

// A 71 x 96 paint box. What it shows is its surface; drawing into the box
// changes the surface and shows it at once. The box remembers the picture
// it was last given (its tag) and whether that picture is hatched: Redraw,
// the paint handler of the table, draws the picture again, hatched when it
// was, or felt green without one. Winner marks and other strokes on the
// surface are not remembered.
class CardPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit CardPaintBox(QWidget* parent = nullptr);

    const QImage* tag() const { return tag_; }
    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }

    // tag := picture, not hatched; the picture copied (stretched) onto the
    // whole box; the box is shown and painted at once.
    void DrawBitmap(const QImage* picture);
    // Blackens every pixel (x, y) with x a positive multiple of 8 and y a
    // positive multiple of 4, and keeps the picture hatched until the box
    // is given another picture or blanked. Does not paint.
    void Hatch();
    bool hatched() const { return hatched_; }
    // Felt green, no picture.
    void Blank();
    // The paint handler: the tag's picture when visible, else green.
    void Redraw();
    // Puts the surface on the screen at once.
    void PaintNow();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void copyPicture(const QImage* picture);
    void drawHatch();

    QImage surface_;
    const QImage* tag_ = nullptr;
    bool hatched_ = false;
};

// A seat's information list: four rows fetched through a callback in the
// order 0..3 whenever the list is refreshed.
class PlyrInfoList : public QWidget {
    Q_OBJECT
public:
    explicit PlyrInfoList(int seat, QWidget* parent = nullptr);

    int seat() const { return seat_; }
    std::function<QString(int seat, int row)> fetchRow;

    void SetColors(const QColor& text, const QColor& background);
    QColor textColor() const { return text_; }
    QColor backgroundColor() const { return background_; }
    void SetRowHeight(int h) { rowHeight_ = h; }
    int rowHeight() const { return rowHeight_; }
    // Fetches rows 0..3 one after the other, each painted at once.
    void RefreshRows();
    const QString& rowText(int row) const { return rows_[static_cast<std::size_t>(row)]; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int seat_;
    int rowHeight_ = 10;
    QColor text_;
    QColor background_;
    std::array<QString, 4> rows_;
};

// The sectioned header along the bottom of the table: five sections, the
// last taking the rest of the width; the borders can be dragged.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit SectionHeader(QWidget* parent = nullptr);

    void SetSection(int i, const QString& text);
    const QString& section(int i) const { return texts_[static_cast<std::size_t>(i)]; }
    int sectionWidth(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int borderAt(int x) const;

    // The narrowest the actor and result section is.
    static constexpr int kNarrowResult = 16;
    // Section 3's width is worked out from its texts while it is -1.
    std::array<int, 4> widths_{247, 167, 114, -1};
    std::array<QString, 5> texts_;
    int dragging_ = -1;
};

// The pot panel: a bevelled caption that the user drags about the table.
class PotPanelBox : public QFrame {
    Q_OBJECT
public:
    explicit PotPanelBox(QWidget* parent = nullptr);

    void SetCaption(const QString& text);
    const QString& caption() const { return caption_; }
    // Called with the pointer position in the parent's coordinates while
    // the panel is dragged.
    std::function<void(QPoint)> dragOver;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QString caption_;
    bool dragging_ = false;
};
