#include "content/ui/TFGenerar.h"

#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <chrono>

#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/Estilos.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "common/ui/MensajesError.h"
#include "platform/Archivos.h"
#include "platform/ui/TextoQt.h"
#include "ui_TFGenerar.h"

TFGenerar* FGenerar = nullptr;

namespace {
constexpr ColorBGR ColorVentana = 14609391;
constexpr int AltoSuperior = 201;  // the upper area, and half the grown dialog

// The generated text: editable, but no block of it stays selected and nothing of it reaches
// the clipboard, so the memo offers no copying.
class TMemoTema : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Copy, cut, a drag and the X11 selection all take their data from here.
    QMimeData* createMimeDataFromSelection() const override { return new QMimeData; }

    // MemoTemaKeyDown and MemoTemaKeyUp; the press also drops a selection before it can act
    // on it (a copy while a drag still holds the mouse button).
    void keyPressEvent(QKeyEvent* e) override {
        Colapsar();
        QPlainTextEdit::keyPressEvent(e);
        Colapsar();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QPlainTextEdit::keyReleaseEvent(e);
        Colapsar();
    }
    // MemoTemaClick.
    void mouseReleaseEvent(QMouseEvent* e) override {
        Colapsar();
        QPlainTextEdit::mouseReleaseEvent(e);
        Colapsar();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QPlainTextEdit::mouseDoubleClickEvent(e);
        Colapsar();
    }

private:
    // The selection shrinks to its start.
    void Colapsar() {
        QTextCursor c = textCursor();
        if (!c.hasSelection()) return;
        c.setPosition(c.selectionStart());
        setTextCursor(c);
    }
};

QIcon Glifo(const char* nombre) {
    return QIcon(QStringLiteral(":/pictures/generador/") + QLatin1String(nombre) + QStringLiteral(".svg"));
}
}  // namespace

TFGenerar::TFGenerar(QWidget* padre) : QDialog(padre), ui(std::make_unique<Ui::TFGenerar>()) {
    setObjectName(QStringLiteral("FGenerar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Generador de Temas de Tecluma"));
}

void TFGenerar::setVisible(bool visible) {
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TFGenerar::Construir() {
    ui->setupUi(this);
    FormCreate();
}

TFGenerar::~TFGenerar() = default;

void TFGenerar::FormCreate() {
    setFont(Fuente("MS Sans Serif", 11));
    PonerFondo(this, ColorQt(ColorVentana));

    // The upper area: dark blue at the top to near white at the bottom, stretched.
    QPixmap fondo(1, AltoSuperior);
    QPainter p(&fondo);
    Degradado(p, fondo.rect(), 0x8B3A10, 0xFCF8F4, false);
    p.end();
    ui->Image1->setPixmap(fondo);
    for (QLabel* l : {ui->LabelLetras, ui->LabelNLetras, ui->LabelNPalabras, ui->LabelNLineas})
        PonerColor(l, QPalette::WindowText, Qt::white);
    PonerFondo(ui->GroupOpciones, ColorQt(ColorVentana));
    PonerMarco(ui->PanelArchivoVolver, ColorQt(ColorVentana), QColor(0x80, 0x80, 0x80), 1);
    PonerColor(ui->LabelAhora, QPalette::WindowText, QColor(0x00, 0x00, 0x80));

    MemoTema = new TMemoTema(this);
    MemoTema->setObjectName(QStringLiteral("MemoTema"));
    MemoTema->setGeometry(0, AltoSuperior, width(), AltoSuperior);
    MemoTema->setFont(Fuente("Courier New", 13));
    PonerColor(MemoTema, QPalette::Text, QColor(0x00, 0x00, 0x80));
    MemoTema->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoTema->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTema->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTema->setContextMenuPolicy(Qt::PreventContextMenu);
    setTabOrder(ui->BitBtnPracticar, MemoTema);

    const std::pair<QPushButton*, const char*> botones[] = {{ui->BitBtnGenerar, "generar"},
                                                            {ui->BitBtnCancelar, "cancelar"},
                                                            {ui->BitBtnGuardarEnDisco, "guardar"},
                                                            {ui->BitBtnPracticar, "practicar"}};
    for (const auto& [b, glifo] : botones) {
        b->setIcon(Glifo(glifo));
        b->setIconSize(QSize(16, 16));
        b->setCursor(CursorMano());
    }
    for (QLineEdit* e : {ui->EditNLetras, ui->EditNPalabras, ui->EditNLineas}) e->installEventFilter(this);

    connect(ui->BitBtnGenerar, &QPushButton::clicked, this, &TFGenerar::BitBtnGenerarClick);
    connect(ui->BitBtnCancelar, &QPushButton::clicked, this, [this] { done(2); });
    connect(ui->BitBtnGuardarEnDisco, &QPushButton::clicked, this, &TFGenerar::BitBtnGuardarEnDiscoClick);
    connect(ui->BitBtnPracticar, &QPushButton::clicked, this, &TFGenerar::BitBtnPracticarClick);
    connect(ui->CheckCV, &QCheckBox::clicked, this, &TFGenerar::CheckCVClick);
    const std::pair<QScrollBar*, QLineEdit*> cuentas[] = {{ui->ScrollBarNLetras, ui->EditNLetras},
                                                          {ui->ScrollBarNPalabras, ui->EditNPalabras},
                                                          {ui->ScrollBarNLineas, ui->EditNLineas}};
    // ScrollBarNLetrasChange and its two companions.
    for (const auto& [barra, edit] : cuentas)
        connect(barra, &QScrollBar::valueChanged, edit, [edit = edit](int v) { edit->setText(QString::number(v)); });
}

int TFGenerar::Ejecutar() { return exec(); }

void TFGenerar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TFGenerar::FormShow() {
    ui->PanelArchivoVolver->hide();
    MemoTema->hide();
    setFixedSize(width(), AltoSuperior - ui->PanelArchivoVolver->height());
    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
    VaciarCaja(ui->Editcad);
    ui->Editcad->setFocus();
}

void TFGenerar::reject() { done(2); }

// The window itself is never const: what asks for the theme makes the controls first.
std::vector<Texto> TFGenerar::LineasTema() const {
    const_cast<TFGenerar*>(this)->PrepararControles();
    std::vector<Texto> lineas;
    for (const QString& l : MemoTema->toPlainText().split(QLatin1Char('\n'))) lineas.push_back(deQString(l));
    return lineas;
}

Texto TFGenerar::Letras() const {
    const_cast<TFGenerar*>(this)->PrepararControles();
    return deQString(ui->Editcad->text());
}

void TFGenerar::CheckCVClick() {
    generador_.Opciones.CV = ui->CheckCV->isChecked();
    const FaltanLetras faltan = generador_.TomarLetras(Letras());
    if (faltan.Vocal) {
        MostrarMensaje("Tendrá que escribir alguna vocal entre las letras con las que se generará el tema."_w, tmError);
        ui->Editcad->setFocus();
    }
    if (faltan.Consonante) {
        MostrarMensaje("Tendrá que escribir alguna consonante entre las letras con las que se generará el tema."_w,
                       tmError);
        ui->Editcad->setFocus();
    }
}

void TFGenerar::BitBtnGenerarClick() {
    // Enter generates from an edit that still has the focus: its count is settled first.
    SalirDeCuentas();
    const Texto letras = Letras();
    if (LetrasVacias(letras)) {
        MostrarMensaje("El texto está vacío"_w, tmError);
        ui->Editcad->setFocus();
        return;
    }
    CheckCVClick();
    if (generador_.Opciones.CV && (generador_.Vocales.empty() || generador_.Consonantes.empty())) return;
    generador_.Opciones.CapMay = ui->CheckCapMay->isChecked();
    generador_.Opciones.May = ui->CheckMay->isChecked();

    azar_.seed(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    MemoTema->clear();
    const int NPalabras = LeerCuenta(deQString(ui->EditNPalabras->text()), CuentaPalabras).Valor;
    const int NLetras = LeerCuenta(deQString(ui->EditNLetras->text()), CuentaLetras).Valor;
    const int NLineas = LeerCuenta(deQString(ui->EditNLineas->text()), CuentaLineas).Valor;
    const std::vector<Texto> tema = generador_.GenerarTema(QuitarEspacios(letras), NLineas, NPalabras, NLetras);
    QStringList lineas;
    lineas.reserve(static_cast<qsizetype>(tema.size()));
    for (const Texto& l : tema) lineas << aQString(l);
    MemoTema->setPlainText(lineas.join(QLatin1Char('\n')));
    if (MemoTema->document()->isEmpty()) return;

    ui->PanelArchivoVolver->show();
    MemoTema->show();
    setFixedSize(width(), 2 * AltoSuperior);
    if (const QScreen* s = screen(); s && frameGeometry().bottom() > s->geometry().bottom())
        move(x(), y() - AltoSuperior / 2);
}

void TFGenerar::BitBtnGuardarEnDiscoClick() {
    const QString elegido =
        PedirArchivoGuardar(this, QStringLiteral("Guardar Lección"), QStringLiteral("Archivos de texto (*.txt)"));
    if (elegido.isEmpty()) return;
    const std::string archivo = QFile::encodeName(elegido).toStdString();
    // The dialog asked about the name as typed; the file written is the one named ".txt".
    const std::string destino = ConExtension(archivo, ".txt");
    const QFileInfo guardado(QFile::decodeName(QByteArray::fromStdString(destino)));
    if (destino != archivo && guardado.exists() &&
        Confirmar("El archivo \""_w + deQString(guardado.fileName()) + "\" ya existe. ¿Desea reemplazarlo?"_w) != 1)
        return;
    SinError(GuardarTema(LineasTema(), destino));
}

void TFGenerar::BitBtnPracticarClick() { done(1); }

void TFGenerar::EditNExit(QLineEdit* edit, QScrollBar* barra, const CampoCuenta& campo) {
    const QString antes = edit->text();
    const CuentaLeida c = LeerCuenta(deQString(antes), campo);
    if (c.PorDefecto) {
        barra->setValue(c.Valor);
        edit->setText(QString::number(c.Valor));
    } else if (c.Valor != antes.toInt()) {
        edit->setText(QString::number(c.Valor));
    }
}

void TFGenerar::SalirDeCuentas() {
    EditNExit(ui->EditNLetras, ui->ScrollBarNLetras, CuentaLetras);
    EditNExit(ui->EditNPalabras, ui->ScrollBarNPalabras, CuentaPalabras);
    EditNExit(ui->EditNLineas, ui->ScrollBarNLineas, CuentaLineas);
}

bool TFGenerar::Descartar(const QString& texto) {
    for (QChar c : texto)
        if (!TeclaDeCuenta(deQChar(c))) return true;
    return false;
}

bool TFGenerar::eventFilter(QObject* o, QEvent* e) {
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QDialog::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            // The dialog's own keys (the focus, Enter, Esc), Delete and keys without a character go on.
            switch (k->key()) {
                case Qt::Key_Tab:
                case Qt::Key_Backtab:
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Escape:
                case Qt::Key_Delete:
                    return false;
                default:
                    return !k->text().isEmpty() && Descartar(k->text());
            }
        }
        case QEvent::InputMethod:
            // A dead key and its letter arrive composed.
            return Descartar(static_cast<QInputMethodEvent*>(e)->commitString());
        case QEvent::FocusOut: {
            // A context menu or another window taking the focus leaves the edit where it is.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) break;
            if (edit == ui->EditNLetras) EditNExit(edit, ui->ScrollBarNLetras, CuentaLetras);
            if (edit == ui->EditNPalabras) EditNExit(edit, ui->ScrollBarNPalabras, CuentaPalabras);
            if (edit == ui->EditNLineas) EditNExit(edit, ui->ScrollBarNLineas, CuentaLineas);
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(o, e);
}
