#include "results/TextoMarcado.h"

#include <algorithm>
#include <utility>

namespace {
struct NombreColor {
    std::string_view Nombre;  // without its "cl"
    ColorMarcado Color;
};

constexpr ColorMarcado Sistema(IndiceColorSistema i) { return ColorSistema | i; }

constexpr NombreColor Colores[] = {
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
    {"ScrollBar", Sistema(csScrollBar)},
    {"Background", Sistema(csBackground)},
    {"ActiveCaption", Sistema(csActiveCaption)},
    {"InactiveCaption", Sistema(csInactiveCaption)},
    {"Menu", Sistema(csMenu)},
    {"Window", Sistema(csWindow)},
    {"WindowFrame", Sistema(csWindowFrame)},
    {"MenuText", Sistema(csMenuText)},
    {"WindowText", Sistema(csWindowText)},
    {"CaptionText", Sistema(csCaptionText)},
    {"ActiveBorder", Sistema(csActiveBorder)},
    {"InactiveBorder", Sistema(csInactiveBorder)},
    {"AppWorkSpace", Sistema(csAppWorkSpace)},
    {"Highlight", Sistema(csHighlight)},
    {"HighlightText", Sistema(csHighlightText)},
    {"BtnFace", Sistema(csBtnFace)},
    {"BtnShadow", Sistema(csBtnShadow)},
    {"GrayText", Sistema(csGrayText)},
    {"BtnText", Sistema(csBtnText)},
    {"InactiveCaptionText", Sistema(csInactiveCaptionText)},
    {"BtnHighlight", Sistema(csBtnHighlight)},
    {"3DDkShadow", Sistema(cs3DDkShadow)},
    {"3DLight", Sistema(cs3DLight)},
    {"InfoText", Sistema(csInfoText)},
    {"InfoBk", Sistema(csInfoBk)},
    {"HotLight", Sistema(csHotLight)},
    {"GradientActiveCaption", Sistema(csGradientActiveCaption)},
    {"GradientInactiveCaption", Sistema(csGradientInactiveCaption)},
    {"MenuHighlight", Sistema(csMenuHighlight)},
    {"MenuBar", Sistema(csMenuBar)},
    {"None", ColorNinguno},
};

char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Mayuscula(a[i]) != Mayuscula(b[i])) return false;
    return true;
}

std::optional<ColorMarcado> Hexadecimal(std::string_view digitos) {
    if (digitos.empty() || digitos.size() > 8) return std::nullopt;
    ColorMarcado v = 0;
    for (char c : digitos) {
        const char m = Mayuscula(c);
        int d;
        if (m >= '0' && m <= '9')
            d = m - '0';
        else if (m >= 'A' && m <= 'F')
            d = m - 'A' + 10;
        else
            return std::nullopt;
        v = (v << 4) | static_cast<ColorMarcado>(d);
    }
    return v;
}

// The line box and what has been laid out so far.
class Colocador {
public:
    Colocador(const RectMarcado& r, ColorMarcado color, unsigned estilo, MedidorMarcado& m)
        : r_(r), m_(m), color_(color), estilo_(estilo) {
        izquierda_ = r.Izquierda;
        arriba_ = r.Arriba;
        derecha_ = r.Derecha;
        abajo_ = r.Arriba + m.Alto(estilo);
        hecho_.Fondo = r.Arriba;
        hecho_.Derecha = r.Izquierda;
    }

    void Etiqueta(std::string_view nombre) {
        if (nombre == "<") {
            PintarTramo("<");
        } else if (nombre == "/") {
            SiguienteLinea();
        } else if (nombre == "B" || nombre == "I" || nombre == "U") {
            estilo_ |= Bit(nombre[0]);
        } else if (nombre.size() == 2 && nombre[0] == '/' &&
                   (nombre[1] == 'B' || nombre[1] == 'I' || nombre[1] == 'U')) {
            estilo_ &= ~Bit(nombre[1]);
        } else if (nombre.starts_with("C:")) {
            if (const auto c = ColorDeNombre(nombre.substr(2))) color_ = *c;
        }
    }

    void PintarTramo(std::string_view tramo) {
        while (!tramo.empty()) {
            if (arriba_ > r_.Abajo) return;
            const int cabe = derecha_ - izquierda_;
            const std::size_t n = Cabe(tramo, cabe);
            if (n == tramo.size()) {
                Anadir(tramo, m_.Ancho(tramo, estilo_));
                return;
            }
            if (n == 0 && izquierda_ == r_.Izquierda) {
                // A character wider than the whole line still takes a line of its own: the
                // rest of the text would otherwise never be reached.
                Anadir(tramo.substr(0, 1), m_.Ancho(tramo.substr(0, 1), estilo_));
                tramo.remove_prefix(1);
                continue;
            }
            if (n > 0) Anadir(tramo.substr(0, n), m_.Ancho(tramo.substr(0, n), estilo_));
            tramo.remove_prefix(n);
            SiguienteLinea();
        }
    }

    TextoColocado Fin() && { return std::move(hecho_); }

private:
    static unsigned Bit(char c) { return c == 'B' ? elNegrita : c == 'I' ? elCursiva : elSubrayada; }

    void SiguienteLinea() {
        izquierda_ = r_.Izquierda;
        derecha_ = r_.Derecha;
        arriba_ = abajo_;
        abajo_ = arriba_ + m_.Alto(estilo_);
    }

    void Anadir(std::string_view t, int ancho) {
        hecho_.Tramos.push_back({Texto(t), izquierda_, arriba_, estilo_, color_});
        izquierda_ += ancho;
        hecho_.Fondo = abajo_;
        hecho_.Derecha = std::max(hecho_.Derecha, izquierda_);
    }

    // The longest beginning of `tramo` no wider than `cabe`. Widths grow with every character,
    // so it is bracketed by doubling lengths and then found by halves: a line costs what its
    // own characters cost, not what the rest of a long run does.
    std::size_t Cabe(std::string_view tramo, int cabe) {
        const auto entra = [&](std::size_t n) { return m_.Ancho(tramo.substr(0, n), estilo_) <= cabe; };
        std::size_t si = 0, no = 1;  // a length that fits, and one that may not
        while (no < tramo.size() && entra(no)) {
            si = no;
            no = std::min(2 * no, tramo.size());
        }
        if (no == tramo.size() && entra(no)) return no;
        while (no - si > 1) {
            const std::size_t medio = si + (no - si) / 2;
            if (m_.Ancho(tramo.substr(0, medio), estilo_) <= cabe)
                si = medio;
            else
                no = medio;
        }
        return si;
    }

    const RectMarcado& r_;
    MedidorMarcado& m_;
    ColorMarcado color_;
    unsigned estilo_;
    int izquierda_, arriba_, derecha_, abajo_;
    TextoColocado hecho_;
};
}  // namespace

std::optional<ColorMarcado> ColorDeNombre(std::string_view nombre) {
    if (nombre.starts_with('$')) return Hexadecimal(nombre.substr(1));
    for (const NombreColor& c : Colores)
        if (IgualesSinMayusculas(nombre, c.Nombre)) return c.Color;
    return std::nullopt;
}

TextoColocado ColocarTextoMarcado(std::string_view texto, const RectMarcado& r, ColorMarcado color, unsigned estilo,
                                  MedidorMarcado& medidor) {
    Colocador c(r, color, estilo, medidor);
    Texto nombre;
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] == '<') {
            const std::size_t cierre = texto.find('>', i + 1);
            const std::size_t fin = cierre == std::string_view::npos ? texto.size() : cierre;
            nombre.assign(texto.substr(i + 1, fin - i - 1));
            for (char& ch : nombre) ch = Mayuscula(ch);
            c.Etiqueta(nombre);
            i = cierre == std::string_view::npos ? texto.size() : cierre + 1;
        } else {
            const std::size_t fin = std::min(texto.find('<', i), texto.size());
            c.PintarTramo(texto.substr(i, fin - i));
            i = fin;
        }
    }
    return std::move(c).Fin();
}
