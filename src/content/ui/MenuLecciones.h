// The lessons menu and the course items of the main window.
#pragma once

#include <functional>

class QAction;
class QMenu;
class QObject;
struct Practica;

// Empties `mnuLecciones` (from the last item to the first) and adds the 20 items
// "Lección 1" … "Lección 20", each with the property "Tag" = n - 1. A click on an item calls
// `LeccionClick` with that item; `contexto` ends the connections when it is destroyed.
void CrearMenuLecciones(QMenu* mnuLecciones, QObject* contexto, const std::function<void(QAction*)>& LeccionClick);

// The rule of a click on a lessons-menu item: a sender whose "Tag" is 0 or more starts that
// lesson of the selected course. Returns whether a lesson started.
bool LeccionClick(Practica& p, const QObject* sender);

// The position 0..3 of a course item among the items of its menu (separators not counted),
// or -1 when it is not one of them: the course number of the item.
int PosicionCurso(const QMenu* mnuCurso, const QAction* item);
// The course item at position `curso`, or null.
QAction* ItemCurso(const QMenu* mnuCurso, int curso);
