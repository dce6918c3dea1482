// The letter rain: five groups of letters (or words) fall down five columns towards the water;
// a group typed goes back to the top and scores, a group that reaches the water is lost and
// raises it, and the game is over when the water fills the play area.
#pragma once

#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "common/Degradado.h"
#include "platform/Texto.h"

// The letters of `texto` in the order they first appear, without blanks and without a second
// spelling of a letter (a-z compared in upper case, so ñ and Ñ differ).
Texto LetrasDistintas(std::string_view texto);
// The words of `texto`: the trimmed, non-empty pieces between blanks and carriage returns.
// Punctuation stays with its word.
std::vector<std::string_view> PalabrasDe(std::string_view texto);
// One of those words, each as likely as the others; empty when there is none.
Texto PalabraAlAzar(std::string_view texto, std::mt19937& azar);

// The words of a text sorted by length once: a word of a given length comes at the first draw.
// It refers to the text, which must outlive it.
class PalabrasPorLargo {
public:
    explicit PalabrasPorLargo(std::string_view texto);
    // A word of exactly `largo` characters, each such word of the text as likely as when
    // PalabraAlAzar is drawn until one of that length comes out; empty when the text has none.
    std::string_view Palabra(int largo, std::mt19937& azar) const;

private:
    std::vector<std::vector<std::string_view>> porLargo_;
};

// The words of the game: the practice text of the last lesson of the third-method course,
// whatever course the main window has loaded.
const PalabrasPorLargo& PalabrasJuegoAgua();

// The extra fall per tick for a score: ((puntos - errores) div 10 + 1) div 3, at least 1.
int NivelAgua(int puntos, int errores);

// The colour of a group after the keys of `tecleado`: the first n (1 to 5) for which the first
// n characters of the group equal the last n typed gives its shade of blue; no match, blue.
ColorBGR ColorProgreso(std::string_view grupo, std::string_view tecleado);

// The settings panel, as the rules read it. The window copies each control here when it changes.
struct AjustesAgua {
    bool ConPalabras = false;    // CBConPalabras
    bool TodasLasLetras = true;  // CheckLetras
    Texto LetrasPropias;         // EditLetras
    int NLetras = 1;             // RadioGroupNLetras: groups of 3 + NLetras characters
    int Modalidad = 1;           // RadioGroupModalidad: 0 Novato, 1 Normal, 2 Experto
};

// Why a game did not start; the window gives each its message.
enum class RechazoAgua { Ninguno, SinLetras, PocasLetras };

class JuegoAgua {
public:
    static constexpr int NColumnas = 5;
    // The play area (PanelJuego) and the groups in it (Label1 ... Label5).
    static constexpr int AnchoJuego = 577, AltoJuego = 289;
    static constexpr int AnchoGrupo = 114, AltoGrupo = 45;
    static constexpr std::array<int, NColumnas> IzquierdaGrupo = {0, 115, 230, 345, 458};
    // The water: its first height, what a lost group adds, and the wave edge (imgcenefa).
    static constexpr int AguaInicial = 25, SubidaAgua = 10;
    static constexpr int AnchoCenefa = 600, AltoCenefa = 14, IzquierdaCenefaInicial = -25;
    // Timer1 ... Timer5 and TimerAgua, in milliseconds.
    static constexpr std::array<int, NColumnas> IntervaloColumna = {350, 300, 360, 330, 350};
    static constexpr int IntervaloAgua = 50;
    static constexpr ColorBGR Azul = 0xFF0000;
    // The set of "Con todas las letras al azar".
    static constexpr std::string_view LetrasAlAzar = "asdfghjklñzxcvbnmqwertyuiop"_wv;
    static constexpr int MinimoLetras = 8;

    struct Grupo {
        Texto Rotulo;  // the caption
        int Top = -AltoGrupo;
        ColorBGR Color = Azul;
    };

    // Draws from `azar`, which every reset seeds anew; the words come from `palabras`.
    explicit JuegoAgua(std::mt19937& azar, const PalabrasPorLargo& palabras = PalabrasJuegoAgua());

    AjustesAgua Ajustes;

    // The state the window shows.
    std::array<Grupo, NColumnas> Grupos{};
    Texto Tecleado;  // every character typed since the last group completed
    std::array<int, NColumnas> Velocidad{1, 1, 1, 1, 1};
    int Nivel = 1;
    Texto Letras;     // the set random groups are drawn from
    int Puntos = 0;   // LabelPuntos: groups typed
    int Errores = 0;  // LabelErrores: groups lost
    int AltoAgua = AguaInicial;
    bool JuegoTerminado = false;  // the sign ImgJuegoTerminado shows
    int IzquierdaCenefa = IzquierdaCenefaInicial;
    int DireccionCenefa = 2;  // kept between games

    // FormShow, when the window is shown and at every start: ends any game, seeds the
    // generator, puts the groups above the play area, the water at its start and the wave going.
    void Reiniciar(unsigned semilla);
    // BtnComenzarClick: checks the letters, resets and lets the five groups fall.
    RechazoAgua Comenzar(unsigned semilla);
    // ButtonTerminarClick: the groups stop where they are; the counts stay.
    void Terminar();
    // FormClose: the game ends and the wave stops.
    void Cerrar();
    // FormKeyPress: one typed character (a Windows-1252 byte, or TeclaSinCodigo), in a game or not.
    void Tecla(int key);

    // One tick of Timer1 ... Timer5 (columna 0 to 4) and of TimerAgua.
    void TickColumna(int columna);
    void TickAgua();

    // The six timers. Ticks that fall in the next `ms` milliseconds run in their order; a timer
    // that fell more than an interval behind ticks once, as a window timer does.
    void Avanzar(int ms);
    // Milliseconds until the next tick, -1 when no timer runs.
    int HastaSiguiente() const;
    bool EnMarcha() const { return encendido_[0]; }  // the five column timers run together
    bool AguaEnMarcha() const { return encendido_[NColumnas]; }

    // GenerarGrupo: `n` characters of Letras at random, or a word of `n` characters.
    Texto GenerarGrupo(int n);
    // NuevaVelocidad: the fall of a column by the level chosen: 1; 1 to 5; 1 to 10.
    void NuevaVelocidad(int columna);

private:
    static constexpr int NTimers = NColumnas + 1;
    void Encender(int timer);
    void Apagar(int timer);
    void GrupoPerdido(int columna);
    void GrupoTecleado(int columna);
    void FinDelJuego();
    int Intervalo(int timer) const;

    std::mt19937& azar_;
    const PalabrasPorLargo& palabras_;
    std::array<bool, NTimers> encendido_{};
    std::array<int, NTimers> faltan_{};  // ms to the next tick of each running timer
};
