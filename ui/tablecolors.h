/*
 * RGB colours the table view uses for felt, winner lists and the rigged-game label.
 */
#pragma once
// The table's colours.

#include <QColor>

inline const QColor kFeltGreen{0, 128, 0};
inline const QColor kLime{0, 255, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kMaroon{128, 0, 0};
