/*
 * Sets the text of an exam against what was typed, each in its own scroll box, shows the figures
 * and saves the results as a web page. PrepararResultadosExamen fills the controls and keeps a
 * copy of the results, from which SBGuardarClick builds the page after the caller's object may be
 * gone. The controls exist only once Construir has run, so the filling and setVisible call
 * PrepararControles first. The exit button is a label driven by the event filter, which swaps its
 * two pictures and closes the window.
 */
#include "results/ui/TFResultadosExamen.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "common/Fechas.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Dialogos.h"
#include "common/ui/DibujoSvg.h"
#include "common/ui/Estilos.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "common/ui/MensajesError.h"
#include "platform/ui/TextoQt.h"
#include "results/ArchivoInforme.h"
#include "results/ui/TColoredLabel.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TMostrarResultados.h"
#include "ui_TFResultadosExamen.h"

TFResultadosExamen* FResultadosExamen = nullptr;

namespace {
const QColor Lima(0, 255, 0);
// Room between the edge of a box and its text.
constexpr int MargenTexto = 4;

QFont Encabezado() {
    QFont f = Fuente("Arial", 24, true, true);
    f.setItalic(true);
    return f;
}

void PrepararCaja(QScrollArea* caja) {
    caja->setFont(Fuente("MS Sans Serif", 13));
    for (QPalette::ColorRole papel : {QPalette::Window, QPalette::Base}) PonerColor(caja, papel, Qt::black);
    PonerColor(caja, QPalette::WindowText, Lima);
    caja->viewport()->setAutoFillBackground(true);
    caja->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PonerEstiloBarraMemo(caja->verticalScrollBar());
    PonerEstiloBarraMemo(caja->horizontalScrollBar());
}

// The lines of TextoCopiado, each ended by a carriage return, as a label breaks them.
QString LineasCopiadas(const Texto& copiado) {
    // Only the last return is dropped, since a label would show it as one more empty line and grow
    // in height: "ab\rcd\r" becomes "ab\ncd". The empty test guards back(), which is undefined on
    // an empty string.
    Texto t = copiado;
    if (!t.empty() && t.back() == '\r') t.pop_back();
    std::replace(t.begin(), t.end(), '\r', '\n');
    return aQString(t);
}
}  // namespace

TFResultadosExamen::TFResultadosExamen(QWidget* padre)
    : QDialog(padre), ui(std::make_unique<Ui::TFResultadosExamen>()) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Resultados del examen"));
    setFixedSize(593, 424);
    setAutoFillBackground(true);
    PonerColor(this, QPalette::Window, ColorQt(0xDEEBEF));
}

void TFResultadosExamen::setVisible(bool visible) {
    if (visible) PrepararControles();
    QDialog::setVisible(visible);
}

void TFResultadosExamen::Construir() {
    ui->setupUi(this);

    for (QLabel* l : {ui->Label1, ui->Label2}) {
        l->setFont(Encabezado());
        PonerColor(l, QPalette::WindowText, QColor(0, 0, 128));
    }
    PrepararCaja(ui->SBACopiar);
    PrepararCaja(ui->SBCopiado);
    ui->LabelACopiar->setMargin(MargenTexto);

    ui->SBGuardar->setFont(Fuente("MS Sans Serif", 13));
    ui->SBGuardar->setIcon(QIcon(QStringLiteral(":/pictures/resultados/guardar.svg")));
    ui->SBGuardar->setIconSize(QSize(20, 20));

    // The panel is sunken into the window: dark above and to the left, light below and to the right.
    ui->PanelBoton->setFrameShape(QFrame::NoFrame);
    // The black fill comes first because it covers the whole rectangle. The white pair comes last,
    // so the bottom-left and top-right corners, which both pairs of lines touch, end up white.
    PintarDebajo(ui->PanelBoton, [](QPainter& p, const QRect& r) {
        p.fillRect(r, Qt::black);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    });
    for (QFrame* f : {ui->ShapeCara, ui->ShapeTema}) PonerMarco(f, QColor(Qt::black), Qt::red, 2, 8);
    for (QLabel* l : {ui->LabelPPM, ui->LabelNErrores, ui->LabelNota, ui->LabelRetroceso}) {
        l->setFont(Fuente("Courier New", 12));
        PonerColor(l, QPalette::WindowText, Lima);
    }
    // These two labels stay hidden and only hold the pictures that Boton takes by turns.
    ui->ImgSin->setPixmap(PixmapSvg(QStringLiteral(":/pictures/resultados/salir.svg"), QSize(56, 56)));
    ui->ImgCon->setPixmap(PixmapSvg(QStringLiteral(":/pictures/resultados/salir-encima.svg"), QSize(56, 56)));
    ui->ImgSin->hide();
    ui->ImgCon->hide();

    ui->Boton->installEventFilter(this);
    connect(ui->SBGuardar, &QToolButton::clicked, this, &TFResultadosExamen::SBGuardarClick);
    FormCreate();
}

TFResultadosExamen::~TFResultadosExamen() = default;

void TFResultadosExamen::FormCreate() {
    // Made after PrepararCaja has set the font of SBCopiado, since the label copies it. setWidget
    // hands the label to the scroll area, which deletes it, so this plain pointer must not be
    // deleted here.
    LabelCopiado = new TColoredLabel(ui->SBCopiado);
    LabelCopiado->setObjectName(QStringLiteral("LabelCopiado"));
    LabelCopiado->setFont(ui->SBCopiado->font());
    LabelCopiado->setMargin(MargenTexto);
    ui->SBCopiado->setWidget(LabelCopiado);
    for (QWidget* w : {static_cast<QWidget*>(ui->SBGuardar), static_cast<QWidget*>(ui->Boton)})
        w->setCursor(CursorMano());
}

void TFResultadosExamen::PrepararResultadosExamen(const TResultadosExamen& r) {
    PrepararControles();
    resultados_ = r;
    ui->LabelACopiar->setText(LineasCopiadas(r.TextoCopiado));
    ui->LabelACopiar->adjustSize();
    LabelCopiado->PonerTexto(r.TextoEscrito);
    // As large as the text to copy, and wider where a miss made a typed line wider than every
    // original one: it would wrap there, the lines below it would no longer face their
    // originals, and the last of them would fall below the label.
    LabelCopiado->resize(std::max(ui->LabelACopiar->width(), LabelCopiado->AnchoNecesario()),
                         ui->LabelACopiar->height());
    // The height is asked for only now that the width is settled. With an original of 300 by 200
    // and a typed text needing 340 by 220, the label goes to 340 by 200 first and then to 340 by
    // 220.
    LabelCopiado->resize(LabelCopiado->width(), std::max(LabelCopiado->height(), LabelCopiado->AltoNecesario()));
    ui->LabelPPM->setText(aQString(r.Vivos.PPM));
    ui->LabelNErrores->setText(aQString(r.Vivos.NErrores));
    ui->LabelNota->setText(aQString(r.Vivos.Nota));
    ui->LabelRetroceso->setText(aQString(r.Retroceso));
    // The same window can be filled again for another exam, and the boxes would otherwise keep the
    // scroll position of the last one.
    for (QScrollArea* caja : {ui->SBACopiar, ui->SBCopiado}) {
        caja->verticalScrollBar()->setValue(0);
        caja->horizontalScrollBar()->setValue(0);
    }
}

void TFResultadosExamen::MostrarResultadosExamen(const TResultadosExamen& r) {
    PrepararResultadosExamen(r);
    exec();
}

void TFResultadosExamen::showEvent(QShowEvent* e) {
    // Puts the middle of the window on the middle of the screen area that panels leave free. With
    // 1920 by 1040 free from the origin, (959, 519) less (296, 211) gives (663, 308).
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    FormShow();
    QDialog::showEvent(e);
}

// Enter and Leave only change the picture and still go on to the base class. A left release is
// used up here, since it closes the window.
bool TFResultadosExamen::eventFilter(QObject* o, QEvent* e) {
    if (o == ui->Boton) {
        switch (e->type()) {
            case QEvent::Enter:
                BotonMouseMove();
                break;
            case QEvent::Leave:
                PanelBotonMouseMove();
                break;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                    BotonClick();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The window can close with the pointer still over Boton, so each showing starts again from the
// picture at rest.
void TFResultadosExamen::FormShow() { PanelBotonMouseMove(); }

void TFResultadosExamen::PanelBotonMouseMove() {
    ui->Boton->setPixmap(ui->ImgSin->pixmap());
    ui->Boton->adjustSize();
    ui->Boton->move((ui->PanelBoton->width() - ui->Boton->width()) / 2,
                    (ui->PanelBoton->height() - ui->Boton->height()) / 2);
}

// Both pictures are asked for at 56 by 56, so the size and place given by PanelBotonMouseMove
// still fit and only the pixmap has to change.
void TFResultadosExamen::BotonMouseMove() { ui->Boton->setPixmap(ui->ImgCon->pixmap()); }

void TFResultadosExamen::BotonClick() { done(2); }

// The waiting window and cursor go up only once a name is chosen. Both are undone before the
// result of the write is looked at, so a failure leaves neither behind and the window stays open
// for another try.
void TFResultadosExamen::SBGuardarClick() {
    const QString elegido = PedirArchivoGuardar(this, QStringLiteral("Salvar resultados del examen en disco"),
                                                QStringLiteral("Página web (*.htm)"));
    if (elegido.isEmpty()) return;
    if (FGenerandoHTML) FGenerandoHTML->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Once, so that the waiting window appears before the page is built.
    QApplication::processEvents();
    // The date is read at the time of saving, so a window left open past midnight gives the page
    // the later day.
    const Texto pagina = InformeExamen(resultados_, FechaCorta(RelojDelSistema().Ahora()));
    const std::string archivo = ConExtensionHtm(QFile::encodeName(elegido).toStdString());
    const Resultado escrito = GuardarTexto(pagina, archivo);
    QApplication::restoreOverrideCursor();
    if (FGenerandoHTML) FGenerandoHTML->hide();
    if (!SinError(escrito)) return;
    const QString ruta = QFile::decodeName(QByteArray::fromStdString(archivo));
    TMostrarResultados::Lanzar(ruta);
    MostrarMensaje("Resultados del examen guardado en el archivo: \r\n" + deQString(QFileInfo(ruta).fileName()),
                   tmInformacion);
    done(2);
}
