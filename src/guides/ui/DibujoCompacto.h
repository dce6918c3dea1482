// Opaque pictures kept in less memory than their pixels take, painted back pixel for pixel:
// what the guides repaint on every keystroke without holding whole pictures of each look.
#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>
#include <vector>

class QPainter;
class QRegion;

// The opaque version of a see-through drawing: as it shows over a plain background.
QImage SobreFondo(const QImage& dibujo, QRgb fondo);
// A picture whose run of identical columns (the straight middle of a key) is kept as the
// colour runs of one column and painted with fills.
class DibujoColumnas {
public:
    DibujoColumnas() = default;
    explicit DibujoColumnas(const QImage& opaca);

    void Pintar(QPainter& p, QPoint origen) const;
    qsizetype Bytes() const;

    static constexpr int MinimoRepetidas = 24;

private:
    struct Tramo {
        int y, alto;
        QRgb color;
    };
    QImage izquierda_, derecha_;  // the columns before the run (its first included) and after it
    int desde_ = 0, ancho_ = 0;   // the repeated columns, painted as runs
    std::vector<Tramo> tramos_;
};

// A picture in square tiles: a tile of one colour is kept as that colour, and only the parts
// of the tiles inside the repainted area are painted.
class DibujoTeselas {
public:
    DibujoTeselas() = default;
    explicit DibujoTeselas(const QImage& opaca);

    bool isNull() const { return columnas_ == 0; }
    void Pintar(QPainter& p, QPoint origen, const QRegion& zona) const;
    qsizetype Bytes() const;

    static constexpr int Lado = 16;

private:
    struct Tesela {
        QImage imagen;  // null: every pixel is `color`
        QColor color;
    };
    QSize tam_;
    int columnas_ = 0, filas_ = 0;
    std::vector<Tesela> teselas_;
};
