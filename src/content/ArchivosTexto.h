// The learner's own lesson and exam files: how their bytes become the program's text, where the
// explanation beside one is kept, and what a practice on one is called.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Resultado.h"
#include "platform/Texto.h"

// The bytes of a file as the program's text, in place and in linear time. A file that is valid
// UTF-8 and holds a character beyond ASCII is converted to Windows-1252: a leading byte-order
// mark is dropped and a character that the code page cannot hold becomes "?". Any other file is
// taken byte for byte. Either way the control characters but tab, CR and LF are dropped: the C0
// ones, DEL, the C1 ones of UTF-8 and, byte for byte, the five bytes that Windows-1252 leaves
// undefined (the program shows them as C1 controls). Nothing on the keyboard types them and no
// font draws them; a blank in their place would split words that were never apart.
void TextoDeArchivo(std::string& datos);

// The whole file as the program's text (TextoDeArchivo); a failure is CodigoError::leerTexto.
ConResultado<Texto> LeerArchivoTexto(const std::string& ruta);

// The explanation file of `ruta`: its extension replaced by ".exp", or ".exp" added when it has
// none (ConExtension: a stop that opens the name, as in ".notas", starts no extension).
std::string ArchivoExplicacion(const std::string& ruta);

// A text's lines (split at CR, LF or CR LF) joined again, each followed by CR LF: the explanation
// as it is shown.
Texto LineasConSaltos(std::string_view texto);

// A file's name without its folder, in the program's text: what the captions show.
Texto NombreSinCarpeta(const std::string& ruta);

// LabelExplica of a lesson on a file without an explanation file.
Texto AvisoArchivo(std::string_view nombre);

// The most of an explanation file that is shown: more than LabelExplica can ever show, and little
// enough that laying it out never holds the window up.
inline constexpr std::size_t MaximoExplicacion = std::size_t{64} << 10;

// What a practice on a file starts with: the text, its explanation when the explanation file
// exists (its first MaximoExplicacion characters), and the file's name.
struct ArchivoPractica {
    Texto texto;
    std::optional<Texto> explicacion;
    Texto nombre;
};
// Reads the file and its explanation once; either failing to read is the failure.
ConResultado<ArchivoPractica> LeerArchivoPractica(const std::string& ruta);
