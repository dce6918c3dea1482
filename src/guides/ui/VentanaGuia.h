// What the keyboard and hands windows share: a small tool window without a system caption,
// a dark title strip with a close box, dragged from any point, that hands every key it
// receives to the main window.
#pragma once

#include <QWidget>
#include <functional>

#include "common/Degradado.h"
#include "guides/Colocacion.h"

class ArrastreVentana;
class QLabel;
class ReceptorTecleo;
class SuperficieTecleo;

class TVentanaGuia : public QWidget {
public:
    TVentanaGuia(const QString& titulo, int anchoCliente, QWidget* padre);

    // Set by the main window: the receiver of its own keys, which gets the keys typed here
    // unchanged, and its FormClose side (clear the check mark of the menu item).
    void PonerReceptorTeclas(ReceptorTecleo* receptor);
    std::function<void()> AlCerrar;
    // The next character of a running practice (0: none), and the finger-colour option.
    std::function<unsigned char()> CaracterSiguiente;
    std::function<bool()> LeerColores;

    // Shows the window under the main window (its frame on the screen), beside its companion.
    void Mostrar(const QRect& principal, int anchoCompanera);
    void PonerAnchoCliente(int ancho);

    QWidget* Panel1 = nullptr;
    QLabel* PanelCerrar = nullptr;

    static constexpr int AltoCliente = 208;

protected:
    // The window's own placement rule and the first and last steps of its FormShow.
    virtual TPunto Colocar(const TRectangulo& principal, int anchoPantalla, int altoPantalla,
                           int anchoCompanera) const = 0;
    virtual void PrepararMostrar() = 0;
    virtual void MarcarAlMostrar(unsigned char caracter, bool colores) = 0;

    // Presses on `superficie` drag the window.
    void Arrastrable(QWidget* superficie);
    bool Colores() const { return LeerColores ? LeerColores() : true; }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void Ajustar();
    void PanelCerrarMouseMove(int x, int y);
    void PanelCerrarClick();

    ArrastreVentana* arrastre_ = nullptr;
    SuperficieTecleo* teclas_ = nullptr;
    QWidget* marco_ = nullptr;
    QRect principal_;
    int anchoCompanera_ = 0;
    bool colocar_ = false;
};

// A plain panel of one colour.
QWidget* CrearPanel(QWidget* padre, const QRect& caja, ColorBGR color);
