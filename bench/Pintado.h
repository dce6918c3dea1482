// Counts what a keystroke repaints: the paint events each widget gets and the pixels they
// cover, the repaints of each window, and the layout requests. With TECLUMA_BENCH_PINTADO set,
// the table per widget is printed at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QMap>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

struct ContarPintado : QObject {
    struct Cuenta {
        long long eventos = 0, pixeles = 0;
    };
    long long eventos = 0, pixeles = 0, ventanas = 0, disposiciones = 0;
    QMap<QString, Cuenta> porWidget;

    // The window, the class and the name; an unnamed widget by its parent's name.
    static QString Nombre(const QWidget* w) {
        QString n = w->objectName();
        if (n.isEmpty() && w->parentWidget()) n = w->parentWidget()->objectName() + QStringLiteral(">");
        return w->window()->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className()) +
               QLatin1Char(' ') + n;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            long long area = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                area += static_cast<long long>(r.width()) * r.height();
            ++eventos;
            pixeles += area;
            Cuenta& c = porWidget[Nombre(static_cast<QWidget*>(o))];
            ++c.eventos;
            c.pixeles += area;
        } else if (e->type() == QEvent::UpdateRequest && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            ++ventanas;
        } else if (e->type() == QEvent::LayoutRequest) {
            ++disposiciones;
        }
        return false;
    }

    // Per keystroke, as counters of the benchmark.
    void Informar(benchmark::State& st) const {
        const double n = static_cast<double>(st.iterations());
        st.counters["pintados"] = static_cast<double>(eventos) / n;
        st.counters["pixeles"] = static_cast<double>(pixeles) / n;
        st.counters["ventanas"] = static_cast<double>(ventanas) / n;
        st.counters["disposiciones"] = static_cast<double>(disposiciones) / n;
        if (!std::getenv("TECLUMA_BENCH_PINTADO")) return;
        for (auto i = porWidget.cbegin(); i != porWidget.cend(); ++i)
            std::fprintf(stderr, "%-60s %6.2f paints %9.0f pixels per key\n", qPrintable(i.key()),
                         static_cast<double>(i->eventos) / n, static_cast<double>(i->pixeles) / n);
    }
};
