// The main window's menu tree, its options and the pause.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include "app/ui/TForm1.h"
#include "common/Sonido.h"
#include "common/ui/Dialogos.h"
#include "common/ui/Estilos.h"
#include "common/ui/Fuentes.h"
#include "content/Cursos.h"
#include "online/ui/TFActualizar.h"
#include "online/ui/TLeccionesExtra.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"
#include "ui_TForm1.h"

namespace {
enum Marca : unsigned {
    mcNada = 0,
    mcMarcable = 1,   // carries a check mark
    mcMarcado = 2,    // checked at start
    mcOculto = 4,     // hidden at start
    mcSeparador = 8,  // a "-" line
    mcRadio = 16,     // one of the course items
};
}  // namespace

// One line of the tree: either a sub-menu (menu set) or an item (accion set), under `padre`
// (null: a top-level entry of MainMenu1).
struct TForm1::Linea {
    QMenu* TForm1::*menu;
    QAction* TForm1::*accion;
    QMenu* TForm1::*padre;
    const char* nombre;
    const char* texto;
    unsigned marcas;
    int tag;
};

#define SUB(m, padre, texto, marcas) \
    { &TForm1::m, nullptr, padre, #m, texto, marcas, 0 }
#define ITEM(a, padre, texto, marcas, tag) \
    { nullptr, &TForm1::a, padre, #a, texto, marcas, tag }
#define SEP(a, padre, marcas) \
    { nullptr, &TForm1::a, padre, #a, "", mcSeparador | (marcas), 0 }

// Design states of every item: the tree is built afresh at each start, so nothing carries over.
const TForm1::Linea TForm1::Arbol[] = {
    SUB(mnuUsuario, nullptr, "&Sesión", mcNada),
    ITEM(mnuAbrirUsuario, &TForm1::mnuUsuario, "&Iniciar sesión de usuario...", mcNada, 0),
    ITEM(mnuNuevoUsuario, &TForm1::mnuUsuario, "&Registrar nuevo usuario...", mcNada, 0),
    SEP(Sep_usuarios, &TForm1::mnuUsuario, mcOculto),
    ITEM(mnuVerInformes2, &TForm1::mnuUsuario, "&Ver \"Informes de las lecciones realizadas\"", mcOculto, 0),
    ITEM(mnuDarDeBaja, &TForm1::mnuUsuario, "Dar de baja este usuario...", mcOculto, 0),
    ITEM(mnuGuardarUsuario, &TForm1::mnuUsuario, "&Guardar avance de este usuario", mcOculto, 0),
    ITEM(mnuGuardarComoUsuario, &TForm1::mnuUsuario, "Guardar avance como usuario...", mcOculto, 1),
    SEP(N3, &TForm1::mnuUsuario, mcNada),
    ITEM(mnuSalir, &TForm1::mnuUsuario, "&Salir", mcNada, 0),
    SUB(mnuLecciones, nullptr, "&Lecciones", mcNada),
    SUB(mnuCargar, nullptr, "&Cargar", mcOculto),
    ITEM(mnuCargarLeccion, &TForm1::mnuCargar, "Cargar Lección...", mcNada, 1),
    SUB(mnuExamenes, nullptr, "Exámenes", mcNada),
    ITEM(mnuSuExamen, &TForm1::mnuExamenes, "&Abrir archivo txt con su propio examen...", mcNada, 2),
    ITEM(mnuGenerar, &TForm1::mnuExamenes, "Generar un examen con las letras...", mcNada, 0),
    SEP(N2, &TForm1::mnuExamenes, mcNada),
    SUB(mnuJuegos, nullptr, "&Juegos", mcNada),
    ITEM(mnuJuegoAgua, &TForm1::mnuJuegos, "&Lluvia de letras...", mcNada, 0),
    ITEM(mnuJuegoNavegante, &TForm1::mnuJuegos, "Juego de la letra na&vegante...", mcNada, 0),
    ITEM(mnuJuegoEscurridiza, &TForm1::mnuJuegos, "Juego de la letra escurridi&za...", mcNada, 0),
    SUB(mnuOpciones, nullptr, "&Opciones", mcNada),
    ITEM(mnuDescargarLeccionesExtra, &TForm1::mnuOpciones, "Descargar Lecciones E&xtras...", mcNada, 0),
    ITEM(mnuSuTema, &TForm1::mnuOpciones, "&Abrir archivo txt con su propia Lección...", mcNada, 2),
    SUB(mnuCurso, &TForm1::mnuOpciones, "&Cambiar el conjunto de las lecciones del curso", mcNada),
    // The course items take their captions from the course table, in this order.
    ITEM(mnuTecladoNormal, &TForm1::mnuCurso, nullptr, mcMarcable | mcMarcado | mcRadio, 0),
    ITEM(mnuTecladoNumerico, &TForm1::mnuCurso, nullptr, mcMarcable | mcRadio, 0),
    ITEM(mnuCursoBruto, &TForm1::mnuCurso, nullptr, mcMarcable | mcRadio, 0),
    ITEM(mnuCursoCompleto2, &TForm1::mnuCurso, nullptr, mcMarcable | mcRadio, 0),
    SEP(N7, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuTipoLetra, &TForm1::mnuOpciones, "Tipo de &letra...", mcNada, 0),
    SEP(N1, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuConSonidoTeclas, &TForm1::mnuOpciones, "Con s&onidos de teclas", mcMarcable | mcMarcado, 0),
    ITEM(mnuConSonidoErrores, &TForm1::mnuOpciones, "Con sonidos de &errores", mcMarcable | mcMarcado, 0),
    SEP(N11, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuDiferenciar, &TForm1::mnuOpciones, "&Diferenciar Mayúsculas de minúsculas", mcMarcable | mcMarcado, 0),
    ITEM(mnuNoLetrasEspeciales, &TForm1::mnuOpciones, "No c&hequear la letra \" ñ \" ni las vocales acentuadas",
         mcMarcable, 0),
    SEP(N4, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuManos, &TForm1::mnuOpciones, "Ver &manos", mcMarcable, 0),
    ITEM(mnuTeclado, &TForm1::mnuOpciones, "Ver &teclado", mcMarcable, 0),
    ITEM(mnuBannerVisible, &TForm1::mnuOpciones, "Banner visible", mcMarcable | mcMarcado | mcOculto, 0),
    SEP(N5, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuTecladoColorines, &TForm1::mnuOpciones, "Di&ferenciar teclas de cada dedo con colores",
         mcMarcable | mcMarcado, 0),
    ITEM(mnuGuiaPulsaciones, &TForm1::mnuOpciones, "&Guía de todas las pulsaciones", mcMarcable | mcMarcado, 0),
    SEP(N6, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuVerLineaSiguiente, &TForm1::mnuOpciones, "Ver línea &siguiente", mcMarcable, 0),
    ITEM(mnuNoRomperPalabras, &TForm1::mnuOpciones, "No &romper palabras", mcMarcable | mcMarcado, 0),
    SEP(N9, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuVerResultados, &TForm1::mnuOpciones, "&Ver resultados", mcMarcable | mcMarcado, 0),
    ITEM(mnuVerInformes, &TForm1::mnuOpciones, "Ver \"&Informes de las lecciones realizadas\"", mcOculto, 0),
    SEP(N12, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuPermitirRetroceso, &TForm1::mnuOpciones, "Permitir &uso de la tecla \"RETROCESO\" en los Exámenes",
         mcMarcable, 0),
    SEP(Sep_Transparencia, &TForm1::mnuOpciones, mcNada),
    ITEM(mnuTransparencia, &TForm1::mnuOpciones, "Trans&parencia de las ventanas...", mcNada, 0),
    SUB(mnuAyuda, nullptr, "&Ayuda", mcNada),
    ITEM(mnuConsejos, &TForm1::mnuAyuda, "Consejos posturales...", mcNada, 0),
    ITEM(mnuConsejosGenerales, &TForm1::mnuAyuda, "Consejos generales / Explicaciones de cada lección", mcNada, 0),
    SEP(N8, &TForm1::mnuAyuda, mcNada),
    ITEM(mnuComprobarActualizaciones, &TForm1::mnuAyuda, "Comprobar actualizaci&ones...", mcNada, 0),
    SEP(N10, &TForm1::mnuAyuda, mcNada),
    ITEM(mnuVisitarWeb, &TForm1::mnuAyuda, "Visitar Web oficial  de Tecluma...", mcNada, 0),
    ITEM(mnuAcerca, &TForm1::mnuAyuda, "Acerca de Tecluma...", mcNada, 0),
    ITEM(mnuPausa, nullptr, "&PAUSA", mcNada, 0),
};

#undef SUB
#undef ITEM
#undef SEP

void TForm1::CrearMenus() {
    MainMenu1 = new QMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    grupoCursos_ = new QActionGroup(this);
    grupoCursos_->setExclusive(true);
    for (const Linea& l : Arbol) {
        QMenu* padre = l.padre ? this->*l.padre : MainMenu1;
        QAction* a = nullptr;
        if (l.menu) {
            QMenu* m = new QMenu(QString::fromUtf8(l.texto), padre);
            m->setStyle(EstiloMenus());
            m->setFont(Fuente("Arial", 13));
            m->setObjectName(QString::fromUtf8(l.nombre));
            this->*l.menu = m;
            a = padre->addMenu(m);
        } else {
            const bool separador = l.marcas & mcSeparador;
            const QString texto =
                separador ? QString()
                : (l.marcas & mcRadio)
                    ? aQString(NombresCursos[static_cast<std::size_t>(grupoCursos_->actions().size())])
                    : QString::fromUtf8(l.texto);
            a = new QAction(texto, padre);
            a->setSeparator(separador);
            a->setCheckable(l.marcas & mcMarcable);
            a->setChecked(l.marcas & mcMarcado);
            if (l.marcas & mcRadio) grupoCursos_->addAction(a);
            padre->addAction(a);
            this->*l.accion = a;
        }
        a->setObjectName(QString::fromUtf8(l.nombre));
        a->setProperty("Tag", l.tag);
        a->setVisible(!(l.marcas & mcOculto));
    }
}

void TForm1::ConectarMenus() {
    for (QAction* a : {mnuCargarLeccion, mnuSuTema, mnuSuExamen})
        connect(a, &QAction::triggered, this, [this, a] { mnuCargarLeccionClick(a); });
    connect(mnuSalir, &QAction::triggered, this, &TForm1::mnuSalirClick);
    connect(mnuPausa, &QAction::triggered, this, &TForm1::mnuPausaClick);
    connect(mnuManos, &QAction::triggered, this, &TForm1::mnuManosClick);
    connect(mnuTeclado, &QAction::triggered, this, &TForm1::mnuTecladoClick);
    connect(mnuConSonidoTeclas, &QAction::triggered, this, &TForm1::mnuConSonidoTeclasClick);
    connect(mnuConSonidoErrores, &QAction::triggered, this, &TForm1::mnuConSonidoErroresClick);
    connect(mnuDiferenciar, &QAction::triggered, this, &TForm1::mnuDiferenciarClick);
    connect(mnuNoLetrasEspeciales, &QAction::triggered, this, &TForm1::mnuNoLetrasEspecialesClick);
    connect(mnuTecladoColorines, &QAction::triggered, this, &TForm1::mnuTecladoColorinesClick);
    connect(mnuGuiaPulsaciones, &QAction::triggered, this, &TForm1::mnuGuiaPulsacionesClick);
    connect(mnuBannerVisible, &QAction::triggered, this, &TForm1::mnuBannerVisibleClick);
    connect(mnuVisitarWeb, &QAction::triggered, this, &TForm1::LabelWeb1Click);
    connect(mnuComprobarActualizaciones, &QAction::triggered, this, &TForm1::mnuComprobarActualizacionesClick);
    connect(mnuDescargarLeccionesExtra, &QAction::triggered, this, &TForm1::mnuDescargarLeccionesExtraClick);
    connect(mnuGenerar, &QAction::triggered, this, &TForm1::mnuGenerarClick);
    ConectarAyuda();
}

// A triggered checkable item has already inverted its own check mark when these run.

void TForm1::mnuSalirClick() { close(); }

void TForm1::mnuPausaClick() {
    if (!PracticaEnCurso()) return;
    PararRelojPractica();
    MostrarMensaje("Programa en PAUSA. Pulse \"Aceptar\" para continuar"_w, tmAviso);
    IniciarRelojPractica();
}

void TForm1::mnuConSonidoTeclasClick() {
    PararRelojPractica();
    SonidoTeclas = mnuConSonidoTeclas->isChecked();
}

void TForm1::mnuConSonidoErroresClick() {
    PararRelojPractica();
    SonidoErrores = mnuConSonidoErrores->isChecked();
}

// The engine and the guide windows read these check marks themselves.
void TForm1::mnuDiferenciarClick() { PararRelojPractica(); }
void TForm1::mnuNoLetrasEspecialesClick() { PararRelojPractica(); }
void TForm1::mnuTecladoColorinesClick() { PararRelojPractica(); }
// The guide windows follow the check mark at once (ConectarVentanas).
void TForm1::mnuGuiaPulsacionesClick() { PararRelojPractica(); }

void TForm1::mnuManosClick() {
    PararRelojPractica();
    MostrarGuia(Guia::manos, mnuManos->isChecked());
}

void TForm1::mnuTecladoClick() {
    PararRelojPractica();
    MostrarGuia(Guia::teclado, mnuTeclado->isChecked());
}

void TForm1::mnuBannerVisibleClick() { ui->banner->setVisible(mnuBannerVisible->isChecked()); }

void TForm1::mnuOpcionesClick() { mnuVerInformes->setVisible(SesionAbierta()); }

void TForm1::MostrarMenuEtiqueta(QMenu* item, QLabel* etiqueta) {
    // The handlers that decide which sub-items are visible run before the menu shows.
    if (item == mnuUsuario) mnuUsuarioClick();
    if (item == mnuOpciones) mnuOpcionesClick();
    item->popup(etiqueta->mapToGlobal(QPoint(0, etiqueta->height())));
}

void TForm1::mnuComprobarActualizacionesClick() {
    PararRelojPractica();
    if (FActualizar) FActualizar->exec();
}

void TForm1::mnuDescargarLeccionesExtraClick() {
    PararRelojPractica();
    TLeccionesExtra::Lanzar();
}
