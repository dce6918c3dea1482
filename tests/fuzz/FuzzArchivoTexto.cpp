// A learner's text file (and the same bytes as its explanation file) loaded as a practice or
// an exam, then typed at: the keys come first in the input, up to a NUL, the file after it.
// Some keys are commands: type the expected character, let a second pass, resize the zone,
// change the font. A practice that ends builds its results, and an exam its report.
#include <fstream>
#include <string>

#include "apoyo/VistaFalsa.h"
#include "content/ArchivosTexto.h"
#include "fuzz/Objetivos.h"
#include "practice/AjusteLinea.h"
#include "results/InformeExamen.h"
#include "results/ResultadosLeccion.h"
#include "results/TextoMarcado.h"

namespace fuzz {
namespace {

// Widths of `base` pixels and a little more by character; the soft hyphen takes no room.
int AnchoDe(std::string_view t, int base) {
    int ancho = 0;
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        ancho += u == 0xAD ? 0 : base + u % 3;
    }
    return ancho;
}

struct MedidorBase : MedidorMarcado {
    int Ancho(std::string_view t, unsigned estilo) override { return AnchoDe(t, 6 + static_cast<int>(estilo & 1u)); }
    int Alto(unsigned) override { return 16; }
};

// What the windows do with a practice that ends: the results text, and for an exam the
// coloured label of the typed text and the HTML report.
struct Ventana : VistaFalsa {
    Practica* p = nullptr;
    int informes = 0;
    int AnchoTexto(std::string_view t) override { return AnchoDe(t, ancho); }
    void MostrarResultados(bool examen) override {
        VistaFalsa::MostrarResultados(examen);
        if (++informes > 4) return;
        if (!examen) {
            UnirLineas(LineasResultados(ResultadosVivos(*p, "Usuario: Ana"), "hoy", p->Panel.Calificacion));
            return;
        }
        const TResultadosExamen r = ResultadosExamen(*p, "Usuario: Ana");
        MedidorBase m;
        ColocarTextoMarcado(r.TextoEscrito, {0, 0, 400, 1 << 24}, 0x00FF00, 0, m);
        ColocarTextoMarcado(r.TextoCopiado, {0, 0, 400, 1 << 24}, 0, 0, m);
        // Whatever was typed, the only tags in the typed text's HTML are the program's own.
        const Texto html = EscritoAHTML(r.TextoEscrito);
        for (std::size_t i = html.find('<'); i != Texto::npos; i = html.find('<', i)) {
            const std::string_view resto = std::string_view(html).substr(i);
            std::size_t etiqueta = 0;
            for (std::string_view e : {"<BR>", "</FONT><FONT color=red>", "</FONT><FONT color=lime>"})
                if (resto.starts_with(e)) etiqueta = e.size();
            Exigir(etiqueta > 0);
            i += etiqueta;
        }
        InformeExamen(r, "hoy");
    }
};

bool Quitado(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F ||
           c == 0x90 || c == 0x9D;
}

void Teclear(Practica& p, Ventana& v, std::string_view teclas) {
    for (std::size_t i = 0; i < teclas.size(); ++i) {
        const auto k = static_cast<unsigned char>(teclas[i]);
        const auto esperado = [&] { return Car(p.TextoACopiar, p.PosTexto) ? Car(p.TextoACopiar, p.PosTexto) : 'a'; };
        switch (k) {
            case 1:
                p.FormKeyPress(esperado());
                break;
            case 2:
                p.TimerPPMTimer();
                break;
            case 3:
                v.anchoZona = 8 + (i + 1 < teclas.size() ? static_cast<unsigned char>(teclas[++i]) : 0) * 4;
                p.ReajustarZona();
                break;
            case 4:
                v.ancho = i + 1 < teclas.size() ? static_cast<unsigned char>(teclas[++i]) % 24 + 1 : 1;
                p.ReajustarTrasFuente();
                break;
            case 5:
                p.FormKeyPress(TeclaSinCodigo);
                break;
            case 6:
                for (int n = 0; n < 16; ++n) p.FormKeyPress(esperado());
                break;
            case 7:
                p.FormKeyUp(9);
                break;
            default:
                p.FormKeyPress(k);
        }
        Exigir(p.PosTexto == 0 || (p.PosTexto >= 1 && p.PosTexto <= Largo(p.TextoACopiar)));
        Exigir(p.Pulsaciones.size() % 2 == 0);
    }
}

}  // namespace

int ArchivoTexto(const std::uint8_t* datos, std::size_t largo) {
    Lector l(datos, largo);
    const unsigned char opciones = l.Byte();
    const unsigned char zona = l.Byte();
    const std::string_view teclas = l.Hasta('\0');
    const std::string bytes(l.Resto());

    const std::string ruta = CarpetaDelProceso() + "/texto.txt";
    const std::string explicacion = ArchivoExplicacion(ruta);
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
    if (opciones & 0x80)
        std::ofstream(explicacion, std::ios::binary | std::ios::trunc) << bytes;
    else
        std::remove(explicacion.c_str());
    const ConResultado<ArchivoPractica> archivo = LeerArchivoPractica(ruta);
    Exigir(archivo.ok());

    std::string texto = bytes;
    TextoDeArchivo(texto);
    Exigir(texto == archivo.valor.texto && texto.size() <= bytes.size());
    for (char c : texto) Exigir(!Quitado(static_cast<unsigned char>(c)));
    if (archivo.valor.explicacion) Exigir(archivo.valor.explicacion->size() <= 2 * MaximoExplicacion + 2);

    // Both ways of cleaning the lines give the same lines.
    std::vector<Texto> lineas = PartirEnLineas(texto);
    LimpiarLineas(lineas);
    Exigir(lineas == LineasLimpias(texto));
    Exigir(LineasPractica(Texto(texto)) == lineas);

    Ventana v;
    v.anchoZona = 8 + zona * 4;
    v.ancho = 7;
    v.atajo = (opciones & 0x40) != 0;
    Practica p;
    v.p = &p;
    p.PonerVista(&v);
    p.PonerProgreso(&v);
    p.Opciones.Diferenciar = (opciones & 0x02) != 0;
    p.Opciones.NoLetrasEspeciales = (opciones & 0x04) != 0;
    p.Opciones.PermitirRetroceso = (opciones & 0x08) != 0;
    p.Opciones.NoRomperPalabras = (opciones & 0x10) != 0;
    p.Opciones.Manos = p.Opciones.Teclado = (opciones & 0x20) != 0;
    p.EmpezarPractica(texto, (opciones & 0x01) != 0, 0, archivo.valor.explicacion.value_or(Texto()),
                      archivo.valor.nombre);
    Exigir(p.LineasTexto == lineas);
    Teclear(p, v, teclas);
    return 0;
}

}  // namespace fuzz
