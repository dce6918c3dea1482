/*
 * Turns bytes into a coded form and back, in place and without changing their number. Each byte
 * has a byte of a repeating key added, is masked and inverted, has two bits exchanged and is
 * rotated; the way back undoes these steps in reverse order. TCifrado runs either with the
 * program's constants compiled in or with values held at run time, and both paths go through
 * PorBloques and Recorrer, so they follow the same steps. The free functions work on copies
 * through one shared object.
 */
#include "users/Cifrado.h"

#include <string>

#include "Ajustes.h"

static_assert(std::char_traits<char>::length(ajustes::ClaveCifrado) == 32, "the key phrase has 32 characters");
// With equal positions Cambiar would find no difference and leave the byte as it was.
static_assert(ajustes::BitCifradoA >= 0 && ajustes::BitCifradoA <= 7 && ajustes::BitCifradoB >= 0 &&
                  ajustes::BitCifradoB <= 7 && ajustes::BitCifradoA != ajustes::BitCifradoB,
              "two different bit positions 0..7");
static_assert(ajustes::GiroCifrado >= 1 && ajustes::GiroCifrado <= 7, "a rotation of 1..7 places");

const ParametrosCifrado& CifradoDelPrograma() {
    static const ParametrosCifrado p{ajustes::ClaveCifrado, ajustes::MascaraCifrado, ajustes::BitCifradoA,
                                     ajustes::BitCifradoB, ajustes::GiroCifrado};
    return p;
}

TCifrado::TCifrado(const ParametrosCifrado& p) : mascara_(p.Mascara), bitA_(p.BitA), bitB_(p.BitB), giro_(p.Giro) {
    // Characters 1..31 of the key, over and over: the 32nd never takes part.
    for (std::size_t i = 0; i < clave_.size(); ++i) {
        const std::size_t j = i % 31;
        clave_[i] = j < p.Clave.size() ? static_cast<unsigned char>(p.Clave[j]) : 0;
    }
}

namespace {

using Byte = unsigned char;

// t is 1 only when the two bits differ, and flipping both then exchanges them. With a = 0 and b =
// 4, 0xA1 becomes 0xB0, and a second call gives 0xA1 back.
inline Byte Cambiar(Byte x, int a, int b) {
    const Byte t = static_cast<Byte>(((x >> a) ^ (x >> b)) & 1u);
    return static_cast<Byte>(x ^ ((t << a) | (t << b)));
}

// With the shifts known when compiling, the byte shifts become a few vector instructions.
struct Fijos {
    static constexpr Byte m = ajustes::MascaraCifrado;
    static constexpr int a = ajustes::BitCifradoA, b = ajustes::BitCifradoB, g = ajustes::GiroCifrado;
};

// With k = 0x41, m = 0x0F, a = 0, b = 4 and g = 3, the byte 0x10 becomes 0x51 by the sum, 0xA1 by
// mask and inversion, 0xB0 by the exchange and 0x16 by the rotation. The sum and the difference
// wrap at 256, which is why one undoes the other.
template <bool Ida, typename P>
[[gnu::always_inline]] inline void Recorrer(Byte* __restrict d, std::size_t n, const Byte* __restrict k, P p) {
    const Byte m = p.m;
    const int a = p.a, b = p.b, g = p.g;
    for (std::size_t i = 0; i < n; ++i) {
        Byte x = d[i];
        if constexpr (Ida) {
            x = static_cast<Byte>(~static_cast<Byte>(static_cast<Byte>(x + k[i]) ^ m));
            x = Cambiar(x, a, b);
            x = static_cast<Byte>((x >> g) | (x << (8 - g)));
        } else {
            x = static_cast<Byte>((x << g) | (x >> (8 - g)));
            x = Cambiar(x, a, b);
            x = static_cast<Byte>(static_cast<Byte>(~x ^ m) - k[i]);
        }
        d[i] = x;
    }
}

struct Variables {
    Byte m;
    int a, b, g;
};

// desde only chooses where in the key to start, and the whole of datos is worked on: with desde =
// 40 the first byte uses key byte 9. Every block starts at that same key byte, so the key runs on
// unbroken only while Bloque is a multiple of 31, and the key table must hold at least Bloque + 30
// bytes.
template <bool Ida, typename P>
[[gnu::always_inline]] inline void PorBloques(std::string& datos, std::size_t desde, const Byte* clave, P p) {
    clave += desde % 31;
    Byte* d = reinterpret_cast<Byte*>(datos.data());
    std::size_t resto = datos.size();
    while (resto >= TCifrado::Bloque) {
        Recorrer<Ida>(d, TCifrado::Bloque, clave, p);
        d += TCifrado::Bloque;
        resto -= TCifrado::Bloque;
    }
    Recorrer<Ida>(d, resto, clave, p);
}

// The program's own constants, the whole data file each time: compiled again for wider
// vectors, chosen when the program starts on a processor that has them. Not under
// ThreadSanitizer: it instruments the chooser, which runs while the program is being loaded,
// before the sanitizer's runtime is up, and the program crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define TECLUMA_VERSIONES [[gnu::target_clones("avx2", "default")]]
#else
#define TECLUMA_VERSIONES
#endif
TECLUMA_VERSIONES void CifrarFijo(std::string& datos, std::size_t desde, const Byte* clave) {
    PorBloques<true>(datos, desde, clave, Fijos{});
}
TECLUMA_VERSIONES void DescifrarFijo(std::string& datos, std::size_t desde, const Byte* clave) {
    PorBloques<false>(datos, desde, clave, Fijos{});
}

}  // namespace

// The key is not compared, because both paths are handed clave_ as it is.
bool TCifrado::DelPrograma() const {
    return mascara_ == Fijos::m && bitA_ == Fijos::a && bitB_ == Fijos::b && giro_ == Fijos::g;
}

void TCifrado::Cifrar(std::string& datos, std::size_t desde) const {
    if (DelPrograma())
        CifrarFijo(datos, desde, clave_.data());
    else
        PorBloques<true>(datos, desde, clave_.data(), Variables{mascara_, bitA_, bitB_, giro_});
}

// desde must match the one given to Cifrar, at least modulo 31, or the key bytes taken away are
// not those that were added.
void TCifrado::Descifrar(std::string& datos, std::size_t desde) const {
    if (DelPrograma())
        DescifrarFijo(datos, desde, clave_.data());
    else
        PorBloques<false>(datos, desde, clave_.data(), Variables{mascara_, bitA_, bitB_, giro_});
}

namespace {
const TCifrado& CifradoUnico() {
    static const TCifrado c(CifradoDelPrograma());
    return c;
}
}  // namespace

Texto Cifrar(std::string_view texto) {
    Texto r(texto);
    CifradoUnico().Cifrar(r);
    return r;
}

Texto Descifrar(std::string_view datos) {
    Texto r(datos);
    CifradoUnico().Descifrar(r);
    return r;
}
