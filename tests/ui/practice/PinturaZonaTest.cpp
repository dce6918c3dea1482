// Pieces of the practice panels that are painted in parts at each keystroke: what a part
// paints must match what painting the whole paints.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtMath>

#include "common/ui/Formas.h"
#include "common/ui/Marcos.h"
#include "common/ui/RotuloRapido.h"
#include "platform/ui/TextoQt.h"
#include "practice/ui/PanelLineas.h"

namespace {
QFont FuenteZona(int px, bool cursiva = false, const QString& familia = QStringLiteral("Courier New")) {
    QFont f(familia);
    f.setPixelSize(px);
    f.setBold(true);
    f.setItalic(cursiva);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

int MayorDiferencia(const QImage& a, const QImage& b) {
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            d = std::max(
                {d, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return d;
}
}  // namespace

TEST(PinturaZona, ATextsWidthIsTheSumOfItsCharactersAdvances) {
    const Texto textos[] = {"asdf ñlkj"_w, "Él pidió un café, ¿y tú?"_w, "1234 + 5678 = 6912"_w, "a\tb\tcd"_w,
                            "WWWWiiii...,,,;;;"_w};
    for (const int px : {13, 37, 60})
        for (const bool cursiva : {false, true}) {
            const QFont f = FuenteZona(px, cursiva);
            const AvancesFuente avances(f);
            for (const Texto& t : textos)
                EXPECT_EQ(qCeil(avances.Ancho(t)), qCeil(QFontMetricsF(f).horizontalAdvance(aQString(t)))) << t;
        }
}

TEST(PinturaZona, RepaintingAStripOfTheTypedTextPaintsWhatTheWholeTextPaints) {
    // Hits and misses in runs, as the log holds them.
    const Texto escrito = "Un fallo aquí y otro allá, ffff fjfj y más texto."_w;
    Texto log;
    for (std::size_t i = 0; i < escrito.size(); ++i) {
        log.push_back(i % 7 == 3 || i % 11 == 5 ? 'm' : 'b');
        log.push_back(escrito[i]);
    }
    // A chosen font may be italic with glyphs reaching past their advance.
    for (const QString& familia : {QStringLiteral("Courier New"), QStringLiteral("Times New Roman")})
        for (const bool cursiva : {false, true}) {
            const QFont f = FuenteZona(37, cursiva, familia);
            const AvancesFuente avances(f);
            const QRect todo(0, 0, 930, 42);
            QImage entero(todo.size(), QImage::Format_RGB32);
            entero.fill(Qt::white);
            {
                QPainter p(&entero);
                p.setFont(f);
                PintarEscrito(log, p, todo, avances);
            }
            for (int x = 0; x < 900; x += 13) {
                const QRect tira(x, 0, 30, 42);
                QImage parte = entero.copy();
                {
                    QPainter p(&parte);
                    // As the writing zone repaints a strip: white, then the characters reaching into it.
                    p.setClipRect(tira);
                    p.fillRect(tira, Qt::white);
                    p.setFont(f);
                    PintarEscrito(log, p, tira, avances);
                }
                EXPECT_EQ(MayorDiferencia(entero, parte), 0)
                    << familia.toStdString() << " strip at " << x << (cursiva ? " italic" : "");
            }
        }
}

TEST(PinturaZona, AVariableWidthBarLooksLikeTheBarDrawnWhole) {
    QWidget padre;
    padre.resize(105, 9);
    TShapeRedondeada variable(&padre), directa(&padre);
    variable.Poner(14069363, 0xFFFFFF, 3);
    directa.Poner(14069363, 0xFFFFFF, 3);
    variable.AnchoVariable();
    // Narrowing and widening again, as the line bar does from one line to the next.
    for (const int ancho : {105, 1, 2, 7, 8, 9, 50, 104, 30, 105}) {
        variable.resize(ancho, 9);
        directa.resize(ancho, 9);
        const QImage a = variable.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b = directa.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_LE(MayorDiferencia(a, b), 2) << "width " << ancho;
    }
}

TEST(PinturaZona, TheErrorLineLooksAsAPlainLabelDrawsIt) {
    const QStringList textos = {QStringLiteral("Error: Ha pulsado \"q\" Pulse \"a\""),
                                QStringLiteral("Error: Ha pulsado \"ESPACIO\" Pulse \"ñ\""),
                                QStringLiteral("Error: Ha pulsado \"g\" Pulse \"y\""),
                                QStringLiteral("Ha finalizado. Lección 1")};
    for (const int ancho : {910, 911, 600})
        for (const QString& t : textos) {
            // Over the white inside of the frame, centred, in the zone's error letter.
            QImage capturas[2];
            for (int i = 0; i < 2; ++i) {
                QWidget fondo;
                fondo.resize(ancho + 20, 40);
                fondo.setAutoFillBackground(true);
                PonerColor(&fondo, QPalette::Window, Qt::white);
                QLabel* l = i == 0 ? new QLabel(&fondo) : new RotuloRapido(&fondo);
                l->setTextFormat(Qt::PlainText);
                l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                l->setFont(FuenteZona(27, true));
                PonerColor(l, QPalette::WindowText, QColor(0x1d, 0x77, 0xd0));
                l->setGeometry(10, 3, ancho, 31);
                l->setText(t);
                capturas[i] = fondo.grab().toImage();
            }
            EXPECT_EQ(capturas[0], capturas[1]) << ancho << " " << t.toStdString();
        }
}

TEST(PinturaZona, AnOpaqueBarLooksLikeTheBarOverItsParentsColour) {
    const QColor fondo(0x00, 0x65, 0x9c);
    QWidget padres[2];
    TShapeRedondeada* barras[2];
    for (int i = 0; i < 2; ++i) {
        padres[i].resize(105, 9);
        padres[i].setAutoFillBackground(true);
        PonerColor(&padres[i], QPalette::Window, fondo);
        barras[i] = new TShapeRedondeada(&padres[i]);
        barras[i]->Poner(14069363, 0xFFFFFF, 3);
        barras[i]->AnchoVariable();
    }
    barras[1]->PonerFondo(fondo);
    // Growing key by key, then back to nothing at a new line.
    for (const int ancho : {0, 1, 2, 5, 7, 8, 9, 30, 104, 105, 3, 0, 12}) {
        for (TShapeRedondeada* b : barras) b->resize(ancho, 9);
        EXPECT_EQ(padres[0].grab().toImage(), padres[1].grab().toImage()) << "width " << ancho;
    }
}

TEST(PinturaZona, AFrameDrawnFromItsCornersLooksLikeTheFrameDrawnWhole) {
    struct Caso {
        QSize tam;
        int radio;
    };
    // The writing zone's frame, the results panel's, a frame too small for its corners.
    for (const Caso& c : {Caso{{942, 138}, 10}, Caso{{943, 181}, 10}, Caso{{149, 230}, 12}, Caso{{15, 12}, 10}}) {
        const QColor fondo(0xef, 0xeb, 0xde);
        QWidget padre;
        padre.resize(c.tam + QSize(10, 10));
        padre.setAutoFillBackground(true);
        PonerColor(&padre, QPalette::Window, fondo);
        TShapeRedondeada marco(&padre);
        marco.Poner(0xFFFFFF, 0x800000, c.radio);
        marco.setGeometry(QRect(QPoint(5, 5), c.tam));
        QImage entero(padre.size(), QImage::Format_ARGB32_Premultiplied);
        entero.fill(fondo);
        {
            QPainter p(&entero);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(QRect(QPoint(5, 5), c.tam)).adjusted(0.5, 0.5, -0.5, -0.5), c.radio, c.radio);
        }
        EXPECT_EQ(padre.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), entero)
            << c.tam.width() << "x" << c.tam.height();
    }
}
