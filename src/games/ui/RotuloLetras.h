// The labels of the slippery-letter and navigating-letter games: the big letters, a one-line
// label as wide as its text drawn from a picture of each letter, and the score captions.
#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "games/JuegoLetra.h"

// Past 64 pixels Qt leaves its glyph cache and fills every glyph from its outline at every
// repaint; these letters repaint at every tick. Each letter is drawn once into a picture, in
// each colour it comes in, and a repaint copies the pictures. With shaping off the glyphs
// stand at the sum of the advances, as drawText would place them.
//
// The surface lies still over the whole room its letters may take: a line that moves or
// changes repaints the letters that moved or changed and nothing else, where a label sized
// to its text would repaint all of it at each change (the navigating line loses its first
// letter at every hit and keeps the rest in place).
class RotuloLetras : public QWidget, public juegoletra::MedidaLetras {
public:
    explicit RotuloLetras(QWidget* padre = nullptr);

    // Shows `letras` in `color`, the top-left corner of their line at `origen` (the surface's
    // own coordinates; x may fall between pixels, as a right-aligned line's does).
    void Poner(const QString& letras, QPointF origen, const QColor& color);
    const QString& Letras() const { return letras_; }
    const QColor& Color() const { return color_; }
    // Where the line stands in the window: as wide as its letters, one line high.
    QRect Caja() const;

    // The width of a Windows-1252 text in the surface's font, whole pixels, and its line's height.
    int Ancho(std::string_view texto) const override;
    int Alto() const override;
    // The exact width of a text, as the letters are laid side by side.
    qreal AnchoExacto(const QString& texto) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // A letter's advance and its ink, from the start of its baseline.
    struct Glifo {
        qreal avance = 0;
        QRect tinta;
    };
    const Glifo& DatosGlifo(QChar c) const;
    qreal Avance(QChar c) const { return DatosGlifo(c).avance; }
    const QImage& Imagen(QChar c, const QColor& color) const;
    // Where the picture of a letter whose line starts at (x, y) goes: its ink, no more.
    QRect Hueco(qreal x, qreal y, QChar c) const;
    void Olvidar();

    QString letras_;
    QPointF origen_;
    QColor color_;
    mutable QHash<char16_t, Glifo> glifos_;
    mutable QHash<quint64, QImage> imagenes_;
};

// A score caption: a tab stands for the room up to the next stop, every eight widths of an
// "x", so the counts under each other line up.
class RotuloPuntos : public QLabel {
public:
    explicit RotuloPuntos(QWidget* padre = nullptr) : QLabel(padre) { setTextFormat(Qt::PlainText); }

protected:
    void paintEvent(QPaintEvent* e) override;
};
