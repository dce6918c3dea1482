// A practice of any text on a real display, typed from outside: tests/e2e/pulsaciones.sh starts
// this test on Xvfb with the text in TECLUMA_REVISION_TEXTO (UTF-8), types into the windows with
// xdotool and looks at the guides (the built-in courses hold no "@"). The state is dumped as the
// program dumps it (TECLUMA_ESTADO); the test ends when the file TECLUMA_REVISION_FIN appears,
// or after a minute.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ui/TForm1.h"
#include "app/ui/VolcadoEstado.h"
#include "platform/ui/TextoQt.h"

TEST(RevisionPulsaciones, APracticeTypedFromOutsideOnARealDisplay) {
    const QString texto = qEnvironmentVariable("TECLUMA_REVISION_TEXTO");
    const QString fin = qEnvironmentVariable("TECLUMA_REVISION_FIN");
    if (texto.isEmpty() || fin.isEmpty()) GTEST_SKIP() << "for tests/e2e/pulsaciones.sh";
    TForm1* f = NuevaVentanaPrincipal();
    InstalarVolcadoEstado();
    f->show();
    f->PracticaActual().EmpezarPractica(deQString(texto), false, 0, {}, "Revisión"_w);
    QEventLoop bucle;
    QTimer vigia;
    const QDeadlineTimer plazo(60000);
    QObject::connect(&vigia, &QTimer::timeout, &bucle, [&] {
        if (QFile::exists(fin) || plazo.hasExpired()) bucle.quit();
    });
    vigia.start(100);
    bucle.exec();
    EXPECT_FALSE(plazo.hasExpired()) << "nobody ended the review";
    f->PracticaActual().ReiniciarPractica();
}
