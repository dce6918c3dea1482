// The hands guide: both hands (or the right hand alone, for the keypad) with a circle on the
// fingertip that must press the next character.
#pragma once

#include "guides/Circulos.h"
#include "guides/ui/VentanaGuia.h"

class LineaPulsaciones;
class SuperficieManos;

class TfManos : public TVentanaGuia {
public:
    explicit TfManos(QWidget* padre = nullptr);

    void MarcarDedo(unsigned char Caracter, bool Colores);
    void ColorearDedos(bool Colores);
    // The numeric-keypad course shows the right hand alone, 209 wide; the others both hands.
    void VerManoDerecha(bool derecha);

    void AcentoPulsado(unsigned char acento) override;

    // Where a circle is drawn, in window coordinates, and the circles the hands show.
    QRect RectCirculo(int indice) const;
    const EstadoManos& Estado() const { return estado_; }
    // The line under the hands, shown with every stroke: the finger and hand of what is left
    // to press.
    QString TextoPulsaciones() const;
    // Kilobytes of the line's drawings kept for repainting.
    qsizetype KBDibujosPulsaciones() const;

    static constexpr int AnchoManos = 410;
    static constexpr int AnchoManoDerecha = 209;
    static constexpr int AltoLinea = 32;  // two lines of text

protected:
    TPunto Colocar(const TRectangulo& principal, int anchoPantalla, int altoPantalla,
                   int anchoCompanera) const override;
    void PrepararMostrar() override;
    void MarcarAlMostrar(unsigned char caracter, bool colores) override { MarcarDedo(caracter, colores); }
    void CambiarGuiaPulsaciones(bool si) override;

private:
    // Repaints the circles that differ from `antes`, and nothing else.
    void Repintar(const EstadoManos& antes);
    // The line under the hands and the window's description follow the state.
    void MostrarTexto();

    EstadoManos estado_;
    QWidget* PanelManos = nullptr;
    QWidget* PanelManoDerecha = nullptr;
    SuperficieManos* manos_ = nullptr;
    SuperficieManos* manoDerecha_ = nullptr;
    LineaPulsaciones* LabelPulsaciones = nullptr;
};

extern TfManos* fManos;
