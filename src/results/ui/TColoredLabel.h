// A label that draws its caption with the coloured label's tags (results/TextoMarcado.h):
// the typed text of an exam, its misses in red.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <vector>

#include "platform/Texto.h"
#include "results/TextoMarcado.h"

class TColoredLabel : public QLabel {
public:
    explicit TColoredLabel(QWidget* padre = nullptr);

    // The caption in the program's text; setText works as well.
    void PonerTexto(const Texto& texto);
    // Transparent: the label's area is not filled, what lies behind it shows through.
    void PonerTransparente(bool si);
    bool Transparente() const { return transparente_; }

    // The runs a paint draws now, in pixels.
    TextoColocado Colocado();
    // The label's height that shows the whole caption at the label's width.
    int AltoNecesario() const;
    // The label's width that holds every line of the caption unbroken.
    int AnchoNecesario() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct TramoQt {
        QString texto;
        QPointF base;  // the start of the baseline
        int estilo;
        QColor color;
        QRect caja;  // what it covers, for painting only what is exposed
    };
    // Inside the frame and the margin: where the caption goes.
    QRect Cliente() const;
    // Lays the caption out from the client area's top left in `ancho` × `alto` pixels, in
    // layout units.
    TextoColocado Colocar(int ancho, int alto) const;
    void PintarTextoMarcado(QPainter& p, const QRect& expuesto);
    void Preparar();
    QColor ColorDe(ColorMarcado c) const;
    QFont FuenteDe(int estilo) const;

    bool transparente_ = false;
    bool preparado_ = false;
    QString textoPreparado_;
    std::vector<TramoQt> tramos_;
};
