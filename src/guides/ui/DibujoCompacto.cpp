#include "guides/ui/DibujoCompacto.h"

#include <QPainter>
#include <QRegion>
#include <cstring>

QImage SobreFondo(const QImage& dibujo, QRgb fondo) {
    // The same blend that the window's own surface makes of the see-through drawing.
    QImage r(dibujo.size(), QImage::Format_RGB32);
    r.fill(fondo);
    QPainter p(&r);
    p.drawImage(0, 0, dibujo);
    return r;
}

QImage ConPaleta(const QImage& opaca) {
    const QImage img = opaca.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> paleta;
    QImage r(img.size(), QImage::Format_Indexed8);
    r.setDevicePixelRatio(img.devicePixelRatio());
    for (int y = 0; y < img.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* destino = r.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            // Few colours: a linear search beats a hash.
            qsizetype i = paleta.indexOf(fila[x]);
            if (i < 0) {
                if (paleta.size() == 256) return img;
                i = paleta.size();
                paleta.push_back(fila[x]);
            }
            destino[x] = uchar(i);
        }
    }
    // A palette of many colours may take more than it saves.
    if (r.sizeInBytes() + paleta.size() * qsizetype(sizeof(QRgb)) >= img.sizeInBytes()) return img;
    paleta.squeeze();
    r.setColorTable(paleta);
    return r;
}

namespace {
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
    for (int x = 1; x < img.width();) {
        int fin = x;
        while (fin < img.width() && ColumnasIguales(img, x - 1, fin)) ++fin;
        if (fin - x > mejorAncho) {
            mejorDesde = x;
            mejorAncho = fin - x;
        }
        x = fin + 1;
    }
    if (mejorAncho < 2) {
        izquierda_ = ConPaleta(img);
        return;
    }
    desde_ = mejorDesde;
    ancho_ = mejorAncho;
    izquierda_ = ConPaleta(img.copy(0, 0, desde_, img.height()));
    derecha_ = ConPaleta(img.copy(desde_ + ancho_, 0, img.width() - desde_ - ancho_, img.height()));
    for (int y = 0; y < img.height(); ++y) {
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
    columnas_ = (img.width() + Lado - 1) / Lado;
    filas_ = (img.height() + Lado - 1) / Lado;
    teselas_.resize(std::size_t(columnas_) * filas_);
    for (int f = 0; f < filas_; ++f) {
        for (int c = 0; c < columnas_; ++c) {
            const QRect caja = QRect(c * Lado, f * Lado, Lado, Lado) & img.rect();
            Tesela& t = teselas_[std::size_t(f) * columnas_ + c];
            t.color = img.pixel(caja.topLeft());
            bool lisa = true;
            for (int y = caja.top(); y <= caja.bottom() && lisa; ++y) {
                const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = caja.left(); x <= caja.right(); ++x)
                    if (fila[x] != t.color) {
                        lisa = false;
                        break;
                    }
            }
            if (!lisa) t.imagen = ConPaleta(img.copy(caja));
        }
    }
}

void DibujoTeselas::Pintar(QPainter& p, QPoint origen, const QRegion& zona) const {
    const QRect dentro = zona.boundingRect().translated(-origen);
    if (dentro.right() < 0 || dentro.bottom() < 0) return;
    const int c0 = std::max(0, dentro.left() / Lado), c1 = std::min(columnas_ - 1, dentro.right() / Lado);
    const int f0 = std::max(0, dentro.top() / Lado), f1 = std::min(filas_ - 1, dentro.bottom() / Lado);
    // The last row and column of tiles may be cut short.
    const QRect todo(origen, tam_);
    for (int f = f0; f <= f1; ++f) {
        for (int c = c0; c <= c1; ++c) {
            const Tesela& t = teselas_[std::size_t(f) * columnas_ + c];
            const QPoint esquina = origen + QPoint(c * Lado, f * Lado);
            if (t.imagen.isNull()) {
                const QRect caja = QRect(esquina, QSize(Lado, Lado)) & todo;
                if (zona.intersects(caja)) p.fillRect(caja, QColor::fromRgb(t.color));
            } else if (zona.intersects(QRect(esquina, t.imagen.size()))) {
                p.drawImage(esquina, t.imagen);
            }
        }
    }
}

qsizetype DibujoTeselas::Bytes() const {
    qsizetype n = qsizetype(teselas_.size() * sizeof(Tesela));
    for (const Tesela& t : teselas_) n += t.imagen.sizeInBytes();
    return n;
}
