/*
 * Displays an exam text read-only and can save it as a text file or print it. PonerTexto splits
 * the text into lineas_, and from then on the memo, the two count labels, the file and the
 * printout all come from that one vector. FormShow writes the counts at each showing, so the lines
 * have to be set before the window is shown. Saving and printing leave the window open.
 */
#include "results/ui/TFVerExamen.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "common/ui/MensajesError.h"
#include "platform/ui/TextoQt.h"
#include "results/ArchivoInforme.h"
#include "results/VisorExamen.h"
#include "results/ui/ImprimirExamen.h"
#include "ui_TFVerExamen.h"

TFVerExamen* FVerExamen = nullptr;

namespace {
const QColor Marino(0x00, 0x00, 0x80);
}

TFVerExamen::TFVerExamen(QWidget* padre) : QDialog(padre), ui(std::make_unique<Ui::TFVerExamen>()) {
    // CustomizeWindowHint turns off the default decorations, so the title bar carries just the two
    // asked for, the title and the close button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(492, 273);
    setModal(true);
    setWindowTitle(QStringLiteral("Ver/Imprimir Examen"));
    setFont(Fuente("MS Sans Serif", 11));
}

void TFVerExamen::setVisible(bool visible) {
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TFVerExamen::Construir() {
    ui->setupUi(this);

    QPlainTextEdit* memo = ui->Memo1;
    memo->setFont(Fuente("MS Sans Serif", 13));
    PonerColor(memo, QPalette::Text, Marino);
    memo->setFrameShape(QFrame::Box);
    memo->setFrameShadow(QFrame::Plain);
    // Set on the viewport because that child widget, not the memo itself, lies under the pointer
    // over the text.
    memo->viewport()->setCursor(Qt::ArrowCursor);
    // Read-only text with no edit menu to offer.
    memo->setContextMenuPolicy(Qt::PreventContextMenu);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    ui->Panel1->setAutoFillBackground(true);
    PonerColor(ui->Panel1, QPalette::Window, Qt::white);
    for (QLabel* l : {ui->LabelNLin, ui->LabelNCar}) PonerColor(l, QPalette::WindowText, Marino);

    ui->BitBtnImprimir->setIcon(QIcon(QStringLiteral(":/pictures/verexamen/imprimir.svg")));
    ui->btnGuardar->setIcon(QIcon(QStringLiteral(":/pictures/resultados/guardar.svg")));
    ui->btnCerrar->setIcon(QIcon(QStringLiteral(":/pictures/resultados/cerrar.svg")));
    for (QPushButton* b : {ui->BitBtnImprimir, ui->btnGuardar, ui->btnCerrar}) {
        b->setIconSize(QSize(18, 18));
        b->setCursor(CursorMano());
    }
    connect(ui->BitBtnImprimir, &QPushButton::clicked, this, &TFVerExamen::BitBtnImprimirClick);
    connect(ui->btnGuardar, &QPushButton::clicked, this, &TFVerExamen::btnGuardarClick);
    connect(ui->btnCerrar, &QPushButton::clicked, this, [this] { done(2); });
}

TFVerExamen::~TFVerExamen() = default;

void TFVerExamen::PonerTexto(std::string_view texto) {
    PrepararControles();
    lineas_ = LineasVisor(texto);
    QString todo;
    for (std::size_t i = 0; i < lineas_.size(); ++i) {
        // The break goes before each line but the first, so three lines get two breaks and no
        // empty line trails.
        if (i) todo += QLatin1Char('\n');
        todo += aQString(lineas_[i]);
    }
    ui->Memo1->setPlainText(todo);
    ui->Memo1->moveCursor(QTextCursor::Start);
}

void TFVerExamen::MostrarExamen(std::string_view texto) {
    PonerTexto(texto);
    exec();
}

void TFVerExamen::showEvent(QShowEvent* e) {
    // Centres on the whole screen, panels included: on 1920 by 1080 from the origin, (959, 539)
    // less (245, 136) puts the corner at (714, 403).
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->geometry().center() - rect().center());
    FormShow();
    QDialog::showEvent(e);
}

void TFVerExamen::FormShow() {
    ui->LabelNLin->setText(aQString(RotuloNLin(lineas_)));
    ui->LabelNCar->setText(aQString(RotuloNCar(lineas_)));
}

void TFVerExamen::btnGuardarClick() {
    const QString elegido = PedirArchivoGuardar(this, QStringLiteral("Salvar examen como..."),
                                                QStringLiteral("Archivo de texto (*.txt)"), {}, false);
    if (elegido.isEmpty()) return;
    const std::string archivo = ConExtensionTxt(QFile::encodeName(elegido).toStdString());
    // The answer of SinError is not needed: nothing follows the write, and the window stays open
    // either way.
    SinError(GuardarTexto(TextoArchivo(lineas_), archivo, CodigoError::guardarTexto));
}

void TFVerExamen::BitBtnImprimirClick() {
    QString impresora;
    // The call receives impresora to fill in, and only the failure message uses it, to name the
    // printer. A printout that worked is not announced.
    switch (ImprimirEnPredeterminada(lineas_, QStringLiteral("Examen de mecanografía"), impresora)) {
        case Impresion::hecha:
            break;
        case Impresion::sinImpresora:
            MostrarMensaje(
                "No hay ninguna impresora instalada. Instale una impresora en el sistema para poder imprimir el "
                "examen."_w,
                tmAviso);
            break;
        case Impresion::fallida:
            MostrarMensaje("No se ha podido imprimir el examen en la impresora \""_w + deQString(impresora) + "\".",
                           tmError);
            break;
    }
}
