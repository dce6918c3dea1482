// A picture drawn from an SVG resource, stretched to the control's size, and a gradient box.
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
