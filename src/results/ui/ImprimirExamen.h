// Printing the lines of an exam text: the page and line placement of the core, drawn on any
// paged device (a printer, or a PDF file in the tests).
#pragma once

#include <vector>

#include "platform/Texto.h"

class QPagedPaintDevice;
class QString;

// Draws `lineas` on `dispositivo` in its default font, each line's top-left corner where
// ColocarLineas puts it, a new page where a page is full. False when the device would not
// paint or could not finish the job.
bool ImprimirLineas(QPagedPaintDevice& dispositivo, const std::vector<Texto>& lineas);

// What came of printing on the system's default printer.
enum class Impresion { hecha, sinImpresora, fallida };
// Prints `lineas` on the default printer, or on the first installed one when the system names
// no default, in the printer's own units; `impresora` receives its name.
Impresion ImprimirEnPredeterminada(const std::vector<Texto>& lineas, const QString& titulo, QString& impresora);
