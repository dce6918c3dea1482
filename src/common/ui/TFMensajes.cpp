#include "common/ui/TFMensajes.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "common/PartirLineas.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/DibujoSvg.h"
#include "common/ui/Marcos.h"
#include "platform/ui/TextoQt.h"
#include "ui_TFMensajes.h"

TFMensajes::TFMensajes(QWidget* padre) : QDialog(padre), ui(std::make_unique<Ui::TFMensajes>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    PonerFondo(ui->PanelBorde, QColor(0x00, 0x00, 0xff));
    PonerMarco(ui->PanelInterior, QColor(Qt::white), QColor(0x00, 0x00, 0x80), 1);
    PonerMarco(ui->BordeOK, std::nullopt, QColor(0x4c, 0x93, 0xd9), 2, 6);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblTexto), static_cast<QWidget*>(ui->lblCaption)})
        PonerColor(w, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    QFont contenido(QStringLiteral("MS Sans Serif"));
    contenido.setPixelSize(11);
    ui->PanelInterior->setFont(contenido);
    QPalette pal = ui->PanelInterior->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ui->PanelInterior->setPalette(pal);
    ui->lblTexto->setFont(contenido);
    ui->lblTexto->setPalette(pal);
    QFont titulo(QStringLiteral("Courier New"));
    titulo.setPixelSize(16);
    titulo.setBold(true);
    titulo.setUnderline(true);
    ui->lblCaption->setFont(titulo);
    ui->lblCaption->setPalette(pal);
    ui->lblTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->lblTexto->setTextFormat(Qt::PlainText);

    ui->ImgError->setPixmap(PixmapSvg(QStringLiteral(":/pictures/mensaje-error.svg"), QSize(38, 40)));
    ui->ImgConfirmation->setPixmap(PixmapSvg(QStringLiteral(":/pictures/mensaje-pregunta.svg"), QSize(38, 40)));
    ui->ImgWarning->setPixmap(PixmapSvg(QStringLiteral(":/pictures/mensaje-aviso.svg"), QSize(38, 40)));
    ui->ImgInformation->setPixmap(PixmapSvg(QStringLiteral(":/pictures/mensaje-informacion.svg"), QSize(38, 40)));
    ui->ImgOK->setPixmap(PixmapSvg(QStringLiteral(":/pictures/aceptar.svg"), QSize(127, 49)));
    ui->Imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->ImgOK->setMouseTracking(true);
    ui->ImgOK->installEventFilter(this);
    ui->BordeOK->lower();

    connect(ui->btnYes, &QPushButton::clicked, this, &TFMensajes::btnYesClick);
    connect(ui->btnNo, &QPushButton::clicked, this, &TFMensajes::btnNoClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFMensajes::btnCancelClick);
    FormCreate();
}

TFMensajes::~TFMensajes() = default;

void TFMensajes::FormCreate() {
    for (QWidget* w : {static_cast<QWidget*>(ui->ImgOK), static_cast<QWidget*>(ui->btnYes),
                       static_cast<QWidget*>(ui->btnNo), static_cast<QWidget*>(ui->btnCancel)})
        w->setCursor(CursorMano());
}

void TFMensajes::PrepararMensaje(const Texto& texto, TTipoMensaje tipo) {
    ui->PanelRespuesta->hide();
    ui->ImgOK->show();
    static const char* const palabras[] = {"Aviso", "Error", "Información", "Confirmación"};
    QLabel* const imagenes[] = {ui->ImgWarning, ui->ImgError, ui->ImgInformation, ui->ImgConfirmation};
    const int t = static_cast<int>(tipo);
    if (t >= 0 && t <= 3) {
        ui->Imagen->setPixmap(imagenes[t]->pixmap());
        setWindowTitle(QString::fromUtf8(palabras[t]));
        ui->lblCaption->setText(QString::fromUtf8(palabras[t]));
    }
    PonerTexto(texto);
    Ajustar(ui->btnOK);
}

void TFMensajes::PrepararPregunta(const Texto& texto) {
    ui->PanelRespuesta->show();
    ui->ImgOK->hide();
    ui->Imagen->setPixmap(ui->ImgConfirmation->pixmap());
    setWindowTitle(QStringLiteral("Confirmación"));
    ui->lblCaption->setText(QStringLiteral("Confirmación"));
    PonerTexto(texto);
    Ajustar(ui->PanelRespuesta);
}

void TFMensajes::PonerTexto(const Texto& texto) {
    const QFontMetrics fm(ui->lblTexto->font());
    const auto lineas =
        PartirLineas(texto, AnchoAjuste, [&](std::string_view s) { return fm.horizontalAdvance(aQString(s)); });
    // Every line is preceded by a line break, so the label begins with an empty line.
    QString s;
    int ancho = 0;
    for (const auto& l : lineas) {
        const QString q = aQString(l);
        s += QLatin1Char('\n') + q;
        ancho = std::max(ancho, fm.horizontalAdvance(q));
    }
    ui->lblTexto->setText(s);
    const int alto = fm.lineSpacing() * (static_cast<int>(lineas.size()) + 1);
    ui->lblTexto->resize(ancho, alto);
    ui->Memo->setPlainText(aQString(texto));
}

void TFMensajes::Ajustar(QWidget* a) {
    const int ancho = std::max(ui->lblTexto->width(), a->width()) + 2 * BordePanel + 2 * ui->lblTexto->x();
    const int arriba = ui->lblTexto->y() + ui->lblTexto->height() + a->height();
    a->move((ancho - a->width()) / 2, arriba);
    const int alto = arriba + a->height() + 2 * BordePanel + ui->lblTexto->y();
    if (a == ui->btnOK) {
        ui->ImgOK->move(a->pos());
        ui->BordeOK->move(ui->ImgOK->x() - 4, ui->ImgOK->y() - 4);
    }
    ui->lblCaption->adjustSize();
    ui->lblCaption->move((ancho - ui->lblCaption->width()) / 2, ui->lblCaption->y());
    setFixedSize(ancho, alto);
    ui->PanelBorde->setGeometry(0, 0, ancho, alto);
    ui->PanelInterior->setGeometry(BordePanel, BordePanel, ancho - 2 * BordePanel, alto - 2 * BordePanel);
}

void TFMensajes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TFMensajes::FormShow() {
    ui->BordeOK->hide();
    if (!ui->PanelRespuesta->isHidden()) ui->btnYes->setFocus();
    if (QScreen* pantalla = screen()) {
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void TFMensajes::keyPressEvent(QKeyEvent* e) {
    if (ui->PanelRespuesta->isHidden()) {
        // A message: any key that types a character dismisses it.
        if (!e->text().isEmpty()) ImgOKClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFMensajes::eventFilter(QObject* o, QEvent* e) {
    if (o == ui->ImgOK) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            ImgOKClick();
            return true;
        }
        if (e->type() == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            ImgOKMouseMove(p.x(), p.y());
        } else if (e->type() == QEvent::Enter) {
            ui->BordeOK->show();
        } else if (e->type() == QEvent::Leave) {
            ui->BordeOK->hide();
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFMensajes::ImgOKMouseMove(int x, int y) {
    ui->BordeOK->setVisible(0 < x && x < ui->ImgOK->width() && 0 < y && y < ui->ImgOK->height());
}

void TFMensajes::ImgOKClick() {
    Tag = 0;
    done(2);
}

void TFMensajes::btnYesClick() {
    Tag = 1;
    done(6);
}

void TFMensajes::btnNoClick() {
    Tag = 2;
    done(7);
}

void TFMensajes::btnCancelClick() {
    Tag = 0;
    done(2);
}
