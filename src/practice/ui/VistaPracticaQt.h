// The practice engine's window side: drives the writing zone and the results panel, owns the
// practice clock, plays the sounds, hands the keystrokes of the typing windows to the engine,
// and reaches the rest of the main window through its signals. The main window builds it over
// its zone and panel, attaches a SuperficieTecleo with it as receiver, and connects the signals.
#pragma once

#include <QObject>
#include <QTimer>

#include "guides/Pulsaciones.h"
#include "platform/ui/SuperficieTecleo.h"
#include "practice/Practica.h"
#include "practice/VistaPractica.h"

class PanelLineas;
class PanelResultados;

// Starts a timer only when it is stopped: a running one keeps its phase, so a second that
// has begun is still counted.
void IniciarSiParado(QTimer& t);

class VistaPracticaQt : public QObject, public VistaPractica, public ReceptorTecleo {
    Q_OBJECT

public:
    VistaPracticaQt(Practica& practica, PanelLineas& zona, PanelResultados& resultados, QObject* padre = nullptr);
    ~VistaPracticaQt() override;

    // The keys of the main window and of the guide windows: judged by the engine, Tab from its
    // release, and the writing zone sent to the screen first.
    void FormKeyPress(int key) override;
    void FormKeyUp(int tecla) override;
    void TrasTeclear() override;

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

    // TimerPPM, the practice clock, counts the seconds.
    bool RelojEnMarcha() const { return TimerPPM.isActive(); }

signals:
    void pausaPedida();
    // The practice ended: the lesson or, for an exam, the exam results are due.
    void resultadosPedidos(bool examen);
    // The guide windows show the next character.
    void teclaMarcada(unsigned char siguiente, bool colorines);
    void dedoMarcado(unsigned char siguiente, bool colorines);
    // A dead key ("´", "¨", "`", "^") was struck and its letter is still to come.
    void acentoPulsado(unsigned char acento);
    void explicacionCambiada(const Texto& explica);

private:
    QTimer TimerPPM;
    Practica& practica_;
    PanelLineas& zona_;
    PanelResultados& resultados_;
    // What PBEscrito showed at its last repaint, so a keystroke repaints only its own character.
    std::size_t largoPintado_ = 0;
    int anchoPintado_ = 0;
    SeguimientoAcento acento_;
};
