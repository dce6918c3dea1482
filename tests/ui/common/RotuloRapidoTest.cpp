// The caption that keeps a picture of its text: redrawn from the first changed word, it must
// show what a caption drawn afresh shows, where a QLabel would show it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "common/ui/RotuloRapido.h"

namespace {
QFont Letra(int px) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void Preparar(QLabel& l, const QFont& f, Qt::Alignment a, const QSize& tam) {
    l.setFont(f);
    l.setAlignment(a);
    QPalette pal = l.palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window, QColor(0, 97, 156));
    l.setPalette(pal);
    l.setAutoFillBackground(false);
    l.resize(tam);
}

QImage Captura(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The box of the pixels that differ from the background colour.
QRect Tinta(const QImage& img) {
    const QRgb fondo = img.pixel(0, 0);
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != fondo) r |= QRect(x, y, 1, 1);
    return r;
}
}  // namespace

TEST(RotuloRapido, RedrawnFromTheChangedWordItShowsWhatAFreshCaptionShows) {
    const QStringList textos = {QStringLiteral("Nº de aciertos: 7 (88%)"), QStringLiteral("Nº de aciertos: 8 (89%)"),
                                QStringLiteral("Nº de aciertos: 10 (90%)"),
                                // A word in the middle changes and the rest stays where it stood.
                                QStringLiteral("Nº de aciertos: 11 (90%)"), QStringLiteral("Nº de aciertos: 11 (91%)"),
                                QStringLiteral("Nº de aciertos: 17 (91%)"), QStringLiteral("Nº de aciertos: 9"),
                                QStringLiteral("PPM: 123"), QStringLiteral("PPM: 124"), QString(),
                                QStringLiteral("Tiempo: 1 m. 5 sg."), QStringLiteral("Tiempo: 1 m. 9 sg."),
                                QStringLiteral("Tiempo: 2 m. 9 sg."), QStringLiteral("Tiempo: 2 m. 10 sg."),
                                QStringLiteral("Tiempo: 2 m. 11 sg.")};
    for (const bool opaco : {true, false}) {
        RotuloRapido cambiante;
        Preparar(cambiante, Letra(11), Qt::AlignLeft | Qt::AlignVCenter, QSize(137, 16));
        if (opaco) cambiante.PonerFondo(QColor(0, 97, 156));
        for (const QString& t : textos) {
            cambiante.setText(t);
            const QImage tras = Captura(cambiante);
            RotuloRapido nuevo;
            Preparar(nuevo, Letra(11), Qt::AlignLeft | Qt::AlignVCenter, QSize(137, 16));
            if (opaco) nuevo.PonerFondo(QColor(0, 97, 156));
            nuevo.setText(t);
            EXPECT_EQ(tras, Captura(nuevo)) << "opaque " << opaco << ": " << t.toStdString();
        }
    }
}

TEST(RotuloRapido, ItsTextStandsWhereAQLabelPutsIt) {
    struct Caso {
        Qt::Alignment alineado;
        int px;
        QSize tam;
    };
    const Caso casos[] = {{Qt::AlignLeft | Qt::AlignVCenter, 11, {137, 16}},
                          {Qt::AlignLeft | Qt::AlignTop, 37, {420, 42}},
                          {Qt::AlignHCenter | Qt::AlignTop, 27, {420, 40}},
                          {Qt::AlignRight | Qt::AlignBottom, 15, {200, 30}}};
    for (const Caso& c : casos) {
        QLabel normal(QStringLiteral("Línea nº 3 de 27"));
        RotuloRapido rapido;
        rapido.setText(normal.text());
        Preparar(normal, Letra(c.px), c.alineado, c.tam);
        Preparar(rapido, Letra(c.px), c.alineado, c.tam);
        const QRect a = Tinta(Captura(normal)), b = Tinta(Captura(rapido));
        ASSERT_FALSE(a.isEmpty());
        EXPECT_LE(std::abs(a.left() - b.left()), 1) << c.px;
        EXPECT_LE(std::abs(a.top() - b.top()), 1) << c.px;
        EXPECT_LE(std::abs(a.width() - b.width()), 1) << c.px;
        EXPECT_LE(std::abs(a.height() - b.height()), 1) << c.px;
    }
}

TEST(RotuloRapido, AFontOrSizeChangeDrawsItAfresh) {
    RotuloRapido l;
    Preparar(l, Letra(11), Qt::AlignLeft | Qt::AlignTop, QSize(100, 16));
    l.PonerFondo(Qt::black);
    l.setText(QStringLiteral("asdf ñlkj"));
    const QRect pequena = Tinta(Captura(l));
    l.setFont(Letra(20));
    l.resize(200, 30);
    const QRect grande = Tinta(Captura(l));
    EXPECT_GT(grande.width(), pequena.width() * 3 / 2);
    EXPECT_GT(grande.height(), pequena.height());
}
