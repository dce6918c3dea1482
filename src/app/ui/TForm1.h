// The main window: the title band, the writing zone, the figures, the lesson's explanation
// and the whole menu tree, opened from the words of the band.
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/EfectoCierre.h"
#include "practice/Practica.h"
#include "users/Sesion.h"
#include "users/ui/VistaSesionQt.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class ArrastreVentana;
class PanelLineas;
class PanelResultados;
class VistaPracticaQt;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
public:
    explicit TForm1(QWidget* padre = nullptr);
    ~TForm1() override;
    // Once the secondary windows exist: their keys, close boxes and options come here.
    void ConectarVentanas();

    std::unique_ptr<Ui::TForm1> ui;

    // The running practice, the writing zone, the results panel and the engine's window side.
    Practica practica;
    PanelLineas* panelLineas = nullptr;
    PanelResultados* panelResultados = nullptr;
    std::unique_ptr<VistaPracticaQt> vista;
    // The learner's session beside the practice, its commands and their window side.
    SesionUsuario sesion;
    VistaSesionQt vistaSesion;
    Sesion comandosSesion{practica, sesion, vistaSesion};
    std::unique_ptr<ProgresoDeSesion> progreso;

    // The store of the menu tree (never shown as a bar) and its items, named as in the menus.
    QMenu* MainMenu1 = nullptr;
    QMenu *mnuUsuario = nullptr, *mnuLecciones = nullptr, *mnuCargar = nullptr, *mnuExamenes = nullptr,
          *mnuJuegos = nullptr, *mnuOpciones = nullptr, *mnuCurso = nullptr, *mnuAyuda = nullptr;
    QAction *mnuAbrirUsuario = nullptr, *mnuNuevoUsuario = nullptr, *Sep_usuarios = nullptr, *mnuVerInformes2 = nullptr,
            *mnuDarDeBaja = nullptr, *mnuGuardarUsuario = nullptr, *mnuGuardarComoUsuario = nullptr, *N3 = nullptr,
            *mnuSalir = nullptr;
    QAction* mnuCargarLeccion = nullptr;
    QAction *mnuSuExamen = nullptr, *mnuGenerar = nullptr, *N2 = nullptr;
    QAction *mnuJuegoAgua = nullptr, *mnuJuegoNavegante = nullptr, *mnuJuegoEscurridiza = nullptr;
    QAction *mnuDescargarLeccionesExtra = nullptr, *mnuSuTema = nullptr;
    QAction *mnuTecladoNormal = nullptr, *mnuTecladoNumerico = nullptr, *mnuCursoBruto = nullptr,
            *mnuCursoCompleto2 = nullptr;
    QActionGroup* grupoCursos = nullptr;
    QAction *N7 = nullptr, *mnuTipoLetra = nullptr, *N1 = nullptr, *mnuConSonidoTeclas = nullptr,
            *mnuConSonidoErrores = nullptr, *N11 = nullptr, *mnuDiferenciar = nullptr, *mnuNoLetrasEspeciales = nullptr,
            *N4 = nullptr, *mnuManos = nullptr, *mnuTeclado = nullptr, *mnuBannerVisible = nullptr, *N5 = nullptr,
            *mnuTecladoColorines = nullptr, *N6 = nullptr, *mnuVerLineaSiguiente = nullptr,
            *mnuNoRomperPalabras = nullptr, *N9 = nullptr, *mnuVerResultados = nullptr, *mnuVerInformes = nullptr,
            *N12 = nullptr, *mnuPermitirRetroceso = nullptr, *Sep_Transparencia = nullptr, *mnuTransparencia = nullptr;
    QAction *mnuConsejos = nullptr, *mnuConsejosGenerales = nullptr, *N8 = nullptr,
            *mnuComprobarActualizaciones = nullptr, *N10 = nullptr, *mnuVisitarWeb = nullptr, *mnuAcerca = nullptr;
    QAction* mnuPausa = nullptr;

    // The clock of the band.
    QTimer* Timer1 = nullptr;

    // The closing effect runs.
    bool Cerrando = false;
    // How long a closing effect lasts (ms); 0 plays it at once. -1 in EfectoForzado draws one.
    int DuracionCierre = 1000;
    int EfectoForzado = -1;
    // When set, the screen that the size rules measure against instead of the real one
    // (the window tests use it to stand for screens of other sizes).
    QRect pantallaFija;
    QRect Pantalla() const;
    // Called once the window has closed for good (the program quits there).
    std::function<void()> AlTerminar;

    // Handlers of the window and its menus.
    void FormShow();
    void FormResize();
    bool FormCloseQuery();
    void mnuSalirClick();
    void mnuPausaClick();
    void mnuManosClick();
    void mnuTecladoClick();
    void mnuConSonidoTeclasClick();
    void mnuConSonidoErroresClick();
    void mnuDiferenciarClick();
    void mnuNoLetrasEspecialesClick();
    void mnuTecladoColorinesClick();
    void mnuBannerVisibleClick();
    void mnuOpcionesClick();
    void mnuUsuarioClick();
    void mnuTransparenciaClick();
    void mnuCursoClick(QAction* item);
    void mnuVerResultadosClick();

    // The title band.
    void PanelTituloResize();
    void Timer1Timer();
    void LabelMinimizarClick();
    void MostrarMenuEtiqueta(QMenu* item, QLabel* etiqueta);
    void PanelExplicaResize();
    void PanelInferiorResize();
    void PanelPropagandistaNuevoResize();
    void LabelWeb1Click();
    void LabelSuscribirseClick();
    void LabelIniciarSesionClick();

    // The practice clock: stopped by the menu commands, started again by the pause.
    bool PracticaEnCurso() const;
    void PararRelojPractica();
    void IniciarRelojPractica();
    bool RelojPracticaEnMarcha() const;
    // The character the guide windows show: the next one of a running practice, else 0.
    unsigned char CaracterSiguiente() const;

    // The guide windows and the session, as far as the menus need them.
    enum class Guia { manos, teclado };
    void MostrarGuia(Guia g, bool visible);
    bool SesionAbierta() const;
    QWidget* VentanaGuia(Guia g) const;

    // Where the practice panels go.
    QWidget* HuecoLineas() const;
    QWidget* HuecoResultados() const;
    // Surfaces that drag the window when pressed (writing zone, figures...).
    void ArrastrarDesde(QWidget* superficie);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void CrearMenus();
    void ConectarMenus();
    void PrepararTitulo();
    void AlClic(QWidget* w, std::function<void()> f);
    void Resaltar(QLabel* etiqueta, bool dentro);
    void FormClose();
    void PasoEfecto();
    void TerminarCierre();
    int AnchoMinimo() const;
    // The pieces of the other subsystems that the window hosts.
    void IniciarPiezas();
    void PrepararSesion();
    void AjustarEnlacesSesion();
    int AnchoInicial() const;
    void AplicarFuenteInicial();

    ArrastreVentana* arrastre_ = nullptr;
    QHash<QObject*, std::function<void()>> clics_;
    bool mostrada_ = false;
    bool cerrada_ = false;
    PlanCierre plan_;
    std::size_t paso_ = 0;
    QTimer* timerCierre_ = nullptr;
};

extern TForm1* Form1;
