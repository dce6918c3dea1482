#include <gtest/gtest.h>

#include <string>

#include "users/Cifrado.h"

namespace {

std::string TodosLosBytes(int vueltas) {
    std::string t;
    for (int v = 0; v < vueltas; ++v)
        for (int b = 0; b < 256; ++b) t += static_cast<char>(b);
    return t;
}

// The cipher written out step by step, the way the file format defines it.
std::string CifrarPasoAPaso(const std::string& t, const ParametrosCifrado& p) {
    std::string r;
    int j = 1;
    for (unsigned char ch : t) {
        unsigned a = (ch + static_cast<unsigned char>(p.Clave[j - 1])) % 256;
        // j runs from 1 to 31, so only Clave[0] to Clave[30] are read; byte 32 of the text meets
        // Clave[0] again.
        if (++j == 32) j = 1;
        unsigned b = a ^ p.Mascara;
        unsigned c = ~b & 0xFF;
        unsigned ba = (c >> p.BitA) & 1, bb = (c >> p.BitB) & 1;
        // Swaps bits BitA and BitB; when both are 4, as in one case below, d equals c.
        unsigned d = (c & ~((1u << p.BitA) | (1u << p.BitB))) | (ba << p.BitB) | (bb << p.BitA);
        unsigned e = ((d >> p.Giro) | (d << (8 - p.Giro))) & 0xFF;
        r += static_cast<char>(e);
    }
    return r;
}

TEST(Cipher, DecipheringUndoesCipheringForEveryByteAndKeyPosition) {
    // 256 and 31 share no factor, so 31 rounds are enough for all the pairs.
    const std::string t = TodosLosBytes(33);  // every byte meets every key character
    const std::string c = Cifrar(t);
    EXPECT_EQ(c.size(), t.size());
    EXPECT_NE(c, t);
    EXPECT_EQ(Descifrar(c), t);
    EXPECT_EQ(Cifrar(""), "");
}

TEST(Cipher, MatchesTheStepByStepDefinitionForSeveralConstants) {
    const std::string clave = "abcdefghijklmnopqrstuvwxyz012345";
    const ParametrosCifrado casos[] = {
        CifradoDelPrograma(),
        {clave, 0x00, 0, 7, 1},
        {clave, 0xFF, 7, 0, 7},
        {clave, 0x5A, 3, 4, 4},
    };
    const std::string t = TodosLosBytes(2);
    for (const auto& p : casos) {
        TCifrado c(p);
        std::string x = t;
        c.Cifrar(x);
        EXPECT_EQ(x, CifrarPasoAPaso(t, p)) << "mask " << int(p.Mascara) << " bits " << p.BitA << "," << p.BitB;
        c.Descifrar(x);
        EXPECT_EQ(x, t);
    }
}

TEST(Cipher, TheKeys32ndCharacterChangesNoByteAndThePeriodIs31) {
    ParametrosCifrado p = CifradoDelPrograma();
    std::string otra(p.Clave);
    otra[31] = static_cast<char>(otra[31] ^ 0x55);
    ParametrosCifrado q = p;
    q.Clave = otra;
    std::string a = TodosLosBytes(4), b = a;
    TCifrado(p).Cifrar(a);
    TCifrado(q).Cifrar(b);
    EXPECT_EQ(a, b);

    // With equal input bytes only the key varies: 62 zeros span two turns of 31, so the halves
    // match, while a shift by one must not.
    std::string ceros(62, '\0');
    TCifrado(p).Cifrar(ceros);
    EXPECT_EQ(ceros.substr(0, 31), ceros.substr(31, 31));
    EXPECT_NE(ceros.substr(0, 31), ceros.substr(1, 31));
}

}  // namespace
