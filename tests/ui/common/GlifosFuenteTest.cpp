// Captions drawn glyph by glyph must show exactly what QPainter::drawText shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "common/ui/GlifosFuente.h"

namespace {
QImage Lienzo(bool opaco) {
    QImage img(320, 48, opaco ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(opaco ? QColor(0, 97, 156) : QColor(Qt::transparent));
    return img;
}

QImage ConDrawText(const QFont& f, const QString& t, QPointF o, bool opaco) {
    QImage img = Lienzo(opaco);
    QPainter p(&img);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(o, t);
    return img;
}

QImage ConGlifos(const GlifosFuente& g, const QString& t, QPointF o, bool opaco) {
    QImage img = Lienzo(opaco);
    QPainter p(&img);
    p.setPen(Qt::white);
    g.Dibujar(p, o, t);
    return img;
}

QFont Letra(const char* familia, int px, bool negrita = false, bool cursiva = false) {
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(px);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}
}  // namespace

TEST(GlifosFuente, DrawsAndMeasuresWhatTheTextEngineDrawsAndMeasures) {
    const QFont fuentes[] = {Letra("MS Sans Serif", 11),     Letra("Arial", 15, true),
                             Letra("Courier New", 37, true), Letra("Courier New", 27, true, true),
                             Letra("Times New Roman", 19),   Letra("Arial", 13, false, true)};
    // Kerned pairs (AV, To), accents, the figures' signs, a tab, a character the Latin fonts
    // lack and one outside Latin-1.
    const QStringList textos = {QStringLiteral("Nº de aciertos: 100 (50%)"),
                                QStringLiteral("AVATAR To Yo fíjate"),
                                QStringLiteral("ñandú ¿Qué? ¡Sí! «ü»"),
                                QStringLiteral("a\tb"),
                                QStringLiteral("x \u4e2d y"),
                                QStringLiteral("5 € – “hola”"),
                                QString()};
    for (const QFont& f : fuentes) {
        const GlifosFuente g(f);
        const QFontMetricsF fm(f);
        for (const QString& t : textos) {
            EXPECT_DOUBLE_EQ(g.Ancho(t), fm.horizontalAdvance(t))
                << f.family().toStdString() << ": " << t.toStdString();
            for (const QPointF o : {QPointF(0, 30), QPointF(3.25, 31), QPointF(7.6, 29.5)})
                for (const bool opaco : {true, false})
                    EXPECT_EQ(ConGlifos(g, t, o, opaco), ConDrawText(f, t, o, opaco))
                        << f.family().toStdString() << " " << f.pixelSize() << ": " << t.toStdString() << " at "
                        << o.x();
        }
    }
}

TEST(GlifosFuente, AFontTheTextEngineMustDecorateIsDrawnByIt) {
    QFont f = Letra("Arial", 15);
    f.setUnderline(true);
    QFont espaciada = Letra("Arial", 15);
    espaciada.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QFont conFormas = Letra("Arial", 15);
    conFormas.setStyleStrategy(QFont::PreferDefault);
    for (const QFont& fuente : {f, espaciada, conFormas}) {
        const GlifosFuente g(fuente);
        const QString t = QStringLiteral("PPM: 123 AV");
        EXPECT_EQ(ConGlifos(g, t, {2, 30}, true), ConDrawText(fuente, t, {2, 30}, true));
    }
}
