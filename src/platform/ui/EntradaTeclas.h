// Typed characters and held keys, the same way for every window that types.
#pragma once

#include <QVariant>
#include <functional>

class QEvent;
class QWidget;

// The byte of each typed character goes to one handler, whether it came from a key press
// or from an input-method commit (dead keys compose "á" there).
using ManejadorCaracter = std::function<void(unsigned char)>;

// Turns on input methods for a window that types.
void PrepararEntradaTexto(QWidget* w);
// Call from event(): true when `e` carried typed characters, all given to `m`.
bool EntregarCaracteres(QEvent* e, const ManejadorCaracter& m);
// An answer to inputMethodQuery for a window without a visible cursor.
QVariant ConsultaEntrada(const QWidget* w, int consulta);

// Whether a key (a Qt::Key) is held down now. Keys are followed by an application-wide
// filter installed with VigilarTeclas(); the modifiers are asked of the system.
void VigilarTeclas();
bool TeclaPulsada(int tecla);
