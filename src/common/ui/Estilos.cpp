#include "common/ui/Estilos.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>

namespace {
// The menus in the program's colours, on every desktop alike: a pale panel framed in navy,
// items with room around them and a blue bar under the one pointed at.
class Menus : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        if (e == PE_PanelMenu) return p->fillRect(o->rect, QColor(0xfb, 0xfa, 0xf6));
        if (e == PE_FrameMenu) {
            p->save();
            p->setPen(QColor(0x00, 0x00, 0x80));
            p->setBrush(Qt::NoBrush);
            p->drawRect(o->rect.adjusted(0, 0, -1, -1));
            p->restore();
            return;
        }
        QProxyStyle::drawPrimitive(e, o, p, w);
    }

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        switch (m) {
            case PM_MenuPanelWidth:
                return 1;
            case PM_MenuVMargin:
                return 4;
            case PM_MenuHMargin:
                return 0;
            default:
                return QProxyStyle::pixelMetric(m, o, w);
        }
    }

    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
        const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (t != CT_MenuItem || !m) return QProxyStyle::sizeFromContents(t, o, s, w);
        if (m->menuItemType == QStyleOptionMenuItem::Separator) return {s.width(), 1 + 2 * 4};
        const int atajo = m->reservedShortcutWidth > 0 ? 16 : 0;
        return {IzquierdaTexto + s.width() + atajo + DerechaTexto, QFontMetrics(m->font).height() + 2 * 5};
    }

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (e != CE_MenuItem || !m) return QProxyStyle::drawControl(e, o, p, w);
        const QRect r = m->rect;
        if (m->menuItemType == QStyleOptionMenuItem::Separator) {
            p->fillRect(QRect(r.left() + 12, r.top() + r.height() / 2, r.width() - 24, 1), QColor(0xc9, 0xd3, 0xe0));
            return;
        }
        if (m->menuItemType != QStyleOptionMenuItem::Normal && m->menuItemType != QStyleOptionMenuItem::DefaultItem &&
            m->menuItemType != QStyleOptionMenuItem::SubMenu)
            return;
        const bool activo = m->state & State_Enabled, senalado = activo && (m->state & State_Selected);
        if (senalado) p->fillRect(r, QColor(0x00, 0x61, 0x9c));
        const QColor color = !activo    ? QColor(0x9a, 0xa3, 0xad)
                             : senalado ? QColor(Qt::white)
                                        : QColor(0x0f, 0x2a, 0x4a);
        p->save();
        p->setPen(color);
        p->setFont(m->font);
        const int medio = r.top() + r.height() / 2;
        if (m->checkType != QStyleOptionMenuItem::NotCheckable && m->checked) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF marca[] = {
                {r.left() + 10.5, medio + 0.5}, {r.left() + 13.5, medio + 3.5}, {r.left() + 19.5, medio - 3.5}};
            p->drawPolyline(marca, 3);
            p->setPen(color);
        }
        QString texto = m->text, atajo;
        if (const qsizetype tab = texto.indexOf(QLatin1Char('\t')); tab >= 0) {
            atajo = texto.mid(tab + 1);
            texto.truncate(tab);
        }
        int banderas = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
        banderas |= styleHint(SH_UnderlineShortcut, m, w) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
        const QRect caja = r.adjusted(IzquierdaTexto, 0, -DerechaTexto, 0);
        p->drawText(caja, banderas | Qt::AlignLeft, texto);
        if (!atajo.isEmpty()) p->drawText(caja, banderas | Qt::AlignRight, atajo);
        if (m->menuItemType == QStyleOptionMenuItem::SubMenu) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(color);
            const QPointF flecha[] = {
                {r.right() - 16.0, medio - 4.0}, {r.right() - 12.0, medio + 0.0}, {r.right() - 16.0, medio + 4.0}};
            p->drawPolygon(flecha, 3);
        }
        p->restore();
    }

private:
    static constexpr int IzquierdaTexto = 30, DerechaTexto = 28;
};

// A memo's scroll bar: a green handle on a near-black track, with no arrow buttons.
class BarraMemo : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_ScrollBarExtent) return 14;
        if (m == PM_ScrollBarSliderMin) return 24;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                         const QWidget* w) const override {
        const auto* b = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (cc != CC_ScrollBar || !b) return QProxyStyle::subControlRect(cc, o, sc, w);
        const QRect r = o->rect;
        const bool vertical = b->orientation == Qt::Vertical;
        const int largo = vertical ? r.height() : r.width();
        const qint64 rango = qint64(b->maximum) - b->minimum;
        int asa = rango > 0 ? int(largo * qint64(b->pageStep) / (rango + b->pageStep)) : largo;
        asa = qBound(qMin(24, largo), asa, largo);
        const int pos = sliderPositionFromValue(b->minimum, b->maximum, b->sliderPosition, largo - asa, b->upsideDown);
        const auto tramo = [&](int desde, int n) {
            return vertical ? QRect(r.x(), r.y() + desde, r.width(), n) : QRect(r.x() + desde, r.y(), n, r.height());
        };
        switch (sc) {
            case SC_ScrollBarSlider:
                return tramo(pos, asa);
            case SC_ScrollBarSubPage:
                return tramo(0, pos);
            case SC_ScrollBarAddPage:
                return tramo(pos + asa, largo - pos - asa);
            case SC_ScrollBarGroove:
                return r;
            default:
                return {};  // the arrow buttons and the ends
        }
    }
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override {
        if (cc != CC_ScrollBar) return QProxyStyle::drawComplexControl(cc, o, p, w);
        p->fillRect(o->rect, QColor(0x10, 0x10, 0x10));
        const QRect asa = subControlRect(cc, o, SC_ScrollBarSlider, w).adjusted(2, 2, -2, -2);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x2f, 0x6f, 0x2f));
        p->drawRoundedRect(QRectF(asa), 4, 4);
        p->restore();
    }
};
}  // namespace

QStyle* EstiloMenus() {
    static QPointer<Menus> estilo;
    if (!estilo) {
        estilo = new Menus;
        estilo->setParent(qApp);
    }
    return estilo;
}

void PonerEstiloBarraMemo(QScrollBar* barra) {
    auto* estilo = new BarraMemo;
    estilo->setParent(barra);
    barra->setStyle(estilo);
}

namespace {
class MascaraClave : public QProxyStyle {
public:
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        return h == SH_LineEdit_PasswordCharacter ? '*' : QProxyStyle::styleHint(h, o, w, r);
    }
};
}  // namespace

void PonerMascaraClave(QLineEdit* caja) {
    auto* estilo = new MascaraClave;
    estilo->setParent(caja);
    caja->setStyle(estilo);
    caja->setEchoMode(QLineEdit::Password);
}

void VaciarCaja(QLineEdit* caja) { caja->setText(QString()); }
