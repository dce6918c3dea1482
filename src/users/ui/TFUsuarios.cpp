#include "users/ui/TFUsuarios.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <initializer_list>

#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/DibujoSvg.h"
#include "common/ui/Estilos.h"
#include "common/ui/ListaVentanas.h"
#include "common/ui/Marcos.h"
#include "common/ui/MensajesError.h"
#include "platform/Archivos.h"
#include "platform/ui/TextoQt.h"
#include "ui_TFUsuarios.h"
#include "users/ArchivoDatos.h"
#include "users/DatosUsuario.h"
#include "users/Sesion.h"
#include "users/TIniFile.h"

TFUsuarios* FUsuarios = nullptr;

namespace {

QPixmap Dibujo(const char* nombre, int lado) {
    return PixmapSvg(QStringLiteral(":/pictures/datos/") + QString::fromLatin1(nombre), QSize(lado, lado));
}

// While the data file is busy the windows keep painting, with the waiting cursor over them.
// What the learner types or clicks meanwhile, and a signal to end the program (its pipe is a
// socket notifier), wait for the file too: handled now, they could start another use of the
// file in the middle of this one.
void AtenderVentanas() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void CursorEspera(bool ocupado) {
    if (ocupado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace

TFUsuarios& VentanaUsuarios() {
    if (!FUsuarios) VentanasDelPrograma().Crear(FUsuarios);
    return *FUsuarios;
}

TFUsuarios::TFUsuarios(QWidget* padre) : QDialog(padre), ui(std::make_unique<Ui::TFUsuarios>()) {
    setObjectName(QStringLiteral("FUsuarios"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    FormCreate();
}

TFUsuarios::~TFUsuarios() = default;

void TFUsuarios::FormCreate() {
    PrepararArchivoDatos();
    Espera().atender = AtenderVentanas;
    Espera().ocupado = CursorEspera;
    EntornoDeDatos().avisar = [](const Resultado& aviso) { SinError(aviso); };
    setWindowTitle(QStringLiteral("Usuarios"));
}

void TFUsuarios::setVisible(bool visible) {
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TFUsuarios::Construir() {
    ui->setupUi(this);
    PonerFondo(ui->PanelMarco, QColor(0xc0, 0xc0, 0xc0));
    PonerMarco(ui->PanelBlanco, QColor(Qt::white), QColor(0x80, 0x80, 0x80), 1);
    for (QLabel* l : ui->PanelBlanco->findChildren<QLabel*>())
        PonerColor(l, QPalette::WindowText, QColor(0x1d, 0x4f, 0x91));
    PonerMascaraClave(ui->EditClave);
    PonerMascaraClave(ui->EditRepetirClave);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(12);
    setFont(f);
    QFont negrita = f;
    negrita.setBold(true);
    ui->Label1->setFont(negrita);

    ui->Image1->setPixmap(Dibujo("usuarios.svg", 64));
    ui->ImgAceptar->setPixmap(Dibujo("aceptar.svg", 16));
    ui->ImgCancelar->setPixmap(Dibujo("cancelar.svg", 16));
    for (QLabel* l : {ui->LabelAceptar, ui->LabelCancelar, ui->ImgAceptar, ui->ImgCancelar}) {
        l->setCursor(CursorMano());
        l->installEventFilter(this);
    }
    // Enter and Escape act on the dialog before the boxes see them.
    for (QObject* o : {static_cast<QObject*>(ui->CBUsuarios), static_cast<QObject*>(ui->EditClave),
                       static_cast<QObject*>(ui->EditRepetirClave)})
        o->installEventFilter(this);
    alturaFila_ = ui->EditRepetirClave->y() - ui->EditClave->y();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->Linea, ui->ImgAceptar, ui->LabelAceptar, ui->ImgCancelar, ui->LabelCancelar, ui->BtnAceptar,
             ui->BtnCancelar, ui->ButtonAceptar, ui->ButtonCancelar, ui->PanelBlanco, ui->PanelMarco, this})
        debajo_.emplace_back(w, w->geometry());
    ui->BtnAceptar->setDefault(true);
    connect(ui->BtnAceptar, &QPushButton::clicked, this, &TFUsuarios::BtnAceptarClick);
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &TFUsuarios::BtnCancelarClick);
}

int TFUsuarios::Ejecutar(Modo modo) {
    PrepararControles();
    ui->CBUsuarios->setEditable(modo == Modo::registro);
    if (QLineEdit* e = ui->CBUsuarios->lineEdit()) e->installEventFilter(this);
    AjustarAlModo();
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    // Filled before showing: while a busy file is waited for the windows keep answering, and
    // a click then must not reach a dialog that is not yet running.
    FormShow();
    return exec();
}

bool TFUsuarios::Registro() const { return ui->CBUsuarios->isEditable(); }

void TFUsuarios::AjustarAlModo() {
    const bool registro = Registro();
    ui->LabelRepetirClave->setVisible(registro);
    ui->EditRepetirClave->setVisible(registro);
    const int subir = registro ? 0 : alturaFila_;
    for (const auto& [w, lugar] : debajo_) {
        // The panels and the window keep their top and lose the row's height.
        if (w == ui->PanelBlanco || w == ui->PanelMarco || w == this)
            w->resize(lugar.width(), lugar.height() - subir);
        else
            w->move(lugar.x(), lugar.y() - subir);
    }
}

void TFUsuarios::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ui->CBUsuarios->setFocus();
}

void TFUsuarios::FormShow() {
    PrepararControles();
    aceptado_ = false;
    VaciarCaja(ui->EditClave);
    VaciarCaja(ui->EditRepetirClave);
    TablaUsuarios.clear();
    ui->CBUsuarios->clear();
    ConResultado<std::vector<std::pair<Texto, Texto>>> usuarios = LeerUsuarios();
    TablaUsuarios = std::move(usuarios.valor);
    QStringList nombres;
    nombres.reserve(static_cast<qsizetype>(TablaUsuarios.size()));
    for (const auto& u : TablaUsuarios) nombres << aQString(u.first);
    ui->CBUsuarios->addItems(nombres);
    if (Registro()) {
        ui->Label1->setText(QStringLiteral("Escriba el nombre y la clave del nuevo usuario que desea registrar:"));
        ui->CBUsuarios->setCurrentIndex(-1);
        ui->CBUsuarios->setEditText(QString());
    } else {
        ui->Label1->setText(QStringLiteral("Elija un nombre de la lista y escriba la clave:"));
        ui->CBUsuarios->setCurrentIndex(nombres.isEmpty() ? -1 : 0);
    }
    ui->CBUsuarios->setFocus();
    SinError(usuarios.resultado);
}

// The window itself is never const: what asks for what was typed makes the controls first.
Texto TFUsuarios::Nombre() const {
    const_cast<TFUsuarios*>(this)->PrepararControles();
    return aceptado_ ? nombreAceptado_ : deQString(ui->CBUsuarios->currentText());
}

std::string TFUsuarios::ClaveUtf8() const {
    const_cast<TFUsuarios*>(this)->PrepararControles();
    return ui->EditClave->text().toStdString();
}

Texto TFUsuarios::ClaveGuardada() const {
    const Texto nombre = Nombre();
    for (const auto& u : TablaUsuarios)
        if (u.first == nombre) return u.second;
    return {};
}

void TFUsuarios::OlvidarClave() {
    PrepararControles();
    VaciarCaja(ui->EditClave);
    VaciarCaja(ui->EditRepetirClave);
}

bool TFUsuarios::AceptarInicio() {
    std::string escrita = ClaveUtf8();
    const Resultado r = ComprobarInicio(Nombre(), escrita, ClaveGuardada());
    ::OlvidarClave(escrita);
    return SinError(r);
}

bool TFUsuarios::AceptarRegistro() {
    std::string clave = ClaveUtf8();
    std::string repetida = ui->EditRepetirClave->text().toStdString();
    const Resultado r = ComprobarRegistro(Nombre(), clave, repetida, TablaUsuarios);
    ::OlvidarClave(clave);
    ::OlvidarClave(repetida);
    return SinError(r);
}

void TFUsuarios::BtnAceptarClick() {
    Subrayar(ui->LabelAceptar, false);
    if (!(Registro() ? AceptarRegistro() : AceptarInicio())) return;
    // Closing lets the combo match its text to an item without regard to case ("ana" to
    // "Ana"): the name is the one accepted here.
    nombreAceptado_ = deQString(ui->CBUsuarios->currentText());
    aceptado_ = true;
    done(1);
}

void TFUsuarios::BtnCancelarClick() {
    Subrayar(ui->LabelCancelar, false);
    done(2);
}

void TFUsuarios::Subrayar(QLabel* etiqueta, bool si) {
    QFont f = etiqueta->font();
    f.setUnderline(si);
    etiqueta->setFont(f);
}

void TFUsuarios::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        BtnCancelarClick();
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        BtnAceptarClick();
    else
        QDialog::keyPressEvent(e);
}

bool TFUsuarios::eventFilter(QObject* o, QEvent* e) {
    const bool aceptar = o == ui->LabelAceptar || o == ui->ImgAceptar;
    const bool cancelar = o == ui->LabelCancelar || o == ui->ImgCancelar;
    switch (e->type()) {
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
                keyPressEvent(static_cast<QKeyEvent*>(e));
                return true;
            }
            break;
        }
        case QEvent::Enter:
            if (o == ui->LabelAceptar || o == ui->LabelCancelar) Subrayar(static_cast<QLabel*>(o), true);
            break;
        case QEvent::Leave:
            if (o == ui->LabelAceptar || o == ui->LabelCancelar) Subrayar(static_cast<QLabel*>(o), false);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                if (aceptar) BtnAceptarClick();
                if (cancelar) BtnCancelarClick();
                if (aceptar || cancelar) return true;
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(o, e);
}
