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

class TForma : public QWidget {
public:
    explicit TForma(QWidget* padre = nullptr);
    QColor relleno{0x9c, 0x61, 0x00};
    QColor borde{0x00, 0x00, 0x80};
    int radio = 0;  // 0: a plain rectangle

protected:
    void paintEvent(QPaintEvent*) override;
};
