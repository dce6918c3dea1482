#include "app/ui/Globos.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

namespace {
const QColor Texto(0x1d, 0x2a, 0x3a), Fondo(0xff, 0xff, 0xe1), Borde(0x6b, 0x7a, 0x8f);

// The tip's own look: frame and padding. It is given to Qt's tip label alone; an application
// style sheet would route every widget of the program through the style sheet engine (more
// than a megabyte of rule caches for one rule about tips).
class EstiloGlobo : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        if (e != PE_PanelTipLabel) return QProxyStyle::drawPrimitive(e, o, p, w);
        p->fillRect(o->rect, Fondo);
        p->setPen(Borde);
        p->drawRect(o->rect.adjusted(0, 0, -1, -1));
    }
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        return m == PM_ToolTipLabelFrameWidth ? 0 : QProxyStyle::pixelMetric(m, o, w);
    }
    void polish(QWidget* w) override {
        QProxyStyle::polish(w);
        // With the label's 1-pixel margin and indent: 4 pixels above and below, 7 at the sides.
        w->setContentsMargins(6, 4, 7, 4);
    }
};

// Qt builds its tip label afresh for each tip and polishes it at once: that is when the label
// takes the balloon's style, before it measures itself.
class Vigia : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish && o->inherits("QTipLabel")) {
            auto* w = static_cast<QWidget*>(o);
            if (w->style() != Estilo()) w->setStyle(Estilo());
        }
        return false;
    }
    // One for the program's life: a tip still fading out may hold it.
    static EstiloGlobo* Estilo() {
        static QPointer<EstiloGlobo> estilo;
        if (!estilo) {
            estilo = new EstiloGlobo;
            estilo->setParent(qApp);
        }
        return estilo;
    }
};

QPointer<Vigia> vigia;
QPalette paletaAnterior;
}  // namespace

void CrearGlobos() {
    if (vigia || !qApp) return;
    vigia = new Vigia;
    vigia->setParent(qApp);
    qApp->installEventFilter(vigia);
    paletaAnterior = QToolTip::palette();
    QPalette p = paletaAnterior;
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::ToolTipBase, Fondo);
        p.setColor(grupo, QPalette::ToolTipText, Texto);
    }
    QToolTip::setPalette(p);
}

void DestruirGlobos() {
    if (!vigia) return;
    delete vigia;
    // A tip on show keeps its look until it goes.
    QToolTip::hideText();
    QToolTip::setPalette(paletaAnterior);
}

bool GlobosActivos() { return !vigia.isNull(); }
