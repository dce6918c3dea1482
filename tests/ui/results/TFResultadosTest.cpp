#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <mutex>

#include "apoyo/ResultadosDePrueba.h"
#include "apoyo/ui/Hijos.h"
#include "common/Version.h"
#include "common/ui/Dialogos.h"
#include "platform/ui/Escritorio.h"
#include "platform/ui/TextoQt.h"
#include "practice/TiposFallo.h"
#include "results/InformeHTML.h"
#include "results/ui/TFGenerandoHTML.h"
#include "results/ui/TFResultados.h"
#include "users/DatosUsuario.h"
#include "users/TDatosUsuario.h"

namespace {
// What reached the desktop, from the background jobs.
struct Escritorio {
    std::mutex m;
    QStringList archivos, direcciones;
};
Escritorio& Abiertos() {
    static Escritorio e;
    return e;
}
bool GuardarArchivo(const QString& a) {
    std::lock_guard g(Abiertos().m);
    Abiertos().archivos << a;
    return true;
}
bool GuardarDireccion(const QString& d) {
    std::lock_guard g(Abiertos().m);
    Abiertos().direcciones << d;
    return true;
}
// Stands for the desktop for the whole run: a job may still call it after its test.
struct EscritorioQueGuarda : ProgramasEscritorio {
    bool AbrirDireccion(const QString& d) override { return GuardarDireccion(d); }
    bool AbrirArchivo(const QString& a) override { return GuardarArchivo(a); }
};
EscritorioQueGuarda escritorioQueGuarda;

int Cuantos(QStringList Escritorio::*lista) {
    std::lock_guard g(Abiertos().m);
    return int((Abiertos().*lista).size());
}

// The page the file's script writes: the "\x" groups back to bytes, "%25" back to "%".
std::string PaginaDelArchivo(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string s = f.readAll().toStdString();
    EXPECT_TRUE(s.starts_with(InicioScript));
    EXPECT_TRUE(s.ends_with(FinScript));
    std::string bytes;
    for (std::size_t i = InicioScript.size(); i + FinScript.size() < s.size(); i += 4)
        bytes += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
    std::string r;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes.compare(i, 3, "%25") == 0) {
            r += '%';
            i += 2;
        } else {
            r += bytes[i];
        }
    }
    return r;
}

// The test results with the grade whose remark closes the text.
TResultadosVivos ConNota(int nota) {
    TResultadosVivos r = ResultadosDePrueba("Usuario: <b>Ana");
    r.Calificacion = nota;
    return r;
}

class TFResultadosTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ganchos().Limpiar();
        PonerEscritorio(&escritorioQueGuarda);
        std::lock_guard g(Abiertos().m);
        Abiertos().archivos.clear();
        Abiertos().direcciones.clear();
    }
    void TearDown() override { Ganchos().Limpiar(); }

    QString Memo() { return Hijo<QPlainTextEdit>(&v, "Memo1")->toPlainText(); }
    QLabel* Rotulo(const char* nombre) { return Hijo<QLabel>(&v, nombre); }
    // The save dialog answers `nombre`; returns the modal result the window ended with.
    int Guardar(const QString& nombre) {
        Ganchos().archivos.push_back(nombre);
        v.setResult(0);
        Hijo<QPushButton>(&v, "btnGuardar")->click();
        return v.result();
    }

    TFResultados v;
    QTemporaryDir carpeta;
};
}  // namespace

TEST_F(TFResultadosTest, ThePracticeResultsShowTheDateAndTheComment) {
    v.PrepararResultados(ConNota(78), {2026, 12, 30, 18, 5, 9});
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Resultados para: Lección 3"));
    EXPECT_EQ(Rotulo("LabelFecha")->text(), QStringLiteral("30/12/2026 18:05:09"));
    EXPECT_EQ(Rotulo("LabelNombrePrograma")->text(), QStringLiteral("Tecluma"));
    const QStringList l = Memo().split(QLatin1Char('\n'));
    ASSERT_EQ(l.size(), 15);
    EXPECT_EQ(l[0], QStringLiteral("Resultados para: Lección 3 del curso Tecluma"));
    EXPECT_EQ(l[1], QStringLiteral("Realizado el miércoles, 30 de diciembre de 2026 a las 06:05 PM"));
    EXPECT_EQ(l[8], QStringLiteral("Usuario: <b>Ana"));
    EXPECT_EQ(l[11], QStringLiteral("a : 2"));
    EXPECT_EQ(l[14], QStringLiteral("Estos resultados son buenos, puedes seguir adelante."));
}

TEST_F(TFResultadosTest, TheCommentFollowsTheGradeOfTheResults) {
    const std::pair<int, const char*> casos[] = {
        {60, "no son buenos"}, {61, "aceptables"}, {70, "aceptables"}, {71, "son buenos, puedes"}};
    for (const auto& [nota, trozo] : casos) {
        v.PrepararResultados(ConNota(nota), {2026, 1, 1, 0, 0, 0});
        EXPECT_EQ(v.Calificacion(), nota);
        EXPECT_TRUE(Memo().split(QLatin1Char('\n')).last().contains(QString::fromUtf8(trozo))) << nota;
    }
}

TEST_F(TFResultadosTest, AStoredReportShowsItsLessonCourseTimeAndDate) {
    TDatosUsuario d;
    d.Nombre = "Ana";
    d.NLeccion = 4;
    d.NCurso = 1;
    d.NAciertos = 50;
    d.NSegundos = 125;
    d.FechaHora = "Realizado el lunes, 9 de febrero de 2026 a las 09:03 AM";
    d.Fecha = "09/02/2026 9:03:40";
    v.PrepararInformeLeccion(d);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Resultados para: Lección 4 (Tec. Num)"));
    const QStringList l = Memo().split(QLatin1Char('\n'));
    EXPECT_EQ(l[0], QStringLiteral("Resultados para: Lección 4 (Tec. Num) del curso Tecluma"));
    EXPECT_EQ(l[1], QStringLiteral("Realizado el lunes, 9 de febrero de 2026 a las 09:03 AM"));
    EXPECT_EQ(l[4], QStringLiteral("Tiempo: 2 m. 5 sg."));
    EXPECT_EQ(l[11], QStringLiteral("NINGUNO. NO HA COMETIDO ERRORES"));
    EXPECT_EQ(Rotulo("LabelFecha")->text(), QStringLiteral("09/02/2026 9:03:40"));
}

TEST_F(TFResultadosTest, SavingWritesAnHtmFileOpensItAndSaysSo) {
    const std::pair<const char*, const char*> nombres[] = {{"informe", "informe.htm"}, {"informe.txt", "informe.htm"}};
    for (const auto& [tecleado, escrito] : nombres) {
        SetUp();
        v.PrepararResultados(ConNota(78), {2026, 12, 30, 18, 5, 9});
        const QString ruta = carpeta.filePath(QString::fromUtf8(escrito));
        QFile::remove(ruta);
        EXPECT_EQ(Guardar(carpeta.filePath(QString::fromUtf8(tecleado))), 2);  // the window closes
        ASSERT_TRUE(QFile::exists(ruta)) << tecleado;
        ASSERT_EQ(Ganchos().mensajes.size(), 1u);
        EXPECT_EQ(Ganchos().mensajes[0].texto, "Resultados de la lección guardado en el archivo: \r\ninforme.htm"_w);
        EXPECT_EQ(Ganchos().mensajes[0].tipo, tmInformacion);
        EXPECT_TRUE(QTest::qWaitFor([] { return Cuantos(&Escritorio::archivos) == 1; }, 5000));
        std::lock_guard g(Abiertos().m);
        EXPECT_EQ(Abiertos().archivos.value(0), ruta);
    }
    const std::string pagina = PaginaDelArchivo(carpeta.filePath(QStringLiteral("informe.htm")));
    EXPECT_NE(pagina.find("</h1><br>Usuario: &lt;b&gt;Ana&nbsp;&nbsp;30/12/2026 18:05:09\r\n"), std::string::npos);
    EXPECT_NE(pagina.find("\r\n<li>Nº de errores: 3 (2%)\r\n"_w), std::string::npos);
    EXPECT_NE(pagina.find("\r\n<li>a : 2\r\n<li>ESPACIO : 1\r\n<br><br>\r\n<li>Estos resultados son buenos"),
              std::string::npos);
    EXPECT_TRUE(pagina.ends_with("\r\n</ul></BODY></HTML>"));
}

TEST_F(TFResultadosTest, TheSavedPageHasTheCheatingLineOnlyAfterAForcedHit) {
    TResultadosVivos r = ResultadosDePrueba("Usuario: <b>Ana");
    r.AciertoForzado = true;
    v.PrepararResultados(r, {2026, 1, 1, 0, 0, 0});
    Guardar(carpeta.filePath(QStringLiteral("trampa")));
    EXPECT_TRUE(PaginaDelArchivo(carpeta.filePath(QStringLiteral("trampa.htm")))
                    .ends_with("</ul><br><big><big>HA HECHO TRAMPAAAAAAA...</big></big><br></BODY></HTML>"));
    v.PrepararResultados(ResultadosDePrueba("Usuario: <b>Ana"), {2026, 1, 1, 0, 0, 0});
    Guardar(carpeta.filePath(QStringLiteral("limpio")));
    EXPECT_EQ(PaginaDelArchivo(carpeta.filePath(QStringLiteral("limpio.htm"))).find("TRAMPA"), std::string::npos);
}

TEST_F(TFResultadosTest, TheMissesByClassShowUnderTheListingAndGoIntoTheSavedPage) {
    TResultadosVivos r = ResultadosDePrueba();
    FallosPorTipo f;
    f.Anotar('a', 0xE1);
    f.Anotar('a', 0xE1);
    f.Anotar('o', 0xF3);
    r.TiposFallo = ResumenFallos(f);
    v.PrepararResultados(r, {2026, 1, 1, 0, 0, 0});
    const QString memo = Hijo<QPlainTextEdit>(&v, "Memo1")->toPlainText();
    EXPECT_TRUE(
        memo.contains(QStringLiteral("ESPACIO : 1\n\nErrores por tipo:\nTildes olvidadas: 3 (á ×2, ó ×1)\n\n"
                                     "Estos resultados")))
        << memo.toStdString();
    Guardar(carpeta.filePath(QStringLiteral("tildes")));
    EXPECT_NE(PaginaDelArchivo(carpeta.filePath(QStringLiteral("tildes.htm")))
                  .find("<li>Errores por tipo:\r\n<li>Tildes olvidadas: 3 (á ×2, ó ×1)\r\n<br><br>"_w),
              std::string::npos);

    // A stored report shows what it stored.
    TDatosUsuario d;
    d.Nombre = "Ana";
    d.NLeccion = 2;
    d.NAciertos = 10;
    d.NErrores = 3;
    PonerFallos(d, f);
    v.PrepararInformeLeccion(d);
    EXPECT_TRUE(Hijo<QPlainTextEdit>(&v, "Memo1")
                    ->toPlainText()
                    .contains(QStringLiteral("Errores por tipo:\nTildes olvidadas: 3 (á ×2, ó ×1)")));
}

TEST_F(TFResultadosTest, AReadOnlyReportIsOverwrittenAndStaysReadOnly) {
    v.PrepararResultados(ResultadosDePrueba("Usuario: <b>Ana"), {2026, 1, 1, 0, 0, 0});
    const QString ruta = carpeta.filePath(QStringLiteral("informe.htm"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viejo");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0444), 0);
    Guardar(ruta);
    EXPECT_TRUE(PaginaDelArchivo(ruta).starts_with("<HTML>"));
    EXPECT_FALSE(QFileInfo(ruta).permission(QFile::WriteOwner));
}

TEST_F(TFResultadosTest, CancellingTheSaveDialogWritesNothing) {
    v.PrepararResultados(ResultadosDePrueba("Usuario: <b>Ana"), {2026, 1, 1, 0, 0, 0});
    EXPECT_EQ(Guardar(QString()), 0);
    EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
    EXPECT_TRUE(Ganchos().mensajes.empty());
}

TEST_F(TFResultadosTest, AFailedWriteIsReportedAndOpensNothing) {
    v.PrepararResultados(ResultadosDePrueba("Usuario: <b>Ana"), {2026, 1, 1, 0, 0, 0});
    const QString ruta = carpeta.filePath(QStringLiteral("no-existe/informe"));
    EXPECT_EQ(Guardar(ruta), 0);  // the window stays open
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "No se han podido guardar los resultados en el archivo: \r\n"_w +
                                               deQString(ruta) + ".htm\r\nLa carpeta no existe.");
    QTest::qWait(50);
    EXPECT_EQ(Cuantos(&Escritorio::archivos), 0);
}

TEST_F(TFResultadosTest, TheLinksOpenTheWebSite) {
    EXPECT_EQ(Rotulo("LabelWeb1")->text(), aQString(SitioWeb));
    EXPECT_EQ(Rotulo("LabelWeb3")->text(), aQString(SitioWeb));
    EXPECT_EQ(Rotulo("LabelWeb1")->pos(), Rotulo("LabelWeb2")->pos() + QPoint(2, 1));
    for (QLabel* w : {Rotulo("LabelWeb1"), Rotulo("LabelWeb3"), Rotulo("LabelNombrePrograma")}) {
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return Cuantos(&Escritorio::direcciones) == 3; }, 5000));
    std::lock_guard g(Abiertos().m);
    EXPECT_EQ(Abiertos().direcciones.value(0), aQString(SitioWeb));
}

TEST_F(TFResultadosTest, ShowingIsModalAndReturnsWhenClosed) {
    QTimer::singleShot(0, &v, [this] {
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.isModal());
        Hijo<QPushButton>(&v, "btnCerrar")->click();
    });
    v.MostrarResultados(ResultadosDePrueba("Usuario: <b>Ana"));
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), 2);
}

TEST_F(TFResultadosTest, EveryShowingIsCentredOnTheScreenWhereverItsOwnerStands) {
    // The main window owns it; Qt would centre a dialog over its owner.
    QWidget duena;
    duena.setGeometry(20, 30, 240, 160);
    duena.show();
    TFResultados r(&duena);
    const QRect pantalla = duena.screen()->geometry();
    for (const QPoint lugar : {QPoint(20, 30), QPoint(pantalla.width() - 260, pantalla.height() - 200)}) {
        duena.move(lugar);
        QRect visto;
        QTimer::singleShot(0, &r, [&] {
            visto = r.frameGeometry();
            r.done(2);
        });
        r.MostrarResultados(ResultadosDePrueba("Usuario: Ana"));
        EXPECT_EQ(visto.topLeft(), pantalla.topLeft() + QPoint((pantalla.width() - visto.width()) / 2,
                                                               (pantalla.height() - visto.height()) / 2));
    }
}

// Pictures of the windows and a saved report, for a person or a browser to look at.
TEST_F(TFResultadosTest, SavesPicturesAndAReportForReview) {
    const QString destino = qEnvironmentVariable("TECLUMA_CAPTURAS");
    if (destino.isEmpty()) GTEST_SKIP() << "TECLUMA_CAPTURAS names no folder";
    TResultadosVivos r = ResultadosDePrueba("Usuario: <b>Ana</b>");
    r.Archivo = "Precios 10 € al 100%.txt"_w;
    r.Calificacion = 78;
    // Accents left out and a wrong one among the misses.
    FallosPorTipo f;
    for (unsigned char e : {0xE1, 0xE1, 0xF3}) f.Anotar(e == 0xE1 ? 'a' : 'o', e);
    f.Anotar(0xE0, 0xE1);
    f.Anotar(' ', 'a');
    r.TiposFallo = ResumenFallos(f);
    v.PrepararResultados(r, RelojDelSistema().Ahora());
    EXPECT_TRUE(v.grab().save(destino + QStringLiteral("/resultados.png")));
    TFGenerandoHTML g;
    g.show();
    EXPECT_TRUE(g.grab().save(destino + QStringLiteral("/generando.png")));
    TDatosUsuario d;
    d.Nombre = "Ana";
    d.NLeccion = 7;
    d.NCurso = 2;
    d.NAciertos = 1500;
    d.NErrores = 120;
    d.NSegundos = 611;
    d.FechaHora = "Realizado el lunes, 9 de febrero de 2026 a las 09:03 AM";
    d.Fecha = "09/02/2026 9:03:40";
    d.NErroresCaracteres = "0";
    for (int i = 2; i <= 104; ++i) d.NErroresCaracteres += "|" + std::to_string(i % 3);
    PonerFallos(d, f);
    v.PrepararInformeLeccion(d);
    EXPECT_TRUE(v.grab().save(destino + QStringLiteral("/informe-guardado.png")));
    v.PrepararResultados(r, RelojDelSistema().Ahora());
    QFile::remove(destino + QStringLiteral("/informe.htm"));
    Guardar(destino + QStringLiteral("/informe"));
    EXPECT_TRUE(QFile::exists(destino + QStringLiteral("/informe.htm")));
}

TEST(TFGenerandoHTML, IsAFramelessWaitWindowOnTopWithAPictureOnlyWhileShown) {
    TFGenerandoHTML g;
    EXPECT_EQ(g.size(), QSize(496, 96));
    EXPECT_TRUE(g.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(g.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Hijo<QLabel>(&g, "Label1")->text(), QStringLiteral("Generando página WEB con el resultado del examen"));
    EXPECT_EQ(Hijo<QLabel>(&g, "Label2")->text(), QStringLiteral("Espere un momento por favor..."));
    EXPECT_EQ(Hijo<QWidget>(&g, "Panel1")->geometry(), QRect(7, 7, 482, 82));
    // Its picture is drawn when it shows and let go when it hides.
    const QLabel* dibujo = Hijo<QLabel>(&g, "Image1");
    EXPECT_TRUE(dibujo->pixmap().isNull());
    g.show();
    EXPECT_EQ(dibujo->pixmap().deviceIndependentSize().toSize(), QSize(482, 82));
    g.hide();
    EXPECT_TRUE(dibujo->pixmap().isNull());
}
