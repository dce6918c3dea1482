// The labels of the slippery-letter and navigating-letter games: the big letters, a one-line
// label as wide as its text drawn from a picture of each letter, and the score captions.
#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>

#include "games/JuegoLetra.h"

// Past 64 pixels Qt leaves its glyph cache and fills every glyph from its outline at every
// repaint; these letters repaint at every tick. Each letter is drawn once into a picture, in
// each colour it comes in, and a repaint copies the pictures. With shaping off the glyphs
// stand at the sum of the advances, as drawText would place them.
class RotuloLetras : public QLabel, public juegoletra::MedidaLetras {
public:
    explicit RotuloLetras(QWidget* padre = nullptr);

    // The width of a Windows-1252 text in the label's font, whole pixels, and its line's height.
    int Ancho(std::string_view texto) const override;
    int Alto() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    qreal Avance(QChar c) const;
    const QImage& Imagen(QChar c, const QColor& color) const;
    void Olvidar();

    int margen_ = 0;  // room for ink beyond a letter's advance, on each side
    mutable QHash<char16_t, qreal> avances_;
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
