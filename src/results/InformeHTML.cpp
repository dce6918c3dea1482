#include "results/InformeHTML.h"

#include "common/Version.h"

namespace {
constexpr std::string_view CRLF = "\r\n";

struct PiezasMarco {
    std::string_view titulo, encabezado, regla;
};

PiezasMarco Piezas(TTipoInforme tipo) {
    if (tipo == TTipoInforme::tiLeccion)
        return {"Tecluma: Resultados de la lección"_wv, "Resultados de la lección de mecanografía </h1><br>"_wv,
                "<HR size=\"4\" width=\"409\">"};
    return {"Tecluma: Resultados del examen", "Resultados del examen de mecanografía </h1><br>"_wv,
            "<HR size=\"4\" width=\"409\"><br>"};
}

void AnadirHex(Texto& r, unsigned char b) {
    static constexpr char Digitos[] = "0123456789ABCDEF";
    r += "\\x";
    r += Digitos[b >> 4];
    r += Digitos[b & 0x0F];
}
}  // namespace

Texto EscaparHTML(std::string_view texto) {
    Texto r;
    r.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            case '\'':
                r += "&#39;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

Texto MarcoInforme(TTipoInforme tipo, std::string_view usuario, std::string_view fecha) {
    const PiezasMarco p = Piezas(tipo);
    const Texto sitio(SitioWeb);
    const Texto enlacePrograma = "<a href=\"" + sitio + "\">Tecluma</A>";
    const Texto enlaceWeb = "<a href=\"" + sitio + "\">" + sitio + "</a>";
    Texto r = "<HTML>\r\n<HEAD>\r\n<TITLE>";
    r.append(p.titulo).append("</TITLE>").append(CRLF).append("</HEAD>").append(CRLF);
    r.append("<BODY bgcolor=black alink=red link=red vlink=lime>").append(CRLF);
    r.append("<FONT color=lime><center>").append(CRLF);
    r.append("<h1><big><big>").append(enlacePrograma).append("</big></big><br>").append(CRLF);
    r.append(p.encabezado).append(EscaparHTML(usuario)).append("&nbsp;&nbsp;").append(EscaparHTML(fecha)).append(CRLF);
    r.append("<h3>").append(enlaceWeb).append("</h3>").append(CRLF);
    r.append("</center>").append(CRLF);
    r.append(p.regla).append(CRLF);
    r.append("<ul>").append(CRLF);
    return r;
}

Texto PaginaInformeLeccion(const std::vector<Texto>& lineas, std::string_view fecha, std::string_view usuario,
                           bool aciertoForzado) {
    Texto r = MarcoInforme(TTipoInforme::tiLeccion, usuario, fecha);
    for (const Texto& l : lineas) {
        r.append(CRLF);
        if (l.empty())
            r.append("<br><br>");
        else
            r.append("<li>").append(EscaparHTML(l));
    }
    r.append(CRLF).append("</ul>");
    if (aciertoForzado) r.append(LineaTrampa);
    r.append("</BODY></HTML>");
    return r;
}

Texto CodificarHTML(std::string_view pagina) {
    Texto r;
    r.reserve(InicioScript.size() + 4 * pagina.size() + FinScript.size() + 64);
    r.append(InicioScript);
    for (char c : pagina) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '%') {
            for (unsigned char d : {'%', '2', '5'}) AnadirHex(r, d);
        } else if (b >= 0x80 && b <= 0x9F) {
            const Texto referencia = "&#" + std::to_string(static_cast<unsigned>(cp1252::AUnicode(b))) + ";";
            for (char d : referencia) AnadirHex(r, static_cast<unsigned char>(d));
        } else {
            AnadirHex(r, b);
        }
    }
    r.append(FinScript);
    return r;
}
