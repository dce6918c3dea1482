// The exam text viewer without its window: the lines it holds, their counts, the file they are
// saved as, and where each line goes on the printed pages.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Texto.h"

// The lines of a text as the viewer's text box holds them: split at every CR, LF or CR LF; a
// break at the very end starts no empty line.
std::vector<Texto> LineasVisor(std::string_view texto);

// The captions of LabelNLin and LabelNCar: the number of lines, and the characters of every
// line without its leading and trailing blanks and control characters.
Texto RotuloNLin(const std::vector<Texto>& lineas);
Texto RotuloNCar(const std::vector<Texto>& lineas);
int NumeroCaracteres(const std::vector<Texto>& lineas);

// The content of the saved file: every line ended by CR LF, 8-bit as it is.
Texto TextoArchivo(const std::vector<Texto>& lineas);
// The file name with its extension replaced by ".txt", or ".txt" added when it has none.
std::string ConExtensionTxt(std::string_view archivo);

// Printing, in the printer's own units: a left and a top margin of MargenImpresion, and at
// least MargenImpresion free at the bottom of every page.
inline constexpr int MargenImpresion = 200;
struct LineaImpresa {
    int pagina = 0;  // 0 for the first page
    int x = MargenImpresion;
    int y = MargenImpresion;  // the top of the line
};
// Where each line goes, given the text height of every line and the page's height. The height
// of the first line decides how many lines a page holds; a page too short for one line still
// gets one.
std::vector<LineaImpresa> ColocarLineas(const std::vector<int>& altos, int altoPagina);
