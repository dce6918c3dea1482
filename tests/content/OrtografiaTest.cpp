// Every word of the course texts and of the program's messages is a word of Debian's Spanish
// dictionary (hunspell-es), or one of the few right words that it lacks, listed below with the
// reason. The key-position drills of the practice texts, between their marks ("<aqa lol>",
// tools/TextoFuente.h), are not meant as words and are left alone.
//
// Which words are checked:
// - The texts of resources/textos listed in TextosComprobados. Every text file there must be
//   listed, so a new one (the tips, say) joins the check with one line.
// - The program's messages and captions, gathered from its sources: every string literal of
//   src/**/*.cpp and *.h outside comments and static_assert, and every <string> of the forms
//   src/**/*.ui, that reads as words, that is, has two words in a row, the second one in lower
//   case ("Ver manos", "No se ha podido", not "Courier New", "ImgFlecha" or a single word,
//   which the code cannot tell from a name). HTML tags and entities and the & of menu
//   accelerators are taken out first.
// - A word is a run of letters. A single letter is a key's name ("la F", "a, q, z"), and a word
//   joined to a digit or an underscore is a name or a code ("Form1", "1024x768"): neither is
//   checked.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../../tools/TextoFuente.h"
#include "apoyo/Diccionario.h"

namespace {

namespace fs = std::filesystem;

enum class Clase { prosa, practica };

// The texts checked, all in one place: a pattern of files under resources/textos and what they
// hold. Practice texts may mark their key-position drills.
struct TextoComprobado {
    const char* patron;
    Clase clase;
};
constexpr TextoComprobado TextosComprobados[] = {
    {"normas.txt", Clase::prosa},
    {"consejos.txt", Clase::prosa},
    {"examen[0-9].txt", Clase::prosa},
    {"curso[0-9]/explicacion[0-9][0-9].txt", Clase::prosa},
    {"curso[0-9]/practica[0-9][0-9].txt", Clase::practica},
};

// Right words that the dictionary lacks. Keep the list short: a word that the dictionary
// learns, or that no text uses any more, makes the last test below fail.
struct Permitida {
    const char* palabra;
    const char* motivo;
};
constexpr Permitida Permitidas[] = {
    // Names of keys, as printed on them or as the lessons call them.
    {"AltGr", "the key right of the space bar, as its cap reads"},
    {"Bloq", "\"Bloq Num\", the numeric lock key, as its cap reads"},
    {"ESC", "the Escape key, as its cap reads, in the slippery-letter game's instructions"},
    {"Num", "abbreviation of \"numérico\" and \"número\": \"Bloq Num\", \"Tec. Num\", \"Num. de errores\""},
    {"espaciadora", "\"barra espaciadora\", the Spanish name of the space bar"},
    // Spanish words that the dictionary has not got.
    {"eñe", "the name of the letter ñ"},
    {"Eñes", "plural of \"eñe\", heading a kind of miss in the results (\"Eñes escritas como «n»\")"},
    {"kiwi", "the fruit, one of the few Spanish words with w"},
    {"posturales", "plural of \"postural\", in the menu item \"Consejos posturales...\""},
    {"listillo", "\"know-all\", colloquial, in the letter-rain game's refusal of a letter set"},
    // Proper names and numerals of the prose.
    {"Tecluma", "the program's name"},
    {"Alhambra", "the palace of Granada, in an exam text"},
    {"Ándalus", "\"al-Ándalus\", the Muslim Iberia, in an exam text"},
    {"XV", "a century in Roman numerals, in an exam text"},
    {"XIX", "a century in Roman numerals, in an exam text"},
    {"Wayland", "the display system named in the message shown when no display can be opened"},
    // Words of the captions that are not Spanish but stay as the program shows them.
    {"txt", "the extension of text files, in \"Abrir archivo txt con su propio examen...\" and the file dialogs"},
    {"htm", "the extension of the web page reports, in the save dialogs (\"Página web (*.htm)\")"},
    {"SoftWare", "written so in the update window's caption \"Buscando actualizaciones de SoftWare\""},
    {"Banner", "the caption of the hidden menu item \"Banner visible\""},
    {"Unable", "the data file's write error, which stays in English: \"Unable to write to ...\""},
    {"write", "the data file's write error, which stays in English: \"Unable to write to ...\""},
};

const std::string Raiz = TECLUMA_FUENTES;
const std::string CarpetaTextos = Raiz + "/resources/textos";

std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A letter of Spanish text in UTF-8: a-z, A-Z, and the Latin-1 letters from À to ÿ.
std::size_t LargoLetra(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return 1;
    if (c == 0xC3 && i + 1 < s.size()) {
        const auto d = static_cast<unsigned char>(s[i + 1]);
        if (d >= 0x80 && d <= 0xBF && d != 0x97 && d != 0xB7) return 2;  // not × or ÷
    }
    return 0;
}

bool Pegada(std::string_view s, std::size_t i) {
    return i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '_');
}

// The words of `texto` that are checked: two letters or more, not joined to a digit or an underscore.
std::vector<std::string> Palabras(std::string_view texto) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t n = LargoLetra(texto, i);
        if (n == 0) {
            ++i;
            continue;
        }
        const std::size_t inicio = i;
        int letras = 0;
        for (; i < texto.size() && (n = LargoLetra(texto, i)) > 0; i += n) ++letras;
        if (letras >= 2 && !(inicio > 0 && Pegada(texto, inicio - 1)) && !Pegada(texto, i))
            r.emplace_back(texto.substr(inicio, i - inicio));
    }
    return r;
}

// "where:line: what", the form of every fault.
std::string Falta(const std::string& donde, int linea, std::string_view que) {
    std::string r = donde;
    r.append(":").append(std::to_string(linea)).append(": ").append(que);
    return r;
}

class Revisor {
public:
    Revisor() : dic_(TECLUMA_DICCIONARIO) {
        for (const auto& p : Permitidas) permitidas_.insert(p.palabra);
    }
    bool Cargado() const { return dic_.Cargado(); }
    bool Conoce(const std::string& w) const { return dic_.Conoce(w); }

    // Adds "where:line: word" to `faltas` for every word of `texto` that is neither known nor allowed.
    void Revisar(std::string_view texto, const std::string& donde, int linea, std::vector<std::string>& faltas) {
        for (const std::string& w : Palabras(texto)) {
            if (permitidas_.count(w)) {
                usadas.insert(w);
            } else if (!dic_.Conoce(w)) {
                faltas.push_back(Falta(donde, linea, w));
            }
        }
    }

    std::set<std::string> usadas;  // the allowed words met so far

private:
    Diccionario dic_;
    std::set<std::string> permitidas_;
};

// Our style of numbers and times in Spanish prose.
void RevisarEstilo(const std::string& texto, const std::string& donde, int linea, std::vector<std::string>& faltas) {
    static const std::pair<std::regex, const char*> reglas[] = {
        {std::regex("[0-9]%"), "a space before %, as in \"80 %\""},
        {std::regex("[0-9] ?([AaPp]\\.? ?[Mm]\\.?)(?![A-Za-z])"), "24-hour times, never AM or PM"},
        {std::regex(" :"), "no space before a colon"},
    };
    for (const auto& [regla, motivo] : reglas)
        if (std::regex_search(texto, regla))
            faltas.push_back(Falta(donde, linea, std::string(motivo).append(": ").append(texto)));
}

// The words and the style of one text file's UTF-8 contents; practice texts skip their drills.
void RevisarTexto(Revisor& revisor, const std::string& datos, Clase clase, const std::string& donde,
                  std::vector<std::string>& faltas, std::vector<std::string>& estilo) {
    std::vector<textos::Error> errores;
    std::vector<textos::Tramo> tramos;
    if (clase == Clase::practica) {
        tramos = textos::Tramos(datos, donde, errores);
    } else {
        int linea = 1;
        std::string actual;
        for (char c : datos + "\n") {
            if (c != '\n') {
                actual += c;
                continue;
            }
            tramos.push_back({actual, false, linea++});
            actual.clear();
        }
    }
    for (const auto& e : errores) faltas.push_back(Falta(e.archivo, e.linea, e.motivo));
    for (const auto& t : tramos) {
        if (t.ejercicio) continue;
        revisor.Revisar(t.texto, donde, t.linea, faltas);
        RevisarEstilo(t.texto, donde, t.linea, estilo);
    }
}

struct Archivo {
    std::string relativo;  // to resources/textos
    const TextoComprobado* comprobado;
};

std::vector<Archivo> ArchivosDeTexto() {
    std::vector<Archivo> r;
    for (const auto& e : fs::recursive_directory_iterator(CarpetaTextos)) {
        if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
        Archivo a{fs::relative(e.path(), CarpetaTextos).generic_string(), nullptr};
        for (const auto& t : TextosComprobados)
            if (!a.comprobado && ::fnmatch(t.patron, a.relativo.c_str(), FNM_PATHNAME) == 0) a.comprobado = &t;
        r.push_back(a);
    }
    std::sort(r.begin(), r.end(), [](const Archivo& a, const Archivo& b) { return a.relativo < b.relativo; });
    return r;
}

// A string literal of a source file, its escapes read ("\n" as a blank).
struct Literal {
    std::string texto;
    int linea;
};

// The string literals of a C++ source outside comments and static_assert.
std::vector<Literal> LiteralesCpp(const std::string& s) {
    std::vector<Literal> r;
    int linea = 1, parentesis = 0, enAserto = -1;  // enAserto: the depth of an open static_assert
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            ++linea;
        } else if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.find('\n', i), s.size()) - 1;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t fin = std::min(s.find("*/", i + 2), s.size());
            linea += static_cast<int>(
                std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(fin), '\n'));
            i = fin + 1;
        } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])))) {
            for (++i; i < s.size() && s[i] != '\''; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '"') {
            Literal l{"", linea};
            for (++i; i < s.size() && s[i] != '"'; ++i) {
                if (s[i] == '\n') ++linea;
                if (s[i] != '\\') {
                    l.texto += s[i];
                } else if (++i < s.size()) {
                    l.texto += s[i] == '"' || s[i] == '\\' || s[i] == '\'' ? s[i] : ' ';
                }
            }
            if (enAserto < 0) r.push_back(std::move(l));
        } else if (c == '(') {
            ++parentesis;
        } else if (c == ')') {
            if (--parentesis == enAserto) enAserto = -1;
        } else if (s.compare(i, 13, "static_assert") == 0) {
            enAserto = parentesis;
        }
    }
    return r;
}

std::string Reemplazar(std::string s, const std::string& de, const std::string& a) {
    for (std::size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += a.size()) s.replace(p, de.size(), a);
    return s;
}

// The <string> texts of a Designer form, its entities read.
std::vector<Literal> TextosUi(const std::string& s) {
    std::vector<Literal> r;
    static const std::regex cadena("<string>([^<]*)</string>");
    for (auto m = std::sregex_iterator(s.begin(), s.end(), cadena); m != std::sregex_iterator(); ++m) {
        std::string t = (*m)[1];
        for (auto [de, a] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
            t = Reemplazar(t, de, a);
        r.push_back({t, 1 + static_cast<int>(std::count(s.begin(), s.begin() + m->position(), '\n'))});
    }
    return r;
}

// True when `t` has two words in a row, the second one in lower case: "Ver manos", "de errores".
// Blanks only may stand between them.
bool DosPalabras(std::string_view t) {
    std::size_t finAnterior = std::string_view::npos;
    int letrasAnterior = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (LargoLetra(t, i) == 0) {
            ++i;
            continue;
        }
        const std::size_t inicio = i;
        int letras = 0;
        for (std::size_t n; i < t.size() && (n = LargoLetra(t, i)) > 0; i += n) ++letras;
        const auto c = static_cast<unsigned char>(t[inicio]);
        const auto d = inicio + 1 < t.size() ? static_cast<unsigned char>(t[inicio + 1]) : 0;
        const bool minuscula = (c >= 'a' && c <= 'z') || (c == 0xC3 && d >= 0xA0);
        if (letrasAnterior >= 2 && letras >= 2 && minuscula && inicio > finAnterior &&
            t.find_first_not_of(' ', finAnterior) == inicio)
            return true;
        finAnterior = i;
        letrasAnterior = letras;
    }
    return false;
}

// What of a literal is read as words, or "" when it does not read as words.
std::string ComoPalabras(const std::string& literal) {
    static const std::regex etiqueta("<[^<>]*>|&[A-Za-z]+;"), acelerador("&(?=[A-Za-z])");
    std::string t = std::regex_replace(std::regex_replace(literal, etiqueta, " "), acelerador, "");
    return DosPalabras(t) ? t : std::string();
}

// Every literal of the program's sources that reads as words, with its file and line.
std::vector<std::pair<std::string, Literal>> MensajesDelPrograma() {
    std::vector<std::pair<std::string, Literal>> r;
    std::vector<fs::path> fuentes;
    for (const auto& e : fs::recursive_directory_iterator(Raiz + "/src"))
        if (e.is_regular_file()) fuentes.push_back(e.path());
    std::sort(fuentes.begin(), fuentes.end());
    for (const auto& f : fuentes) {
        const std::string ext = f.extension().string();
        if (ext != ".cpp" && ext != ".h" && ext != ".ui") continue;
        const std::string datos = Leer(f.string());
        for (auto& l : ext == ".ui" ? TextosUi(datos) : LiteralesCpp(datos)) {
            l.texto = ComoPalabras(l.texto);
            if (!l.texto.empty()) r.emplace_back(fs::relative(f, Raiz).generic_string(), std::move(l));
        }
    }
    return r;
}

std::string Lista(const std::vector<std::string>& v) {
    std::string r;
    for (const auto& s : v) r += "\n  " + s;
    return r;
}

class Ortografia : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(revisor_.Cargado()) << "no dictionary at " TECLUMA_DICCIONARIO; }

    // Checks every listed text; returns the misspelt words, and the style faults in `estilo`.
    std::vector<std::string> RevisarTextos(std::vector<std::string>& estilo) {
        std::vector<std::string> faltas;
        for (const auto& a : ArchivosDeTexto())
            if (a.comprobado)
                RevisarTexto(revisor_, Leer(CarpetaTextos + "/" + a.relativo), a.comprobado->clase,
                             "resources/textos/" + a.relativo, faltas, estilo);
        return faltas;
    }

    std::vector<std::string> RevisarMensajes() {
        std::vector<std::string> faltas;
        for (const auto& [archivo, l] : MensajesDelPrograma()) revisor_.Revisar(l.texto, archivo, l.linea, faltas);
        return faltas;
    }

    Revisor revisor_;
};

constexpr const char* Pista =
    "\n(a key-position drill of a practice text goes between < and >; a right word that the dictionary lacks goes "
    "in Permitidas, tests/content/OrtografiaTest.cpp, with its reason)";

TEST_F(Ortografia, EveryTextFileIsInTheListOfCheckedTextsAndEveryListedPatternFindsOne) {
    const auto archivos = ArchivosDeTexto();
    for (const auto& a : archivos)
        EXPECT_NE(a.comprobado, nullptr) << "resources/textos/" << a.relativo << " is not in TextosComprobados";
    for (const auto& t : TextosComprobados)
        EXPECT_TRUE(std::any_of(archivos.begin(), archivos.end(), [&](const Archivo& a) { return a.comprobado == &t; }))
            << t.patron << " finds no text";
    EXPECT_GE(archivos.size(), 4u * 40 + 4);
}

TEST_F(Ortografia, EveryWordOfTheCourseTextsIsInTheDictionary) {
    std::vector<std::string> estilo;
    const auto faltas = RevisarTextos(estilo);
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " words not in the dictionary:" << Lista(faltas) << Pista;
}

TEST_F(Ortografia, TheCourseTextsWritePercentagesWithASpaceAndTimesWithoutAmOrPm) {
    std::vector<std::string> estilo;
    RevisarTextos(estilo);
    EXPECT_TRUE(estilo.empty()) << Lista(estilo);
}

TEST_F(Ortografia, EveryWordOfTheProgramsMessagesIsInTheDictionary) {
    const auto mensajes = MensajesDelPrograma();
    EXPECT_GE(mensajes.size(), 50u) << "the messages were not found in src/";
    const auto faltas = RevisarMensajes();
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " words not in the dictionary:" << Lista(faltas) << Pista;
}

TEST_F(Ortografia, AMisspeltWordOrAnUnmarkedPseudoWordIsReportedWithItsFileAndLine) {
    struct Caso {
        std::string datos;
        Clase clase;
        std::vector<std::string> faltas;
    } casos[] = {
        {"\nLección 8: la tecla Q\nSe pulsa con el meñique izquerdo.\n", Clase::prosa, {"x:3: izquerdo"}},
        {"<aqa qwert> <asdf>\nquqe qeol la sala\n", Clase::practica, {"x:2: quqe", "x:2: qeol"}},
        {"la Ñ y la F, el 2º, Form1 y 1024x768\n", Clase::prosa, {}},
        {"<aqa\n", Clase::practica, {"x:1: drill mark '<' not closed on its line"}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> faltas, estilo;
        RevisarTexto(revisor_, c.datos, c.clase, "x", faltas, estilo);
        EXPECT_EQ(faltas, c.faltas) << c.datos;
    }
    std::vector<std::string> faltas, estilo;
    RevisarTexto(revisor_, "El 80% aprobó a las 12:27 PM.\nHora : 8\nEl 80 % a las 12:27.\n", Clase::prosa, "x", faltas,
                 estilo);
    EXPECT_EQ(estilo.size(), 3u) << Lista(estilo);
}

TEST_F(Ortografia, MessagesAreTheLiteralsThatReadAsWordsOutsideCommentsAndAssertions) {
    const std::string cpp =
        "// No se ha podido leer: a comment\n"
        "static_assert(sizeof(int) == 4,\n"
        "              \"dos palabras en un aserto\");\n"
        "/* otro comentario\n con palabras */\n"
        "const char c = '\"';\n"
        "auto a = \"Fuente de letra\"_w + QStringLiteral(\"ImgFlecha\") + \"Courier New\";\n"
        "auto b = MostrarMensaje(\"No se ha guardado\\r\\nnada\", \"&Ver <b>manos</b>\");\n";
    std::vector<std::string> leidos;
    for (const auto& l : LiteralesCpp(cpp)) {
        const std::string t = ComoPalabras(l.texto);
        if (!t.empty()) leidos.push_back(std::to_string(l.linea) + ": " + t);
    }
    EXPECT_EQ(leidos, (std::vector<std::string>{"7: Fuente de letra", "8: No se ha guardado  nada", "8: Ver  manos "}));
    const auto ui = TextosUi(
        "<ui>\n<property><string>Repita la clave:</string></property>\n"
        "<string>Pulse &amp;Aceptar ahora</string>\n</ui>");
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_EQ(ui[0].linea, 2);
    EXPECT_EQ(ComoPalabras(ui[1].texto), "Pulse Aceptar ahora");
}

TEST_F(Ortografia, EveryAllowedWordHasAReasonIsUnknownToTheDictionaryAndIsStillUsed) {
    std::vector<std::string> estilo;
    RevisarTextos(estilo);
    RevisarMensajes();
    for (const auto& p : Permitidas) {
        EXPECT_GT(std::string(p.motivo).size(), 10u) << p.palabra;
        EXPECT_FALSE(revisor_.Conoce(p.palabra)) << p.palabra << ": the dictionary knows it now";
        EXPECT_TRUE(revisor_.usadas.count(p.palabra)) << p.palabra << ": no text uses it any more";
    }
}

}  // namespace
