// What the keyboard and hands windows share: a small tool window without a system caption,
// a dark title strip with a close box, dragged from any point, that hands every key it
// receives to the main window.
#pragma once

#include <QWidget>

#include "common/Degradado.h"
#include "guides/Colocacion.h"
#include "platform/Texto.h"

class ArrastreVentana;
class QLabel;
class ReceptorTecleo;
class SuperficieTecleo;

class TVentanaGuia : public QWidget {
    Q_OBJECT

public:
    TVentanaGuia(const QString& titulo, int anchoCliente, QWidget* padre);

    // Set by the main window: the receiver of its own keys, which gets the keys typed here
    // unchanged.
    void PonerReceptorTeclas(ReceptorTecleo* receptor);
    // The finger-colour option, given by the main window whenever its check mark changes.
    void PonerColores(bool colores) { colores_ = colores; }
    // The option "Guía de todas las pulsaciones", likewise; the window shows it at once.
    void PonerGuiaPulsaciones(bool si);
    // A dead key was struck (its accent): the window goes on to the letter when the marked
    // character begins with that key.
    virtual void AcentoPulsado(unsigned char acento) = 0;

    // Shows the window under the main window (its frame on the screen), beside its companion,
    // marking `siguiente`, the next character of a running practice (0: none).
    void Mostrar(const QRect& principal, int anchoCompanera, unsigned char siguiente);
    void PonerAnchoCliente(int ancho);
    void PonerAltoCliente(int alto);

    static constexpr int AltoCliente = 208;

signals:
    // Closed by any way (its close box, the menu item, the closing effect): the main window
    // clears the check mark of its item, its FormClose side.
    void cerrada();

protected:
    // The window shows nothing of its focus: QWidget's own handlers would repaint all of it at
    // each focus change, that is at each activation (see SuperficieTecleo).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    // The window's own placement rule and the first and last steps of its FormShow.
    virtual TPunto Colocar(const TRectangulo& principal, int anchoPantalla, int altoPantalla,
                           int anchoCompanera) const = 0;
    virtual void PrepararMostrar() = 0;
    virtual void MarcarAlMostrar(unsigned char caracter, bool colores) = 0;
    virtual void CambiarGuiaPulsaciones(bool si) = 0;

    // Presses on `superficie` drag the window.
    void Arrastrable(QWidget* superficie);
    bool Colores() const { return colores_; }
    bool GuiaPulsaciones() const { return guiaPulsaciones_; }
    // Sets the accessible description, what is left to press in words, and gives it back.
    QString Describir(const Texto& descripcion);
    // The title strip stays over the panels that the window puts under it.
    void SubirTitulo();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void Ajustar();
    void PanelCerrarMouseMove(int x, int y);
    void PanelCerrarClick();

    QWidget* Panel1 = nullptr;
    QLabel* PanelCerrar = nullptr;
    ArrastreVentana* arrastre_ = nullptr;
    SuperficieTecleo* teclas_ = nullptr;
    QWidget* marco_ = nullptr;
    QRect principal_;
    int anchoCompanera_ = 0;
    unsigned char siguiente_ = 0;
    bool colores_ = true;
    bool guiaPulsaciones_ = false;
    int altoCliente_ = AltoCliente;
    Texto descripcion_;
    bool colocar_ = false;
};

// A plain panel of one colour.
QWidget* CrearPanel(QWidget* padre, const QRect& caja, ColorBGR color);
