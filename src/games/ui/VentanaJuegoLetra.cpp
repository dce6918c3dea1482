/*
 * Holds what the letter games' windows share: the look, the timer, the key handling, the settings
 * panel and an optional dump of the state to a file. A derived window makes its controls and
 * registers them once through `Preparar`; from then on this class turns clicks, keys, ticks,
 * opening and closing into calls to its virtual hooks. The derived window answers by changing its
 * game and calling `MostrarComun`, which sets the scores, the visible controls and the timer.
 * Whatever touches `c_` needs `Preparar` to have run, which is why the public ways in call
 * `PrepararControles`.
 */
#include "games/ui/VentanaJuegoLetra.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "common/Sonido.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "common/ui/Temporizador.h"
#include "games/ui/RotuloLetras.h"
#include "platform/ui/TextoQt.h"

using namespace juegoletra;

namespace {
constexpr ColorBGR Azul = 0xFF0000;
constexpr ColorBGR Marino = 0x800000;
constexpr ColorBGR Blanco = 0xFFFFFF;
// The bottom panel: a pale blue face between a raised outer and a lowered inner bevel.
constexpr ColorBGR CaraPanel = 0xF7EDE4;
constexpr ColorBGR Luz = 0xFFFFFF;
constexpr ColorBGR Sombra = 0x9C7B63;

// Draws a frame one pixel wide just inside `r`. The bottom and right edges come last, so the top
// right and bottom left corners take the `abajo` colour.
void Bisel(QPainter& p, const QRect& r, const QColor& arriba, const QColor& abajo) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), arriba);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), arriba);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), abajo);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), abajo);
}
}  // namespace

TVentanaJuegoLetra::TVentanaJuegoLetra(QWidget* padre, QSize cliente, ColorBGR fondoArriba, ColorBGR fondoAbajo)
    : QDialog(padre),
      azar_(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())),
      fondoArriba_(fondoArriba),
      fondoAbajo_(fondoAbajo) {
    // With `CustomizeWindowHint` the title bar gets only what is listed, so there is a close
    // button but none to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(cliente);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorQt(Azul));
    setPalette(pal);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer is the game's pace: no slack of a coarse timer (5 %) on top of its interval.
    Timer1->setTimerType(Qt::PreciseTimer);
    // The lambda makes a virtual call at each timeout, so the derived window's tick runs. The
    // timer is not started here; `MostrarComun` does that.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TVentanaJuegoLetra::~TVentanaJuegoLetra() = default;

// To be called once per window: a second call would connect the signals again, and each click
// would then act twice.
void TVentanaJuegoLetra::Preparar(const Controles& c) {
    c_ = c;
    setFont(Fuente("Comic Sans MS", 13));

    // The background: a gradient one pixel wide, stretched over the playing area.
    QPixmap fondo(1, c.ImageFondo->height());
    QPainter p(&fondo);
    Degradado(p, fondo.rect(), fondoArriba_, fondoAbajo_, false);
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    c.ImageFondo->setScaledContents(true);
    c.ImageFondo->setPixmap(fondo);

    c.Mensaje->setFont(Fuente("Comic Sans MS", 16));
    PonerColor(c.Mensaje, QPalette::WindowText, ColorQt(Marino));
    c.Letras->setFont(Fuente("Comic Sans MS", 96, true));
    for (QLabel* l : c.Puntos) {
        l->setFont(Fuente("Comic Sans MS", 13));
        PonerColor(l, QPalette::WindowText, ColorQt(Blanco));
    }

    c.Panel1->setFrameShape(QFrame::NoFrame);
    // The second bevel lies one pixel further in with its colours swapped, which makes the outer
    // edge look raised and the inner one sunken.
    PintarDebajo(c.Panel1, [](QPainter& q, const QRect& r) {
        q.fillRect(r, ColorQt(CaraPanel));
        Bisel(q, r, ColorQt(Luz), ColorQt(Sombra));
        Bisel(q, r.adjusted(1, 1, -1, -1), ColorQt(Sombra), ColorQt(Luz));
    });
    PonerColor(c.Panel1, QPalette::Window, ColorQt(CaraPanel));
    PonerColor(c.Panel1, QPalette::WindowText, ColorQt(Marino));
    // In a dialog, a focused auto-default button becomes the default one and would take Enter.
    for (QPushButton* b : {c.ButtonComenzar, c.ButtonTerminar}) b->setAutoDefault(false);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{c.ButtonComenzar, c.ButtonTerminar, c.Niveles[0],
                                                                      c.Niveles[1], c.Niveles[2], c.CheckLetras})
        b->setCursor(CursorMano());
    c.ButtonComenzar->setDefault(true);
    c.ButtonTerminar->hide();
    c.Niveles[0]->setChecked(true);
    // Ticked before `toggled` is connected, so `CheckLetrasClick` does not run here and the letter
    // box and its caption are hidden by hand below.
    c.CheckLetras->setChecked(true);
    c.LabelLetras->hide();
    c.EditLetras->hide();
    connect(c.ButtonComenzar, &QPushButton::clicked, this, [this] { ButtonComenzarClick(); });
    connect(c.ButtonTerminar, &QPushButton::clicked, this, [this] { ButtonTerminarClick(); });
    connect(c.CheckLetras, &QCheckBox::toggled, this, &TVentanaJuegoLetra::CheckLetrasClick);

    // Key preview: the window judges every key, also those typed into the edit box.
    new SuperficieTecleo(*this, this);
    c.EditLetras->installEventFilter(this);
    EditableDeNuevo();
}

// Lets the box take the focus again by click and by Tab.
void TVentanaJuegoLetra::EditableDeNuevo() { c_.EditLetras->setFocusPolicy(Qt::StrongFocus); }

void TVentanaJuegoLetra::Abrir() { exec(); }

void TVentanaJuegoLetra::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The typing surface has just taken the focus from every control.
    EditableDeNuevo();
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Going on would recentre the window and call `FormShow` in the middle of a game.
    if (e->spontaneous()) return;
    if (const QScreen* s = screen()) {
        const QRect r = s->geometry();
        // Adding the screen's own origin keeps this right on a second monitor: a window 600 wide
        // on a screen 1920 wide that starts at 1920 goes to x = 1920 + 660 = 2580.
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    FormShow();
}

void TVentanaJuegoLetra::setVisible(bool visible) {
    // The controls must exist before the show event arrives, since `showEvent` uses the edit box.
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TVentanaJuegoLetra::done(int r) {
    // `done` may be called on a window that was never shown, and `FormClose` updates the controls.
    PrepararControles();
    FormClose();
    QDialog::done(r);
}

// `isVisibleTo` ignores whether the window itself is on screen. `MostrarComun` shows one button or
// the other, so Enter starts a game while the settings are visible and Escape ends it while they
// are not; in the opposite cases both keys go to `Tecla`.
void TVentanaJuegoLetra::FormKeyPress(int key) {
    PrepararControles();
    // The default and cancel buttons take Enter and Escape while they are shown; a hidden
    // one lets the key through as a character.
    if (key == '\r' && c_.ButtonComenzar->isVisibleTo(this)) {
        ButtonComenzarClick();
        return;
    }
    if (key == 27 && c_.ButtonTerminar->isVisibleTo(this)) {
        ButtonTerminarClick();
        return;
    }
    Tecla(key);
}

bool TVentanaJuegoLetra::eventFilter(QObject* o, QEvent* e) {
    if (o != c_.EditLetras) return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Escape is given its code 27 explicitly, not left to the text the platform puts in the
        // event.
        const QString texto = k->key() == Qt::Key_Escape ? QString(QChar(27)) : k->text();
        // Arrows and modifiers carry no text and Tab moves the focus, so they keep their usual
        // effect and the game does not see them.
        if (texto.isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        // Going by code points makes a surrogate pair count as one key. The game gets Windows-1252
        // codes: ñ gives 241 and € gives 128, while a Cyrillic letter has no code and arrives as
        // `TeclaSinCodigo`. Delete (0x7F) is left to the edit box.
        for (const char32_t u : texto.toUcs4()) {
            if (u == 0 || u == 0x7F) continue;
            const int c = cp1252::DeUnicode(u);
            FormKeyPress(c < 0 ? TeclaSinCodigo : c);
        }
        // Enter and Escape are the window's; the edit box has no use for them.
        return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
    }
    if (e->type() == QEvent::InputMethod) {
        // Text composed by an input method arrives here without a key press. Only the committed
        // part counts, and the edit box still receives it.
        for (const char32_t u : static_cast<QInputMethodEvent*>(e)->commitString().toUcs4()) {
            const int c = cp1252::DeUnicode(u);
            FormKeyPress(c < 0 ? TeclaSinCodigo : c);
        }
    }
    return false;
}

void TVentanaJuegoLetra::CheckLetrasClick() {
    const bool propias = !c_.CheckLetras->isChecked();
    c_.EditLetras->setVisible(propias);
    c_.LabelLetras->setVisible(propias);
    if (propias) c_.EditLetras->setFocus();
}

AjustesJuego TVentanaJuegoLetra::Ajustes() const {
    AjustesJuego a;
    // Novato is also the answer when no level is ticked.
    a.Nivel = c_.Niveles[2]->isChecked()   ? NivelJuego::Experto
              : c_.Niveles[1]->isChecked() ? NivelJuego::Normal
                                           : NivelJuego::Novato;
    a.ConTodasLasLetras = c_.CheckLetras->isChecked();
    a.Letras = deQString(c_.EditLetras->text());
    return a;
}

void TVentanaJuegoLetra::MostrarComun(const RotulosPuntos& r, bool ajustesVisibles, bool enMarcha, int intervalo) {
    // Same order as `c_.Puntos`; the two are paired by index.
    const Texto* rotulos[] = {&r.Positivos, &r.Negativos, &r.Total, &r.Maxima};
    for (std::size_t i = 0; i < c_.Puntos.size(); ++i) {
        const QString t = aQString(*rotulos[i]);
        if (c_.Puntos[i]->text() != t) c_.Puntos[i]->setText(t);
    }
    // Done before anything is hidden, because Qt passes the focus of a hidden widget on to another
    // control.
    if (!ajustesVisibles && focusWidget() == c_.EditLetras) setFocus();
    c_.PanelNLetras->setVisible(ajustesVisibles);
    c_.ButtonComenzar->setVisible(ajustesVisibles);
    c_.ButtonTerminar->setVisible(!ajustesVisibles);
    // Changing the interval of a running `QTimer` restarts its count. This runs after each key
    // too, so without the comparison fast typing would keep putting off the next tick.
    // `ArrancarSiParado` is used below for the same reason.
    if (Timer1->interval() != intervalo) Timer1->setInterval(intervalo);
    if (enMarcha)
        ArrancarSiParado(*Timer1);
    else
        Timer1->stop();
}

void TVentanaJuegoLetra::Avisar(const Aviso& a) {
    // One notice may carry both a sound and a refusal; the sound is started first.
    if (a.Suena) ReproducirSonido(*a.Suena);
    if (!a.Rechazo.empty()) MostrarMensaje(a.Rechazo, tmError);
}

namespace {
const QString& RutaVolcado() {
    // Read once, at the first call; later changes to the environment have no effect.
    static const QString ruta = qEnvironmentVariable("TECLUMA_ESTADO_JUEGO");
    return ruta;
}
}  // namespace

bool TVentanaJuegoLetra::Volcando() { return !RutaVolcado().isEmpty(); }

void TVentanaJuegoLetra::Volcar(const QString& estado) {
    // The state is compared with the last one that reached the file, so an unchanged game writes
    // nothing.
    if (!Volcando() || estado == volcado_) return;
    // Replaced whole by a rename, so a reader never sees half of it; no sync to the disk, as
    // the state changes at every tick.
    const QString temporal = RutaVolcado() + QStringLiteral(".nuevo");
    QFile f(temporal);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    const QByteArray datos = estado.toUtf8();
    // The writing is buffered, so the file is closed before the rename to have its bytes in place.
    const bool escrito = f.write(datos) == datos.size();
    f.close();
    // `volcado_` changes only once the rename has succeeded; after a failure the same state is
    // tried again at the next call.
    if (escrito &&
        std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(RutaVolcado()).constData()) == 0)
        volcado_ = estado;
}
