// The user data file: named sections of key-value lines, all held in memory and kept on disk
// as one enciphered block. Lines: "~" + section + "|" for a header, key + 0x81 + value for
// an entry, CR LF after each.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Archivos.h"
#include "platform/Texto.h"

class TIniFile {
public:
    // Opens (creating it empty when missing) and reads the whole file. With WriteBack the file
    // stays locked against every other copy until the object goes, and is written back then.
    explicit TIniFile(const std::string& FileName, bool WriteBack = true);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    Texto ReadString(const Texto& Section, const Texto& Key, const Texto& Default) const;
    // False when nothing was stored: a failed object, or a text that would break the layout
    // (CR or LF anywhere, a key that is empty, holds 0x81 or starts with "~").
    bool WriteString(const Texto& Section, const Texto& Key, const Texto& Value);
    int ReadInteger(const Texto& Section, const Texto& Key, int Default) const;
    bool WriteInteger(const Texto& Section, const Texto& Key, int Value);
    void ReadSections(std::vector<Texto>& Strings) const;
    // Every section name in file order with what ReadString(name, Key, "") gives, in one pass
    // over the lines (the log-in list of a large file).
    std::vector<std::pair<Texto, Texto>> LeerSeccionesConClave(const Texto& Key) const;
    bool EraseSection(const Texto& Section);

    // Writes back now (with WriteBack) and releases the file; the destructor then has
    // nothing left to do. False when the file could not be written: it then holds what it held.
    bool Cerrar();
    // Empty while all went well; otherwise the Spanish message for the learner.
    const Texto& Error() const { return FError; }
    bool Correcto() const { return FError.empty(); }

    const std::vector<std::string_view>& Lineas() const { return FLines; }

private:
    int BuscarSeccion(const Texto& Section) const;  // index of the last header, or -1
    int BuscarClave(int cabecera, const Texto& Key) const;
    int FinSeccion(int cabecera) const;
    bool WriteEntry(const Texto& Section, const Texto* Key, const Texto& Value);
    void Fallar(const char* accion, int error);

    std::string FFileName;
    // The lines are views: into the deciphered file, or into the lines written since.
    std::string FTexto;
    std::deque<Texto> FNuevas;
    std::vector<std::string_view> FLines;
    ArchivoBloqueado FFile;
    bool FWriteBack;
    Texto FError;
};

// A decimal integer with an optional sign, or "0x"/"0X" and hexadecimal digits; Default for
// anything else, also an empty text or one out of range.
int TextoAEntero(std::string_view s, int Default);

// "Unable to write to %s" and the other failures name the file as the learner sees it.
Texto NombreVisible(const std::string& ruta);
// Splits deciphered text at CR LF, lone CR and lone LF; a final break makes no empty line.
std::vector<std::string_view> PartirLineasDatos(std::string_view texto);
