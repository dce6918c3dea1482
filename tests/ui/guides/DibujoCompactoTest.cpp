#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "guides/ui/DibujoCompacto.h"

namespace {
const QRgb Fondo = qRgb(200, 210, 220);

// A key-like drawing: a rounded outline, a fill and a caption, see-through around it.
QImage Tecla(QSize tam, QColor relleno, const QString& rotulo) {
    QImage img(tam, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 72), 1));
    p.setBrush(relleno);
    p.drawRoundedRect(QRectF(1.5, 1.5, tam.width() - 3, tam.height() - 3), 4, 4);
    p.drawText(QRect(5, 2, tam.width() - 6, tam.height() - 2), Qt::AlignLeft | Qt::AlignTop, rotulo);
    return img;
}

// Noise: every pixel its own colour, no two columns alike.
QImage Ruido(QSize tam) {
    QImage img(tam, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int y = 0; y < tam.height(); ++y)
        for (int c = 0; c < tam.width(); ++c) {
            x = x * 1103515245 + 12345;
            img.setPixel(c, y, 0xff000000 | (x >> 8));
        }
    return img;
}

QImage Lienzo(QSize tam) {
    QImage img(tam, QImage::Format_RGB32);
    img.fill(qRgb(1, 2, 3));
    return img;
}

QImage RGB32(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }
}  // namespace

// Whatever the picture, painting it back gives its very pixels, at any place.
TEST(DibujoCompacto, PaintedBackPixelForPixel) {
    const struct {
        const char* caso;
        QImage opaca;
    } casos[] = {
        {"wide key", SobreFondo(Tecla({347, 35}, QColor(255, 210, 120), QStringLiteral("Espacio")), Fondo)},
        {"square key", SobreFondo(Tecla({35, 35}, Qt::cyan, QStringLiteral("Ñ")), Fondo)},
        {"no repeated column", Ruido({23, 9})},
        {"one colour",
         [] {
             QImage i(40, 33, QImage::Format_RGB32);
             i.fill(Fondo);
             return i;
         }()},
    };
    for (const auto& c : casos) {
        const QPoint donde(3, 5);
        QImage columnas = Lienzo(c.opaca.size() + QSize(6, 10));
        QImage teselas = columnas;
        {
            QPainter p(&columnas);
            DibujoColumnas(c.opaca).Pintar(p, donde);
            QPainter q(&teselas);
            DibujoTeselas(c.opaca).Pintar(q, donde, QRegion(teselas.rect()));
        }
        const QRect caja(donde, c.opaca.size());
        EXPECT_EQ(columnas.copy(caja), RGB32(c.opaca)) << c.caso;
        EXPECT_EQ(teselas.copy(caja), RGB32(c.opaca)) << c.caso;
        // Nothing around it is touched.
        EXPECT_EQ(columnas.pixel(donde - QPoint(1, 1)), qRgb(1, 2, 3)) << c.caso;
        EXPECT_EQ(teselas.pixel(caja.bottomRight() + QPoint(1, 1)), qRgb(1, 2, 3)) << c.caso;
    }
    // A wide key keeps far fewer bytes than its pixels.
    const QImage espacio = SobreFondo(Tecla({347, 35}, Qt::yellow, QString()), Fondo);
    EXPECT_LT(DibujoColumnas(espacio).Bytes(), espacio.sizeInBytes() / 10);
}

// The tiles paint the repainted area, tile by tile, and stop there: a cut-short tile at the
// picture's edge and two areas far apart.
TEST(DibujoCompacto, TilesPaintOnlyTheRepaintedArea) {
    const QImage opaca = SobreFondo(Tecla({3 * DibujoTeselas::Lado + 5, 2 * DibujoTeselas::Lado + 3},
                                          QColor(243, 207, 176), QStringLiteral("Mano")),
                                    Fondo);
    const DibujoTeselas teselas(opaca);
    const QRegion zona = QRegion(2, 1, 3, 4) + QRegion(opaca.width() - 2, opaca.height() - 2, 2, 2);
    QImage lienzo = Lienzo(opaca.size());
    QPainter p(&lienzo);
    teselas.Pintar(p, QPoint(), zona);
    p.end();
    const QImage original = RGB32(opaca);
    for (int y = 0; y < opaca.height(); ++y)
        for (int x = 0; x < opaca.width(); ++x) {
            const int lado = DibujoTeselas::Lado;
            const bool tocada = zona.intersects(QRect(x / lado * lado, y / lado * lado, lado, lado));
            if (zona.contains(QPoint(x, y))) {
                ASSERT_EQ(lienzo.pixel(x, y), original.pixel(x, y)) << x << "," << y;
            }
            if (!tocada) {
                ASSERT_EQ(lienzo.pixel(x, y), qRgb(1, 2, 3)) << x << "," << y;
            }
        }
}
