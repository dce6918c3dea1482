#include "content/ui/MenuLecciones.h"

#include <QAction>
#include <QList>
#include <QMenu>

#include "content/Lecciones.h"
#include "platform/ui/TextoQt.h"

namespace {
QList<QAction*> Items(const QMenu* menu) {
    QList<QAction*> r;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) r.append(a);
    return r;
}
}  // namespace

void CrearMenuLecciones(QMenu* mnuLecciones, QObject* contexto, const std::function<void(QAction*)>& LeccionClick) {
    const QList<QAction*> viejas = mnuLecciones->actions();
    for (auto i = viejas.size(); i-- > 0;) {
        mnuLecciones->removeAction(viejas[i]);
        // The item may be the one whose click is still being handled.
        if (viejas[i]->parent() == mnuLecciones) viejas[i]->deleteLater();
    }
    for (int n = 1; n <= NLeccionesCurso; ++n) {
        auto* a = new QAction(aQString(NombreLeccion(n)), mnuLecciones);
        a->setObjectName(QStringLiteral("Leccion%1").arg(n));
        a->setProperty("Tag", n - 1);
        QObject::connect(a, &QAction::triggered, contexto, [a, LeccionClick] { LeccionClick(a); });
        mnuLecciones->addAction(a);
    }
}

bool LeccionClick(Practica& p, const QObject* sender) {
    if (!sender) return false;
    bool ok = false;
    const int tag = sender->property("Tag").toInt(&ok);
    return ok && tag >= 0 && CargarLeccion(p, tag);
}

int PosicionCurso(const QMenu* mnuCurso, const QAction* item) {
    const auto i = Items(mnuCurso).indexOf(const_cast<QAction*>(item));
    return i >= 0 && i < NCursos ? static_cast<int>(i) : -1;
}

QAction* ItemCurso(const QMenu* mnuCurso, int curso) {
    const QList<QAction*> items = Items(mnuCurso);
    return curso >= 0 && curso < NCursos && curso < items.size() ? items[curso] : nullptr;
}
