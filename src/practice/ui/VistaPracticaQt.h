// The practice engine's window: drives the writing zone and the results panel, owns the
// practice clock, plays the sounds, turns Qt's key events into the engine's keystrokes, and
// hands the rest to the main window through callbacks.
//
// How the main window (TForm1) wires it, once, in its constructor:
//
//     Practica practica;                          // member: the practice state
//     PanelLineas* zona = new PanelLineas(practica, this);          // top, full width
//     PanelResultados* resultados = new PanelResultados(this);      // left column, 169 wide
//     vista = std::make_unique<VistaPracticaQt>(practica, *zona, *resultados);  // member
//     zona->alCambiarAltura = [this](int d) { resize(width(), height() + d); };
//     vista->alPausa = [this] { mnuPausaClick(); };
//     vista->alMostrarResultados = [](bool examen) { /* exam or lesson results, modal */ };
//     vista->alMarcarTecla = ...; vista->alMarcarDedo = ...;        // the guide windows
//     vista->alContarLecciones = [this] { return int(mnuLecciones->actions().size()); };
//     vista->alHayUsuario = [] { return !NombreUsuario.empty(); };
//     vista->alGuardarInforme = [](TDatosUsuario d) { /* add name and password, store */ };
//     vista->alEmpezarLeccion = [this](int n) { /* start lesson n, then mnuGuardarUsuarioClick */ };
//     vista->alPonerExplicacion = [this](const Texto& t) { LabelExplica->setText(aQString(t)); };
//     PrepararEntradaTexto(this);                 // dead keys arrive as input-method commits
//
// Keys: the main window takes every key itself and gives them to the adapter first,
//
//     bool TForm1::event(QEvent* e) {             // key presses, releases, input-method commits
//         if (vista->EventoTeclado(e)) return true;
//         return QWidget::event(e);
//     }
//     bool TForm1::focusNextPrevChild(bool) { return false; }   // Tab must reach the engine
//     QVariant TForm1::inputMethodQuery(Qt::InputMethodQuery q) const { return ConsultaEntrada(this, q); }
//
// and the guide windows forward theirs to the same call. FormShow runs
// zona->AplicarFuente(zona->LabelACopiar->font()). The menu items of the zone call
// zona->mnuTipoLetraClick(), zona->mnuVerLineaSiguienteClick(checked) and
// zona->mnuNoRomperPalabrasClick(checked); the other option items copy their check mark into
// practica.Opciones. Menu commands stop the clock with vista->PararReloj(); the pause
// restarts it with vista->IniciarReloj(). A practice starts with practica.EmpezarPractica();
// the lesson results window's grade is practica.Panel.Calificacion.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "practice/Practica.h"
#include "practice/VistaPractica.h"

class PanelLineas;
class PanelResultados;
class QEvent;

// Starts a timer only when it is stopped: a running one keeps its phase, so a second that
// has begun is still counted.
void IniciarSiParado(QTimer& t);

class VistaPracticaQt : public QObject, public VistaPractica {
public:
    VistaPracticaQt(Practica& practica, PanelLineas& zona, PanelResultados& resultados, QObject* padre = nullptr);
    ~VistaPracticaQt() override;

    // A key press, key release or input-method commit of the main window (or forwarded by a
    // guide window). True when the event carried typed characters, now judged.
    bool EventoTeclado(QEvent* e);

    QTimer TimerPPM;

    std::function<void()> alPausa;
    std::function<void(bool examen)> alMostrarResultados;
    std::function<void(unsigned char siguiente, bool colorines)> alMarcarTecla, alMarcarDedo;
    std::function<void(const Texto&)> alPonerExplicacion;

    int AnchoTexto(std::string_view t) override;
    int AnchoZona() override;
    void MostrarZona(const Practica& p) override;
    void RepintarEscrito(const Practica& p) override;
    void MostrarFiguras(const Practica& p) override;
    void PonerRotulos(const Texto& explica, const Texto& archivo) override;
    void ReproducirSonido(Sonido s) override;
    void MarcarTecla(unsigned char siguiente, bool colorines) override;
    void MarcarDedo(unsigned char siguiente, bool colorines) override;
    void IniciarReloj() override;
    void PararReloj() override;
    void Pausa() override;
    bool AtajoPulsado() override;
    void MostrarResultados(bool examen) override;

private:
    void Teclear(const QString& texto);
    Practica& practica_;
    PanelLineas& zona_;
    PanelResultados& resultados_;
    // What PBEscrito showed at its last repaint, so a keystroke repaints only its own character.
    std::size_t largoPintado_ = 0;
    int anchoPintado_ = 0;
};
