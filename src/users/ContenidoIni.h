// The content of the user data file, without the file: named sections of key-value lines.
// Lines: "~" + section + "|" for a header, key + 0x81 + value for an entry, CR LF after each;
// the stored bytes are those lines enciphered. Pure functions of bytes, so they can be tested
// and fuzzed without a disk.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Texto.h"
#include "users/Cifrado.h"

class ContenidoIni {
public:
    ContenidoIni() = default;
    // The lines point into the object: it stays where it was made.
    ContenidoIni(const ContenidoIni&) = delete;
    ContenidoIni& operator=(const ContenidoIni&) = delete;

    // Replaces the content with the lines of deciphered text, or of the stored bytes.
    void Cargar(std::string claro);
    void CargarCifrado(std::string bytes);
    void Vaciar();
    // Whether the bytes loaded last are not this program's data: there are some, but no line is
    // a section header, or a header line holds a byte that no name can hold (a control
    // character, or one of the five that Windows-1252 leaves undefined). Judged at loading;
    // the lines are kept as they are.
    bool Danado() const { return FDanado; }
    // Whether the bytes loaded last stop short of the CR LF that ends every line the program
    // writes: the file was cut (a full disk, a copy broken off). A line cut in the middle is
    // dropped, so that no part of a name or of a value passes for the whole of it.
    bool Incompleto() const { return FIncompleto; }

    Texto ReadString(const Texto& Section, const Texto& Key, const Texto& Default) const;
    // False when nothing was stored: a text that would break the layout (CR or LF anywhere,
    // a key that is empty, holds 0x81 or starts with "~").
    bool WriteString(const Texto& Section, const Texto& Key, const Texto& Value);
    int ReadInteger(const Texto& Section, const Texto& Key, int Default) const;
    bool WriteInteger(const Texto& Section, const Texto& Key, int Value);
    // The names of the header lines in file order. A line that opens with "~" but does not end
    // with "|" (a damaged header) names no section, yet ends the one above it.
    void ReadSections(std::vector<Texto>& Strings) const;
    // Every section name in file order with what ReadString(name, Key, "") gives, in one pass
    // over the lines (the log-in list of a large file).
    std::vector<std::pair<Texto, Texto>> LeerSeccionesConClave(const Texto& Key) const;
    bool EraseSection(const Texto& Section);
    // Every section whose name `quitar` accepts, in one pass over the lines: erasing many
    // sections one by one would move the lines after each of them every time.
    void BorrarSecciones(const std::function<bool(std::string_view)>& quitar);

    const std::vector<std::string_view>& Lineas() const { return FLines; }
    // The lines as stored: plain, and enciphered.
    std::string Claro() const;
    std::string Cifrado() const;

private:
    int BuscarSeccion(const Texto& Section) const;  // index of the last header, or -1
    int BuscarClave(int cabecera, const Texto& Key) const;
    int FinSeccion(int cabecera) const;
    bool WriteEntry(const Texto& Section, const Texto* Key, const Texto& Value);
    // Splits the loaded text into lines and judges them.
    void Juzgar();

    // The lines are views: into the deciphered file, or into the lines written since.
    std::string FTexto;
    std::deque<Texto> FNuevas;
    std::vector<std::string_view> FLines;
    bool FDanado = false;
    bool FIncompleto = false;
};

// The stored bytes of a content in enciphered pieces of about 256 KiB, so that the whole file
// never sits twice in memory: each call fills the empty `trozo` with the next piece, `dados`
// counting the bytes of the pieces before it (0 starts over), and returns false after the last.
class TrozosCifrados {
public:
    explicit TrozosCifrados(const ContenidoIni& c);
    bool operator()(std::string& trozo, std::size_t dados);

private:
    const ContenidoIni& contenido_;
    TCifrado cifrado_;
    std::size_t linea_ = 0;
};

// A decimal integer with an optional sign, or "0x"/"0X" and hexadecimal digits; Default for
// anything else, also an empty text or one out of range.
int TextoAEntero(std::string_view s, int Default);

// Splits deciphered text at CR LF, lone CR and lone LF; a final break makes no empty line.
std::vector<std::string_view> PartirLineasDatos(std::string_view texto);
