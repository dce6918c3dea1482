// The HTML report pages: the frame shared by the lesson and exam reports, the lesson
// report's body, and the script that hides the page inside the file.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Texto.h"

// Markup characters of text that comes from the learner (names, typed text) as entities,
// so that it shows as typed and never becomes markup.
Texto EscaparHTML(std::string_view texto);

enum class TTipoInforme { tiLeccion, tiExamen };

// Pieces 1 to 9 of a report page, up to the opening "<ul>". `usuario` is the caption of the
// main window's LabelUsuario and `fecha` the report's date; both are escaped here.
Texto MarcoInforme(TTipoInforme tipo, std::string_view usuario, std::string_view fecha);

// The whole lesson report: the frame, one item per line of the results text (an empty line
// is a break), and the cheat line when the hidden chord was used.
Texto PaginaInformeLeccion(const std::vector<Texto>& lineas, std::string_view fecha, std::string_view usuario,
                           bool aciertoForzado);

// The page as a script that writes it back: every byte as "\x" and two capital hexadecimal
// digits. "%" goes in as "%25" so that unescape() gives it back, and the bytes 0x80..0x9F
// as character references, which the browser reads as the Windows-1252 characters they are.
Texto CodificarHTML(std::string_view pagina);

inline constexpr std::string_view InicioScript = "<SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape(\"";
inline constexpr std::string_view FinScript = "\"));</SCRIPT>";
inline constexpr std::string_view LineaTrampa = "<br><big><big>HA HECHO TRAMPAAAAAAA...</big></big><br>";
