// The main window: the title band, the writing zone, the figures, the lesson's explanation
// and the whole menu tree, opened from the words of the band.
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/EfectoCierre.h"
#include "common/ui/ControlesDiferidos.h"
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

class TForm1 : public QWidget, public ControlesDiferidos {
    Q_OBJECT

public:
    // When the controls are made: with the window, or when first needed (the start-up makes
    // them while the splash is on the screen).
    enum class Controles { alCrearse, cuandoHagaFalta };
    explicit TForm1(QWidget* padre = nullptr, Controles controles = Controles::alCrearse);
    ~TForm1() override;
    void setVisible(bool visible) override;
    // Once the secondary windows exist: their keys, close boxes and options come here.
    void ConectarVentanas();

    // The running practice and the learner's session beside it, as the other windows and the
    // state dump read and change them.
    Practica& PracticaActual() { return practica_; }
    SesionUsuario& SesionActual() { return sesion_; }

    // The practice clock: stopped by the menu commands, started again by the pause.
    void PararRelojPractica();
    void IniciarRelojPractica();
    bool RelojPracticaEnMarcha() const;

    // An end that nobody can be asked about (a signal): the progress that "Sí" to the closing
    // question would save is saved, with no question and no notice; a failure is printed.
    // Once the window is closing the question has been answered, and nothing is saved.
    void GuardarAvanceAlTerminar();

    // The closing effect runs (Cerrando).
    bool CierreEnCurso() const { return Cerrando; }
    // How long the closing effect lasts (ms; 0 plays it at once) and which one (-1 draws one).
    void FijarCierre(int duracion, int efecto = -1);
    // The screen that the size rules measure against instead of the real one (the window tests
    // stand for screens of other sizes with it); an empty rectangle gives the real one back.
    void FijarPantalla(const QRect& pantalla) { pantallaFija_ = pantalla; }

signals:
    // The window has closed for good: the program quits there.
    void terminada();

protected:
    void Construir() override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The window shows nothing of its focus: QWidget's own handlers would repaint all of it at
    // each focus change, that is at each activation (see SuperficieTecleo).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    // One line of the menu tree, and the tree (TForm1Menus.cpp).
    struct Linea;
    static const Linea Arbol[];

    void FormCreate();
    void CrearMenus();
    void ConectarMenus();
    void PrepararTitulo();
    void AlClic(QWidget* w, std::function<void()> f);
    void Resaltar(QLabel* etiqueta, bool dentro);
    // The button picture stays behind a word of the strip while what it opened is open.
    void FijarBotoncito(QLabel* palabra);
    void SoltarBotoncito();
    void FormClose();
    void PasoEfecto();
    void TerminarCierre();
    int AnchoMinimo() const;
    QRect Pantalla() const;
    // The pieces of the other subsystems that the window hosts.
    void IniciarPiezas();
    void PrepararSesion();
    void AjustarEnlacesSesion();
    int AnchoInicial() const;
    void AplicarFuenteInicial();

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
    void mnuGuiaPulsacionesClick();
    void mnuBannerVisibleClick();
    void mnuOpcionesClick();
    void mnuUsuarioClick();
    void mnuTransparenciaClick();
    void mnuJuegoAguaClick();
    void mnuCursoClick(QAction* item);
    void mnuVerResultadosClick();
    void mnuComprobarActualizacionesClick();
    void mnuDescargarLeccionesExtraClick();
    // The learner's own text files (TForm1Archivos.cpp).
    void mnuCargarLeccionClick(QAction* Sender);
    void CargarArchivoTexto(const QString& Archivo, bool Examen);

    // The exams menu (TForm1Examenes.cpp).
    void CrearMenuExamenes();
    void VerExamen(int Indice);
    void RealizarExamen(int Indice);
    void ExaminarLeccion(int Indice);
    // The generated exam: the generator's dialog, then its text as an exam.
    void mnuGenerarClick();
    void mnuPermitirRetrocesoClick();

    // The help menu (TForm1Ayuda.cpp).
    void ConectarAyuda();
    void mnuAcercaClick();
    void mnuConsejosClick();
    void mnuConsejosGeneralesClick();

    // The title band.
    void PanelTituloResize();
    void Timer1Timer();
    void LabelMinimizarClick();
    void MostrarMenuEtiqueta(QMenu* item, QLabel* etiqueta);
    void PanelExplicaResize();
    // A long explanation (the general rules in a small window) takes a smaller letter rather than lose its last lines.
    void EncajarExplicacion();
    void PonerExplicacion(const QString& texto);
    void PanelInferiorResize();
    void PanelPropagandistaNuevoResize();
    void LabelWeb1Click();
    void ImageLogoClick();
    void LabelCorreo1Click();
    void LabelSuscribirseClick();
    void LabelIniciarSesionClick();

    bool PracticaEnCurso() const;
    // The character the guide windows show: the next one of a running practice, else 0.
    unsigned char CaracterSiguiente() const;

    // The guide windows and the session, as far as the menus need them.
    enum class Guia { manos, teclado };
    void MostrarGuia(Guia g, bool visible);
    bool SesionAbierta() const;
    QWidget* VentanaGuia(Guia g) const;

    std::unique_ptr<Ui::TForm1> ui;

    // The running practice, the writing zone, the results panel and the engine's window side.
    Practica practica_;
    PanelLineas* panelLineas_ = nullptr;
    PanelResultados* panelResultados_ = nullptr;
    std::unique_ptr<VistaPracticaQt> vista_;
    // The learner's session beside the practice, its commands and their window side.
    SesionUsuario sesion_;
    VistaSesionQt vistaSesion_;
    Sesion comandosSesion_{practica_, sesion_, vistaSesion_};
    std::unique_ptr<ProgresoDeSesion> progreso_;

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
    QActionGroup* grupoCursos_ = nullptr;
    QAction *N7 = nullptr, *mnuTipoLetra = nullptr, *N1 = nullptr, *mnuConSonidoTeclas = nullptr,
            *mnuConSonidoErrores = nullptr, *N11 = nullptr, *mnuDiferenciar = nullptr, *mnuNoLetrasEspeciales = nullptr,
            *N4 = nullptr, *mnuManos = nullptr, *mnuTeclado = nullptr, *mnuBannerVisible = nullptr, *N5 = nullptr,
            *mnuTecladoColorines = nullptr, *N6 = nullptr, *mnuVerLineaSiguiente = nullptr,
            *mnuNoRomperPalabras = nullptr, *N9 = nullptr, *mnuVerResultados = nullptr, *mnuVerInformes = nullptr,
            *N12 = nullptr, *mnuPermitirRetroceso = nullptr, *Sep_Transparencia = nullptr, *mnuTransparencia = nullptr;
    QAction *mnuConsejos = nullptr, *mnuConsejosGenerales = nullptr, *N8 = nullptr,
            *mnuComprobarActualizaciones = nullptr, *N10 = nullptr, *mnuVisitarWeb = nullptr, *mnuAcerca = nullptr;
    QAction* mnuPausa = nullptr;
    QAction* mnuGuiaPulsaciones = nullptr;  // beside mnuTecladoColorines in the options menu

    // The clock of the band.
    QTimer* Timer1 = nullptr;

    bool Cerrando = false;
    int duracionCierre_ = 1000;
    int efectoForzado_ = -1;
    QRect pantallaFija_;
    ArrastreVentana* arrastre_ = nullptr;
    QHash<QObject*, std::function<void()>> clics_;
    QLabel* palabraAbierta_ = nullptr;
    bool mostrada_ = false;
    bool cerrada_ = false;
    PlanCierre plan_;
    std::size_t paso_ = 0;
    QTimer* timerCierre_ = nullptr;
};

extern TForm1* Form1;
