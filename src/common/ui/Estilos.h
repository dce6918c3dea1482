// Proxy styles that give Qt's controls the program's look on every desktop, without style sheets.
#pragma once

class QLineEdit;
class QScrollBar;
class QStyle;

// The menus: a pale panel framed in navy, items with room around them and a blue bar under the
// one pointed at. One style for every menu of the program.
QStyle* EstiloMenus();
// A memo's scroll bar: a green handle on a near-black track, with no arrow buttons. The style
// belongs to the bar.
void PonerEstiloBarraMemo(QScrollBar* barra);
// A password box: masked, each character shown as "*" whatever the desktop's style draws.
// The style belongs to the box.
void PonerMascaraClave(QLineEdit* caja);
// Empties a box together with its undo history: QLineEdit::clear() keeps every key typed there
// (a password included) and adds its own removal, so a box emptied that way at each use grows
// for good.
void VaciarCaja(QLineEdit* caja);
