/*
 * Checks how learners' progress, lesson reports and passwords are kept. The storage tests save
 * records through the functions of the data file and then look at the result twice: as deciphered
 * text, which fixes the keys and their order, and through the reading functions, which must give
 * the same values back. They all reach the file through the global ArchivoDatos, so the fixture
 * must set it before a test saves anything. The name and password tests need no file and call
 * their functions directly.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include "apoyo/CarpetaTemporal.h"
#include "content/Cursos.h"
#include "practice/Estadisticas.h"
#include "practice/TiposFallo.h"
#include "users/ArchivoDatos.h"
#include "users/DatosUsuario.h"
#include "users/TIniFile.h"

namespace {

// The byte between a key and its value. It must stay above ClasesAna, which is built from it,
// because the constants of one file are initialised from top to bottom.
const std::string S = "\x81";

// Points the global ArchivoDatos at a file in a temporary folder of the test's own, so no test
// sees another's records, and puts the relative name back afterwards.
class DatosUsuarioTest : public ::testing::Test {
protected:
    void SetUp() override { ArchivoDatos = dir / "Tecluma.dat"; }
    void TearDown() override { ArchivoDatos = "Tecluma.dat"; }
    CarpetaTemporal dir;
};

// The sample record that most storage tests start from. Its misses are two á, one ó, one ñ and one
// plain wrong letter, so the classes to expect are 3 forgotten accents, 1 forgotten ñ and 1 other.
// Changing it means changing ClasesAna and the totals checked below.
TDatosUsuario Ana() {
    TDatosUsuario d;
    d.Nombre = "Ana";
    d.Clave = "$argon2id$v=19$prueba";
    d.NLeccion = 3;
    d.NAciertos = 120;
    d.NErrores = 4;
    d.NSegundos = 65;
    d.NLinea = 2;
    d.PosEnLinea = 7;
    d.NCurso = 2;
    d.NErroresCaracteres = "1|0|2";
    FallosPorTipo f;
    // Gives the single Windows-1252 byte of a character written here in UTF-8, where it takes two
    // bytes: "á" becomes 0xE1.
    const auto b = [](const char* utf8) { return static_cast<unsigned char>(cp1252::DeUtf8(utf8)[0]); };
    f.Anotar('a', b("á"));
    f.Anotar('a', b("á"));
    f.Anotar('o', b("ó"));
    f.Anotar('n', b("ñ"));
    f.Anotar('x', 'a');
    PonerFallos(d, f);
    return d;
}

// The keys of the misses by class as a new section lists them (backwards) for Ana().
const std::string ClasesAna = "Otros_Errores" + S + "1\r\nMayusculas_Confundidas" + S + "0\r\nDieresis_Olvidadas" + S +
                              "0\r\nEnies_Olvidadas" + S + "1|" + "ñ"_w + "1\r\nAcentos_Equivocados" + S +
                              "0\r\nTildes_Olvidadas" + S + "3|" + "á"_w + "2|" + "ó"_w + "1\r\n";

TEST_F(DatosUsuarioTest, ProgressIsStoredUnderItsKeysAndReadBackTheSame) {
    ASSERT_TRUE(GuardarDatosUsuario(Ana()).ok());
    // Each new key goes right below the header, so the first save lists them backwards.
    EXPECT_EQ(LeerClaro(ArchivoDatos), "~Ana|\r\n" + ClasesAna + "NErrores_Caracteres" + S + "1|0|2\r\nNCurso" + S +
                                           "2\r\nPosEnLinea" + S + "7\r\nNLinea" + S + "2\r\nNSegundos" + S +
                                           "65\r\nNErrores" + S + "4\r\nNAciertos" + S + "120\r\nNLeccion" + S +
                                           "3\r\npwd" + S + "$argon2id$v=19$prueba\r\n");
    ConResultado<TDatosUsuario> leido = LeerDatosUsuario("Ana");
    ASSERT_TRUE(leido.ok());
    TDatosUsuario d = leido.valor;
    const TDatosUsuario a = Ana();
    EXPECT_EQ(d.Nombre, a.Nombre);
    EXPECT_EQ(d.Clave, a.Clave);
    EXPECT_EQ(std::tie(d.NLeccion, d.NAciertos, d.NErrores, d.NSegundos, d.NLinea, d.PosEnLinea, d.NCurso),
              std::tie(a.NLeccion, a.NAciertos, a.NErrores, a.NSegundos, a.NLinea, a.PosEnLinea, a.NCurso));
    EXPECT_EQ(d.NErroresCaracteres, a.NErroresCaracteres);
    const FallosPorTipo f = FallosDeDatos(d);
    // The totals stand in the order of the classes, the reverse of ClasesAna: accents 3, wrong
    // accents 0, ñ 1, diaeresis 0, capitals 0, others 1.
    EXPECT_EQ(f.Total, (std::array<int, NTiposFallo>{3, 0, 1, 0, 0, 1}));
    EXPECT_EQ(f.PorCaracter[tfTildeOlvidada][0xE1], 2);  // á

    // A learner without a section is no failure: the result is ok and holds the name asked for
    // with empty values, so callers can't tell a new learner from a stored one by ok() alone.
    leido = LeerDatosUsuario("Nadie");
    ASSERT_TRUE(leido.ok());
    d = leido.valor;
    EXPECT_EQ(d.Nombre, "Nadie");
    EXPECT_EQ(d.NLeccion, 0);
    EXPECT_EQ(d.Clave, "");
}

TEST_F(DatosUsuarioTest, OneReportPerLessonThatALaterOneReplacesInPlace) {
    TDatosUsuario r = Ana();
    r.FechaHora = "Realizado el martes, 29 de diciembre de 2026 a las 10:05 PM";
    r.Fecha = "29/12/2026 22:05:09";
    r.Nota = 71;
    ASSERT_TRUE(GuardarInformeLeccion(r).ok());
    // Unlike the progress section, a report has no pwd, NLinea or PosEnLinea, and it adds Nota,
    // Fecha and Fecha_Hora. The lesson number is part of the section's name as well as a key.
    EXPECT_EQ(LeerClaro(ArchivoDatos), "~Ana_Estos_son_los_resultados_de_la_leccion_3|\r\n" + ClasesAna +
                                           "NErrores_Caracteres" + S + "1|0|2\r\nNCurso" + S + "2\r\nNSegundos" + S +
                                           "65\r\nNErrores" + S + "4\r\nNAciertos" + S + "120\r\nNota" + S +
                                           "71\r\nFecha" + S + r.Fecha + "\r\nFecha_Hora" + S + r.FechaHora +
                                           "\r\nNLeccion" + S + "3\r\n");
    r.NLeccion = 4;
    ASSERT_TRUE(GuardarInformeLeccion(r).ok());
    // Lesson 3 is saved again after lesson 4. Its section must keep first place and show the new
    // Nota and NCurso; a section erased and added anew would come second in the list below.
    r.NLeccion = 3;
    r.NCurso = 1;
    r.Nota = 90;
    ASSERT_TRUE(GuardarInformeLeccion(r).ok());

    std::vector<Texto> secciones;
    TIniFile(ArchivoDatos, false).ReadSections(secciones);
    EXPECT_EQ(secciones, (std::vector<Texto>{"Ana_Estos_son_los_resultados_de_la_leccion_3",
                                             "Ana_Estos_son_los_resultados_de_la_leccion_4"}));
    ConResultado<TDatosUsuario> leido = LeerInformeLeccion("Ana", 3);
    ASSERT_TRUE(leido.ok());
    TDatosUsuario d = leido.valor;
    EXPECT_EQ(d.Nombre, "Ana");
    EXPECT_EQ(d.NLeccion, 3);
    EXPECT_EQ(d.Nota, 90);
    EXPECT_EQ(d.NCurso, 1);
    EXPECT_EQ(d.FechaHora, r.FechaHora);
    EXPECT_EQ(d.Fecha, r.Fecha);
    EXPECT_EQ(d.NErroresCaracteres, "1|0|2");
    // The total comes first, then each character with its own count: 3 is the 2 of á plus the 1 of
    // ó.
    EXPECT_EQ(cp1252::AUtf8(d.TildesOlvidadas), "3|á2|ó1");
    EXPECT_EQ(FallosDeDatos(d).Total[tfEnieOlvidada], 1);
    EXPECT_EQ(d.Clave, "");  // a report never carries the password
    // For a report that was never saved the lesson number comes from the request, not from the
    // file.
    leido = LeerInformeLeccion("Ana", 9);
    ASSERT_TRUE(leido.ok());
    EXPECT_EQ(leido.valor.NLeccion, 9);
}

TEST_F(DatosUsuarioTest, AReportWrittenBeforeTheClassesWereKeptHasNoneAndTheirKeysChangeNothingElse) {
    {
        // The keys of a report as the program wrote them before, and nothing else.
        TIniFile ini(ArchivoDatos);
        // Built by hand from MarcaInforme because GuardarInformeLeccion would also write the class
        // keys, which this report has to lack.
        const Texto seccion = "Ana" + Texto(MarcaInforme) + "2";
        for (const auto& [clave, valor] : {std::pair<const char*, const char*>{"NLeccion", "2"},
                                           {"NAciertos", "50"},
                                           {"NErrores", "5"},
                                           {"NErrores_Caracteres", "0|5"}})
            ini.WriteString(seccion, clave, valor);
    }
    const TDatosUsuario antiguo = LeerInformeLeccion("Ana", 2).valor;
    EXPECT_EQ(antiguo.NErrores, 5);
    EXPECT_TRUE(FallosDeDatos(antiguo).Vacio());

    // A report with them reads every other field as a report without them does.
    TDatosUsuario r = Ana();
    ASSERT_TRUE(GuardarInformeLeccion(r).ok());
    TDatosUsuario sin = Ana();
    // An empty FallosPorTipo replaces the misses that Ana() put in, so the two reports differ only
    // in the classes and the lesson number.
    PonerFallos(sin, FallosPorTipo{});
    sin.NLeccion = 4;
    ASSERT_TRUE(GuardarInformeLeccion(sin).ok());
    const TDatosUsuario a = LeerInformeLeccion("Ana", 3).valor, b = LeerInformeLeccion("Ana", 4).valor;
    EXPECT_EQ(std::tie(a.NAciertos, a.NErrores, a.NSegundos, a.NCurso, a.NErroresCaracteres),
              std::tie(b.NAciertos, b.NErrores, b.NSegundos, b.NCurso, b.NErroresCaracteres));
    EXPECT_FALSE(FallosDeDatos(a).Vacio());
    EXPECT_TRUE(FallosDeDatos(b).Vacio());
}

TEST_F(DatosUsuarioTest, NumbersNoPracticeCanProduceReadAsAMissingKey) {
    const auto n = [](long long v) { return std::to_string(v); };
    // Each number of the records and the most that a practice gives it; none is negative.
    const std::pair<std::string_view, int> maximos[] = {
        {"NLeccion", NLeccionesCurso},     {"Nota", 100},
        {"NAciertos", MaximoPulsaciones},  {"NErrores", MaximoPulsaciones},
        {"NSegundos", MaximoSegundos},     {"NLinea", MaximoPulsaciones},
        {"PosEnLinea", MaximoPulsaciones}, {"NCurso", NCursos - 1},
    };
    const Texto informe = "Ana" + Texto(MarcaInforme) + "3";
    for (const auto& [clave, maximo] : maximos) {
        // Finds the field's description by its key, so the checks below reach the right member and
        // know which kinds of record hold it.
        const auto campo = std::find_if(CamposDatos().begin(), CamposDatos().end(),
                                        [&](const CampoDatos& c) { return c.Clave == clave; });
        ASSERT_NE(campo, CamposDatos().end());
        ASSERT_NE(campo->Entero, nullptr);
        // Both ends of the range are accepted and their neighbours refused: for Nota, 100 reads as
        // 100 but 101 and -1 read as missing. Adding 1LL does the sum in long long, so a maximum
        // near INT_MAX cannot overflow.
        const std::pair<Texto, bool> casos[] = {{n(maximo), true},    {"0", true},         {n(maximo + 1LL), false},
                                                {"-1", false},        {n(INT_MIN), false}, {n(INT_MAX), false},
                                                {"0xFFFFFFFF", false}};
        for (const auto& [valor, valido] : casos) {
            SCOPED_TRACE(Texto(clave) + " = " + valor);
            {
                // This object lives in a block of its own, so it is gone before the reading
                // functions open the same file.
                TIniFile ini(ArchivoDatos);
                ini.WriteString("Ana", Texto(clave), valor);
                ini.WriteString(informe, Texto(clave), valor);
            }
            // stoi runs only for the valid values; the refused ones are expected to read as 0.
            const int leido = valido ? std::stoi(valor) : 0;
            // The value was written to both sections, but it is checked only where the field
            // belongs: Nota, for one, is not part of the progress.
            if (campo->En(Registro::avance)) {
                EXPECT_EQ(LeerDatosUsuario("Ana").valor.*campo->Entero, leido);
            }
            // A report's lesson is the one its section is named after.
            const int defecto = clave == "NLeccion" ? 3 : 0;
            if (campo->En(Registro::informe)) {
                EXPECT_EQ(LeerInformeLeccion("Ana", 3).valor.*campo->Entero, valido ? leido : defecto);
            }
        }
    }
}

TEST_F(DatosUsuarioTest, UsersReportsAndRemovalTouchOnlyTheirOwnSections) {
    // Ana is the beginning of Anabel, and lesson 1 the beginning of lesson 12, so a match by
    // prefix alone would list or remove too much.
    for (const char* nombre : {"Ana", "Anabel", "Luis"}) {
        TDatosUsuario d = Ana();
        d.Nombre = nombre;
        d.Clave = std::string("clave de ") + nombre;
        GuardarDatosUsuario(d);
        for (int n : {1, 12}) {
            d.NLeccion = n;
            GuardarInformeLeccion(d);
        }
    }
    const auto usuarios = LeerUsuarios();
    ASSERT_TRUE(usuarios.ok());
    // Nine sections are in the file by now, three for each learner, yet only the three progress
    // sections count as users.
    EXPECT_EQ(usuarios.valor, (std::vector<std::pair<Texto, Texto>>{
                                  {"Ana", "clave de Ana"}, {"Anabel", "clave de Anabel"}, {"Luis", "clave de Luis"}}));
    auto numeros = LeerNumerosInformes("Ana");
    ASSERT_TRUE(numeros.ok());
    EXPECT_EQ(numeros.valor, (std::vector<Texto>{"1", "12"}));

    // Removing Ana takes her progress and both reports, three of the nine sections; the other six
    // keep their order.
    ASSERT_TRUE(EliminarUsuario("Ana").ok());
    std::vector<Texto> secciones;
    TIniFile(ArchivoDatos, false).ReadSections(secciones);
    EXPECT_EQ(secciones, (std::vector<Texto>{"Anabel", "Anabel_Estos_son_los_resultados_de_la_leccion_1",
                                             "Anabel_Estos_son_los_resultados_de_la_leccion_12", "Luis",
                                             "Luis_Estos_son_los_resultados_de_la_leccion_1",
                                             "Luis_Estos_son_los_resultados_de_la_leccion_12"}));
    numeros = LeerNumerosInformes("Ana");
    ASSERT_TRUE(numeros.ok());
    EXPECT_TRUE(numeros.valor.empty());
}

TEST_F(DatosUsuarioTest, AFileThatCannotBeWrittenGivesItsFailureAndStaysAsItWas) {
    ASSERT_TRUE(GuardarDatosUsuario(Ana()).ok());
    const std::string antes = LeerBytes(ArchivoDatos);
    ::chmod(ArchivoDatos.c_str(), 0444);
    // Runs as an ordinary user because root may write to a file whatever its permission bits say.
    // The body returns 0 only if the code, the file name and errno are all as expected.
    EXPECT_EQ(ComoUsuarioNormal([&] {
                  TDatosUsuario d = Ana();
                  d.NLeccion = 9;
                  const Resultado r = GuardarDatosUsuario(d);
                  return r.codigo == CodigoError::abrirDatos && r.archivo == ArchivoDatos && r.errno_ == EACCES ? 0 : 1;
              }),
              0);
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
}

// Bytes beyond ASCII must match exactly: José and JOSÉ differ because é and É are different bytes,
// though the other letters would match. Spaces count too.
TEST(UserNames, OnlyLettersAToZCompareWithoutRegardToCase) {
    struct Caso {
        Texto a, b;
        bool igual;
    } casos[] = {{"Ana", "ANA", true},
                 {"ana", "aNa", true},
                 {"Ana", "Ana ", false},
                 {"ÑANDÚ"_w, "ñandú"_w, false},
                 {"Ñandú"_w, "Ñandú"_w, true},
                 {"José"_w, "JOSÉ"_w, false},
                 {"", "", true}};
    for (const auto& c : casos) EXPECT_EQ(MismoNombre(c.a, c.b), c.igual) << c.a << " / " << c.b;
}

TEST(UserNames, NamesThatWouldBreakTheFileAreRefused) {
    // In the file "~" opens a section header, "|" closes it and 0x81 ends a key, so a name holding
    // one would be read back wrongly. The report mark would make a learner's section pass for a
    // report. The literal with \x81 is split because "b" is a hexadecimal digit and would be taken
    // into the escape.
    for (const Texto& malo : {Texto("a~b"), Texto("a|b"),
                              Texto("a\x81"
                                    "b"),
                              Texto("a\tb"), Texto("a\x7f"), Texto("Ana_Estos_son_los_resultados_de_la_leccion_"),
                              Texto("x_Estos_son_los_resultados_de_la_leccion_3")})
        EXPECT_EQ(ComprobarNombreUsuario(malo).codigo, CodigoError::nombreNoValido) << malo;
    for (const Texto& bueno : {Texto("Ana"), "Ñandú Pérez"_w, Texto(" Luis "), Texto("Ana_Estos")})
        EXPECT_TRUE(ComprobarNombreUsuario(bueno).ok()) << bueno;
}

TEST(Passwords, AreStoredAsATrimmedHashAndOldClearOnesStillWork) {
    Texto hash = HashClave("  secreta ");
    ASSERT_TRUE(EsHashClave(hash)) << hash;
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(hash.find("secreta"), Texto::npos);
    // Equal passwords give different hashes, so a stored hash can be checked only with
    // ClaveCorrecta, never by hashing again and comparing.
    EXPECT_NE(hash, HashClave("secreta"));  // salted
    EXPECT_TRUE(ClaveCorrecta(hash, "secreta"));
    EXPECT_TRUE(ClaveCorrecta(hash, " secreta\t"));
    EXPECT_FALSE(ClaveCorrecta(hash, "Secreta"));
    EXPECT_FALSE(ClaveCorrecta(hash, ""));

    // Clear texts of older files are Windows-1252; what is typed comes as UTF-8.
    struct Caso {
        // Blanks around a password don't count, in the stored text either. An empty stored
        // password matches nothing, not even blanks that trim to nothing.
        Texto guardada;
        std::string escrita;
        bool correcta;
    } claras[] = {
        {"abc", "abc", true},        {" abc", "abc", true},       {"abc", "abd", false},
        {"abc", "abcd", false},      {"", "   ", false},          {"ñandú"_w, "ñandú", true},
        {"ñandú"_w, "ñandu", false}, {"??????", "Пароль", false},  // "?" was all an older copy kept of them
    };
    for (const auto& c : claras) {
        EXPECT_FALSE(EsHashClave(c.guardada));
        EXPECT_EQ(ClaveCorrecta(c.guardada, c.escrita), c.correcta) << c.guardada << " / " << c.escrita;
    }

    OlvidarClave(hash);
    EXPECT_TRUE(hash.empty());
}

TEST(Passwords, KeepEveryCharacterAndHashesOfTheWindows1252FormStillVerify) {
    // Six Chinese characters and six Cyrillic ones were once the same "??????".
    const Texto chino = HashClave("我的新密码啊");
    // Only the right text may pass: had the characters been turned into "?" before hashing, all
    // these comparisons would succeed.
    EXPECT_TRUE(ClaveCorrecta(chino, "我的新密码啊"));
    EXPECT_FALSE(ClaveCorrecta(chino, "Пароль"));
    EXPECT_FALSE(ClaveCorrecta(chino, "??????"));
    EXPECT_FALSE(ClaveCorrecta(HashClave("??????"), "Пароль"));

    // A new hash is of the UTF-8 bytes, which differ from the Windows-1252 ones beyond ASCII.
    const std::string utf8 = "ñandú", cp1252 = "ñandú"_w;
    ASSERT_NE(utf8, cp1252);
    const Texto nuevo = HashClave(utf8);
    // Asks libsodium directly, which returns 0 on a match, to see which bytes were hashed;
    // ClaveCorrecta accepts both forms and could not tell them apart.
    EXPECT_EQ(crypto_pwhash_str_verify(nuevo.c_str(), utf8.data(), utf8.size()), 0);
    EXPECT_NE(crypto_pwhash_str_verify(nuevo.c_str(), cp1252.data(), cp1252.size()), 0);

    // "ñandú" as an older copy of the program hashed it, from its Windows-1252 bytes.
    const Texto antiguo =
        "$argon2id$v=19$m=65536,t=2,p=1$rAFokGg2Se2PqWgobupSGw$dm/BKVRum6LjiQGyMAYuE13qJEqAi2fJlwHPdaYMF0M";
    // Makes sure the sample really is a hash of the Windows-1252 bytes, without which the loop
    // below would prove nothing about old hashes.
    ASSERT_EQ(crypto_pwhash_str_verify(antiguo.c_str(), cp1252.data(), cp1252.size()), 0);
    for (const Texto& hash : {nuevo, antiguo}) {
        EXPECT_TRUE(ClaveCorrecta(hash, " ñandú ")) << hash;
        EXPECT_FALSE(ClaveCorrecta(hash, "ñandu")) << hash;
        EXPECT_FALSE(ClaveCorrecta(hash, "Ñandú")) << hash;
    }
}

TEST(Passwords, AFailedHashIsEmpty) {
    // CosteClave gives access to a setting shared by all hashing, so it must be put back. The
    // check in between is an EXPECT, which lets the test go on to restore it even when it fails.
    const CosteHash antes = CosteClave();
    CosteClave().memoria = 1;  // below what libsodium accepts
    EXPECT_EQ(HashClave("secreta"), "");
    CosteClave() = antes;
    // Hashing works again, which shows that the failure came from the cost and left nothing
    // behind.
    EXPECT_TRUE(EsHashClave(HashClave("secreta")));
}

}  // namespace
