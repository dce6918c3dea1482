// The cipher of the user data file: every byte gets a key character added (a period of 31),
// is masked, inverted, has two bits exchanged and is rotated right.
#pragma once

#include <array>
#include <string_view>

#include "platform/Texto.h"

struct ParametrosCifrado {
    std::string_view Clave;  // 32 characters; the 32nd never takes part
    unsigned char Mascara;
    int BitA, BitB;  // 0..7, different
    int Giro;        // 1..7
};
// The constants this build was configured with.
const ParametrosCifrado& CifradoDelPrograma();

// Both directions for one set of constants. The steps are plain byte arithmetic over blocks
// of a whole number of key periods, so the compiler can run many bytes at once.
class TCifrado {
public:
    explicit TCifrado(const ParametrosCifrado& p);
    // `desde` is the position of datos[0] in the whole text, so a text can go piece by piece.
    void Cifrar(std::string& datos, std::size_t desde = 0) const;
    void Descifrar(std::string& datos, std::size_t desde = 0) const;

    static constexpr std::size_t Bloque = std::size_t{31} * 32;

private:
    bool DelPrograma() const;
    std::array<unsigned char, Bloque + 31> clave_{};  // the key stream of one block, from any phase
    unsigned char mascara_;
    int bitA_, bitB_, giro_;
};

Texto Cifrar(std::string_view texto);
Texto Descifrar(std::string_view datos);
