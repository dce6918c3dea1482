// The on-screen keyboard: a Spanish PC keyboard whose next key blinks in aqua, or the
// numeric keypad alone.
#pragma once

#include "guides/Teclas.h"
#include "guides/ui/VentanaGuia.h"

class QTimer;
class SuperficieTeclas;

class TFTeclado : public TVentanaGuia {
public:
    explicit TFTeclado(QWidget* padre = nullptr);

    void MarcarTecla(unsigned char Caracter, bool Colores);
    void ColorearTeclas(bool Colores);
    // The numeric-keypad course shows the keypad alone, 161 wide; the others the whole keyboard.
    void VerTecladoNumerico(bool numerico);
    // One step of the blink.
    void Timer1Timer();
    void AcentoPulsado(unsigned char acento) override;

    // Where a key is drawn, in window coordinates, and the colours the keys show.
    QRect RectTecla(int indice) const;
    const EstadoTeclado& Estado() const { return estado_; }
    // Key drawings kept for repainting, both blocks.
    qsizetype DibujosGuardados() const;

    static constexpr int AnchoTeclado = 552;
    static constexpr int AnchoNumerico = 161;

protected:
    TPunto Colocar(const TRectangulo& principal, int anchoPantalla, int altoPantalla,
                   int anchoCompanera) const override;
    void PrepararMostrar() override;
    void MarcarAlMostrar(unsigned char caracter, bool colores) override { MarcarTecla(caracter, colores); }
    void CambiarGuiaPulsaciones(bool si) override;

private:
    // Repaints the keys whose look differs from `antes`, and nothing else.
    void Repintar(const EstadoTeclado& antes);

    EstadoTeclado estado_;
    QWidget* PanelTeclado = nullptr;
    QWidget* PanelTecladoN = nullptr;
    QTimer* Timer1 = nullptr;
    SuperficieTeclas* teclas_ = nullptr;
    SuperficieTeclas* teclasN_ = nullptr;
};

extern TFTeclado* FTeclado;
