#include "results/InformeExamen.h"

#include "practice/Marcado.h"
#include "practice/Practica.h"
#include "results/InformeHTML.h"

namespace {
constexpr std::string_view CRLF = "\r\n";
constexpr std::string_view Regla = "<HR size=\"4\" width=\"409\">";

void AnadirEscapado(Texto& r, unsigned char c) {
    if (c >= 0x80) {
        r.append("&#").append(std::to_string(static_cast<unsigned>(cp1252::AUnicode(c)))).append(";");
    } else {
        const char ch = static_cast<char>(c);
        r.append(EscaparHTML(std::string_view(&ch, 1)));
    }
}
}  // namespace

Texto RotuloRetroceso(bool permitido) { return permitido ? "Retroceso permitido: SI" : "Retroceso permitido: NO"; }

TResultadosExamen ResultadosExamen(const Practica& p, std::string_view usuario) {
    TResultadosExamen r;
    r.Vivos = ResultadosVivos(p, usuario);
    r.Retroceso = RotuloRetroceso(p.Opciones.PermitirRetroceso);
    r.TextoCopiado = p.TextoCopiado;
    r.TextoEscrito = p.TextoEscrito;
    return r;
}

Texto EscritoAHTML(std::string_view escrito) {
    struct Cambio {
        std::string_view marca, html;
    };
    static constexpr Cambio Cambios[] = {{MarcaFinLinea, "<BR>"},
                                         {MarcaRojo, "</FONT><FONT color=red>"},
                                         {MarcaVerde, "</FONT><FONT color=lime>"},
                                         {MarcaMenor, "&lt;"}};
    Texto r;
    r.reserve(escrito.size() + escrito.size() / 4);
    std::size_t i = 0;
    while (i < escrito.size()) {
        const Cambio* hallado = nullptr;
        if (escrito[i] == '<')
            for (const Cambio& c : Cambios)
                if (escrito.substr(i).starts_with(c.marca)) hallado = &c;
        if (hallado) {
            r.append(hallado->html);
            i += hallado->marca.size();
        } else {
            AnadirEscapado(r, static_cast<unsigned char>(escrito[i]));
            ++i;
        }
    }
    return r;
}

Texto InformeExamen(const TResultadosExamen& r, std::string_view fecha) {
    const TResultadosVivos& v = r.Vivos;
    Texto pagina = MarcoInforme(TTipoInforme::tiExamen, v.Usuario, fecha);
    pagina.append("<li>").append(EscaparHTML(v.Archivo)).append("<br><br>").append(CRLF);
    for (const Texto* rotulo : {&v.PPM, &v.NErrores, &v.Nota, &r.Retroceso})
        pagina.append("<li>").append(EscaparHTML(*rotulo)).append(CRLF);
    pagina.append("</ul>").append(CRLF);
    pagina.append("<br>Num. de errores cometidos por letras:<br>").append(Regla).append("<br>").append(CRLF);
    pagina.append("<ul>").append(CRLF);
    const std::string_view lista = v.ListaErrores;
    if (lista.empty()) pagina.append("<li> ").append(SinErrores).append(CRLF);
    for (std::size_t desde = 0; desde < lista.size();) {
        std::size_t fin = lista.find(CRLF, desde);
        if (fin == std::string_view::npos) fin = lista.size();
        pagina.append("<li>").append(EscaparHTML(lista.substr(desde, fin - desde))).append(CRLF);
        desde = fin + CRLF.size();
    }
    pagina.append("</ul>").append(CRLF);
    if (v.AciertoForzado) pagina.append(LineaTrampa);
    pagina.append(Regla).append(CRLF).append("<h2><U>Texto que ha escrito:</U></h2><BR><big>").append(CRLF);

    Texto archivo = CodificarHTML(pagina);
    archivo.append(EscritoAHTML(r.TextoEscrito)).append(FinInformeExamen);
    return archivo;
}
