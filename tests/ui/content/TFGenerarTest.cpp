// The practice-text generator's dialog: its opening state, generating, the count edits, the
// memo that offers no copying, saving, and the generated exam started from the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/Teclear.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "content/ui/TFGenerar.h"
#include "platform/ui/TextoQt.h"
#include "results/Examenes.h"

namespace {
const Texto FaltaVocal = "Tendrá que escribir alguna vocal entre las letras con las que se generará el tema."_w;
const Texto FaltaConsonante =
    "Tendrá que escribir alguna consonante entre las letras con las que se generará el tema."_w;

class TFGenerarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ganchos().Limpiar();
        d.show();
    }
    void TearDown() override { Ganchos().Limpiar(); }
    template <class T>
    T* Control(const char* nombre) {
        return Hijo<T>(&d, nombre);
    }
    QLineEdit* Edit(const char* nombre) { return Control<QLineEdit>(nombre); }
    QPlainTextEdit* Memo() { return Control<QPlainTextEdit>("MemoTema"); }
    void Pulsar(const char* boton) { QTest::mouseClick(Control<QPushButton>(boton), Qt::LeftButton); }
    void Salir(const char* edit) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Edit(edit), &e);
    }
    void Generar(const char* letras) {
        Edit("Editcad")->setText(QString::fromUtf8(letras));
        Pulsar("BitBtnGenerar");
    }
    QStringList Lineas() { return Memo()->toPlainText().split(QLatin1Char('\n')); }
    std::vector<Texto> Mensajes() {
        std::vector<Texto> r;
        for (const auto& m : Ganchos().mensajes) r.push_back(m.texto);
        return r;
    }
    bool Generado() { return d.height() == 402 && Control<QWidget>("PanelArchivoVolver")->isVisible(); }

    TFGenerar d;
};

TEST_F(TFGenerarTest, OpensWithTheUpperAreaOnlyAndAnEmptyFocusedLetterField) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Generador de Temas de Tecluma"));
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.size(), QSize(629, 144));
    EXPECT_FALSE(Control<QWidget>("PanelArchivoVolver")->isVisible());
    EXPECT_FALSE(Memo()->isVisible());
    EXPECT_EQ(d.focusWidget(), Edit("Editcad"));
    EXPECT_EQ(Edit("Editcad")->maxLength(), 100);

    const struct {
        const char* edit;
        const char* barra;
        const char* texto;
        int maximo;
    } cuentas[] = {{"EditNLetras", "ScrollBarNLetras", "5", 10},
                   {"EditNPalabras", "ScrollBarNPalabras", "10", 20},
                   {"EditNLineas", "ScrollBarNLineas", "20", 30}};
    for (const auto& c : cuentas) {
        EXPECT_EQ(Edit(c.edit)->text(), QString::fromLatin1(c.texto)) << c.edit;
        EXPECT_EQ(Edit(c.edit)->maxLength(), 2) << c.edit;
        const auto* b = Control<QScrollBar>(c.barra);
        EXPECT_EQ(b->minimum(), 1) << c.barra;
        EXPECT_EQ(b->maximum(), c.maximo) << c.barra;
        EXPECT_EQ(QString::number(b->value()), QString::fromLatin1(c.texto)) << c.barra;
    }
    EXPECT_TRUE(Control<QCheckBox>("CheckCV")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("CheckCapMay")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("CheckMay")->isChecked());
    for (const char* l : {"LabelLetras", "LabelNLetras", "LabelNPalabras", "LabelNLineas"})
        EXPECT_EQ(Control<QLabel>(l)->palette().color(QPalette::WindowText), QColor(Qt::white)) << l;
    const std::pair<const char*, const char*> botones[] = {
        {"BitBtnGenerar", "Generar"},
        {"BitBtnCancelar", "Cancelar"},
        {"BitBtnGuardarEnDisco", "Guardar tema en disco:"},
        {"BitBtnPracticar", "Volver al curso y practicar este tema:"}};
    for (const auto& [b, texto] : botones) {
        EXPECT_EQ(Control<QPushButton>(b)->text(), QString::fromUtf8(texto));
        EXPECT_EQ(Control<QPushButton>(b)->cursor().shape(), Qt::PointingHandCursor) << b;
    }
    QPlainTextEdit* m = Memo();
    EXPECT_EQ(m->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(m->font().pixelSize(), 13);
    EXPECT_EQ(m->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(m->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(TFGenerarTest, GeneratingFromAsdfShowsConsonantVowelWordsAndTheSaveAndPractiseButtons) {
    Edit("EditNLetras")->setText(QStringLiteral("4"));
    Salir("EditNLetras");
    Generar("asdf");
    ASSERT_TRUE(Generado());
    EXPECT_TRUE(Memo()->isVisible());
    EXPECT_EQ(Memo()->geometry(), QRect(0, 201, 629, 201));
    const QStringList lineas = Lineas();
    ASSERT_EQ(lineas.size(), 20);
    const QRegularExpression forma(QStringLiteral("^([sdf]a[sdf]a )*[sdf]a[sdf]a$"));
    for (const QString& l : lineas) {
        EXPECT_TRUE(forma.match(l).hasMatch()) << l.toStdString();
        EXPECT_EQ(l.count(QLatin1Char(' ')), 9) << l.toStdString();
    }
    std::vector<Texto> esperadas;
    for (const QString& l : lineas) esperadas.push_back(deQString(l));
    EXPECT_EQ(d.LineasTema(), esperadas);

    // Generating again replaces the text; Enter in the letter field generates as "Generar" does.
    Edit("EditNLineas")->setText(QStringLiteral("3"));
    Salir("EditNLineas");
    Edit("Editcad")->setText(QStringLiteral(" as df "));
    Teclear(Edit("Editcad"), "\r");
    EXPECT_EQ(Lineas().size(), 3);
    EXPECT_EQ(d.Letras(), " as df ") << "the letter field as typed";
}

TEST_F(TFGenerarTest, LettersThatCannotMakeTheWordsGiveTheirMessagesAndGenerateNothing) {
    const struct {
        const char* letras;
        std::vector<Texto> mensajes;
    } casos[] = {{"", {"El texto está vacío"_w}},
                 {"    ", {"El texto está vacío"_w}},
                 {"aei", {FaltaConsonante}},
                 {"ñ", {FaltaVocal, FaltaConsonante}},
                 {"sdf1", {FaltaVocal}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.letras);
        Ganchos().Limpiar();
        Generar(c.letras);
        EXPECT_EQ(Mensajes(), c.mensajes);
        for (const auto& m : Ganchos().mensajes) EXPECT_EQ(m.tipo, tmError);
        EXPECT_FALSE(Generado());
        EXPECT_EQ(d.focusWidget(), Edit("Editcad"));
    }

    // Without consonants and vowels the same letters will do, spaces left out.
    Control<QCheckBox>("CheckCV")->setChecked(false);
    Ganchos().Limpiar();
    Generar(" ñ ");
    EXPECT_TRUE(Ganchos().mensajes.empty());
    ASSERT_TRUE(Generado());
    EXPECT_EQ(Lineas().value(0), QStringLiteral("ñññññ ñññññ ñññññ ñññññ ñññññ ñññññ ñññññ ñññññ ñññññ ñññññ"));

    // Ticking the box checks the letters at once; unticking it says nothing.
    Ganchos().Limpiar();
    Edit("Editcad")->setText(QStringLiteral("12"));
    QTest::mouseClick(Control<QCheckBox>("CheckCV"), Qt::LeftButton);
    EXPECT_EQ(Mensajes(), (std::vector<Texto>{FaltaVocal, FaltaConsonante}));
    QTest::mouseClick(Control<QCheckBox>("CheckCV"), Qt::LeftButton);
    EXPECT_EQ(Mensajes().size(), 2u);
}

TEST_F(TFGenerarTest, CountEditsTakeDigitsOnlyAndAreSettledWhenLeft) {
    QLineEdit* letras = Edit("EditNLetras");
    letras->clear();
    Teclear(letras, "a1-b ñ"_w);
    ComponerTexto(letras, QStringLiteral("á"));
    EXPECT_EQ(letras->text(), QStringLiteral("1"));
    Teclear(letras, "2\b9");
    EXPECT_EQ(letras->text(), QStringLiteral("19"));
    EXPECT_EQ(Control<QScrollBar>("ScrollBarNLetras")->value(), 5) << "typing does not move the bar";

    const struct {
        const char* edit;
        const char* barra;
        QString escrito;
        QString queda;
        int posicion;
    } casos[] = {
        {"EditNLetras", "ScrollBarNLetras", QStringLiteral("0"), QStringLiteral("1"), 5},
        {"EditNLetras", "ScrollBarNLetras", QStringLiteral("99"), QStringLiteral("10"), 5},
        {"EditNLetras", "ScrollBarNLetras", QString(), QStringLiteral("5"), 5},
        {"EditNPalabras", "ScrollBarNPalabras", QStringLiteral("25"), QStringLiteral("20"), 10},
        {"EditNPalabras", "ScrollBarNPalabras", QStringLiteral("07"), QStringLiteral("07"), 10},
        {"EditNLineas", "ScrollBarNLineas", QString(), QStringLiteral("10"), 10},
        // Pasted text that is no number counts as an empty edit.
        {"EditNLineas", "ScrollBarNLineas", QStringLiteral("x"), QStringLiteral("10"), 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.edit + (" \"" + c.escrito.toStdString() + "\""));
        Control<QScrollBar>(c.barra)->setValue(c.posicion);
        Edit(c.edit)->setText(c.escrito);
        Salir(c.edit);
        EXPECT_EQ(Edit(c.edit)->text(), c.queda);
        EXPECT_EQ(Control<QScrollBar>(c.barra)->value(), c.posicion);
    }
    // An emptied edit moves its bar to the default too.
    Control<QScrollBar>("ScrollBarNLineas")->setValue(25);
    Edit("EditNLineas")->clear();
    Salir("EditNLineas");
    EXPECT_EQ(Control<QScrollBar>("ScrollBarNLineas")->value(), 10);

    // Moving a bar writes its position into the edit.
    Control<QScrollBar>("ScrollBarNPalabras")->setValue(3);
    EXPECT_EQ(Edit("EditNPalabras")->text(), QStringLiteral("3"));

    // A count still in its edit is settled before it is read.
    Edit("EditNPalabras")->setText(QStringLiteral("0"));
    Edit("EditNLetras")->setText(QStringLiteral("2"));
    Edit("EditNLineas")->setText(QStringLiteral("2"));
    Generar("asdf");
    EXPECT_EQ(Edit("EditNPalabras")->text(), QStringLiteral("1"));
    EXPECT_EQ(Lineas().size(), 2);
    EXPECT_EQ(Lineas().value(0).size(), 2);
}

TEST_F(TFGenerarTest, TheTextKeepsNoSelectionAndGivesNothingToCopy) {
    Generar("asdf");
    QPlainTextEdit* m = Memo();
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    m->selectAll();
    m->copy();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    // A key released (Shift after Ctrl+A, say) leaves the cursor at the selection's start.
    QTextCursor c = m->textCursor();
    c.setPosition(12);
    c.setPosition(30, QTextCursor::KeepAnchor);
    m->setTextCursor(c);
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(m, &suelta);
    EXPECT_FALSE(m->textCursor().hasSelection());
    EXPECT_EQ(m->textCursor().position(), 12);

    // A drag with the mouse selects nothing once the button is up.
    QWidget* vista = m->viewport();
    const QPoint desde(60, 8), hasta(10, 40);
    QTest::mousePress(vista, Qt::LeftButton, {}, desde);
    QMouseEvent mueve(QEvent::MouseMove, hasta, vista->mapToGlobal(hasta), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(vista, &mueve);
    EXPECT_TRUE(m->textCursor().hasSelection()) << "the drag selects while the button is down";
    const int inicio = m->textCursor().selectionStart();
    QTest::mouseRelease(vista, Qt::LeftButton, {}, hasta);
    EXPECT_FALSE(m->textCursor().hasSelection());
    EXPECT_EQ(m->textCursor().position(), inicio);

    // The text stays editable.
    m->moveCursor(QTextCursor::Start);
    Teclear(m, "ñ"_w);
    EXPECT_TRUE(m->toPlainText().startsWith(QStringLiteral("ñ")));
}

TEST_F(TFGenerarTest, SavingWritesTheLinesAsTheyStandToATxtFile) {
    CarpetaTemporal carpeta;
    Generar("asdf");
    Memo()->setPlainText(QStringLiteral("sasa dada\nmi línea"));
    const QString tema = QString::fromStdString(carpeta / "tema");
    const std::string txt = carpeta / "tema.txt";

    Ganchos().archivos = {tema};
    Pulsar("BitBtnGuardarEnDisco");
    EXPECT_EQ(LeerBytes(txt), "sasa dada\r\nmi línea\r\n"_w);
    EXPECT_TRUE(Ganchos().preguntas.empty()) << "a new file is written without asking";

    // "tema" is new to the dialog, so replacing "tema.txt" is asked here: No keeps it.
    Memo()->setPlainText(QStringLiteral("otra"));
    Ganchos().archivos = {tema};
    Ganchos().confirmar = {2};
    Pulsar("BitBtnGuardarEnDisco");
    EXPECT_EQ(Ganchos().preguntas, std::vector<Texto>{"El archivo \"tema.txt\" ya existe. ¿Desea reemplazarlo?"_w});
    EXPECT_EQ(LeerBytes(txt), "sasa dada\r\nmi línea\r\n"_w);
    Ganchos().archivos = {tema};
    Ganchos().confirmar = {1};
    Pulsar("BitBtnGuardarEnDisco");
    EXPECT_EQ(LeerBytes(txt), "otra\r\n");
    // Chosen with its extension, the dialog has asked already.
    Ganchos().Limpiar();
    Ganchos().archivos = {QString::fromStdString(txt)};
    Pulsar("BitBtnGuardarEnDisco");
    EXPECT_TRUE(Ganchos().preguntas.empty());

    // A cancelled dialog writes nothing; a folder that is missing is named in the message.
    Pulsar("BitBtnGuardarEnDisco");
    EXPECT_TRUE(Ganchos().mensajes.empty());
    Ganchos().archivos = {QString::fromStdString(carpeta / "falta/tema")};
    Pulsar("BitBtnGuardarEnDisco");
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].texto, "No se ha podido guardar el texto en el archivo: \r\n"_w +
                                               (carpeta / "falta/tema.txt") + "\r\nLa carpeta no existe.");
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmError);
}

TEST_F(TFGenerarTest, OpeningAgainEmptiesTheLettersAndHidesTheTextButKeepsOptionsAndCounts) {
    Control<QCheckBox>("CheckMay")->setChecked(true);
    Control<QScrollBar>("ScrollBarNPalabras")->setValue(4);
    Generar("asdf");
    ASSERT_TRUE(Generado());
    Pulsar("BitBtnCancelar");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 2);

    d.show();
    EXPECT_EQ(d.size(), QSize(629, 144));
    EXPECT_FALSE(Control<QWidget>("PanelArchivoVolver")->isVisible());
    EXPECT_TRUE(Edit("Editcad")->text().isEmpty());
    EXPECT_TRUE(Control<QCheckBox>("CheckMay")->isChecked());
    EXPECT_EQ(Edit("EditNPalabras")->text(), QStringLiteral("4"));
    Generar("asdf");
    Pulsar("BitBtnPracticar");
    EXPECT_EQ(d.result(), 1);
}

TEST_F(TFGenerarTest, GrowingPastTheScreensBottomMovesTheDialogUpByHalfTheUpperArea) {
    const QRect pantalla = d.screen()->geometry();
    const int arriba = pantalla.bottom() - 300;
    d.move(d.x(), arriba);
    Generar("asdf");
    EXPECT_EQ(d.y(), arriba - 100);

    d.hide();
    d.show();
    d.move(d.x(), pantalla.top());
    Generar("asdf");
    EXPECT_EQ(d.y(), pantalla.top()) << "a dialog that fits stays where it is";
}

TEST(TFGenerarExamen, PractisingTheTextStartsTheGeneratedExamInTheMainWindow) {
    TForm1* f = NuevaVentanaPrincipal();
    ASSERT_NE(FGenerar, nullptr);
    EXPECT_EQ(FGenerar->parentWidget(), f);
    Practica& p = f->PracticaActual();
    const Texto leccion = p.TextoACopiar;
    QAction* mnuGenerar = Hijo<QAction>(f, "mnuGenerar");

    // Closed any other way, the dialog changes nothing but the stopped clock.
    Teclear(f, Texto(1, static_cast<char>(Car(leccion, 1))));
    ASSERT_TRUE(f->RelojPracticaEnMarcha());
    QTimer::singleShot(0, [] { Hijo<QPushButton>(FGenerar, "BitBtnCancelar")->click(); });
    mnuGenerar->trigger();
    EXPECT_FALSE(f->RelojPracticaEnMarcha());
    EXPECT_FALSE(p.ModoExamen);
    EXPECT_EQ(p.TextoACopiar, leccion);

    QTimer::singleShot(0, [] {
        Hijo<QLineEdit>(FGenerar, "Editcad")->setText(QStringLiteral("asdf "));
        Hijo<QPushButton>(FGenerar, "BitBtnGenerar")->click();
        // The learner's edits go into the exam.
        Hijo<QPlainTextEdit>(FGenerar, "MemoTema")->setPlainText(QStringLiteral("sasa dada\n\n mi línea"));
        Hijo<QPushButton>(FGenerar, "BitBtnPracticar")->click();
    });
    mnuGenerar->trigger();
    EXPECT_TRUE(p.ModoExamen);
    EXPECT_EQ(p.NLeccion, 0);
    EXPECT_EQ(p.LineasTexto, (std::vector<Texto>{"sasa dada", "mi línea"_w}));
    EXPECT_EQ(p.PosTexto, 1);
    EXPECT_EQ(Hijo<QLabel>(f, "LabelArchivo")->text(), QStringLiteral("Examen generado"));
    EXPECT_EQ(Hijo<QLabel>(f, "LabelExplica")->text(), aQStringLineas(AvisoExamenGenerado("asdf ")));
    p.ReiniciarPractica();
}

}  // namespace
