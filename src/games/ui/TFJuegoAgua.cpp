#include "games/ui/TFJuegoAgua.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStaticText>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "common/TipoMensaje.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/DibujoSvg.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "platform/ui/TextoQt.h"
#include "ui_TFJuegoAgua.h"

TFJuegoAgua* FJuegoAgua = nullptr;

namespace {
using J = JuegoAgua;

constexpr ColorBGR Aguamarina = 0xFFFF00, Azul = 0xFF0000, Marino = 0x800000, Rojo = 0x0000FF, Plata = 0xC0C0C0;
// The window's background, pale sky at the top to deep blue at the bottom.
constexpr ColorBGR FondoArriba = 0xFFF0DC, FondoAbajo = 0xB0602A;
// Panel3, the blue strip that holds the wave edge at the top of the water.
constexpr int AltoFranja = 17;
// ImgJuegoTerminado in Panel2, the water under the strip.
constexpr int IzquierdaTerminado = 212, TopTerminado = 101;
constexpr QSize TamanoTerminado(150, 60);

// The play area's bevel is one pixel: the water lies inside it, on its bottom edge.
const QRect Interior(1, 1, J::AnchoJuego - 2, J::AltoJuego - 2);
int TopAgua(int alto) { return Interior.bottom() + 1 - alto; }
QRect RectAgua(int alto) { return QRect(Interior.left(), TopAgua(alto), Interior.width(), alto) & Interior; }

void PonerTexto(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}
}  // namespace

// The play area (PanelJuego): the groups falling on aqua and the water over them, painted
// only where the window asks.
class PanelJuegoAgua : public QWidget {
public:
    PanelJuegoAgua(const JuegoAgua& juego, QWidget* padre) : QWidget(padre), juego_(juego) {
        // Every pixel of a repaint is painted here: nothing under it is repainted first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("PanelJuego"));
        setGeometry(8, 28, J::AnchoJuego, J::AltoJuego);
        fuente_ = Fuente("Comic Sans MS", 32, true);
        cenefa_ = PixmapSvg(QStringLiteral(":/pictures/juegos/agua-cenefa.svg"), QSize(J::AnchoCenefa, J::AltoCenefa));
        terminado_ = PixmapSvg(QStringLiteral(":/pictures/juegos/agua-terminado.svg"), TamanoTerminado);
    }

    // What a group covers: its label, or its text where a wide group overflows the label.
    QRect RectGrupo(int c) const {
        const J::Grupo& g = juego_.Grupos[static_cast<std::size_t>(c)];
        const int izquierda = J::IzquierdaGrupo[static_cast<std::size_t>(c)];
        const QRect etiqueta(izquierda, g.Top, J::AnchoGrupo, J::AltoGrupo);
        const int ancho = static_cast<int>(std::ceil(Rotulo(c).size().width())) + 2;
        return etiqueta | QRect(izquierda + (J::AnchoGrupo - ancho) / 2, g.Top, ancho, J::AltoGrupo);
    }
    // The rows of the wave edge, where it is not under the top of the play area.
    QRect RectCenefa() const {
        return QRect(Interior.left(), TopAgua(juego_.AltoAgua), Interior.width(), J::AltoCenefa) &
               RectAgua(juego_.AltoAgua);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const QRegion& zona = e->region();
        for (const QRect& r : zona) p.fillRect(r, ColorQt(Aguamarina));
        // The inner bevel, lowered.
        p.fillRect(QRect(0, 0, width(), 1), QColor(128, 128, 128));
        p.fillRect(QRect(0, 0, 1, height()), QColor(128, 128, 128));
        p.fillRect(QRect(0, height() - 1, width(), 1), Qt::white);
        p.fillRect(QRect(width() - 1, 0, 1, height()), Qt::white);

        p.setClipRect(Interior);
        p.setFont(fuente_);
        for (int c = 0; c < J::NColumnas; ++c) {
            const J::Grupo& g = juego_.Grupos[static_cast<std::size_t>(c)];
            if (g.Rotulo.empty() || !zona.intersects(RectGrupo(c))) continue;
            const QStaticText& t = Rotulo(c);
            const QSizeF tamano = t.size();
            const qreal x = J::IzquierdaGrupo[static_cast<std::size_t>(c)] + (J::AnchoGrupo - tamano.width()) / 2;
            const qreal y = g.Top + (J::AltoGrupo - tamano.height()) / 2;
            p.setPen(ColorQt(g.Color));
            p.drawStaticText(QPointF(std::round(x), std::round(y)), t);
        }

        // The water stands over the groups that sink into it.
        const QRect agua = RectAgua(juego_.AltoAgua);
        if (agua.isEmpty() || !zona.intersects(agua)) return;
        const int top = TopAgua(juego_.AltoAgua);
        p.fillRect(agua, ColorQt(Azul));
        p.setClipRect(QRect(agua.left(), top, agua.width(), AltoFranja) & agua);
        p.drawPixmap(Interior.left() + juego_.IzquierdaCenefa, top, cenefa_);
        if (juego_.JuegoTerminado) {
            p.setClipRect(QRect(agua.left(), top + AltoFranja, agua.width(), juego_.AltoAgua - AltoFranja) & agua);
            p.drawPixmap(agua.left() + IzquierdaTerminado, top + AltoFranja + TopTerminado, terminado_);
        }
    }

private:
    // A group's caption laid out once for each text it shows.
    const QStaticText& Rotulo(int c) const {
        const auto i = static_cast<std::size_t>(c);
        const Texto& r = juego_.Grupos[i].Rotulo;
        if (!preparado_[i] || dibujado_[i] != r) {
            rotulos_[i].setText(aQString(r));
            rotulos_[i].setTextFormat(Qt::PlainText);
            rotulos_[i].prepare(QTransform(), fuente_);
            dibujado_[i] = r;
            preparado_[i] = true;
        }
        return rotulos_[i];
    }

    const JuegoAgua& juego_;
    QFont fuente_;
    QPixmap cenefa_, terminado_;
    mutable std::array<QStaticText, J::NColumnas> rotulos_;
    mutable std::array<Texto, J::NColumnas> dibujado_;
    mutable std::array<bool, J::NColumnas> preparado_{};
};

TFJuegoAgua::TFJuegoAgua(QWidget* padre) : QDialog(padre), ui(std::make_unique<Ui::TFJuegoAgua>()) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(597, 418);
    setModal(true);
    FijarReloj([reloj = std::make_shared<QElapsedTimer>()] {
        if (!reloj->isValid()) reloj->start();
        return reloj->elapsed();
    });
    setWindowTitle(QStringLiteral("Lluvia de letras"));
    setFont(Fuente("Comic Sans MS", 12));
}

void TFJuegoAgua::setVisible(bool visible) {
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TFJuegoAgua::Construir() {
    ui->setupUi(this);

    ui->Label8->setFont(Fuente("Comic Sans MS", 19));
    PonerColor(ui->Label8, QPalette::WindowText, ColorQt(Marino));
    PonerColor(ui->Label6, QPalette::WindowText, ColorQt(Marino));
    PonerColor(ui->Label7, QPalette::WindowText, ColorQt(Rojo));
    ui->LabelPuntos->setFont(Fuente("Comic Sans MS", 16, true));
    PonerColor(ui->LabelPuntos, QPalette::WindowText, ColorQt(Marino));
    ui->LabelErrores->setFont(Fuente("Comic Sans MS", 16, true));
    PonerColor(ui->LabelErrores, QPalette::WindowText, ColorQt(Rojo));
    // Panel1: silver, its bevel raised.
    PintarDebajo(ui->Panel1, [](QPainter& p, const QRect& r) {
        p.fillRect(r, ColorQt(Plata));
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::white);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::white);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(128, 128, 128));
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(128, 128, 128));
    });
    ui->BtnComenzar->setDefault(true);
    for (QPushButton* b : {ui->BtnComenzar, ui->BtnTerminar}) {
        b->setAutoDefault(false);
        b->setCursor(CursorMano());
    }

    // The background picture: one column of a vertical gradient, stretched.
    fondo_ = QPixmap(1, height());
    {
        QPainter p(&fondo_);
        Degradado(p, fondo_.rect(), FondoArriba, FondoAbajo, false);
    }

    PanelJuego = new PanelJuegoAgua(juego_, this);
    PanelJuego->lower();
    TimerJuego = new QTimer(this);
    TimerJuego->setObjectName(QStringLiteral("TimerJuego"));
    TimerJuego->setSingleShot(true);
    TimerJuego->setTimerType(Qt::PreciseTimer);
    connect(TimerJuego, &QTimer::timeout, this, &TFJuegoAgua::TimerJuegoTimer);

    connect(ui->BtnComenzar, &QPushButton::clicked, this, &TFJuegoAgua::BtnComenzarClick);
    connect(ui->BtnTerminar, &QPushButton::clicked, this, &TFJuegoAgua::ButtonTerminarClick);
    connect(ui->CheckLetras, &QCheckBox::toggled, this, &TFJuegoAgua::CheckLetrasClick);
    connect(ui->CBConPalabras, &QCheckBox::toggled, this, &TFJuegoAgua::CBConPalabrasClick);
    connect(ui->EditLetras, &QLineEdit::textChanged, this, &TFJuegoAgua::LeerAjustes);
    for (QRadioButton* r : {ui->RadioNLetras3, ui->RadioNLetras4, ui->RadioNLetras5, ui->RadioNLetras6, ui->RadioNovato,
                            ui->RadioNormal, ui->RadioExperto})
        connect(r, &QRadioButton::toggled, this, &TFJuegoAgua::LeerAjustes);
    LeerAjustes();

    // The window sees every key first (key preview), the box of own letters included.
    new SuperficieTecleo(*this, this);
    ui->EditLetras->installEventFilter(this);
    ui->EditLetras->setFocusPolicy(Qt::StrongFocus);
}

void TFJuegoAgua::FijarReloj(std::function<qint64()> milisegundos) {
    milisegundos_ = std::move(milisegundos);
    ultimo_ = milisegundos_();
}

int TFJuegoAgua::Transcurrido() {
    const qint64 ahora = milisegundos_();
    const qint64 d = ahora - ultimo_;
    ultimo_ = ahora;
    return static_cast<int>(std::clamp<qint64>(d, 0, 1 << 30));
}

TFJuegoAgua::~TFJuegoAgua() = default;

unsigned TFJuegoAgua::Semilla() {
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The window itself is never const: what asks for its play area makes the controls first.
const JuegoAgua& TFJuegoAgua::Juego() const {
    const_cast<TFJuegoAgua*>(this)->PrepararControles();
    return juego_;
}

QRect TFJuegoAgua::RectJuego() const {
    const_cast<TFJuegoAgua*>(this)->PrepararControles();
    return PanelJuego->geometry();
}

QRect TFJuegoAgua::RectGrupo(int columna) const {
    const_cast<TFJuegoAgua*>(this)->PrepararControles();
    return PanelJuego->RectGrupo(columna).translated(PanelJuego->pos());
}

void TFJuegoAgua::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The typing surface takes the focus from every control as the window shows; the box of
    // own letters keeps it, so that the letters can be typed there.
    ui->EditLetras->setFocusPolicy(Qt::StrongFocus);
    if (!e->spontaneous()) FormShow();
}

void TFJuegoAgua::FormShow() {
    Sincronizar();
    LeerAjustes();
    const Instantanea antes = Tomar();
    juego_.Reiniciar(Semilla());
    Repintar(antes);
    Mostrar();
    if (const QScreen* s = screen()) {
        const QRect r = s->geometry();
        move(r.x() + (r.width() - frameGeometry().width()) / 2, r.y() + (r.height() - frameGeometry().height()) / 2);
    }
    setFocus();
    Programar();
}

void TFJuegoAgua::done(int r) {
    PrepararControles();
    FormClose();
    QDialog::done(r);
}

void TFJuegoAgua::FormClose() {
    Sincronizar();
    juego_.Cerrar();
    Mostrar();
    TimerJuego->stop();
}

void TFJuegoAgua::BtnComenzarClick() {
    Sincronizar();
    LeerAjustes();
    const Instantanea antes = Tomar();
    const RechazoAgua r = juego_.Comenzar(Semilla());
    if (r == RechazoAgua::SinLetras)
        MostrarMensaje("Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar..."_w,
                       tmError);
    else if (r == RechazoAgua::PocasLetras)
        MostrarMensaje("Mínimo 8 letras distintas, listillo..."_w, tmError);
    Repintar(antes);
    Mostrar();
    if (r == RechazoAgua::Ninguno) setFocus();
    Programar();
}

void TFJuegoAgua::ButtonTerminarClick() {
    Sincronizar();
    juego_.Terminar();
    Mostrar();
    Programar();
}

void TFJuegoAgua::CheckLetrasClick() {
    const bool propias = !ui->CheckLetras->isChecked();
    ui->LabelLetras->setVisible(propias);
    ui->EditLetras->setVisible(propias);
    if (propias) ui->EditLetras->setFocus();
    LeerAjustes();
}

void TFJuegoAgua::CBConPalabrasClick() {
    const bool palabras = ui->CBConPalabras->isChecked();
    ui->CheckLetras->setVisible(!palabras);
    if (!ui->CheckLetras->isChecked()) {
        ui->LabelLetras->setVisible(!palabras);
        ui->EditLetras->setVisible(!palabras);
    }
    LeerAjustes();
}

void TFJuegoAgua::LeerAjustes() {
    const auto Marcado = [](std::initializer_list<const QRadioButton*> radios) {
        int i = 0;
        for (const QRadioButton* r : radios) {
            if (r->isChecked()) return i;
            ++i;
        }
        return -1;
    };
    AjustesAgua& a = juego_.Ajustes;
    a.ConPalabras = ui->CBConPalabras->isChecked();
    a.TodasLasLetras = ui->CheckLetras->isChecked();
    a.LetrasPropias = deQString(ui->EditLetras->text());
    a.NLetras = Marcado({ui->RadioNLetras3, ui->RadioNLetras4, ui->RadioNLetras5, ui->RadioNLetras6});
    a.Modalidad = Marcado({ui->RadioNovato, ui->RadioNormal, ui->RadioExperto});
}

void TFJuegoAgua::FormKeyPress(int key) {
    // Enter presses the default button and Escape the cancel one, while they are shown.
    if (key == '\r' && !juego_.EnMarcha()) {
        BtnComenzarClick();
        return;
    }
    if (key == 27 && juego_.EnMarcha()) {
        ButtonTerminarClick();
        return;
    }
    // Judged and shown at once, not at the next tick.
    const Instantanea antes = Tomar();
    juego_.Tecla(key);
    Repintar(antes);
    Mostrar();
}

bool TFJuegoAgua::eventFilter(QObject* o, QEvent* e) {
    if (o != ui->EditLetras) return QDialog::eventFilter(o, e);
    QString texto;
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape) {
            FormKeyPress(tecla == Qt::Key_Escape ? 27 : '\r');
            return true;
        }
        texto = static_cast<QKeyEvent*>(e)->text();
    } else if (e->type() == QEvent::InputMethod) {
        texto = static_cast<QInputMethodEvent*>(e)->commitString();
    }
    // The window sees the key first; the box then types it as usual.
    for (const char32_t u : texto.toUcs4()) {
        if (u == 0 || u == U'\t' || u == 0x7F) continue;
        const int c = cp1252::DeUnicode(u);
        FormKeyPress(c < 0 ? TeclaSinCodigo : c);
    }
    return false;
}

void TFJuegoAgua::Paso(int ms) {
    PrepararControles();
    const Instantanea antes = Tomar();
    juego_.Avanzar(ms);
    Repintar(antes);
    Mostrar();
    Programar();
}

void TFJuegoAgua::TimerJuegoTimer() { Paso(Transcurrido()); }

void TFJuegoAgua::Sincronizar() {
    const Instantanea antes = Tomar();
    juego_.Avanzar(Transcurrido());
    Repintar(antes);
}

void TFJuegoAgua::Programar() {
    const int ms = juego_.HastaSiguiente();
    if (ms < 0)
        TimerJuego->stop();
    else
        TimerJuego->start(ms);
}

void TFJuegoAgua::Mostrar() {
    PonerTexto(ui->LabelPuntos, QString::number(juego_.Puntos));
    PonerTexto(ui->LabelErrores, QString::number(juego_.Errores));
    const bool enMarcha = juego_.EnMarcha();
    ui->PanelConLetras->setVisible(!enMarcha);
    ui->BtnComenzar->setVisible(!enMarcha);
    ui->BtnTerminar->setVisible(enMarcha);
}

TFJuegoAgua::Instantanea TFJuegoAgua::Tomar() const {
    Instantanea i{};
    for (int c = 0; c < J::NColumnas; ++c) i.grupos[static_cast<std::size_t>(c)] = PanelJuego->RectGrupo(c);
    i.estado = juego_.Grupos;
    i.agua = juego_.AltoAgua;
    i.cenefa = juego_.IzquierdaCenefa;
    i.terminado = juego_.JuegoTerminado;
    return i;
}

void TFJuegoAgua::Repintar(const Instantanea& antes) {
    for (int c = 0; c < J::NColumnas; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const J::Grupo& a = antes.estado[i];
        const J::Grupo& g = juego_.Grupos[i];
        if (a.Top == g.Top && a.Rotulo == g.Rotulo && a.Color == g.Color) continue;
        PanelJuego->update(antes.grupos[i]);
        PanelJuego->update(PanelJuego->RectGrupo(c));
    }
    if (antes.agua != juego_.AltoAgua || antes.terminado != juego_.JuegoTerminado) {
        const int top = std::max(std::min(TopAgua(antes.agua), TopAgua(juego_.AltoAgua)), 0);
        PanelJuego->update(QRect(0, top, J::AnchoJuego, J::AltoJuego - top));
    } else if (antes.cenefa != juego_.IzquierdaCenefa) {
        PanelJuego->update(PanelJuego->RectCenefa());
    }
}

void TFJuegoAgua::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    for (const QRect& r : e->region()) p.drawPixmap(r, fondo_, QRect(0, r.top(), 1, r.height()));
}
