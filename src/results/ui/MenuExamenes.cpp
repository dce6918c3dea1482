#include "results/ui/MenuExamenes.h"

#include <QAction>
#include <QMenu>

#include "common/ui/Estilos.h"
#include "content/Cursos.h"

namespace {
QAction* Entrada(QMenu* menu, QObject* contexto, const QString& texto, const QString& nombre, int tag,
                 const std::function<void(int)>& accion) {
    auto* a = new QAction(texto, menu);
    a->setObjectName(nombre);
    a->setProperty("Tag", tag);
    // The entry's own tag decides, as it would for a copy of the entry.
    QObject::connect(a, &QAction::triggered, contexto, [a, accion] {
        if (accion) accion(a->property("Tag").toInt());
    });
    menu->addAction(a);
    return a;
}
}  // namespace

void CrearMenuExamenes(QMenu* mnuExamenes, QObject* contexto, const AccionesExamenes& acciones) {
    auto* lecciones = new QMenu(QStringLiteral("Examinarse de las lecciones activas"), mnuExamenes);
    lecciones->setObjectName(QStringLiteral("mnuExaminarLecciones"));
    lecciones->setStyle(EstiloMenus());
    lecciones->setFont(mnuExamenes->font());
    mnuExamenes->addMenu(lecciones)->setObjectName(QStringLiteral("mnuExaminarLecciones"));
    // Always 20, whatever the selected course.
    for (int k = 1; k <= NLeccionesCurso; ++k)
        Entrada(lecciones, contexto, QStringLiteral("Examen Lección %1").arg(k),
                QStringLiteral("ExamenLeccion%1").arg(k), k - 1, acciones.ExaminarLeccion);
    for (int n = 1; n <= NTextosExamen; ++n) {
        mnuExamenes->addSeparator()->setObjectName(QStringLiteral("SepExamen%1").arg(n));
        Entrada(mnuExamenes, contexto, QStringLiteral("Ver/Imprimir examen nº %1").arg(n),
                QStringLiteral("mnuVerExamen%1").arg(n), n - 1, acciones.VerExamen);
        Entrada(mnuExamenes, contexto, QStringLiteral("Realizar examen nº %1").arg(n),
                QStringLiteral("mnuRealizarExamen%1").arg(n), n - 1, acciones.RealizarExamen);
    }
}
