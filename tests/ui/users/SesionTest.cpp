// The session commands driven through the log-in dialog, the input boxes and the questions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include "common/ui/Dialogos.h"
#include "platform/ui/TextoQt.h"
#include "practice/Practica.h"
#include "ui_TFUsuarios.h"
#include "users/ArchivoDatos.h"
#include "apoyo/CarpetaTemporal.h"
#include "users/ui/Sesion.h"
#include "users/ui/TFUsuarios.h"
#include "users/TIniFile.h"

namespace {

Texto TextoLeccion(int n) {
    return "Primera línea de la lección "_w + std::to_string(n) + "\r\nsegunda línea\r\ntercera y última"_w;
}

// What the dialog gets when it opens next: the name, the password, and whether to accept.
// A refused accept is cancelled, so the test goes on with the refusal's message recorded.
struct Respuesta {
    QString nombre, clave;
    bool aceptar = true;
    QStringList lista;  // the names the combo offered
};

void Responder(Respuesta& r) {
    QTimer::singleShot(0, [&r] {
        TFUsuarios& d = VentanaUsuarios();
        if (!d.isVisible()) return Responder(r);  // the dialog is still being filled
        for (int i = 0; i < d.ui->CBUsuarios->count(); ++i) r.lista << d.ui->CBUsuarios->itemText(i);
        if (d.ui->CBUsuarios->isEditable())
            d.ui->CBUsuarios->setEditText(r.nombre);
        else
            d.ui->CBUsuarios->setCurrentIndex(d.ui->CBUsuarios->findText(r.nombre));
        d.ui->EditClave->setText(r.clave);
        if (r.aceptar) d.BtnAceptarClick();
        if (d.isVisible()) d.BtnCancelarClick();
    });
}

class SesionTest : public ::testing::Test {
protected:
    void SetUp() override {
        VentanaUsuarios();  // its creation chooses the data file; the tests choose theirs after it
        ArchivoDatos = dir / "Tecluma.dat";
        Ganchos().Limpiar();
        e.practica = &p;
        e.sesion = &s;
        e.LabelIniciarSesion = &labelSesion;
        e.mnuAbrirUsuario = &accion;
        e.LabelUsuario = &labelUsuario;
        e.PararReloj = [this] { ++paradas; };
        e.CambiarCurso = [this](int c) {
            p.NCurso = c;
            cursos.push_back(c);
        };
        e.CargarLeccion = [this](int n) {
            p.EmpezarPractica(TextoLeccion(n), false, n, "", "Lección "_w + std::to_string(n));
        };
        e.MostrarInforme = [this](const TDatosUsuario& d) { informes.push_back(d); };
        labelSesion.setText(QStringLiteral("Iniciar sesión"));
        accion.setText(QStringLiteral("&Iniciar sesión de usuario..."));
        e.CargarLeccion(1);
    }
    void TearDown() override {
        Ganchos().Limpiar();
        ArchivoDatos = "Tecluma.dat";
    }

    void Registrar(const QString& nombre, const QString& clave) {
        Respuesta r{nombre, clave, true, {}};
        Responder(r);
        NuevoUsuario(e);
    }
    Respuesta Entrar(const QString& nombre, const QString& clave) {
        Respuesta r{nombre, clave, true, {}};
        Responder(r);
        AbrirUsuario(e, accion.text());
        return r;
    }
    void Teclear(std::string_view t) {
        for (char c : t) p.FormKeyPress(static_cast<unsigned char>(c));
    }
    Texto UltimoMensaje() const { return Ganchos().mensajes.empty() ? Texto() : Ganchos().mensajes.back().texto; }
    TTipoMensaje UltimoTipo() const { return Ganchos().mensajes.back().tipo; }
    std::vector<Texto> Secciones() const {
        std::vector<Texto> v;
        TIniFile(ArchivoDatos, false).ReadSections(v);
        return v;
    }

    CarpetaTemporal dir;
    Practica p;
    SesionUsuario s;
    QLabel labelSesion, labelUsuario;
    QAction accion{nullptr};
    EnlaceSesion e;
    int paradas = 0;
    std::vector<int> cursos;
    std::vector<TDatosUsuario> informes;
};

TEST_F(SesionTest, RegistrarAnaGuardaSuSeccionYAbreLaSesion) {
    p.NCurso = 2;
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    EXPECT_EQ(UltimoMensaje(), "El usuario Ana ha sido registrado y acaba de Iniciar Sesión"_w);
    EXPECT_EQ(UltimoTipo(), tmInformacion);
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(labelUsuario.text(), QStringLiteral("Usuario: Ana"));
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Cerrar sesión"));
    EXPECT_EQ(accion.text(), QStringLiteral("Cerrar sesión de usuario"));
    EXPECT_GT(paradas, 0);

    TIniFile ini(ArchivoDatos, false);
    const Texto pwd = ini.ReadString("Ana", "pwd", "");
    EXPECT_TRUE(EsHashClave(pwd));
    EXPECT_TRUE(ClaveCorrecta(pwd, "abc"));
    EXPECT_EQ(s.ClaveUsuario, pwd);  // only the hash stays in memory
    for (const char* clave : {"NLeccion", "NLinea", "PosEnLinea"}) EXPECT_EQ(ini.ReadString("Ana", clave, ""), "1");
    for (const char* clave : {"NAciertos", "NErrores", "NSegundos"}) EXPECT_EQ(ini.ReadString("Ana", clave, ""), "0");
    EXPECT_EQ(ini.ReadString("Ana", "NCurso", ""), "2");
    Texto ceros = "0";
    for (int i = 1; i < 104; ++i) ceros += "|0";
    EXPECT_EQ(ini.ReadString("Ana", "NErrores_Caracteres", ""), ceros);
    EXPECT_EQ(VentanaUsuarios().ui->EditClave->text(), QString());
}

TEST_F(SesionTest, ElRegistroRechazaNombresYClavesNoValidos) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    Registrar(QStringLiteral("ÑANDÚ"), QStringLiteral("abc"));
    struct Caso {
        QString nombre, clave;
        Texto mensaje;
        TTipoMensaje tipo;
    } casos[] = {
        {QStringLiteral("ANA"), QStringLiteral("abc"), "Nombre de usuario que ya existe", tmError},
        {QStringLiteral("  "), QStringLiteral("abc"), "Asigne un nombre o pulse Cancelar", tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("ab"), "La clave debe tener una longitud mínima de 3 caracteres"_w,
         tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("   "), "La clave debe tener una longitud mínima de 3 caracteres"_w,
         tmAviso},
        {QStringLiteral("Lu|is"), QStringLiteral("abc"), ProblemaNombreUsuario("Lu|is"), tmError},
        {QStringLiteral("Luis_Estos_son_los_resultados_de_la_leccion_1"), QStringLiteral("abc"),
         ProblemaNombreUsuario("_Estos_son_los_resultados_de_la_leccion_"), tmError},
    };
    for (const auto& c : casos) {
        Ganchos().mensajes.clear();
        Registrar(c.nombre, c.clave);
        ASSERT_EQ(Ganchos().mensajes.size(), 1u) << c.nombre.toStdString();
        EXPECT_EQ(UltimoMensaje(), c.mensaje) << c.nombre.toStdString();
        EXPECT_EQ(UltimoTipo(), c.tipo);
        EXPECT_EQ(s.NombreUsuario, "ÑANDÚ"_w);  // the session stays as it was
    }
    Registrar(QStringLiteral("ñandú"), QStringLiteral(" con blancos "));
    EXPECT_EQ(s.NombreUsuario, "ñandú"_w);
    EXPECT_EQ(Secciones(), (std::vector<Texto>{"Ana", "ÑANDÚ"_w, "ñandú"_w}));
    EXPECT_TRUE(ClaveCorrecta(s.ClaveUsuario, "con blancos"));
}

TEST_F(SesionTest, LaListaDeInicioSoloMuestraUsuariosYLaClaveSeComprueba) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    Registrar(QStringLiteral("Luis"), QStringLiteral("xyz"));
    InformeLeccion informe;
    informe.NLeccion = 3;
    ProgresoDeSesion(e, {}).GuardarInformeLeccion(informe);
    AbrirUsuario(e, accion.text());  // closes Luis's session
    EXPECT_EQ(s.NombreUsuario, "");
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Iniciar sesión"));
    EXPECT_EQ(accion.text(), QStringLiteral("Iniciar sesión de usuario..."));
    EXPECT_EQ(labelUsuario.text(), QString());

    Ganchos().mensajes.clear();
    Respuesta r = Entrar(QStringLiteral("Ana"), QStringLiteral("xyz"));
    EXPECT_EQ(r.lista, (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis")}));
    EXPECT_EQ(UltimoMensaje(), "Clave no válida"_w);
    Entrar(QStringLiteral("Ana"), QStringLiteral(""));
    EXPECT_EQ(UltimoMensaje(), "Clave no válida"_w);
    EXPECT_EQ(s.NombreUsuario, "");

    Entrar(QStringLiteral("Ana"), QStringLiteral(" abc "));
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(labelUsuario.text(), QStringLiteral("Usuario: Ana"));
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Cerrar sesión"));
}

TEST_F(SesionTest, ConElArchivoVacioNoHayUsuarioQueElegir) {
    Entrar(QString(), QStringLiteral("abc"));
    EXPECT_EQ(UltimoMensaje(), "No hay ningún usuario guardado"_w);
    EXPECT_EQ(UltimoTipo(), tmError);
}

TEST_F(SesionTest, ElAvanceGuardadoAMitadDeLineaSeRecuperaEnElMismoCaracter) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    e.CargarLeccion(5);
    Teclear("Primera ");
    p.SiguienteLinea();
    Teclear("segXun");  // one miss, the rest hits
    p.NSegundos = 42;
    const int aciertos = p.NAciertos, errores = p.NErrores, pos = p.PosTexto;
    ASSERT_EQ(p.NLinea, 2);
    ASSERT_EQ(pos, 6);
    EXPECT_FALSE(p.AvanceGuardado);
    ASSERT_TRUE(GuardarAvanceUsuario(e));
    EXPECT_EQ(UltimoMensaje(), "Se han guardado los datos de: Ana");
    EXPECT_TRUE(p.AvanceGuardado);
    const auto tallas = p.ErroresPorLetra;

    AbrirUsuario(e, labelSesion.text());  // "Cerrar sesión"
    EXPECT_EQ(p.NLeccion, 1);
    p.NCurso = 0;
    Entrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    EXPECT_EQ(cursos.back(), 0);
    EXPECT_EQ(p.NLeccion, 5);
    EXPECT_EQ(p.NLinea, 2);
    EXPECT_EQ(p.PosTexto, pos);
    EXPECT_EQ(p.TextoACopiar, "segunda línea"_w);
    EXPECT_EQ(p.NAciertos, aciertos);
    EXPECT_EQ(p.NErrores, errores);
    EXPECT_EQ(p.NSegundos, 42);
    EXPECT_EQ(p.ErroresPorLetra, tallas);
    EXPECT_TRUE(p.Pulsaciones.empty());
    Teclear("d");  // the learner goes on at the saved character
    EXPECT_EQ(p.PosTexto, pos + 1);
    EXPECT_EQ(p.NAciertos, aciertos + 1);
}

TEST_F(SesionTest, UnAvanceDanadoEmpiezaEnElPrincipioMasCercano) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    TDatosUsuario d;
    LeerDatosUsuario("Ana", d);
    d.NCurso = 9;
    d.NLinea = 40;
    d.PosEnLinea = -3;
    RestaurarSesion(e, d);
    EXPECT_EQ(p.NCurso, 0);
    EXPECT_EQ(p.NLinea, 1);
    EXPECT_EQ(p.PosTexto, 1);
}

TEST_F(SesionTest, GuardarFueraDeUnaLeccionDelCursoSeRechaza) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    const std::string antes = LeerBytes(ArchivoDatos);
    p.EmpezarPractica("un examen", true, 0, "", "Examen");
    EXPECT_FALSE(GuardarAvanceUsuario(e));
    EXPECT_EQ(UltimoMensaje(), "Solo se puede guardar el avance de las lecciones del curso");
    EXPECT_EQ(UltimoTipo(), tmAviso);
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
}

TEST_F(SesionTest, AlTerminarUnaLeccionSeGuardaSuInformeYElAvanceApuntaALaSiguiente) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    InformeLeccion informe;
    informe.NLeccion = 3;
    informe.NAciertos = 200;
    informe.Nota = 88;
    informe.NCurso = 1;
    informe.Fin = Momento{2026, 12, 30, 7, 10, 0};
    ProgresoDeSesion progreso(e, [] { return 20; });
    progreso.GuardarInformeLeccion(informe);
    progreso.EmpezarLeccion(4);
    EXPECT_EQ(UltimoMensaje(), "Se han guardado los datos de: Ana");

    TIniFile ini(ArchivoDatos, false);
    const Texto seccion = "Ana_Estos_son_los_resultados_de_la_leccion_3";
    EXPECT_EQ(ini.ReadInteger(seccion, "Nota", 0), 88);
    EXPECT_EQ(ini.ReadInteger(seccion, "NCurso", 0), 1);
    EXPECT_EQ(ini.ReadString(seccion, "Fecha_Hora", ""), "Realizado el miércoles, 30 de diciembre de 2026 a las 07:10 AM"_w);
    EXPECT_EQ(ini.ReadString(seccion, "Fecha", ""), "30/12/2026 7:10:00");
    EXPECT_EQ(ini.ReadString(seccion, "pwd", "ninguna"), "ninguna");
    EXPECT_EQ(ini.ReadInteger("Ana", "NLeccion", 0), 4);
    EXPECT_EQ(ini.ReadInteger("Ana", "NLinea", 0), 1);
    EXPECT_EQ(ini.ReadInteger("Ana", "PosEnLinea", 0), 1);
}

TEST_F(SesionTest, LosInformesSeEligenPorNumeroDeLaLista) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    VerInformes(e);
    EXPECT_EQ(UltimoMensaje(), "No tiene ningún \"Informe de lecciones realizadas\" guardado"_w);
    EXPECT_EQ(UltimoTipo(), tmError);
    for (int n : {1, 12}) {
        InformeLeccion informe;
        informe.NLeccion = n;
        informe.Nota = 50 + n;
        ProgresoDeSesion(e, {}).GuardarInformeLeccion(informe);
    }
    struct Caso {
        const char* respuesta;
        int nota;  // 0: nothing shown
    } casos[] = {{"2", 0}, {"12", 62}, {"x", 0}, {"1", 51}, {"0x0C", 62}};
    for (const auto& c : casos) {
        informes.clear();
        Ganchos().entradas.clear();
        Ganchos().textos.push_back(Texto(c.respuesta));
        VerInformes(e);
        ASSERT_EQ(Ganchos().entradas.size(), 1u);
        EXPECT_EQ(Ganchos().entradas.back(), "1,12");
        ASSERT_EQ(informes.size(), c.nota ? 1u : 0u) << c.respuesta;
        if (c.nota) {
            EXPECT_EQ(informes[0].Nota, c.nota);
            EXPECT_EQ(informes[0].Nombre, "Ana");
        }
    }
}

TEST_F(SesionTest, DarDeBajaAAnaNoTocaAAnabel) {
    for (const char* nombre : {"Anabel", "Ana"}) {
        Registrar(QString::fromLatin1(nombre), QStringLiteral("abc"));
        InformeLeccion informe;
        informe.NLeccion = 2;
        ProgresoDeSesion(e, {}).GuardarInformeLeccion(informe);
    }
    Ganchos().textos.push_back(Texto("abd"));
    DarDeBaja(e);
    EXPECT_EQ(UltimoMensaje(), "Contraseña no válida"_w);
    EXPECT_EQ(s.NombreUsuario, "Ana");
    Ganchos().textos.push_back(std::nullopt);
    DarDeBaja(e);
    EXPECT_EQ(s.NombreUsuario, "Ana");

    Ganchos().textos.push_back(Texto("abc"));
    DarDeBaja(e);
    EXPECT_EQ(UltimoMensaje(), "El usuario Ana ha sido eliminado");
    EXPECT_EQ(s.NombreUsuario, "");
    EXPECT_EQ(s.ClaveUsuario, "");
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Iniciar sesión"));
    EXPECT_EQ(Secciones(), (std::vector<Texto>{"Anabel", "Anabel_Estos_son_los_resultados_de_la_leccion_2"}));
}

TEST_F(SesionTest, ElTrabajoSinGuardarSePreguntaYCancelarNoCambiaNada) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    Teclear("Prim");
    const int pos = p.PosTexto;
    const std::string antes = LeerBytes(ArchivoDatos);

    Ganchos().confirmar.push_back(0);
    AbrirUsuario(e, labelSesion.text());
    ASSERT_EQ(Ganchos().preguntas.size(), 1u);
    EXPECT_EQ(Ganchos().preguntas[0], "No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"_w);
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(p.PosTexto, pos);
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
    EXPECT_FALSE(ComprobarAvanceGuardado(e));  // the queue is empty: cancel again

    Ganchos().confirmar.push_back(1);
    EXPECT_TRUE(ComprobarAvanceGuardado(e));
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), pos);

    Teclear("e");
    Ganchos().confirmar.push_back(2);
    EXPECT_TRUE(ComprobarAvanceGuardado(e));
    EXPECT_EQ(TIniFile(ArchivoDatos, false).ReadInteger("Ana", "PosEnLinea", 0), pos);
}

TEST_F(SesionTest, UnArchivoAntiguoConLaClaveEnClaroEntraYSeActualiza) {
    {
        TIniFile ini(ArchivoDatos);
        ini.WriteString("Ana", "pwd", "vieja");
        ini.WriteInteger("Ana", "NLeccion", 2);
        ini.WriteInteger("Ana", "NLinea", 1);
        ini.WriteInteger("Ana", "PosEnLinea", 1);
    }
    Entrar(QStringLiteral("Ana"), QStringLiteral("vieja"));
    ASSERT_EQ(s.NombreUsuario, "Ana");
    EXPECT_TRUE(EsHashClave(s.ClaveUsuario));
    EXPECT_EQ(p.NLeccion, 2);
    Teclear("P");
    ASSERT_TRUE(GuardarAvanceUsuario(e));
    const Texto pwd = TIniFile(ArchivoDatos, false).ReadString("Ana", "pwd", "");
    EXPECT_TRUE(EsHashClave(pwd));
    EXPECT_TRUE(ClaveCorrecta(pwd, "vieja"));
    EXPECT_EQ(LeerClaro(ArchivoDatos).find("vieja"), std::string::npos);
}

TEST_F(SesionTest, UnArchivoQueNoSePuedeEscribirLoDiceYNoCambiaLaSesion) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    Teclear("Prim");
    const std::string antes = LeerBytes(ArchivoDatos);
    const auto guardada = Espera().total;
    Espera().total = std::chrono::milliseconds(50);
    {
        TIniFile otraCopia(ArchivoDatos);  // another copy of the program holds the file
        Ganchos().confirmar.push_back(2);  // registering without saving Ana's work
        Registrar(QStringLiteral("Luis"), QStringLiteral("abc"));
        EXPECT_EQ(UltimoTipo(), tmError);
        EXPECT_NE(UltimoMensaje().find(NombreVisible(ArchivoDatos)), Texto::npos) << UltimoMensaje();
        EXPECT_EQ(s.NombreUsuario, "Ana");
        EXPECT_EQ(labelUsuario.text(), QStringLiteral("Usuario: Ana"));

        // Closing the session with unsaved work: "yes" cannot save, so the session stays.
        Ganchos().confirmar.push_back(1);
        AbrirUsuario(e, labelSesion.text());
        EXPECT_EQ(UltimoTipo(), tmError);
        EXPECT_EQ(s.NombreUsuario, "Ana");
        EXPECT_FALSE(p.AvanceGuardado);
        EXPECT_EQ(p.PosTexto, 5);
        otraCopia.Cerrar();
    }
    Espera().total = guardada;
    EXPECT_EQ(LeerBytes(ArchivoDatos), antes);
}

TEST_F(SesionTest, ElDialogoAtiendeIntroYEscape) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    AbrirUsuario(e, labelSesion.text());
    int resultado = -1;
    for (int tecla : {Qt::Key_Escape, Qt::Key_Return}) {
        QTimer::singleShot(0, [tecla] {
            TFUsuarios& d = VentanaUsuarios();
            d.ui->EditClave->setText(QStringLiteral("abc"));
            d.ui->EditClave->setFocus();
            QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(d.ui->EditClave, &k);
        });
        resultado = VentanaUsuarios().Ejecutar(TFUsuarios::Modo::inicio);
        EXPECT_EQ(resultado, tecla == Qt::Key_Escape ? 2 : 1);
    }
    EXPECT_EQ(VentanaUsuarios().ui->Label1->text(), QStringLiteral("Elija un nombre de la lista y escriba la clave:"));
}

}  // namespace

namespace {

TEST(TFUsuarios, LasEtiquetasSeSubrayanAlPasarYResponden) {
    TFUsuarios& d = VentanaUsuarios();
    CarpetaTemporal dir;
    ArchivoDatos = dir / "Tecluma.dat";
    QLabel* aceptar = d.ui->LabelAceptar;
    QEvent entrar(QEvent::Enter), salir(QEvent::Leave);
    QApplication::sendEvent(aceptar, &entrar);
    EXPECT_TRUE(aceptar->font().underline());
    QApplication::sendEvent(aceptar, &salir);
    EXPECT_FALSE(aceptar->font().underline());
    EXPECT_EQ(aceptar->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(d.ui->EditClave->echoMode(), QLineEdit::Password);
    d.ui->EditClave->setText(QStringLiteral("abc"));
    EXPECT_EQ(d.ui->EditClave->displayText(), QStringLiteral("***"));
    d.ui->EditClave->clear();

    QTimer::singleShot(0, [&d] {
        QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(d.ui->ImgCancelar, &clic);
    });
    EXPECT_EQ(d.Ejecutar(TFUsuarios::Modo::registro), 2);
    EXPECT_EQ(d.ui->Label1->text(),
              QStringLiteral("Escriba el nombre y la clave del nuevo usuario que desea registrar:"));
    EXPECT_EQ(d.ui->CBUsuarios->currentText(), QString());
    ArchivoDatos = "Tecluma.dat";
}

}  // namespace
