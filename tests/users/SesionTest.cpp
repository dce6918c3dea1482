// The session commands over a real data file and a fake main window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/VistaSesionFalsa.h"
#include "content/Cursos.h"
#include "practice/Estadisticas.h"
#include "practice/Practica.h"
#include "users/ArchivoDatos.h"
#include "users/Sesion.h"
#include "users/TIniFile.h"

namespace {

Texto TextoLeccion(int n) {
    return "Primera línea de la lección "_w + std::to_string(n) + "\r\nsegunda línea\r\ntercera y última"_w;
}

// Answers are queued in the fake window `v` before a command runs, and what the command showed is
// read back from its lists afterwards. The data file is a real one in a temporary directory, so
// tests can also check what reached the disk.
class SesionTest : public ::testing::Test {
protected:
    // The callback does the main window's part when a session command loads a lesson: it starts a
    // practice on that lesson's text. It is called once here so that lesson 1 is under way before
    // the first command, as later position checks assume.
    void SetUp() override {
        ArchivoDatos = dir / "Tecluma.dat";
        v.alCargarLeccion = [this](int n) {
            p.EmpezarPractica(TextoLeccion(n), false, n, "", "Lección "_w + std::to_string(n));
        };
        v.alCargarLeccion(1);
    }
    // The path is a global shared by the whole test process, so the default name is put back for
    // whatever runs next.
    void TearDown() override { ArchivoDatos = "Tecluma.dat"; }

    // The answer must be queued before the command, which asks for it while running. If the open
    // session has unsaved work, the question about saving comes first and needs its own answer in
    // `v.confirmar`.
    void Registrar(const Texto& nombre, const Texto& clave) {
        v.usuarios.push_back({nombre, clave});
        sesion.NuevoUsuario();
    }
    // Needs a closed session. With one open, the same command closes it and shows no log-in
    // dialog.
    void Entrar(const Texto& nombre, const Texto& clave) {
        v.usuarios.push_back({nombre, clave});
        sesion.AbrirUsuario();
    }
    // Sends one key per byte, so `t` has to be plain ASCII here. The cast keeps a byte above 127
    // from turning into a negative key code.
    void Teclear(std::string_view t) {
        for (char c : t) p.FormKeyPress(static_cast<unsigned char>(c));
    }
    // Takes the path a finished lesson takes, through ProgresoDeSesion, so a failure to store
    // reaches `v.errores`. The menu's lesson count is not needed and its function is left empty.
    void GuardarInforme(int leccion, int nota = 0) {
        InformeLeccion informe;
        informe.NLeccion = leccion;
        informe.Nota = nota;
        ProgresoDeSesion(sesion, {}).GuardarInformeLeccion(informe);
    }
    std::vector<Texto> Secciones() const {
        std::vector<Texto> secciones;
        TIniFile(ArchivoDatos, false).ReadSections(secciones);
        return secciones;
    }
    // The captions as last shown: the user's name during a session, "" otherwise.
    Texto Rotulo() const { return v.sesiones.empty() ? "?" : v.sesiones.back().NombreUsuario; }

    CarpetaTemporal dir;
    Practica p;
    SesionUsuario s;
    VistaSesionFalsa v;
    // Declared after `p`, `s` and `v` because it is built from them. Members are destroyed in
    // reverse order, so it also goes before them, and `dir` goes last.
    Sesion sesion{p, s, v};
};

// The course is set before registering, since a new section takes the course in use at that
// moment; everything else in the section starts at its first value.
TEST_F(SesionTest, RegisteringAnaStoresHerSectionAndOpensTheSession) {
    p.NCurso = 2;
    Registrar("Ana", "abc");
    ASSERT_EQ(v.dialogos, std::vector<ModoUsuarios>{ModoUsuarios::registro});
    EXPECT_TRUE(v.errores.empty());
    ASSERT_EQ(v.avisos.size(), 1u);
    EXPECT_EQ(v.avisos[0], std::make_pair(AvisoSesion::usuarioRegistrado, Texto("Ana")));
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(Rotulo(), "Ana");
    EXPECT_EQ(RotuloUsuario(s), "Usuario: Ana");
    EXPECT_GT(v.paradas, 0);
    EXPECT_EQ(v.lecciones.back(), 1);
    EXPECT_TRUE(p.AvanceGuardado);

    TIniFile ini(ArchivoDatos, false);
    const Texto pwd = ini.ReadString("Ana", "pwd", "");
    EXPECT_TRUE(EsHashClave(pwd));
    EXPECT_TRUE(ClaveCorrecta(pwd, "abc"));
    EXPECT_EQ(s.ClaveUsuario, pwd);  // only the hash stays in memory
    // Positions count from 1 and tallies from 0, so a fresh section points at the first character
    // of lesson 1 with nothing typed.
    for (const char* clave : {"NLeccion", "NLinea", "PosEnLinea"}) EXPECT_EQ(ini.ReadString("Ana", clave, ""), "1");
    for (const char* clave : {"NAciertos", "NErrores", "NSegundos"}) EXPECT_EQ(ini.ReadString("Ana", clave, ""), "0");
    EXPECT_EQ(ini.ReadString("Ana", "NCurso", ""), "2");
    // One "0" plus 103 times "|0" gives the 104 tallies of a new user, one per character of the
    // alphabet table.
    Texto ceros = "0";
    for (int i = 1; i < 104; ++i) ceros += "|0";
    EXPECT_EQ(ini.ReadString("Ana", "NErrores_Caracteres", ""), ceros);
}

// No answer is queued, which the fake window reports as a cancelled dialog. With no session open,
// the second command asks for a log-in and does not close anything.
TEST_F(SesionTest, CancellingTheDialogChangesNothing) {
    sesion.NuevoUsuario();
    sesion.AbrirUsuario();
    EXPECT_EQ(v.dialogos, (std::vector<ModoUsuarios>{ModoUsuarios::registro, ModoUsuarios::inicio}));
    EXPECT_FALSE(s.Abierta());
    EXPECT_TRUE(v.sesiones.empty());
    EXPECT_TRUE(v.avisos.empty());
    EXPECT_TRUE(Secciones().empty());
}

// Rows with two faults pin the order of the checks. "Lu|is" with "ab" fails on the name, "ANA"
// with "ab" and "abc" on the length, and "ANA" with "abc" and "ABC" on the difference, so a taken
// name is reported last. A name containing the text of a report's section title is refused because
// it could coincide with another learner's report.
TEST(Registration, ChecksTheNameThenThePasswordTypedTwiceThenTheOtherUsers) {
    const std::vector<std::pair<Texto, Texto>> usuarios{{"Ana", "x"}, {"ÑANDÚ"_w, "y"}};
    struct Caso {
        Texto nombre;
        // The minimum is three characters after trimming: "ñú" is four bytes but two characters
        // and is too short, while " ab " loses its blanks and is too short as well.
        std::string clave, repetida;  // UTF-8, as typed
        CodigoError codigo;
    } casos[] = {
        {"ANA", "abc", "abc", CodigoError::nombreRepetido},
        {"  ", "abc", "abc", CodigoError::nombreVacio},
        {"", "ab", "xy", CodigoError::nombreVacio},
        {"Luis", "ab", "ab", CodigoError::claveCorta},
        {"Luis", "   ", "   ", CodigoError::claveCorta},
        {"Luis", " ab ", " ab ", CodigoError::claveCorta},
        {"Luis", "ñú", "ñú", CodigoError::claveCorta},  // characters are counted, not bytes
        {"Luis", "密码", "密码", CodigoError::claveCorta},
        {"ANA", "ab", "abc", CodigoError::claveCorta},
        {"Luis", "abc", "abd", CodigoError::clavesDistintas},
        {"Luis", "abc", "", CodigoError::clavesDistintas},
        {"Luis", "我的新密码啊", "Пароль", CodigoError::clavesDistintas},
        {"ANA", "abc", "ABC", CodigoError::clavesDistintas},
        {"Lu|is", "abc", "abc", CodigoError::nombreNoValido},
        {"Lu|is", "ab", "ab", CodigoError::nombreNoValido},
        {"Luis_Estos_son_los_resultados_de_la_leccion_1", "abc", "abc", CodigoError::nombreNoValido},
        {"ñandú"_w, " con blancos ", "con blancos", CodigoError::ninguno},  // only A-Z ignore case; trimmed
        {"Anabel", "ñú€", "ñú€", CodigoError::ninguno},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ComprobarRegistro(c.nombre, c.clave, c.repetida, usuarios).codigo, c.codigo)
            << c.nombre << " / " << c.clave << " / " << c.repetida;
}

// The third argument is the stored password, either a hash or an older file's clear text. A blank
// name is answered before the password is looked at.
TEST(LogIn, NeedsANameAndThePasswordStoredForIt) {
    const Texto hash = HashClave("abc");
    EXPECT_EQ(ComprobarInicio("", "abc", hash).codigo, CodigoError::sinUsuarios);
    EXPECT_EQ(ComprobarInicio(" ", "abc", hash).codigo, CodigoError::sinUsuarios);
    EXPECT_EQ(ComprobarInicio("Ana", "xyz", hash).codigo, CodigoError::claveNoValida);
    EXPECT_EQ(ComprobarInicio("Ana", "", hash).codigo, CodigoError::claveNoValida);
    // An empty password is refused even when the stored one is empty too, so a section without a
    // password cannot be entered by typing nothing.
    EXPECT_EQ(ComprobarInicio("Ana", "", "").codigo, CodigoError::claveNoValida);
    EXPECT_TRUE(ComprobarInicio("Ana", " abc ", hash).ok());
    EXPECT_TRUE(ComprobarInicio("Ana", "vieja", "vieja").ok());  // an older file's clear text
}

TEST_F(SesionTest, TheSameCommandClosesAnOpenSessionAndOpensAClosedOne) {
    Registrar("Ana", "abc");
    // Registering while Ana's session is open moves straight to Luis. No question comes up because
    // registering has just left her progress saved.
    Registrar("Luis", "xyz");
    ASSERT_EQ(s.NombreUsuario, "Luis");
    v.dialogos.clear();
    // Lesson 0 is a text outside the course. It leaves nothing to ask about on closing, and it
    // makes the later check for lesson 1 prove that the lesson was really loaded.
    p.EmpezarPractica("otra cosa", false, 0, "", "");
    sesion.AbrirUsuario();  // closes Luis's session without asking for anyone
    EXPECT_TRUE(v.dialogos.empty());
    EXPECT_EQ(s.NombreUsuario, "");
    EXPECT_EQ(s.ClaveUsuario, "");
    EXPECT_EQ(Rotulo(), "");
    EXPECT_EQ(RotuloUsuario(s), "");
    EXPECT_EQ(p.NLeccion, 1);  // lesson 1 starts afresh

    Entrar("Ana", "abc");
    EXPECT_EQ(v.dialogos, std::vector<ModoUsuarios>{ModoUsuarios::inicio});
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(Rotulo(), "Ana");
    EXPECT_TRUE(ClaveCorrecta(s.ClaveUsuario, "abc"));
}

TEST_F(SesionTest, ProgressSavedMidLineIsRestoredAtTheSameCharacter) {
    Registrar("Ana", "abc");
    v.alCargarLeccion(5);
    Teclear("Primera ");
    p.SiguienteLinea();
    // A miss does not advance. Against "segunda", "seg" reaches position 4, "X" misses "u", "un"
    // reaches 6 and "D" misses "d", so the practice waits at 6 for the "d".
    Teclear("segXunD");  // two misses, the rest hits
    p.NSegundos = 42;
    const int aciertos = p.NAciertos, errores = p.NErrores, pos = p.PosTexto;
    ASSERT_EQ(p.NLinea, 2);
    ASSERT_EQ(pos, 6);
    ASSERT_EQ(p.Fallos.Total[tfMayusculas], 1);  // "D" for "d"
    EXPECT_FALSE(p.AvanceGuardado);
    ASSERT_TRUE(sesion.GuardarAvanceUsuario());
    EXPECT_EQ(v.avisos.back(), std::make_pair(AvisoSesion::avanceGuardado, Texto("Ana")));
    EXPECT_EQ(Rotulo(), "Ana");
    EXPECT_TRUE(p.AvanceGuardado);
    // Copied before the session closes, because closing starts lesson 1 afresh and clears the live
    // tallies.
    const auto tallas = p.ErroresPorLetra;
    const auto clases = p.Fallos.Total;
    const auto porCaracter = p.Fallos.PorCaracter;

    sesion.AbrirUsuario();  // closes
    EXPECT_EQ(p.NLeccion, 1);
    p.NCurso = 0;
    Entrar("Ana", "abc");
    EXPECT_EQ(v.cursos.back(), 0);
    EXPECT_EQ(p.NLeccion, 5);
    EXPECT_EQ(p.NLinea, 2);
    EXPECT_EQ(p.PosTexto, pos);
    EXPECT_EQ(p.TextoACopiar, "segunda línea"_w);
    EXPECT_EQ(p.NAciertos, aciertos);
    EXPECT_EQ(p.NErrores, errores);
    EXPECT_EQ(p.NSegundos, 42);
    EXPECT_EQ(p.ErroresPorLetra, tallas);
    EXPECT_EQ(p.Fallos.Total, clases);
    // The other misses come back as their count alone.
    for (int t = 0; t < tfOtro; ++t) EXPECT_EQ(p.Fallos.PorCaracter[t], porCaracter[t]) << t;
    // The log of single keystrokes is not part of the saved progress; totals and tallies alone
    // come back.
    EXPECT_TRUE(p.Pulsaciones.empty());
    Teclear("d");  // the learner goes on at the saved character
    EXPECT_EQ(p.PosTexto, pos + 1);
    EXPECT_EQ(p.NAciertos, aciertos + 1);
}

TEST_F(SesionTest, DamagedProgressStartsAtTheNearestBeginning) {
    struct Caso {
        int curso, leccion, linea, pos;
        int cursoEsperado, leccionEsperada, lineaEsperada, posEsperada;
    } casos[] = {
        {9, 3, 40, -3, 0, 3, 1, 1},
        {-1, 0, 0, 999, 0, 1, 1, Largo(TextoLeccion(1).substr(0, TextoLeccion(1).find('\r')))},
        {3, -7, 3, 2, 3, 1, 3, 2},
        {2, 4, 2, 0, 2, 4, 2, 1},
        {INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0, 1, 1, 1},
        {1, NLeccionesCurso + 1, 2, INT_MAX, 1, 1, 2, Largo("segunda línea"_w)},  // no such lesson in the course
        {INT_MAX, INT_MIN, INT_MIN, 1, 0, 1, 1, 1},
    };
    // The rows share one practice, so each restore must replace what the row before left: course,
    // lesson, line and position.
    for (const auto& c : casos) {
        TDatosUsuario d;
        d.Nombre = "Ana";
        d.NCurso = c.curso;
        d.NLeccion = c.leccion;
        d.NLinea = c.linea;
        d.PosEnLinea = c.pos;
        sesion.RestaurarSesion(d);
        EXPECT_EQ(v.cursos.back(), c.cursoEsperado) << c.curso;
        EXPECT_EQ(p.NCurso, c.cursoEsperado);
        EXPECT_EQ(p.NLeccion, c.leccionEsperada) << c.leccion;
        EXPECT_EQ(p.NLinea, c.lineaEsperada) << c.linea;
        EXPECT_EQ(p.PosTexto, c.posEsperada) << c.pos;
    }
}

// Each count is judged by itself: one outside 0 to its maximum reads as 0 while its neighbours
// stay. In the row with 7 errors the hits and seconds are dropped but the 7 remains, which is why
// the mark is "0 (sobre 100)" there and blank where no keystrokes are left.
TEST_F(SesionTest, CountsNoPracticeCanProduceReadAsZeroAtLogIn) {
    // Takes a long long so that one more than a maximum can be written without overflowing an int.
    const auto n = [](long long x) { return std::to_string(x); };
    struct Caso {
        std::vector<std::pair<Texto, Texto>> guardado;  // keys of Ana's section, as a damaged file holds them
        int aciertos, errores, segundos;
        Texto ppm, nota;
    } casos[] = {
        // 536870912 x 100 wraps to INT_MIN in 32 bits, and the total is -1: a division fault.
        {{{"NAciertos", "-536870913"}, {"NErrores", "536870912"}}, 0, 0, 0, "PPM: 0", "Nota: "},
        // 2000000000 x 60 wraps: "PPM: -4318071".
        {{{"NAciertos", "2000000000"}, {"NSegundos", "60"}}, 0, 0, 60, "PPM: 0", "Nota: "},
        {{{"NAciertos", n(INT_MAX)}, {"NErrores", n(INT_MAX)}, {"NSegundos", n(INT_MIN)}}, 0, 0, 0, "PPM: 0", "Nota: "},
        {{{"NAciertos", "-1"}, {"NErrores", "0xFFFFFFFF"}, {"NSegundos", "-1"}}, 0, 0, 0, "PPM: 0", "Nota: "},
        {{{"NAciertos", n(MaximoPulsaciones + 1LL)}, {"NErrores", "7"}, {"NSegundos", n(MaximoSegundos + 1LL)}},
         0,
         7,
         0,
         "PPM: 0",
         "Nota: 0 (sobre 100)"},
        // A whole day at the highest rate is still a practice.
        {{{"NAciertos", n(MaximoPulsaciones)}, {"NErrores", n(MaximoPulsaciones)}, {"NSegundos", n(MaximoSegundos)}},
         MaximoPulsaciones,
         MaximoPulsaciones,
         MaximoSegundos,
         "PPM: 6000",
         "Nota: 40 (sobre 100)"},
    };
    Registrar("Ana", "abc");
    for (const auto& c : casos) {
        {
            // The inner block ends this object before the session commands run, since an open
            // TIniFile holds the file and they would fail to get it.
            TIniFile ini(ArchivoDatos);
            // Clears all three counts first, so a key the row does not name cannot keep the value
            // of an earlier row.
            for (const char* clave : {"NAciertos", "NErrores", "NSegundos"}) ini.WriteString("Ana", clave, "0");
            for (const auto& [clave, valor] : c.guardado) ini.WriteString("Ana", clave, valor);
        }
        sesion.AbrirUsuario();  // closes
        Entrar("Ana", "abc");
        SCOPED_TRACE(c.guardado.front().second);
        ASSERT_EQ(s.NombreUsuario, "Ana");
        EXPECT_EQ(p.NAciertos, c.aciertos);
        EXPECT_EQ(p.NErrores, c.errores);
        EXPECT_EQ(p.NSegundos, c.segundos);
        EXPECT_EQ(p.Panel.PPM, c.ppm);
        EXPECT_EQ(p.Panel.Nota, c.nota);
        Teclear("P");  // the counters go on from there
        // The maximum applies to what is read, not to counting: a practice restored at
        // MaximoPulsaciones still goes one higher.
        EXPECT_EQ(p.NAciertos, c.aciertos + 1);
        // The "P" just typed is unsaved work. The next round writes its damaged counts before
        // closing the session, and saving on that close would overwrite them.
        v.confirmar.push_back(2);  // closing next time without saving it
    }

    // Tallies by character: a number no practice reaches reads as 0 and counts on from there.
    TablaErrores tallas{};
    tallas[PosicionEnAlfabeto('s')] = 5;
    Texto texto = ErroresATexto(tallas);
    // Replaces one field of the "n|n|n" text. Positions count from 1, so the loop passes one bar
    // less than the position: for 3 in "0|0|0" the start goes 0, 2, 4. In the last field no bar is
    // found, and `replace` cuts the huge length down to the end of the text.
    const auto poner = [&](unsigned char letra, const Texto& valor) {
        std::size_t desde = 0;
        for (int k = 1; k < PosicionEnAlfabeto(letra); ++k) desde = texto.find('|', desde) + 1;
        texto.replace(desde, texto.find('|', desde) - desde, valor);
    };
    poner('P', n(INT_MAX));
    poner('a', "-1");
    poner('d', n(MaximoPulsaciones + 1LL));
    poner('f', n(MaximoPulsaciones));
    { TIniFile(ArchivoDatos).WriteString("Ana", "NErrores_Caracteres", texto); }
    sesion.AbrirUsuario();
    Entrar("Ana", "abc");
    // Of the four fields altered, "f" alone holds a possible number. "P", "a" and "d" stay 0 in
    // the expected table, and "s" keeps its 5.
    tallas[PosicionEnAlfabeto('f')] = MaximoPulsaciones;
    EXPECT_EQ(p.ErroresPorLetra, tallas);
    Teclear("x");  // a miss on "P"
    // The miss is counted under the character that was expected, not under the "x" that was typed.
    EXPECT_EQ(p.ErroresPorLetra[PosicionEnAlfabeto('P')], 1);
    // Characters with a zero tally are left out, so "a" and "d" do not appear.
    EXPECT_EQ(ListaErrores(p.ErroresPorLetra), "s : 5\r\nf : " + n(MaximoPulsaciones) + "\r\nP : 1\r\n");
}

// An exam has no lesson to come back to. The refusal comes before anything is written, so the file
// keeps every byte.
TEST_F(SesionTest, SavingOutsideACourseLessonIsRefused) {
    Registrar("Ana", "abc");
    const std::string antes = LeerBytes(ArchivoDatos);
    p.EmpezarPractica("un examen", true, 0, "", "Examen");
    EXPECT_FALSE(sesion.GuardarAvanceUsuario());
    ASSERT_EQ(v.errores.size(), 1u);
    EXPECT_EQ(v.errores[0].codigo, CodigoError::avanceFueraDelCurso);
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
}

// The report and the progress are stored in two steps: GuardarInformeLeccion writes a section for
// lesson 3, then EmpezarLeccion loads lesson 4 and saves Ana's own section at its first character.
TEST_F(SesionTest, TheEndOfALessonStoresItsReportAndPointsTheProgressToTheNext) {
    Registrar("Ana", "abc");
    InformeLeccion informe;
    informe.NLeccion = 3;
    informe.NAciertos = 200;
    informe.Nota = 88;
    informe.NCurso = 1;
    informe.Fin = Momento{2026, 12, 30, 7, 10, 0};
    informe.Fallos.Anotar('a', 0xE1);  // "a" for "á"
    ProgresoDeSesion progreso(sesion, [] { return 20; });
    EXPECT_EQ(progreso.LeccionesEnMenu(), 20);
    EXPECT_TRUE(progreso.HayUsuario());
    progreso.GuardarInformeLeccion(informe);
    progreso.EmpezarLeccion(4);
    EXPECT_EQ(v.lecciones.back(), 4);
    EXPECT_EQ(v.avisos.back(), std::make_pair(AvisoSesion::avanceGuardado, Texto("Ana")));

    TIniFile ini(ArchivoDatos, false);
    const Texto seccion = "Ana_Estos_son_los_resultados_de_la_leccion_3";
    EXPECT_EQ(ini.ReadInteger(seccion, "Nota", 0), 88);
    EXPECT_EQ(ini.ReadInteger(seccion, "NCurso", 0), 1);
    EXPECT_EQ(ini.ReadString(seccion, "Fecha_Hora", ""),
              "Realizado el miércoles, 30 de diciembre de 2026 a las 07:10 AM"_w);
    EXPECT_EQ(ini.ReadString(seccion, "Fecha", ""), "30/12/2026 7:10:00");
    // The default comes back, which shows that the report's section carries no password of its
    // own.
    EXPECT_EQ(ini.ReadString(seccion, "pwd", "ninguna"), "ninguna");
    // The total of the class comes first, then the expected character with its own count: one
    // forgotten accent, on "á".
    EXPECT_EQ(ini.ReadString(seccion, "Tildes_Olvidadas", ""), "1|"_w + "á"_w + "1");
    EXPECT_EQ(ini.ReadString(seccion, "Otros_Errores", ""), "0");
    EXPECT_EQ(ini.ReadInteger("Ana", "NLeccion", 0), 4);
    EXPECT_EQ(ini.ReadInteger("Ana", "NLinea", 0), 1);
    EXPECT_EQ(ini.ReadInteger("Ana", "PosEnLinea", 0), 1);

    sesion.AbrirUsuario();
    // With the session closed there is no user, and without a function for the menu the number of
    // lessons is 0.
    EXPECT_FALSE(ProgresoDeSesion(sesion, {}).HayUsuario());
    EXPECT_EQ(ProgresoDeSesion(sesion, {}).LeccionesEnMenu(), 0);
}

TEST_F(SesionTest, ReportsAreChosenByANumberFromTheList) {
    Registrar("Ana", "abc");
    sesion.VerInformes();
    ASSERT_EQ(v.errores.size(), 1u);
    EXPECT_EQ(v.errores[0].codigo, CodigoError::sinInformes);
    EXPECT_TRUE(v.listas.empty());
    // The marks are 51 and 62, so the mark alone tells which report was opened.
    for (int n : {1, 12}) GuardarInforme(n, 50 + n);
    struct Caso {
        std::optional<Texto> respuesta;
        int nota;  // 0: nothing shown
    } casos[] = {{"2", 0}, {"12", 62}, {"x", 0}, {"1", 51}, {"0x0C", 62}, {std::nullopt, 0}, {"0", 0}};
    // "0x0C" is read as hexadecimal 12 and opens that report. A lesson not in the list, a text
    // that is no number, 0 and a cancelled dialog all show nothing.
    for (const auto& c : casos) {
        v.informes.clear();
        v.listas.clear();
        v.numeros.push_back(c.respuesta);
        sesion.VerInformes();
        ASSERT_EQ(v.listas, std::vector<Texto>{"1,12"});
        ASSERT_EQ(v.informes.size(), c.nota ? 1u : 0u) << c.respuesta.value_or("(cancel)");
        if (c.nota) {
            EXPECT_EQ(v.informes[0].Nota, c.nota);
            EXPECT_EQ(v.informes[0].Nombre, "Ana");
        }
    }
    // The one error is still the first, from when there were no reports: an unusable answer is
    // passed over in silence.
    EXPECT_EQ(v.errores.size(), 1u);
}

// "Ana" is the beginning of "Anabel", so removal has to match whole names and not prefixes. Ana
// registers last because the command acts on the open session.
TEST_F(SesionTest, RemovingAnaLeavesAnabelAlone) {
    for (const char* nombre : {"Anabel", "Ana"}) {
        Registrar(nombre, "abc");
        GuardarInforme(2);
    }
    v.claves.push_back(Texto("abd"));
    sesion.DarDeBaja();
    ASSERT_EQ(v.errores.size(), 1u);
    EXPECT_EQ(v.errores[0].codigo, CodigoError::contrasenaBajaNoValida);
    EXPECT_EQ(s.NombreUsuario, "Ana");
    // A cancelled password dialog is not an error, so the count of errors stays at one.
    v.claves.push_back(std::nullopt);
    sesion.DarDeBaja();
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(v.errores.size(), 1u);

    v.claves.push_back(Texto(" abc "));
    sesion.DarDeBaja();
    EXPECT_EQ(v.avisos.back(), std::make_pair(AvisoSesion::usuarioEliminado, Texto("Ana")));
    EXPECT_EQ(s.NombreUsuario, "");
    EXPECT_EQ(s.ClaveUsuario, "");
    EXPECT_EQ(Rotulo(), "");
    EXPECT_EQ(v.lecciones.back(), 1);
    EXPECT_EQ(Secciones(), (std::vector<Texto>{"Anabel", "Anabel_Estos_son_los_resultados_de_la_leccion_2"}));
}

// The answers are 0 to cancel, 1 to save first and 2 to go on without saving.
// ComprobarAvanceGuardado returns false when the command that asked must stop.
TEST_F(SesionTest, UnsavedWorkIsAskedAboutAndCancelChangesNothing) {
    Registrar("Ana", "abc");
    Teclear("Prim");
    const int pos = p.PosTexto;
    const std::string antes = LeerBytes(ArchivoDatos);

    v.confirmar.push_back(0);
    sesion.AbrirUsuario();
    EXPECT_EQ(v.preguntas, 1);
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(p.PosTexto, pos);
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
    sesion.NuevoUsuario();  // the same question, the same answer: no dialog
    EXPECT_EQ(v.preguntas, 2);
    // The single dialog is the one from registering Ana; the cancelled question kept NuevoUsuario
    // from opening another.
    EXPECT_EQ(v.dialogos.size(), 1u);
    EXPECT_FALSE(sesion.ComprobarAvanceGuardado());

    v.confirmar.push_back(1);
    EXPECT_TRUE(sesion.ComprobarAvanceGuardado());
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), pos);

    Teclear("e");
    v.confirmar.push_back(2);
    EXPECT_TRUE(sesion.ComprobarAvanceGuardado());
    // The practice is now at 6, but the file still says 5: answer 2 lets the command continue and
    // writes nothing.
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), pos);

    // Saved work, a practice outside the course or no session: nothing to ask.
    const int preguntas = v.preguntas;
    ASSERT_TRUE(sesion.GuardarAvanceUsuario());
    EXPECT_TRUE(sesion.ComprobarAvanceGuardado());
    Teclear("r");
    // The "r" is unsaved, yet lesson 0 has no progress to store, so the question is skipped.
    p.NLeccion = 0;
    EXPECT_TRUE(sesion.ComprobarAvanceGuardado());
    EXPECT_EQ(v.preguntas, preguntas);
}

// Ana's section as an older copy of the program left it, her password in the clear, beside
// another user and a report of hers.
class ClaveAntiguaTest : public SesionTest {
protected:
    // The base goes first because it sets the path this file is written to. The sections are
    // written key by key, since registering would store a hash and not a clear password.
    void SetUp() override {
        SesionTest::SetUp();
        TIniFile ini(ArchivoDatos);
        ini.WriteString("Luis", "pwd", "otra");
        ini.WriteString("Ana", "pwd", "ñandú"_w);
        ini.WriteInteger("Ana", "NLeccion", 2);
        ini.WriteInteger("Ana", "NLinea", 1);
        ini.WriteInteger("Ana", "PosEnLinea", 3);
        ini.WriteInteger("Ana", "NAciertos", 17);
        ini.WriteString("Ana_Estos_son_los_resultados_de_la_leccion_1", "Nota", "80");
    }
    // The lines of the file in the clear.
    std::vector<std::string> Lineas() const {
        std::vector<std::string> lineas;
        const std::string claro = LeerClaro(ArchivoDatos);
        // Stepping by `fin + 2` skips the "\r\n". In "a\r\nb" the starts are 0 and 3; the last
        // line has no break, so its end becomes the size, 4, and the next start, 6, ends the loop.
        for (std::size_t i = 0, fin; i < claro.size(); i = fin + 2) {
            fin = claro.find("\r\n", i);
            if (fin == std::string::npos) fin = claro.size();
            lineas.push_back(claro.substr(i, fin - i));
        }
        return lineas;
    }
};

TEST_F(ClaveAntiguaTest, LoggingInReplacesTheClearPasswordOnDiskAtOnceAndNothingElse) {
    const std::vector<std::string> antes = Lineas();
    // In the clear, a line is the key, the byte 0x81 and the value. Comparing whole lines leaves
    // Luis's own "pwd" line out of the replacement below.
    const std::string lineaClara = "pwd\x81" + "ñandú"_w;
    Entrar("Ana", " ñandú");
    ASSERT_EQ(s.NombreUsuario, "Ana");
    EXPECT_TRUE(v.errores.empty());
    EXPECT_EQ(p.NLeccion, 2);
    EXPECT_EQ(p.PosTexto, 3);
    Teclear("i");  // work that is never saved

    // Nothing was saved, yet the file holds the hash where the clear password was.
    const Texto pwd = TIniFile(ArchivoDatos, false).ReadString("Ana", "pwd", "");
    EXPECT_TRUE(EsHashClave(pwd)) << pwd;
    EXPECT_TRUE(ClaveCorrecta(pwd, "ñandú"));
    EXPECT_EQ(s.ClaveUsuario, pwd);
    std::vector<std::string> esperadas = antes;
    // The expected lines are the old ones with this one swapped in place, so the comparison also
    // catches a section that moved, vanished or was rewritten.
    for (auto& l : esperadas)
        if (l == lineaClara) l = "pwd\x81" + pwd;
    // Makes sure the clear password was in the file to begin with.
    EXPECT_NE(esperadas, antes);
    EXPECT_EQ(Lineas(), esperadas);
    EXPECT_EQ(LeerClaro(ArchivoDatos).find("ñandú"_w), std::string::npos);

    // The hash serves from now on, and the other user's clear password is untouched.
    v.confirmar.push_back(2);
    sesion.AbrirUsuario();
    ASSERT_FALSE(s.Abierta());
    Entrar("Ana", "ñandú");
    // A stored hash is kept as it is at the next log-in, not made anew.
    EXPECT_EQ(s.ClaveUsuario, pwd);
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadString("Luis", "pwd", ""), "otra");
}

TEST_F(ClaveAntiguaTest, AHashThatCannotBeMadeKeepsTheOldPasswordAndSaysSo) {
    const std::string antes = LeerBytes(ArchivoDatos);
    const CosteHash coste = CosteClave();
    CosteClave().memoria = 1;  // below what libsodium accepts
    Entrar("Ana", "ñandú");
    // The cost is a global, so it goes back before the first ASSERT, which would leave the test on
    // failure and pass the unusable cost on to later tests.
    CosteClave() = coste;
    ASSERT_EQ(s.NombreUsuario, "Ana");  // the session goes on
    EXPECT_EQ(p.NLeccion, 2);
    ASSERT_EQ(v.errores.size(), 1u);
    EXPECT_EQ(v.errores[0].codigo, CodigoError::claveNoRenovada);
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
    // Saving keeps the password the learner can still log in with.
    EXPECT_EQ(s.ClaveUsuario, "ñandú"_w);
    ASSERT_TRUE(sesion.GuardarAvanceUsuario());
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadString("Ana", "pwd", ""), "ñandú"_w);
}

TEST_F(ClaveAntiguaTest, AFileThatCannotBeWrittenIsToldAndTheSessionGoesOn) {
    const std::string antes = LeerBytes(ArchivoDatos);
    ::chmod(dir.Ruta().c_str(), 0755);
    ::chmod(ArchivoDatos.c_str(), 0444);
    // Root is not held back by permission bits, so the log-in runs as an ordinary user. The number
    // returned names the check that failed: 1 for the session or lesson, 2 for the error told, 3
    // for the hash kept in memory.
    EXPECT_EQ(ComoUsuarioNormal([&] {
                  Entrar("Ana", "ñandú");
                  if (s.NombreUsuario != "Ana" || p.NLeccion != 2) return 1;
                  if (v.errores.size() != 1 || v.errores[0].codigo != CodigoError::abrirDatos ||
                      v.errores[0].errno_ != EACCES)
                      return 2;
                  // The next save that can write the file writes the hash.
                  return EsHashClave(s.ClaveUsuario) && ClaveCorrecta(s.ClaveUsuario, "ñandú") ? 0 : 3;
              }),
              0);
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
}

// Unlike a log-in with an old password, a registration has no earlier password to fall back on, so
// it stops and no section is written.
TEST_F(SesionTest, ANewPasswordThatCannotBeHashedRegistersNobody) {
    const CosteHash coste = CosteClave();
    CosteClave().memoria = 1;
    Registrar("Ana", "abc");
    CosteClave() = coste;
    ASSERT_EQ(v.errores.size(), 1u);
    EXPECT_EQ(v.errores[0].codigo, CodigoError::claveNoProtegida);
    EXPECT_FALSE(s.Abierta());
    EXPECT_TRUE(Secciones().empty());
}

TEST_F(SesionTest, AFileThatCannotBeWrittenSaysSoAndLeavesTheSession) {
    Registrar("Ana", "abc");
    Teclear("Prim");
    const std::string antes = LeerBytes(ArchivoDatos);
    const auto guardada = Espera().total;
    // Each command below waits this long for the file before giving up, so a short wait keeps the
    // test quick.
    Espera().total = std::chrono::milliseconds(50);
    {
        TIniFile otraCopia(ArchivoDatos);  // another copy of the program holds the file
        v.confirmar.push_back(2);          // registering without saving Ana's work
        // Emptied so that the check below can show that a failed registration does not touch the
        // captions.
        v.sesiones.clear();
        Registrar("Luis", "abc");
        ASSERT_EQ(v.errores.size(), 1u);
        EXPECT_EQ(v.errores[0].codigo, CodigoError::abrirDatos);
        EXPECT_EQ(v.errores[0].archivo, ArchivoDatos);
        EXPECT_EQ(v.errores[0].errno_, EWOULDBLOCK);
        EXPECT_EQ(s.NombreUsuario, "Ana");
        EXPECT_TRUE(v.sesiones.empty());

        // Closing the session with unsaved work: "yes" cannot save, so the session stays.
        v.confirmar.push_back(1);
        sesion.AbrirUsuario();
        EXPECT_EQ(v.errores.size(), 2u);
        EXPECT_EQ(s.NombreUsuario, "Ana");
        EXPECT_FALSE(p.AvanceGuardado);
        EXPECT_EQ(p.PosTexto, 5);

        // A lesson's report that cannot be stored is told too.
        GuardarInforme(1);
        EXPECT_EQ(v.errores.size(), 3u);
        otraCopia.Cerrar();
    }
    Espera().total = guardada;
    // The holder changed nothing either, so after three failed writes the file is the one Ana's
    // registration left.
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
}

}  // namespace

// GuardarAvancePendiente shares the conditions of the question about saving but asks and tells
// nothing: the caller gets the Resultado and decides what to show.
TEST_F(SesionTest, SavingWithoutAskingStoresWhatYesWouldAndSaysNothing) {
    Registrar("Ana", "abc");
    Teclear("Prim");
    const int pos = p.PosTexto;
    const std::size_t avisos = v.avisos.size();

    ASSERT_TRUE(sesion.GuardarAvancePendiente().ok());
    EXPECT_TRUE(p.AvanceGuardado);
    EXPECT_EQ(v.preguntas, 0);
    EXPECT_EQ(v.avisos.size(), avisos);
    EXPECT_TRUE(v.errores.empty());
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), pos);
    // Answering "Sí" now writes the very same file.
    const std::string sinPreguntar = LeerClaro(ArchivoDatos);
    // Marks the work as unsaved without typing, so the position is the same and both ways of
    // saving should write equal contents.
    p.AvanceGuardado = false;
    v.confirmar.push_back(1);
    ASSERT_TRUE(sesion.ComprobarAvanceGuardado());
    EXPECT_EQ(LeerClaro(ArchivoDatos), sinPreguntar);

    // Saved work, a text outside the course, no session: the file is left alone.
    const std::string antes = LeerBytes(ArchivoDatos);
    EXPECT_TRUE(sesion.GuardarAvancePendiente().ok());
    Teclear("e");
    p.NLeccion = 0;
    EXPECT_TRUE(sesion.GuardarAvancePendiente().ok());
    // Back to a course lesson with the "e" still unsaved, so that the missing session is the one
    // reason left for not writing.
    p.NLeccion = 1;
    const SesionUsuario abierta = s;
    s = SesionUsuario();
    EXPECT_TRUE(sesion.GuardarAvancePendiente().ok());
    // The session is put back because the failure below needs a user and pending work to reach the
    // file at all.
    s = abierta;
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);

    // A file that cannot be written comes back to the caller, and the work stays unsaved.
    const auto guardada = Espera().total;
    Espera().total = std::chrono::milliseconds(50);
    {
        TIniFile otraCopia(ArchivoDatos);
        EXPECT_EQ(sesion.GuardarAvancePendiente().codigo, CodigoError::abrirDatos);
        otraCopia.Cerrar();
    }
    Espera().total = guardada;
    EXPECT_FALSE(p.AvanceGuardado);
    EXPECT_TRUE(v.errores.empty());
    EXPECT_EQ(v.avisos.size(), avisos + 1);  // only the "Sí" above told
}
