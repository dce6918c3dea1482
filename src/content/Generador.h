// The practice-text generator: random "words" drawn from the letters the learner chooses,
// the counts of its dialog and the text file it saves.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/Resultado.h"
#include "platform/Texto.h"

// The check boxes of the dialog.
struct OpcionesGenerador {
    bool CV = true;       // CheckCV: consonants followed by vowels
    bool CapMay = false;  // CheckCapMay: the first letter of every word in capitals
    bool May = false;     // CheckMay: capitals mixed with small letters
};

// What consonant-vowel words lack among the letters typed; the messages come in this order.
struct FaltanLetras {
    bool Vocal = false;
    bool Consonante = false;
    bool Alguna() const { return Vocal || Consonante; }
};

// The letters a to z of either case other than a, e, i, o, u, in their order, repeats kept;
// ñ and accented letters are neither consonants nor vowels.
Texto SoloConsonantes(std::string_view t);
// The characters a, e, i, o, u of either case, in their order, repeats kept.
Texto SoloVocales(std::string_view t);
Texto InvertirTexto(std::string_view t);
// Every space character removed (other blanks stay).
Texto QuitarEspacios(std::string_view t);

// The letter field holds nothing to draw from: it is empty or only blanks.
bool LetrasVacias(std::string_view editcad);

class GeneradorTemas {
public:
    // Every random number comes from `azar`.
    explicit GeneradorTemas(std::mt19937& azar) : azar_(azar) {}

    OpcionesGenerador Opciones;
    // The two sets of the letter field, kept between the steps of one generation.
    Texto Consonantes;
    Texto Vocales;

    // CheckCVClick without its messages: the two sets from the letter field and, with CV,
    // what is missing for consonant-vowel words.
    FaltanLetras TomarLetras(std::string_view editcad);

    // One random character of `Letras` (empty when there is none), in capitals two times in
    // nine with May when it is a letter a to z.
    Texto GenerarLetra(std::string_view Letras);
    // With CV a word starts with a consonant and alternates consonants and vowels; otherwise
    // every character comes from `Letras`.
    Texto GenerarPalabra(std::string_view Letras, int NLetras);
    // NPalabras words with one space between them.
    Texto GenerarLinea(std::string_view Letras, int NPalabras, int NLetras);
    std::vector<Texto> GenerarTema(std::string_view Letras, int NLineas, int NPalabras, int NLetras);

private:
    // random(n): 0 .. n - 1.
    int Azar(int n);
    std::mt19937& azar_;
};

// A count edit: the range of its scroll bar and what an empty edit is set to when left.
struct CampoCuenta {
    int Minimo;
    int Maximo;
    int PorDefecto;
};
inline constexpr CampoCuenta CuentaLetras{1, 10, 5};     // EditNLetras
inline constexpr CampoCuenta CuentaPalabras{1, 20, 10};  // EditNPalabras
// The dialog starts with 20 lines, yet an emptied edit gets 10.
inline constexpr CampoCuenta CuentaLineas{1, 30, 10};  // EditNLineas

// What a count edit holds once the focus leaves it.
struct CuentaLeida {
    int Valor;
    // It was empty or not a number (text pasted into it): it gets the default and its scroll
    // bar is moved there too.
    bool PorDefecto;
};
CuentaLeida LeerCuenta(std::string_view texto, const CampoCuenta& campo);
// The key filter of the count edits: digits and backspace only.
bool TeclaDeCuenta(unsigned char c);

// Writes the lines to `archivo` with its extension replaced by ".txt" (or added), each line
// ended by CR LF. A failure gives CodigoError::guardarTexto with the file and the errno.
Resultado GuardarTema(const std::vector<Texto>& lineas, const std::string& archivo);
