/*
 * Turns opaque pictures into cheaper forms that repaint the same pixels. SobreFondo comes first
 * for a see-through drawing, because both classes keep RGB32 and compare whole pixel values.
 * DibujoColumnas looks for one long run of equal columns, DibujoTeselas for flat square tiles.
 * Each does its analysis once in the constructor, so Pintar only fills rectangles and copies what
 * was kept.
 */
#include "guides/ui/DibujoCompacto.h"

#include <QPainter>
#include <QRegion>

QImage SobreFondo(const QImage& dibujo, QRgb fondo) {
    // The same blend that the window's own surface makes of the see-through drawing.
    QImage r(dibujo.size(), QImage::Format_RGB32);
    r.fill(fondo);
    QPainter p(&r);
    p.drawImage(0, 0, dibujo);
    return r;
}

namespace {
// Reads the scan lines as QRgb, so the image must be in a 32-bit format and both columns inside
// its width.
bool ColumnasIguales(const QImage& img, int a, int b) {
    for (int y = 0; y < img.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        if (fila[a] != fila[b]) return false;
    }
    return true;
}
}  // namespace

DibujoColumnas::DibujoColumnas(const QImage& opaca) {
    const QImage img = opaca.convertToFormat(QImage::Format_RGB32);
    // The longest run of columns equal to the one before them.
    int mejorDesde = 0, mejorAncho = 0;
    // The run [x, fin) repeats column x - 1. Column fin broke it, so it becomes the next reference
    // and the search goes on at fin + 1. With 40 columns of which 4 to 35 are equal, x = 5 reaches
    // fin = 36: desde_ 5, ancho_ 31, five columns on the left and four on the right.
    for (int x = 1; x < img.width();) {
        int fin = x;
        while (fin < img.width() && ColumnasIguales(img, x - 1, fin)) ++fin;
        if (fin - x > mejorAncho) {
            mejorDesde = x;
            mejorAncho = fin - x;
        }
        x = fin + 1;
    }
    // A narrow run is not worth the fills that would paint it: one copy is faster.
    if (mejorAncho < MinimoRepetidas) {
        // ancho_ stays 0 here, which tells Pintar that izquierda_ is the whole picture.
        izquierda_ = img;
        return;
    }
    desde_ = mejorDesde;
    ancho_ = mejorAncho;
    izquierda_ = img.copy(0, 0, desde_, img.height());
    derecha_ = img.copy(desde_ + ancho_, 0, img.width() - desde_ - ancho_, img.height());
    for (int y = 0; y < img.height(); ++y) {
        // The search starts at 1, so desde_ - 1 is a real column, the one that the run repeats.
        // Vertical neighbours of one colour join in a single fill.
        const QRgb c = img.pixel(desde_ - 1, y);
        if (!tramos_.empty() && tramos_.back().color == c)
            ++tramos_.back().alto;
        else
            tramos_.push_back({y, 1, c});
    }
}

void DibujoColumnas::Pintar(QPainter& p, QPoint origen) const {
    p.drawImage(origen, izquierda_);
    if (ancho_ == 0) return;
    for (const Tramo& t : tramos_)
        p.fillRect(QRect(origen.x() + desde_, origen.y() + t.y, ancho_, t.alto), QColor::fromRgb(t.color));
    p.drawImage(origen + QPoint(desde_ + ancho_, 0), derecha_);
}

qsizetype DibujoColumnas::Bytes() const {
    return izquierda_.sizeInBytes() + derecha_.sizeInBytes() + qsizetype(tramos_.size() * sizeof(Tramo));
}

DibujoTeselas::DibujoTeselas(const QImage& opaca) {
    const QImage img = opaca.convertToFormat(QImage::Format_RGB32);
    tam_ = img.size();
    // Rounded up so that a partial tile covers the remainder: a width of 40 gives 3 columns, the
    // last 8 pixels wide. Clipping to the image keeps the reads below in bounds.
    columnas_ = (img.width() + Lado - 1) / Lado;
    filas_ = (img.height() + Lado - 1) / Lado;
    teselas_.resize(std::size_t(columnas_) * filas_);
    for (int f = 0; f < filas_; ++f) {
        for (int c = 0; c < columnas_; ++c) {
            const QRect caja = QRect(c * Lado, f * Lado, Lado, Lado) & img.rect();
            Tesela& t = teselas_[std::size_t(f) * columnas_ + c];
            const QRgb color = img.pixel(caja.topLeft());
            t.color = QColor::fromRgb(color);
            bool lisa = true;
            for (int y = caja.top(); y <= caja.bottom() && lisa; ++y) {
                const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = caja.left(); x <= caja.right(); ++x)
                    if (fila[x] != color) {
                        lisa = false;
                        break;
                    }
            }
            // A flat tile keeps its image null, the mark by which Pintar chooses a fill.
            if (!lisa) t.imagen = img.copy(caja);
        }
    }
}

void DibujoTeselas::Pintar(QPainter& p, QPoint origen, const QRegion& zona) const {
    // Rectangle by rectangle of the area, the part of each tile inside it: no pixel twice.
    for (const QRect& r : zona) {
        // The area comes in the painter's coordinates and the tiles count from the picture's
        // corner. Clipping to the picture also keeps the tile indices within teselas_.
        const QRect dentro = r.translated(-origen) & QRect(QPoint(), tam_);
        if (dentro.isEmpty()) continue;
        for (int f = dentro.top() / Lado; f <= dentro.bottom() / Lado; ++f) {
            for (int c = dentro.left() / Lado; c <= dentro.right() / Lado; ++c) {
                const Tesela& t = teselas_[std::size_t(f) * columnas_ + c];
                // Columns 10 to 20 of the picture touch tiles 0 and 1: 10 to 15 come from the
                // first, 16 to 20 from the second, where they are its own columns 0 to 4.
                const QRect parte = dentro & QRect(c * Lado, f * Lado, Lado, Lado);
                if (t.imagen.isNull())
                    p.fillRect(parte.translated(origen), t.color);
                else
                    p.drawImage(parte.translated(origen), t.imagen, parte.translated(-c * Lado, -f * Lado));
            }
        }
    }
}

qsizetype DibujoTeselas::Bytes() const {
    qsizetype n = qsizetype(teselas_.size() * sizeof(Tesela));
    for (const Tesela& t : teselas_) n += t.imagen.sizeInBytes();
    return n;
}
