// The learner's own text files from the main window's entries: the open dialog they ask for,
// the practice they start, and what the learner is told when the file cannot be read.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "platform/Archivos.h"
#include "platform/Carpetas.h"
#include "platform/ui/TextoQt.h"
#include "results/ui/TFResultados.h"
#include "results/ui/TFResultadosExamen.h"
#include "users/ArchivoDatos.h"

namespace {
class ArchivosPropiosVentanaTest : public ::testing::Test {
protected:
    void SetUp() override { f = CrearVentanaPrincipal(); }
    void TearDown() override {
        ArchivoDatos = datos_;
        Ganchos().activo = true;
        Ganchos().Limpiar();
        Hijo<QMenu>(f, "mnuLecciones")->actions().front()->trigger();
        f->PararRelojPractica();
    }
    QAction* Item(const char* nombre) const { return Hijo<QAction>(f, nombre); }
    QString Rotulo(const char* nombre) const { return Hijo<QLabel>(f, nombre)->text(); }
    const Practica& P() const { return f->PracticaActual(); }
    QString Escribir(const std::string& nombre, const std::string& datos) {
        EscribirBytes(carpeta / nombre, datos);
        return QFile::decodeName(QByteArray::fromStdString(carpeta / nombre));
    }
    // Opens the file from `item` as the dialog's answer.
    void Abrir(const char* item, const QString& archivo) {
        Ganchos().archivos.push_back(archivo);
        Item(item)->trigger();
    }
    // Types the rest of the practice, every character as it is expected.
    void TeclearTodo() {
        for (int guarda = 0; P().PosTexto != 0 && guarda < 1000; ++guarda)
            Teclear(f, std::string(1, static_cast<char>(Car(P().TextoACopiar, P().PosTexto))));
    }

    TForm1* f = nullptr;
    CarpetaTemporal carpeta;
    std::string datos_ = ArchivoDatos;
};

TEST_F(ArchivosPropiosVentanaTest, EachEntryAsksForAFileWithItsTitleAndFilterFromTheFolderOfTheInstallation) {
    const struct {
        const char* item;
        QString titulo;
        int indiceFiltro;
    } casos[] = {
        {"mnuSuTema", QStringLiteral("Abrir archivo txt con su propia Lección..."), 2},
        {"mnuSuExamen", QStringLiteral("Abrir archivo txt con su propio examen..."), 2},
        {"mnuCargarLeccion", QStringLiteral("Cargar Lección..."), 1},
    };
    const QString programa = QFile::decodeName(QByteArray::fromStdString(CarpetaPrograma()));
    const struct {
        std::string archivoDatos;
        QString carpeta;
    } instalaciones[] = {
        {CarpetaPrograma() + "Tecluma.dat", programa},
        {carpeta / "Tecluma/Tecluma.dat", QDir::homePath() + QLatin1Char('/')},
    };
    for (const auto& i : instalaciones) {
        ArchivoDatos = i.archivoDatos;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.item);
            f->IniciarRelojPractica();
            Ganchos().aperturas.clear();
            Item(c.item)->trigger();  // cancelled: nothing queued
            ASSERT_EQ(Ganchos().aperturas.size(), 1u);
            const GanchosDialogos::Apertura& a = Ganchos().aperturas.front();
            EXPECT_EQ(a.titulo, c.titulo);
            EXPECT_EQ(a.filtro, QStringLiteral("Todos los archivos (*);;Archivos de texto (*.txt)"));
            EXPECT_EQ(a.indiceFiltro, c.indiceFiltro);
            EXPECT_EQ(a.carpeta, i.carpeta);
            // A cancelled dialog changes nothing, and the clock stays stopped.
            EXPECT_FALSE(f->RelojPracticaEnMarcha());
            EXPECT_EQ(Rotulo("LabelArchivo"), QStringLiteral("Lección 1"));
            EXPECT_EQ(P().PosTexto, 1);
        }
    }
}

TEST_F(ArchivosPropiosVentanaTest, TextoTxtAsALessonThenAsAnExam) {
    MostrarVentanaPrincipal(f);
    const QString texto = Escribir("texto.txt", "\tas\r\n\r\nfd\r\n");
    Abrir("mnuSuTema", texto);
    EXPECT_EQ(Rotulo("LabelArchivo"), QStringLiteral("texto.txt"));
    EXPECT_EQ(Rotulo("LabelExplica"), QStringLiteral("\nEstá trabajando con el archivo: texto.txt"));
    EXPECT_FALSE(P().ModoExamen);
    EXPECT_EQ(P().NLeccion, 0);
    Teclear(f, "x");
    EXPECT_EQ(P().PosTexto, 1) << "a miss stops the learner in a lesson";
    QString titulo;
    QTimer::singleShot(0, f, [&] {
        titulo = FResultados->isVisible() ? FResultados->windowTitle() : QString();
        FResultados->done(2);
    });
    TeclearTodo();
    EXPECT_EQ(titulo, QStringLiteral("Resultados para: texto.txt"));

    Abrir("mnuSuExamen", texto);
    EXPECT_EQ(Rotulo("LabelArchivo"), QStringLiteral("texto.txt"));
    EXPECT_EQ(Rotulo("LabelExplica"),
              QStringLiteral("\nEstá realizando una prueba de examen con el archivo: texto.txt\nDebe procurar que la "
                             "nota final de los exámenes sea superior a 75 puntos.\nDurante la realización de los "
                             "exámenes, no se producirán interrupciones de la escritura al cometer errores"));
    EXPECT_TRUE(P().ModoExamen);
    Teclear(f, "x");
    EXPECT_EQ(P().PosTexto, 2) << "a miss does not stop the learner in an exam";
    bool examen = false;
    QTimer::singleShot(0, f, [&] {
        examen = FResultadosExamen->isVisible();
        FResultadosExamen->done(2);
    });
    TeclearTodo();
    EXPECT_TRUE(examen);
}

TEST_F(ArchivosPropiosVentanaTest, TheExplanationFileIsShownAsPlainTextInBothModes) {
    const QString texto = Escribir("texto.txt", "asdf\n");
    Escribir("texto.exp", "<b>Teclas</b> de la fila\r\ncentral: a s d f");
    for (const char* item : {"mnuSuTema", "mnuSuExamen"}) {
        Abrir(item, texto);
        EXPECT_EQ(Rotulo("LabelExplica"), QStringLiteral("<b>Teclas</b> de la fila\ncentral: a s d f\n")) << item;
        EXPECT_EQ(Hijo<QLabel>(f, "LabelExplica")->textFormat(), Qt::PlainText);
    }
}

TEST_F(ArchivosPropiosVentanaTest, AFileThatCannotBeReadIsNamedInAnErrorAndThePracticeIsLeftIdle) {
    MostrarVentanaPrincipal(f);
    const std::string ruta = carpeta / "borrado.txt";
    Abrir("mnuSuExamen", QFile::decodeName(QByteArray::fromStdString(ruta)));
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "No se ha podido leer el archivo: \r\n"_w + NombreVisible(ruta) +
                                               "\r\nEl archivo no existe: puede que se haya borrado o movido."_w);
    EXPECT_EQ(P().PosTexto, 0);
    EXPECT_FALSE(P().ModoExamen);
    EXPECT_TRUE(Rotulo("LabelExplica").isEmpty());
    EXPECT_TRUE(Rotulo("LabelArchivo").isEmpty());
    EXPECT_FALSE(f->RelojPracticaEnMarcha());
}

// The real dialog, with the hooks off: Spanish, on the text files, and its answer practised.
TEST_F(ArchivosPropiosVentanaTest, TheRealDialogOpensAUtf8FileWithAccents) {
    MostrarVentanaPrincipal(f);
    ArchivoDatos = carpeta / "Tecluma/Tecluma.dat";
    const QString archivo =
        Escribir("canci\xC3\xB3n.txt", "Canci\xC3\xB3n del pirata\n\tcon diez ca\xC3\xB1ones por banda\n");
    QString titulo, filtro, carpetaDialogo, etiquetas;
    bool soloExistentes = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        vigia.stop();
        titulo = d->windowTitle();
        filtro = d->selectedNameFilter();
        carpetaDialogo = d->directory().absolutePath();
        soloExistentes = d->fileMode() == QFileDialog::ExistingFile;
        for (const QLabel* l : d->findChildren<QLabel*>())
            if (l->isVisibleTo(d)) etiquetas += l->text() + QLatin1Char('|');
        d->selectFile(archivo);
        static_cast<QDialog*>(d)->accept();  // QFileDialog hides it
    });
    vigia.start();
    Ganchos().activo = false;
    Item("mnuSuTema")->trigger();
    Ganchos().activo = true;
    EXPECT_EQ(titulo, QStringLiteral("Abrir archivo txt con su propia Lección..."));
    EXPECT_EQ(filtro, QStringLiteral("Archivos de texto (*.txt)"));
    EXPECT_EQ(carpetaDialogo, QDir(QDir::homePath()).absolutePath());
    EXPECT_TRUE(soloExistentes);
    // Qt's own Spanish words.
    EXPECT_EQ(etiquetas, QStringLiteral("Ver en:|&Nombre de fichero:|Ficheros de tipo:|"));

    EXPECT_EQ(Rotulo("LabelArchivo"), QStringLiteral("canción.txt"));
    EXPECT_EQ(P().LineasTexto, (std::vector<Texto>{"Canción del pirata"_w, "con diez cañones por banda"_w}));
    Teclear(f, "Canción del pirata"_w);
    EXPECT_EQ(P().NErrores, 0);
    EXPECT_EQ(P().NLinea, 2);
    EXPECT_EQ(P().TextoACopiar, "con diez cañones por banda"_w);
}

}  // namespace
