// Qt's own dialogs behind the wrappers of common/ui/Dialogos speak Spanish whatever the
// system's language, and are Qt's widgets rather than the desktop's (which would not).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QTimer>
#include <functional>

#include "common/ui/Dialogos.h"

namespace {
struct Visto {
    QStringList botones;
    QString titulo;
    bool nativo = true;
};

// Opens a dialog through `abrir` with the test hooks off, notes what it shows and cancels it.
Visto Abrir(const std::function<void()>& abrir) {
    Visto visto;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        vigia.stop();
        visto.titulo = d->windowTitle();
        for (const QDialogButtonBox* caja : d->findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* b : caja->buttons())
                if (b->isVisibleTo(d)) visto.botones << b->text();
        if (auto* f = qobject_cast<QFileDialog*>(d))
            visto.nativo = !f->testOption(QFileDialog::DontUseNativeDialog);
        else if (auto* t = qobject_cast<QFontDialog*>(d))
            visto.nativo = !t->testOption(QFontDialog::DontUseNativeDialog);
        else
            visto.nativo = false;
        d->reject();
    });
    vigia.start();
    Ganchos().activo = false;
    abrir();
    Ganchos().activo = true;
    return visto;
}
}  // namespace

TEST(QtDialogs, ButtonsAndTitlesAreSpanishAndTheDialogsAreQtsOwn) {
    struct Caso {
        const char* dialogo;
        std::function<void()> abrir;
        QStringList botones;
        QString titulo;
    } casos[] = {
        {"input box",
         [] { PedirTexto("Ver informes", "Escriba el número de la lección:"_w, ""); },
         {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")},
         QStringLiteral("Ver informes")},
        {"password box",
         [] { PedirClave("Dar de baja este usuario", "Escriba la contraseña:"_w); },
         {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")},
         QStringLiteral("Dar de baja este usuario")},
        {"open",
         [] { PedirArchivoAbrir(nullptr, QStringLiteral("Abrir"), QStringLiteral("Texto (*.txt)")); },
         {QStringLiteral("&Abrir"), QStringLiteral("Cancelar")},
         QStringLiteral("Abrir")},
        {"save",
         [] { PedirArchivoGuardar(nullptr, QStringLiteral("Guardar"), QStringLiteral("Texto (*.txt)")); },
         {QStringLiteral("&Guardar"), QStringLiteral("Cancelar")},
         QStringLiteral("Guardar")},
        {"font",
         [] { PedirFuente(nullptr, QFont(QStringLiteral("Arial"))); },
         {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")},
         QStringLiteral("Seleccionar un tipo de letra")},
    };
    for (const Caso& c : casos) {
        const Visto v = Abrir(c.abrir);
        QStringList botones = v.botones, esperados = c.botones;
        botones.sort();
        esperados.sort();
        EXPECT_EQ(botones.join(QLatin1Char('|')).toStdString(), esperados.join(QLatin1Char('|')).toStdString())
            << c.dialogo;
        EXPECT_EQ(v.titulo.toStdString(), c.titulo.toStdString()) << c.dialogo;
        EXPECT_FALSE(v.nativo) << c.dialogo;
    }
}
