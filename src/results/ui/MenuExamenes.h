// The runtime entries of the main window's exams menu.
#pragma once

#include <functional>

class QMenu;
class QObject;

// What the entries call, each with the "Tag" of the entry chosen.
struct AccionesExamenes {
    std::function<void(int)> ExaminarLeccion;  // 0..19
    std::function<void(int)> VerExamen;        // 0..2
    std::function<void(int)> RealizarExamen;   // 0..2
};

// Appends to `mnuExamenes`, after what it holds: "Examinarse de las lecciones activas" with the
// 20 entries "Examen Lección 1" … "Examen Lección 20" (tags 0..19), then for n = 1..3 a
// separator, "Ver/Imprimir examen nº n" and "Realizar examen nº n" (tag n - 1). `contexto`
// ends the connections when it is destroyed.
void CrearMenuExamenes(QMenu* mnuExamenes, QObject* contexto, const AccionesExamenes& acciones);
