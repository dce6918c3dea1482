// The running practice: its state under the names the rest of the program uses, and the
// engine that judges every keystroke against the next character of the current line.
#pragma once

#include <string_view>
#include <vector>

#include "common/Fechas.h"
#include "platform/Texto.h"
#include "practice/AjusteLinea.h"
#include "practice/ErroresLetra.h"
#include "practice/Estadisticas.h"
#include "practice/TiposFallo.h"
#include "practice/VistaPractica.h"

// The check marks of the main window's menu items that the engine reads. The menu handler
// that toggles an item copies its check mark here.
struct OpcionesPractica {
    bool Diferenciar = true;          // mnuDiferenciar
    bool NoLetrasEspeciales = false;  // mnuNoLetrasEspeciales
    bool PermitirRetroceso = false;   // mnuPermitirRetroceso
    bool Manos = false;               // mnuManos
    bool Teclado = false;             // mnuTeclado
    bool TecladoColorines = true;     // mnuTecladoColorines
    bool NoRomperPalabras = true;     // mnuNoRomperPalabras
    bool VerLineaSiguiente = false;   // mnuVerLineaSiguiente
};

// What the writing zone shows; everything else is derived from the state.
struct ZonaEscritura {
    Texto ACopiar;    // LabelACopiar: the chunk to copy
    Texto Siguiente;  // LabelSiguiente: the next chunk
    Texto Error;      // LabelError
    bool FlechaVisible = false;
    int IzquierdaFlecha = 1;  // ImgFlecha's left, counted from PBEscrito's left
};

struct Practica {
    LineasPractica LineasTexto;
    int NLinea = 0;      // 1-based; 0 before the first line
    Texto TextoACopiar;  // the current line
    int PosTexto = 0;    // 1-based next character; 0: no practice runs
    int NAciertos = 0, NErrores = 0, NSegundos = 0;
    int NLeccion = 0;  // 1..20 in a course lesson, else 0
    int NCurso = 0;    // 0..3; survives resets
    bool ModoExamen = false;
    bool AvanceGuardado = true;
    bool AciertoForzado = false;
    Texto Pulsaciones;        // "b"/"m" + character for each keystroke of the shown chunk
    Texto TextoEscritoLinea;  // exam: the current line as typed, with markup
    Texto TextoEscrito;       // exam: the completed typed lines, each ended by "</>"
    Texto TextoCopiado;       // the completed lines, each ended by CR
    TablaErrores ErroresPorLetra{};
    FallosPorTipo Fallos;  // every miss by its class too; reset with ErroresPorLetra

    OpcionesPractica Opciones;
    ZonaEscritura Zona;
    FigurasPanel Panel;
    Momento MomentoFin;  // when the last practice ended

    // The window. Until one is set the engine talks to a silent stand-in.
    void PonerVista(VistaPractica* v);
    VistaPractica& Vista() const { return *vista_; }
    // The lessons and the learner at a lesson's end; until one is set a lesson's end only resets.
    void PonerProgreso(ProgresoLecciones* p);
    // Where MomentoFin is read; until one is set it is a fixed moment (not owned).
    void PonerReloj(const Reloj* r);

    // The common start of every practice: reset, mode, the cleaned lines of `texto`,
    // the two captions, the arrow, the zero figures and the first line.
    void EmpezarPractica(std::string_view texto, bool examen, int leccion, const Texto& explica, const Texto& archivo);
    // The same on lines already cleaned, which the practice keeps (a file's, without a copy).
    void EmpezarPractica(LineasPractica lineas, bool examen, int leccion, const Texto& explica, const Texto& archivo);

    void ReiniciarPractica();
    void SiguienteLinea();
    // One typed character (a Windows-1252 byte, or TeclaSinCodigo: always a miss, shown as "?").
    void FormKeyPress(int key);
    // A released key: the Tab key (9) reaches the engine only this way.
    void FormKeyUp(int teclaVirtual);
    bool EsAcierto(int& t, unsigned char e) const;
    unsigned char NormalizarLetra(unsigned char c) const;
    void RegistrarAcierto(int c);
    void RegistrarFallo(int c);
    void Retroceder();
    // c: the typed character, 0 for a plain refresh.
    void RefrescarEscritura(int c, bool acierto);

    // Width of the typed characters of the shown chunk.
    int AnchoEscrito() const;
    // The chunk to copy and the next one, fitted from position `desde` of the current line.
    void AjustarDesde(int desde);
    // Lays the shown chunk out again from where it begins (a resize or the word-break option).
    void ReajustarZona();
    // A new font: when the shown chunk no longer fits, the typed part is dropped and the line
    // is laid out from the current character.
    void ReajustarTrasFuente();

    void TimerPPMTimer();
    void ActualizarResultados();
    void FinPractica();

private:
    // A logged keystroke that moves on to the next character (every hit, a miss in an exam).
    void Avanzar(char marca, int c, bool acierto);
    VistaPractica* vista_;
    ProgresoLecciones* progreso_;
    const Reloj* reloj_;
    static VistaPractica& VistaNula();
    static ProgresoLecciones& ProgresoNinguno();
    static const Reloj& RelojParado();

public:
    Practica();
};
