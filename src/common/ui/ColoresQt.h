// Colours given as 0xBBGGRR, the pointing-hand cursor and gradient painting.
#pragma once

#include <QColor>
#include <QCursor>

#include "common/Degradado.h"

class QPainter;
class QRect;

inline QColor ColorQt(ColorBGR c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline ColorBGR ColorDeQt(const QColor& c) {
    return ColorBGR(c.red()) | (ColorBGR(c.green()) << 8) | (ColorBGR(c.blue()) << 16);
}

// Cursor number 100: the hand of every clickable control.
inline QCursor CursorMano() { return QCursor(Qt::PointingHandCursor); }

// Fills `caja` from `desde` to `hasta`, left to right (or top to bottom), one band per
// pixel, drawn off screen and copied in one go.
void Degradado(QPainter& p, const QRect& caja, ColorBGR desde, ColorBGR hasta, bool horizontal = true);
