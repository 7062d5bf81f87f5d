#pragma once
// The four picture classes of the entry fields that take card patterns and
// cards: which characters each mask character 1..4 accepts, and whether
// they are forced to upper case.

#include <QChar>
#include <QString>
#include <QValidator>

// The character a field of picture class 1..4 stores for a typed
// character; a null character when the class refuses it.
QChar PictureClassChar(int pictureClass, QChar typed);

// A validator for a field whose picture is made of the mask characters
// 1..4 and X (one per position): X takes any character the table's texts
// hold (TableTextHolds); other picture characters stand for themselves.
class PictureMaskValidator : public QValidator {
    Q_OBJECT
public:
    PictureMaskValidator(const QString& picture, QObject* parent = nullptr)
        : QValidator(parent), picture_(picture) {}
    State validate(QString& input, int& pos) const override;

private:
    QString picture_;
};
