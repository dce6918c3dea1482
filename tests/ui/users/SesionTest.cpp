// The session commands through the real log-in dialog, captions, questions and input boxes:
// what the learner sees and reads. The rules themselves are tested in tests/users.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ui/Hijos.h"
#include "common/ui/Dialogos.h"
#include "common/ui/MensajesError.h"
#include "platform/ui/TextoQt.h"
#include "practice/Practica.h"
#include "users/ArchivoDatos.h"
#include "users/Sesion.h"
#include "users/TIniFile.h"
#include "users/ui/TFUsuarios.h"
#include "users/ui/VistaSesionQt.h"

namespace {

// What the dialog gets when it opens next: the name, the password (typed again to register,
// the same unless `repetida` says otherwise), and whether to accept. A refused accept is
// cancelled, so the test goes on with the refusal's message recorded.
struct Respuesta {
    QString nombre, clave;
    bool aceptar = true;
    QStringList lista;  // the names the combo offered
    std::optional<QString> repetida;
    bool repetidaVisible = false;
    bool teclear = false;  // the passwords typed key by key, as a learner types them
};

void PonerClave(QLineEdit* caja, const QString& clave, bool teclear) {
    if (!teclear) return caja->setText(clave);
    caja->setText(QString());
    QTest::keyClicks(caja, clave);
}

void Responder(Respuesta& r) {
    QTimer::singleShot(0, [&r] {
        TFUsuarios& d = VentanaUsuarios();
        if (!d.isVisible()) return Responder(r);  // the dialog is still being filled
        QComboBox* usuarios = Hijo<QComboBox>(&d, "CBUsuarios");
        for (int i = 0; i < usuarios->count(); ++i) r.lista << usuarios->itemText(i);
        if (usuarios->isEditable())
            usuarios->setEditText(r.nombre);
        else
            usuarios->setCurrentIndex(usuarios->findText(r.nombre));
        PonerClave(Hijo<QLineEdit>(&d, "EditClave"), r.clave, r.teclear);
        QLineEdit* repetida = Hijo<QLineEdit>(&d, "EditRepetirClave");
        r.repetidaVisible = repetida->isVisible();
        if (r.repetidaVisible) PonerClave(repetida, r.repetida.value_or(r.clave), r.teclear);
        if (r.aceptar) Hijo<QPushButton>(&d, "BtnAceptar")->click();
        if (d.isVisible()) Hijo<QPushButton>(&d, "BtnCancelar")->click();
    });
}

class SesionVentanaTest : public ::testing::Test {
protected:
    void SetUp() override {
        VentanaUsuarios();  // its creation chooses the data file; the tests choose theirs after it
        ArchivoDatos = dir / "Tecluma.dat";
        Ganchos().Limpiar();
        v.PonerControles(&labelSesion, &accion);
        QObject::connect(&v, &VistaSesionQt::usuarioMostrado, &labelUsuario, &QLabel::setText);
        QObject::connect(&v, &VistaSesionQt::leccionPedida, [this](int n) { CargarLeccion(n); });
        QObject::connect(&v, &VistaSesionQt::informePedido, [this](const TDatosUsuario& d) { informes.push_back(d); });
        labelSesion.setText(QStringLiteral("Iniciar sesión"));
        accion.setText(QStringLiteral("&Iniciar sesión de usuario..."));
        CargarLeccion(1);
    }
    void TearDown() override {
        Ganchos().Limpiar();
        ArchivoDatos = "Tecluma.dat";
    }

    // What the main window does when the commands ask for a lesson.
    void CargarLeccion(int n) {
        p.EmpezarPractica("Primera línea\r\nsegunda"_w, false, n, "", "Lección "_w + std::to_string(n));
    }
    Respuesta Registrar(const QString& nombre, const QString& clave, std::optional<QString> repetida = {}) {
        Respuesta r{nombre, clave, true, {}, std::move(repetida)};
        Responder(r);
        sesion.NuevoUsuario();
        return r;
    }
    Respuesta Entrar(const QString& nombre, const QString& clave) {
        Respuesta r{nombre, clave, true, {}, {}};
        Responder(r);
        sesion.AbrirUsuario();
        return r;
    }
    Texto UltimoMensaje() const { return Ganchos().mensajes.empty() ? Texto() : Ganchos().mensajes.back().texto; }
    TTipoMensaje UltimoTipo() const { return Ganchos().mensajes.back().tipo; }

    CarpetaTemporal dir;
    Practica p;
    SesionUsuario s;
    QLabel labelSesion, labelUsuario;
    QAction accion{nullptr};
    VistaSesionQt v;
    Sesion sesion{p, s, v};
    std::vector<TDatosUsuario> informes;
};

TEST_F(SesionVentanaTest, RegisteringSetsTheCaptionsTellsTheLearnerAndEmptiesThePasswordBox) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    EXPECT_EQ(UltimoMensaje(), "El usuario Ana ha sido registrado y acaba de Iniciar Sesión"_w);
    EXPECT_EQ(UltimoTipo(), tmInformacion);
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(labelUsuario.text(), QStringLiteral("Usuario: Ana"));
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Cerrar sesión"));
    EXPECT_EQ(accion.text(), QStringLiteral("Cerrar sesión de usuario"));
    EXPECT_EQ(Hijo<QLineEdit>(&VentanaUsuarios(), "EditClave")->text(), QString());
    EXPECT_TRUE(ClaveCorrecta(TIniFile(ArchivoDatos, false).ReadString("Ana", "pwd", ""), "abc"));
}

TEST_F(SesionVentanaTest, TheDialogRefusesBadNamesAndPasswordsWithTheirMessagesAndStaysOpen) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    Registrar(QStringLiteral("ÑANDÚ"), QStringLiteral("abc"));
    const Texto nombreNoValido =
        "El nombre de usuario no puede contener los signos ~ ni |, caracteres de control ni el texto \""_w +
        Texto(MarcaInforme) + "\". Elija otro nombre."_w;
    const Texto corta = "La clave debe tener una longitud mínima de 3 caracteres"_w;
    const Texto distintas = "Las dos claves escritas no coinciden. Escriba la misma clave en las dos casillas."_w;
    struct Caso {
        QString nombre, clave;
        std::optional<QString> repetida;
        Texto mensaje;
        TTipoMensaje tipo;
    } casos[] = {
        {QStringLiteral("ANA"), QStringLiteral("abc"), {}, "Nombre de usuario que ya existe", tmError},
        {QStringLiteral("  "), QStringLiteral("abc"), {}, "Asigne un nombre o pulse Cancelar", tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("ab"), {}, corta, tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("   "), {}, corta, tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("密码"), {}, corta, tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("abc"), QStringLiteral("abd"), distintas, tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("abc"), QString(), distintas, tmAviso},
        {QStringLiteral("Luis"), QStringLiteral("我的新密码啊"), QStringLiteral("Пароль"), distintas, tmAviso},
        {QStringLiteral("Lu|is"), QStringLiteral("abc"), {}, nombreNoValido, tmError},
        {QStringLiteral("Luis_Estos_son_los_resultados_de_la_leccion_1"),
         QStringLiteral("abc"),
         {},
         nombreNoValido,
         tmError},
    };
    for (const auto& c : casos) {
        Ganchos().mensajes.clear();
        Registrar(c.nombre, c.clave, c.repetida);
        ASSERT_EQ(Ganchos().mensajes.size(), 1u) << c.nombre.toStdString();
        EXPECT_EQ(UltimoMensaje(), c.mensaje) << c.nombre.toStdString();
        EXPECT_EQ(UltimoTipo(), c.tipo);
        EXPECT_EQ(s.NombreUsuario, "ÑANDÚ"_w);  // the session stays as it was
    }
    Registrar(QStringLiteral("ñandú"), QStringLiteral(" con blancos "), QStringLiteral("con blancos"));
    EXPECT_EQ(s.NombreUsuario, "ñandú"_w);
    std::vector<Texto> secciones;
    TIniFile(ArchivoDatos, false).ReadSections(secciones);
    EXPECT_EQ(secciones, (std::vector<Texto>{"Ana", "ÑANDÚ"_w, "ñandú"_w}));
    EXPECT_TRUE(ClaveCorrecta(s.ClaveUsuario, "con blancos"));
}

TEST_F(SesionVentanaTest, TheLogInListShowsOnlyUsersAndThePasswordIsChecked) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    Registrar(QStringLiteral("Luis"), QStringLiteral("xyz"));
    InformeLeccion informe;
    informe.NLeccion = 3;
    ProgresoDeSesion(sesion, {}).GuardarInformeLeccion(informe);
    sesion.AbrirUsuario();  // closes Luis's session
    EXPECT_EQ(s.NombreUsuario, "");
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Iniciar sesión"));
    EXPECT_EQ(accion.text(), QStringLiteral("Iniciar sesión de usuario..."));
    EXPECT_EQ(labelUsuario.text(), QString());

    Ganchos().mensajes.clear();
    Respuesta r = Entrar(QStringLiteral("Ana"), QStringLiteral("xyz"));
    EXPECT_EQ(r.lista, (QStringList{QStringLiteral("Ana"), QStringLiteral("Luis")}));
    EXPECT_EQ(UltimoMensaje(), "Clave no válida"_w);
    EXPECT_EQ(UltimoTipo(), tmError);
    Entrar(QStringLiteral("Ana"), QStringLiteral(""));
    EXPECT_EQ(UltimoMensaje(), "Clave no válida"_w);
    EXPECT_EQ(s.NombreUsuario, "");

    Entrar(QStringLiteral("Ana"), QStringLiteral(" abc "));
    EXPECT_EQ(s.NombreUsuario, "Ana");
    EXPECT_EQ(labelUsuario.text(), QStringLiteral("Usuario: Ana"));
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Cerrar sesión"));
    EXPECT_EQ(accion.text(), QStringLiteral("Cerrar sesión de usuario"));
}

TEST_F(SesionVentanaTest, WithAnEmptyFileThereIsNoUserToChoose) {
    Entrar(QString(), QStringLiteral("abc"));
    EXPECT_EQ(UltimoMensaje(), "No hay ningún usuario guardado"_w);
    EXPECT_EQ(UltimoTipo(), tmError);
}

TEST_F(SesionVentanaTest, EveryQuestionAndNoticeOfTheCommandsHasItsWords) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    Ganchos().mensajes.clear();
    const auto mensaje = [](std::size_t i) {
        const auto& m = Ganchos().mensajes.at(i);
        return std::make_pair(m.texto, m.tipo);
    };

    p.FormKeyPress('P');
    Ganchos().confirmar.push_back(1);
    EXPECT_TRUE(sesion.ComprobarAvanceGuardado());
    EXPECT_EQ(Ganchos().preguntas,
              std::vector<Texto>{"No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?"_w});
    EXPECT_EQ(mensaje(0), std::make_pair(Texto("Se han guardado los datos de: Ana"), tmInformacion));

    p.EmpezarPractica("un examen", true, 0, "", "Examen");
    sesion.GuardarAvanceUsuario();
    EXPECT_EQ(mensaje(1), std::make_pair(Texto("Solo se puede guardar el avance de las lecciones del curso"), tmAviso));

    sesion.VerInformes();
    EXPECT_EQ(mensaje(2), std::make_pair("No tiene ningún \"Informe de lecciones realizadas\" guardado"_w, tmError));
    for (int n : {1, 12}) {
        InformeLeccion informe;
        informe.NLeccion = n;
        ProgresoDeSesion(sesion, {}).GuardarInformeLeccion(informe);
    }
    Ganchos().textos.push_back(Texto("12"));
    sesion.VerInformes();
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].NLeccion, 12);

    Ganchos().claves.push_back(std::string("abd"));
    sesion.DarDeBaja();
    EXPECT_EQ(mensaje(3), std::make_pair("Contraseña no válida"_w, tmError));
    Ganchos().claves.push_back(std::string("abc"));
    sesion.DarDeBaja();
    EXPECT_EQ(mensaje(4), std::make_pair(Texto("El usuario Ana ha sido eliminado"), tmInformacion));
    EXPECT_EQ(Ganchos().entradas, (std::vector<Texto>{"1,12", "Escriba la contraseña para confirmar su baja:"_w,
                                                      "Escriba la contraseña para confirmar su baja:"_w}));
    EXPECT_EQ(Ganchos().mensajes.size(), 5u);
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Iniciar sesión"));
    EXPECT_EQ(labelUsuario.text(), QString());
}

TEST_F(SesionVentanaTest, AFileHeldByAnotherCopyIsToldByNameAfterAWaitUnderTheWaitingCursor) {
    const EsperaArchivos guardada = Espera();
    Espera().total = std::chrono::milliseconds(50);
    std::vector<int> cursores;
    Espera().atender = [&] {
        const QCursor* c = QApplication::overrideCursor();
        cursores.push_back(c ? c->shape() : -1);
        guardada.atender();
    };
    {
        TIniFile otraCopia(ArchivoDatos);
        Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    }
    Espera() = guardada;
    ASSERT_FALSE(cursores.empty());
    EXPECT_EQ(cursores, std::vector<int>(cursores.size(), Qt::WaitCursor));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(UltimoTipo(), tmError);
    EXPECT_EQ(UltimoMensaje(), "No se ha podido abrir el archivo de datos \""_w + NombreVisible(ArchivoDatos) +
                                   "\": otra copia del programa lo está usando."_w);
    EXPECT_EQ(s.NombreUsuario, "");
    EXPECT_EQ(labelUsuario.text(), QString());
    EXPECT_EQ(labelSesion.text(), QStringLiteral("Iniciar sesión"));
}

// The copy of a damaged or cut file is told before the registration it came with, and only once.
TEST_F(SesionVentanaTest, RegisteringOverADamagedOrCutFileTellsOnceWhereTheOldOneIsKept) {
    const RelojFijo reloj{Momento{2026, 12, 30, 10, 0, 0}};
    EntornoDeDatos().reloj = &reloj;
    const std::string copia = ArchivoDatos + ".dañado-2026-12-30";
    struct Caso {
        const char* que;
        std::string claro;
        CodigoError aviso;
        std::vector<Texto> usuarios;  // afterwards
    } casos[] = {
        {"not this program's data", "sin secciones\r\n", CodigoError::datosDanados, {"Ana", "Luis"}},
        {"cut short",
         "~Eva|\r\npwd\x81"
         "abc\r\n~Pepe|\r\npw",
         CodigoError::datosIncompletos,
         {"Eva", "Pepe", "Ana", "Luis"}},
    };
    for (const auto& c : casos) {
        Ganchos().Limpiar();
        std::filesystem::remove(copia);
        EscribirClaro(ArchivoDatos, c.claro);
        const std::string viejo = LeerBytes(ArchivoDatos);
        s = SesionUsuario();
        Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
        Registrar(QStringLiteral("Luis"), QStringLiteral("abc"));
        ASSERT_EQ(Ganchos().mensajes.size(), 3u) << c.que;
        EXPECT_EQ(Ganchos().mensajes[0].texto, MensajeError({c.aviso, copia})) << c.que;
        EXPECT_EQ(Ganchos().mensajes[0].tipo, tmAviso) << c.que;
        EXPECT_NE(Ganchos().mensajes[0].texto.find(NombreVisible(copia)), Texto::npos) << c.que;
        EXPECT_EQ(Ganchos().mensajes[1].texto, "El usuario Ana ha sido registrado y acaba de Iniciar Sesión"_w);
        EXPECT_EQ(Ganchos().mensajes[2].texto, "El usuario Luis ha sido registrado y acaba de Iniciar Sesión"_w);
        EXPECT_EQ(LeerBytes(copia), viejo) << c.que;
        std::vector<Texto> usuarios;
        for (const auto& u : LeerUsuarios().valor) usuarios.push_back(u.first);
        EXPECT_EQ(usuarios, c.usuarios) << c.que;
    }
    EntornoDeDatos().reloj = &RelojDelSistema();
}

TEST_F(SesionVentanaTest, TheDialogAnswersEnterAndEscape) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("abc"));
    sesion.AbrirUsuario();
    int resultado = -1;
    for (int tecla : {Qt::Key_Escape, Qt::Key_Return}) {
        QTimer::singleShot(0, [tecla] {
            QLineEdit* clave = Hijo<QLineEdit>(&VentanaUsuarios(), "EditClave");
            clave->setText(QStringLiteral("abc"));
            clave->setFocus();
            QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(clave, &k);
        });
        resultado = VentanaUsuarios().Ejecutar(TFUsuarios::Modo::inicio);
        EXPECT_EQ(resultado, tecla == Qt::Key_Escape ? 2 : 1);
    }
    EXPECT_EQ(Hijo<QLabel>(&VentanaUsuarios(), "Label1")->text(),
              QStringLiteral("Elija un nombre de la lista y escriba la clave:"));
}

TEST_F(SesionVentanaTest, PasswordsKeepEveryCharacterFromTheDialogToTheFile) {
    Respuesta r = Registrar(QStringLiteral("Ana"), QStringLiteral("我的新密码啊"));
    EXPECT_TRUE(r.repetidaVisible);
    ASSERT_EQ(s.NombreUsuario, "Ana");
    EXPECT_TRUE(ClaveCorrecta(TIniFile(ArchivoDatos, false).ReadString("Ana", "pwd", ""), "我的新密码啊"));
    sesion.AbrirUsuario();  // closes

    Ganchos().mensajes.clear();
    r = Entrar(QStringLiteral("Ana"), QStringLiteral("Пароль"));
    EXPECT_FALSE(r.repetidaVisible);
    EXPECT_EQ(UltimoMensaje(), "Clave no válida"_w);
    EXPECT_EQ(s.NombreUsuario, "");
    Entrar(QStringLiteral("Ana"), QStringLiteral("我的新密码啊"));
    EXPECT_EQ(s.NombreUsuario, "Ana");
}

// A box emptied with clear() keeps every key typed in its undo history, so the passwords of
// every log-in would stay in memory, piling up with each one. Shown with the mask off: undoing
// in an emptied box must bring nothing back.
TEST_F(SesionVentanaTest, TheDialogKeepsNoTypedPasswordInItsBoxesHistory) {
    Respuesta r{QStringLiteral("Ana"), QStringLiteral("secreta1"), true, {}, {}, false, true};
    Responder(r);
    sesion.NuevoUsuario();
    ASSERT_EQ(s.NombreUsuario, "Ana");
    sesion.AbrirUsuario();  // closes
    r = Respuesta{QStringLiteral("Ana"), QStringLiteral("secreta1"), true, {}, {}, false, true};
    Responder(r);
    sesion.AbrirUsuario();
    ASSERT_EQ(s.NombreUsuario, "Ana");
    for (const char* nombre : {"EditClave", "EditRepetirClave"}) {
        QLineEdit* caja = Hijo<QLineEdit>(&VentanaUsuarios(), nombre);
        const QLineEdit::EchoMode modo = caja->echoMode();
        caja->setEchoMode(QLineEdit::Normal);
        QStringList recuperado;
        for (int i = 0; i < 40 && caja->isUndoAvailable(); ++i) {
            caja->undo();
            if (!caja->text().isEmpty()) recuperado << caja->text();
        }
        EXPECT_EQ(recuperado, QStringList()) << nombre;
        caja->setEchoMode(modo);
    }
}

TEST_F(SesionVentanaTest, TheRemovalBoxMasksWithAsterisksAndKeepsEveryCharacter) {
    Registrar(QStringLiteral("Ana"), QStringLiteral("我的新密码啊"));
    ASSERT_EQ(s.NombreUsuario, "Ana");
    Ganchos().mensajes.clear();
    QString mostrado, titulo;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        titulo = w->windowTitle();
        QLineEdit* caja = w->findChild<QLineEdit*>();
        ASSERT_NE(caja, nullptr);
        caja->setText(QStringLiteral("我的新密码啊"));
        mostrado = caja->displayText();
        Ganchos().activo = true;  // what follows is recorded, not shown
        static_cast<QDialog*>(w)->accept();
    });
    Ganchos().activo = false;
    sesion.DarDeBaja();
    Ganchos().activo = true;
    EXPECT_EQ(titulo, QStringLiteral("Dar de baja este usuario"));
    EXPECT_EQ(mostrado, QStringLiteral("******"));
    EXPECT_EQ(UltimoMensaje(), "El usuario Ana ha sido eliminado");
    EXPECT_EQ(s.NombreUsuario, "");
}

TEST_F(SesionVentanaTest, TheRepeatedPasswordRowShowsOnlyToRegisterAndNothingIsCut) {
    TFUsuarios& d = VentanaUsuarios();
    QLabel* etiqueta = Hijo<QLabel>(&d, "LabelRepetirClave");
    QWidget* panel = Hijo<QWidget>(&d, "PanelBlanco");
    QSize tamanos[2];
    for (auto modo : {TFUsuarios::Modo::registro, TFUsuarios::Modo::inicio}) {
        const bool registro = modo == TFUsuarios::Modo::registro;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(etiqueta->isVisible(), registro);
            EXPECT_EQ(Hijo<QLineEdit>(&d, "EditRepetirClave")->isVisible(), registro);
            tamanos[registro ? 0 : 1] = d.size();
            EXPECT_TRUE(d.rect().contains(panel->geometry().translated(panel->parentWidget()->pos())));
            // Every control shown lies inside the white panel, and every caption fits its label.
            for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->isVisible()) continue;
                EXPECT_TRUE(panel->rect().contains(w->geometry())) << w->objectName().toStdString();
                auto* l = qobject_cast<QLabel*>(w);
                if (l && !l->wordWrap() && !l->text().isEmpty()) {
                    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                        << l->objectName().toStdString();
                }
            }
            d.done(2);
        });
        d.Ejecutar(modo);
    }
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Repita la clave:"));
    EXPECT_EQ(tamanos[0].width(), tamanos[1].width());
    EXPECT_GT(tamanos[0].height(), tamanos[1].height());
}

}  // namespace

namespace {

TEST(TFUsuarios, TheLinksUnderlineOnHoverAndAnswerClicks) {
    TFUsuarios& d = VentanaUsuarios();
    CarpetaTemporal dir;
    ArchivoDatos = dir / "Tecluma.dat";
    QLabel* aceptar = Hijo<QLabel>(&d, "LabelAceptar");
    QLineEdit* clave = Hijo<QLineEdit>(&d, "EditClave");
    QEvent entrar(QEvent::Enter), salir(QEvent::Leave);
    QApplication::sendEvent(aceptar, &entrar);
    EXPECT_TRUE(aceptar->font().underline());
    QApplication::sendEvent(aceptar, &salir);
    EXPECT_FALSE(aceptar->font().underline());
    EXPECT_EQ(aceptar->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
    clave->setText(QStringLiteral("abc"));
    EXPECT_EQ(clave->displayText(), QStringLiteral("***"));
    clave->clear();
    QLineEdit* repetida = Hijo<QLineEdit>(&d, "EditRepetirClave");
    repetida->setText(QStringLiteral("ñú€"));
    EXPECT_EQ(repetida->displayText(), QStringLiteral("***"));
    repetida->clear();

    QTimer::singleShot(0, [&d] {
        QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Hijo<QLabel>(&d, "ImgCancelar"), &clic);
    });
    EXPECT_EQ(d.Ejecutar(TFUsuarios::Modo::registro), 2);
    EXPECT_EQ(Hijo<QLabel>(&d, "Label1")->text(),
              QStringLiteral("Escriba el nombre y la clave del nuevo usuario que desea registrar:"));
    EXPECT_EQ(Hijo<QComboBox>(&d, "CBUsuarios")->currentText(), QString());
    ArchivoDatos = "Tecluma.dat";
}

}  // namespace
