#include "results/ui/TFGenerandoHTML.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "common/ui/Marcos.h"
#include "ui_TFGenerandoHTML.h"

TFGenerandoHTML* FGenerandoHTML = nullptr;

TFGenerandoHTML::TFGenerandoHTML(QWidget* padre) : QWidget(padre), ui(std::make_unique<Ui::TFGenerandoHTML>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(496, 96);
    setAutoFillBackground(true);
    QPalette marco = palette();
    marco.setColor(QPalette::Window, Qt::blue);
    setPalette(marco);
    ui->Panel1->setAutoFillBackground(true);
    QPalette blanco = ui->Panel1->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    ui->Panel1->setPalette(blanco);

    QFont grande(QStringLiteral("Arial"));
    grande.setPixelSize(19);
    ui->Label1->setFont(grande);
    PonerColor(ui->Label1, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    QFont pequena(QStringLiteral("Arial"));
    pequena.setPixelSize(11);
    pequena.setBold(true);
    ui->Label2->setFont(pequena);
    PonerColor(ui->Label2, QPalette::WindowText, Qt::white);
}

TFGenerandoHTML::~TFGenerandoHTML() = default;

void TFGenerandoHTML::showEvent(QShowEvent* e) {
    // The picture exists while the window shows: it waits hidden for most of a run.
    QPixmap dibujo(ui->Image1->size() * devicePixelRatioF());
    dibujo.setDevicePixelRatio(devicePixelRatioF());
    dibujo.fill(Qt::white);
    QPainter p(&dibujo);
    QSvgRenderer(QStringLiteral(":/pictures/resultados/generando.svg"))
        .render(&p, QRectF(QPointF(0, 0), ui->Image1->size()));
    p.end();
    ui->Image1->setPixmap(dibujo);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    QWidget::showEvent(e);
}

void TFGenerandoHTML::hideEvent(QHideEvent* e) {
    ui->Image1->clear();
    QWidget::hideEvent(e);
}
