/*
 * Paints backgrounds and frames beneath a widget's own drawing by means of an event filter.
 * PonerFondo and PonerMarco wrap their drawing in a function and give it to PintarDebajo, whose
 * Pintor runs it at each paint event. PonerColor takes another path and changes the palette.
 */
#include "common/ui/Marcos.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>

namespace {
class Pintor : public QObject {
public:
    // The widget is the filter's parent, so the filter is freed with it.
    Pintor(QWidget* w, std::function<void(QPainter&, const QRect&)> pintar) : QObject(w), pintar_(std::move(pintar)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(o);
            QPainter p(w);
            pintar_(p, w->rect());
        }
        // False lets the event go on to the widget. The painter above has ended with its block, as
        // Qt allows one active painter per widget.
        return false;
    }

private:
    std::function<void(QPainter&, const QRect&)> pintar_;
};
}  // namespace

void PintarDebajo(QWidget* w, std::function<void(QPainter&, const QRect&)> pintar) {
    // Each call adds a filter and replaces none. Qt runs the newest first, so an earlier one
    // paints over it.
    w->installEventFilter(new Pintor(w, std::move(pintar)));
}

void PonerFondo(QWidget* w, const QColor& fondo) {
    // Painted, not put in the palette: the children's own colours (a button's outline is
    // worked out from the window colour) stay as they were.
    w->setAutoFillBackground(false);
    PintarDebajo(w, [fondo](QPainter& p, const QRect& r) { p.fillRect(r, fondo); });
}

void PonerColor(QWidget* w, QPalette::ColorRole papel, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(papel, color);
    w->setPalette(p);
}

void PonerMarco(QFrame* w, std::optional<QColor> fondo, const QColor& borde, int grosor, qreal radio) {
    w->setFrameShape(QFrame::NoFrame);
    w->setAutoFillBackground(false);
    PintarDebajo(w, [fondo, borde, grosor, radio](QPainter& p, const QRect& r) {
        if (radio <= 0) {
            if (fondo) p.fillRect(r.adjusted(grosor, grosor, -grosor, -grosor), *fondo);
            if (grosor > 0) {
                p.fillRect(QRect(r.left(), r.top(), r.width(), grosor), borde);
                // QRect::bottom() is the last row inside: with a height of 20 and a grosor of 2 it
                // is 19, and the band starts at 18.
                p.fillRect(QRect(r.left(), r.bottom() - grosor + 1, r.width(), grosor), borde);
                p.fillRect(QRect(r.left(), r.top() + grosor, grosor, r.height() - 2 * grosor), borde);
                p.fillRect(QRect(r.right() - grosor + 1, r.top() + grosor, grosor, r.height() - 2 * grosor), borde);
            }
            return;
        }
        // The pen's middle runs half its width inside the edge.
        const qreal m = grosor / 2.0;
        const QRectF caja = QRectF(r).adjusted(m, m, -m, -m);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(grosor > 0 ? QPen(borde, grosor) : QPen(Qt::NoPen));
        p.setBrush(fondo ? QBrush(*fondo) : QBrush(Qt::NoBrush));
        // The radius is that of the outer edge: 8 with a grosor of 2 gives a path of radius 7, one
        // pixel in.
        p.drawRoundedRect(caja, radio - m, radio - m);
    });
}
