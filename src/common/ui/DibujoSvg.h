// Our SVG pictures as pixmaps.
#pragma once

#include <QPixmap>
#include <QString>

// One of our SVG pictures at `tamano` (logical pixels), sharp on high-density screens.
QPixmap PixmapSvg(const QString& recurso, QSize tamano);
