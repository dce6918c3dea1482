/*
 * Shows the lines of a finished practice or of a stored lesson report in a modal dialog and writes
 * those same lines to disk as a web page. The constructor sets up only the window itself; the
 * controls come from Construir, so whatever touches ui calls PrepararControles first. The two
 * Preparar methods fill the memo, the labels and the private fields, and btnGuardarClick later
 * builds the page from those fields and the date label.
 */
#include "results/ui/TFResultados.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/Version.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/Estilos.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "common/ui/MensajesError.h"
#include "online/ui/TVisitarWeb.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"
#include "results/ArchivoInforme.h"
#include "results/InformeHTML.h"
#include "results/ui/TMostrarResultados.h"
#include "ui_TFResultados.h"
#include "users/TDatosUsuario.h"

TFResultados* FResultados = nullptr;

TFResultados::TFResultados(QWidget* padre) : QDialog(padre), ui(std::make_unique<Ui::TFResultados>()) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Resultados de la lección"));
    setFixedSize(640, 600);
    setAutoFillBackground(true);
    PonerColor(this, QPalette::Window, Qt::black);
}

void TFResultados::setVisible(bool visible) {
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TFResultados::Construir() {
    ui->setupUi(this);

    ui->LabelNombrePrograma->setFont(Fuente("Times New Roman", 64, true, true));
    PonerColor(ui->LabelNombrePrograma, QPalette::WindowText, Qt::red);
    ui->Label3->setFont(Fuente("Times New Roman", 27, true));
    PonerColor(ui->Label3, QPalette::WindowText, QColor(0, 255, 0));
    ui->LabelFecha->setFont(Fuente("Times New Roman", 16));
    PonerColor(ui->LabelFecha, QPalette::WindowText, QColor(0, 255, 0));
    ui->LabelWeb3->setFont(Fuente("Times New Roman", 19));
    PonerColor(ui->LabelWeb3, QPalette::WindowText, Qt::red);
    ui->Bevel1->setFrameShape(QFrame::NoFrame);
    PintarDebajo(ui->Bevel1, [](QPainter& p, const QRect& r) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(0x40, 0x40, 0x40));
    });

    ui->Memo1->setFont(Fuente("Times New Roman", 15));
    PonerColor(ui->Memo1, QPalette::Base, Qt::black);
    PonerColor(ui->Memo1, QPalette::Text, QColor(0, 255, 0));
    PonerColor(ui->Memo1, QPalette::Highlight, QColor(0x00, 0x60, 0x00));
    PonerEstiloBarraMemo(ui->Memo1->verticalScrollBar());
    ui->Memo1->document()->setDocumentMargin(8);
    ui->Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ui->Panel1->setAutoFillBackground(true);
    PonerColor(ui->Panel1, QPalette::Window, ColorQt(0xDEEBEF));
    ui->Panel1->setFont(Fuente("MS Sans Serif", 11));
    PonerColor(ui->Label1, QPalette::WindowText, ColorQt(0x555555));
    PonerColor(ui->LabelWeb2, QPalette::WindowText, Qt::white);
    PonerColor(ui->LabelWeb1, QPalette::WindowText, QColor(128, 128, 128));
    // LabelWeb1 lies almost wholly over LabelWeb2, so it must be on top for the white text to show
    // only as the edge of the grey one. It is also the one of the two that Construir gives an
    // event filter.
    ui->LabelWeb1->raise();
    ui->btnGuardar->setIcon(QIcon(QStringLiteral(":/pictures/resultados/guardar.svg")));
    ui->btnCerrar->setIcon(QIcon(QStringLiteral(":/pictures/resultados/cerrar.svg")));
    for (QPushButton* b : {ui->btnGuardar, ui->btnCerrar}) b->setIconSize(QSize(20, 20));

    for (QWidget* w : {ui->LabelWeb1, ui->LabelNombrePrograma, ui->LabelWeb3}) w->installEventFilter(this);
    connect(ui->btnGuardar, &QPushButton::clicked, this, &TFResultados::btnGuardarClick);
    // 2 is neither QDialog::Rejected (0) nor QDialog::Accepted (1); a successful save closes with
    // the same code.
    connect(ui->btnCerrar, &QPushButton::clicked, this, [this] { done(2); });
    FormCreate();
}

TFResultados::~TFResultados() = default;

void TFResultados::FormCreate() {
    for (QWidget* w : {static_cast<QWidget*>(ui->btnGuardar), static_cast<QWidget*>(ui->btnCerrar),
                       static_cast<QWidget*>(ui->LabelWeb1), static_cast<QWidget*>(ui->LabelWeb2),
                       static_cast<QWidget*>(ui->LabelWeb3), static_cast<QWidget*>(ui->LabelNombrePrograma)})
        w->setCursor(CursorMano());
    // adjustSize comes before the moves below because centring uses the width of the new text: in
    // this window, 640 wide, a label 200 wide goes to x = 220.
    for (QLabel* l : {ui->LabelWeb1, ui->LabelWeb2, ui->LabelWeb3}) {
        l->setText(aQString(SitioWeb));
        l->adjustSize();
    }
    // The web address is centred under the date; the shadowed pair keeps its offset.
    ui->LabelWeb3->move((width() - ui->LabelWeb3->width()) / 2, ui->LabelWeb3->y());
    ui->LabelWeb1->move(ui->LabelWeb2->x() + 2, ui->LabelWeb2->y() + 1);
}

// The object is not looked at, since Construir puts the filter on three labels that share one
// action. The event type is tested before the cast, which holds only for mouse events. Returning
// true keeps the release from reaching the label.
bool TFResultados::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        LabelWeb1Click();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// The vector stays in lineas_ because the saved page is made from it, not from the memo. Breaks go
// between lines only: "a" and "b" give "a\nb", and an empty vector gives an empty memo.
void TFResultados::PonerLineas(std::vector<Texto> nuevas) {
    lineas_ = std::move(nuevas);
    Texto texto;
    for (std::size_t i = 0; i < lineas_.size(); ++i) texto.append(i ? "\n" : "").append(lineas_[i]);
    ui->Memo1->setPlainText(aQString(texto));
    ui->Memo1->moveCursor(QTextCursor::Start);
}

void TFResultados::PrepararResultados(const TResultadosVivos& r, const Momento& ahora) {
    PrepararControles();
    setWindowTitle(aQString(TituloResultados(r)));
    // calificacion_ takes the new grade before LineasResultados is given it; the other way round
    // the text would be built with the grade of the previous filling.
    calificacion_ = r.Calificacion;
    PonerLineas(LineasResultados(r, FechaLarga(ahora), calificacion_));
    usuario_ = r.Usuario;
    aciertoForzado_ = r.AciertoForzado;
    ui->LabelNombrePrograma->setText(QStringLiteral("Tecluma"));
    ui->LabelFecha->setText(aQString(FechaCorta(ahora)));
}

// calificacion_ is left alone here, so Calificacion() goes on answering for the last practice.
void TFResultados::PrepararInformeLeccion(const TDatosUsuario& Datos) {
    PrepararControles();
    setWindowTitle(aQString(TituloInforme(Datos)));
    PonerLineas(LineasInforme(Datos));
    usuario_ = "Usuario: " + Datos.Nombre;
    // The report keeps no trace of the hidden chord; the current practice's says nothing of it.
    aciertoForzado_ = false;
    ui->LabelNombrePrograma->setText(QStringLiteral("Tecluma"));
    ui->LabelFecha->setText(aQString(Datos.Fecha));
}

void TFResultados::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // skipping them keeps the place the user moved the window to.
    if (!e->spontaneous()) CentrarEnPantalla(this);
}

void TFResultados::MostrarResultados(const TResultadosVivos& r) {
    PrepararResultados(r, RelojDelSistema().Ahora());
    exec();
}

void TFResultados::MostrarInformeLeccion(const TDatosUsuario& Datos) {
    PrepararInformeLeccion(Datos);
    exec();
}

void TFResultados::btnGuardarClick() {
    const QString elegido = PedirArchivoGuardar(this, QStringLiteral("Guardar resultados de la lección en disco"),
                                                QStringLiteral("Página web (*.htm)"));
    if (elegido.isEmpty()) return;
    const Texto pagina = PaginaInformeLeccion(lineas_, deQString(ui->LabelFecha->text()), usuario_, aciertoForzado_);
    // The extension is settled on the name in the file system's encoding, and the result is
    // decoded again so that the opening job and the message use the name really written.
    const std::string archivo = ConExtensionHtm(QFile::encodeName(elegido).toStdString());
    const QString ruta = QFile::decodeName(QByteArray::fromStdString(archivo));
    // A failed write returns before the opening, the message and done, so the window stays with
    // its figures for another try.
    if (!SinError(GuardarTexto(CodificarHTML(pagina), archivo))) return;
    TMostrarResultados::Lanzar(ruta);
    MostrarMensaje("Resultados de la lección guardado en el archivo: \r\n"_w + deQString(QFileInfo(ruta).fileName()),
                   tmInformacion);
    done(2);
}

void TFResultados::LabelWeb1Click() { VisitarSitioWeb(); }
