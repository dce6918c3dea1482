// A picture drawn from an SVG resource, stretched to the control's size, and a plain shape
// (rectangle or rounded rectangle) with a fill and an outline.
#pragma once

#include <QColor>
#include <QWidget>

class QSvgRenderer;

class TImagen : public QWidget {
public:
    explicit TImagen(QWidget* padre = nullptr);
    void PonerImagen(const QString& recurso);
    const QString& Imagen() const { return recurso_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString recurso_;
    QSvgRenderer* svg_ = nullptr;
};

// A box filled with a two-colour gradient, left to right, painted afresh each time.
class TDegradado : public QWidget {
public:
    TDegradado(unsigned desde, unsigned hasta, QWidget* padre);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    unsigned desde_, hasta_;
};

class TForma : public QWidget {
public:
    explicit TForma(QWidget* padre = nullptr);
    // A `radio` of 0 draws a plain rectangle.
    void Poner(const QColor& relleno, const QColor& borde, int radio);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor relleno_{0x9c, 0x61, 0x00};
    QColor borde_{0x00, 0x00, 0x80};
    int radio_ = 0;
};
