// Every word of the Spanish dictionary made only of the given letters: the material for the
// word lines of a lesson that may use only the keys taught so far.
//
//   palabras_teclas <letters> [<letters of which each word holds one at least>]
//   palabras_teclas asdfjklñgh gh      the words of the G and H lesson of the normal keyboard
//
// The dictionary's stems are expanded with their own suffix and prefix rules (one suffix more
// on top of a suffix, as for "dale" or "dámelo"), and every form is confirmed by the dictionary
// itself. Longest words first; built with the tests (tools/paquetes-pruebas.txt has the dictionary).
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apoyo/Diccionario.h"

namespace {

using Letras = std::vector<std::string>;  // UTF-8 characters, one per entry

Letras Partir(const std::string& s) {
    Letras r;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        r.push_back(s.substr(i, n));
        i += n;
    }
    return r;
}

// One position of a rule's condition: ".", "a", "[aeiou]" or "[^aeiou]".
struct Clase {
    bool cualquiera = false, negada = false;
    std::set<std::string> letras;
    bool Admite(const std::string& c) const { return cualquiera || (letras.count(c) > 0) != negada; }
};

std::vector<Clase> Condicion(const std::string& texto) {
    std::vector<Clase> r;
    const Letras l = Partir(texto);
    for (std::size_t i = 0; i < l.size(); ++i) {
        Clase c;
        if (l[i] == ".") {
            c.cualquiera = true;
        } else if (l[i] == "[") {
            ++i;
            if (i < l.size() && l[i] == "^") c.negada = true, ++i;
            for (; i < l.size() && l[i] != "]"; ++i) c.letras.insert(l[i]);
        } else {
            c.letras.insert(l[i]);
        }
        r.push_back(c);
    }
    return r;
}

struct Regla {
    std::string quitar, poner;  // what the rule strips and adds
    std::string siguientes;     // flags of the rules that may follow this one
    std::vector<Clase> condicion;
};

struct Grupo {
    bool sufijo = true, combina = false;  // combina: may join an affix of the other kind
    std::vector<Regla> reglas;
};

std::string Sin0(const std::string& s) { return s == "0" ? std::string() : s; }

std::map<std::string, Grupo> LeerAfijos(const std::string& ruta) {
    std::map<std::string, Grupo> grupos;
    std::ifstream f(ruta);
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream in(linea);
        std::string tipo, bandera, a, b, c;
        in >> tipo >> bandera >> a >> b;
        if (tipo != "SFX" && tipo != "PFX") continue;
        Grupo& g = grupos[bandera];
        g.sufijo = tipo == "SFX";
        if (!(in >> c)) {  // the group's header: "SFX A Y 67"
            g.combina = a == "Y";
            continue;
        }
        Regla r{Sin0(a), Sin0(b), "", Condicion(c)};
        if (auto barra = r.poner.find('/'); barra != std::string::npos) {
            r.siguientes = r.poner.substr(barra + 1);
            r.poner = Sin0(r.poner.substr(0, barra));
        }
        g.reglas.push_back(std::move(r));
    }
    return grupos;
}

bool Acaba(const std::string& s, const std::string& fin) {
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

bool CumpleCondicion(const Regla& r, const std::string& palabra, bool sufijo) {
    const Letras l = Partir(palabra);
    if (r.condicion.size() > l.size()) return false;
    for (std::size_t i = 0; i < r.condicion.size(); ++i) {
        const std::string& c = sufijo ? l[l.size() - r.condicion.size() + i] : l[i];
        if (!r.condicion[i].Admite(c)) return false;
    }
    return true;
}

struct Forma {
    std::string palabra;
    bool combina;
};

// The forms that the rules of `banderas` make of `palabra`, suffixes and prefixes apart.
void Aplicar(const std::map<std::string, Grupo>& grupos, const std::string& palabra, const std::string& banderas,
             bool sufijos, int profundidad, std::vector<Forma>& salida) {
    for (const std::string& b : Partir(banderas)) {
        auto g = grupos.find(b);
        if (g == grupos.end() || g->second.sufijo != sufijos) continue;
        for (const Regla& r : g->second.reglas) {
            if (sufijos ? !Acaba(palabra, r.quitar) : palabra.rfind(r.quitar, 0) != 0) continue;
            if (!CumpleCondicion(r, palabra, sufijos)) continue;
            std::string nueva = sufijos ? palabra.substr(0, palabra.size() - r.quitar.size()) + r.poner
                                        : r.poner + palabra.substr(r.quitar.size());
            salida.push_back({nueva, g->second.combina});
            if (profundidad == 0 && !r.siguientes.empty()) Aplicar(grupos, nueva, r.siguientes, sufijos, 1, salida);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: palabras_teclas <letters> [<letters of which each word holds one at least>]\n";
        return 2;
    }
    Diccionario dic(TECLUMA_DICCIONARIO);
    if (!dic.Cargado()) {
        std::cerr << dic.Dic() << ": no dictionary (hunspell-es)\n";
        return 1;
    }
    const Letras permitidasL = Partir(argv[1]);
    const std::set<std::string> permitidas(permitidasL.begin(), permitidasL.end());
    const Letras exigidasL = argc == 3 ? Partir(argv[2]) : Letras{};
    const std::set<std::string> exigidas(exigidasL.begin(), exigidasL.end());
    // Forms without a vowel are the dictionary's abbreviations ("ldas", "ss").
    const std::set<std::string> vocales = {"a", "e", "i", "o", "u", "á", "é", "í", "ó", "ú", "ü", "y"};
    auto vale = [&](const std::string& w) {
        bool alguna = exigidas.empty(), vocal = false;
        for (const std::string& c : Partir(w)) {
            if (!permitidas.count(c)) return false;
            alguna = alguna || exigidas.count(c);
            vocal = vocal || vocales.count(c);
        }
        return alguna && vocal;
    };

    const auto grupos = LeerAfijos(dic.Aff());
    std::ifstream f(dic.Dic());
    std::string linea;
    std::getline(f, linea);  // the number of stems
    std::set<std::string> candidatas;
    while (std::getline(f, linea)) {
        linea = linea.substr(0, linea.find_first_of(" \t"));
        const auto barra = linea.find('/');
        const std::string raiz = linea.substr(0, barra);
        const std::string banderas = barra == std::string::npos ? std::string() : linea.substr(barra + 1);
        std::vector<Forma> sufijadas{{raiz, true}}, formas;
        Aplicar(grupos, raiz, banderas, true, 0, sufijadas);
        for (const Forma& s : sufijadas) {
            formas.push_back(s);
            if (s.combina) Aplicar(grupos, s.palabra, banderas, false, 1, formas);
        }
        for (const Forma& s : formas)
            if (vale(s.palabra)) candidatas.insert(s.palabra);
    }

    std::vector<std::string> palabras;
    for (const std::string& w : candidatas)
        if (dic.Conoce(w)) palabras.push_back(w);
    std::stable_sort(palabras.begin(), palabras.end(),
                     [](const std::string& a, const std::string& b) { return Partir(a).size() > Partir(b).size(); });
    for (const std::string& w : palabras) std::cout << w << "\n";
    std::cerr << palabras.size() << " words\n";
    return 0;
}
