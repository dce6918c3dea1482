// The one entry to the desktop's programs: replaced in tests, with the addresses of the
// build settings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <mutex>

#include "Ajustes.h"
#include "platform/ui/Escritorio.h"

namespace {
struct Apuntador : ProgramasEscritorio {
    std::mutex m;
    QStringList abiertos;  // "thread address", thread being "ventana" or "otro"
    bool AbrirDireccion(const QString& d) override { return Apuntar(d); }
    bool AbrirArchivo(const QString& a) override { return Apuntar(QStringLiteral("archivo:") + a); }
    bool Apuntar(const QString& que) {
        const bool ventana = QThread::currentThread() == QCoreApplication::instance()->thread();
        std::lock_guard g(m);
        abiertos << (ventana ? QStringLiteral("ventana ") : QStringLiteral("otro ")) + que;
        return true;
    }
    QStringList Abiertos() {
        std::lock_guard g(m);
        return abiertos;
    }
};

const QString Sitio = QString::fromUtf8(ajustes::SitioWeb);
const QString Correo = QStringLiteral("mailto:") + QString::fromUtf8(ajustes::CorreoAutor);
}  // namespace

TEST(Escritorio, AReplacedDesktopGetsTheSiteTheMailAndTheFilesUntilTheFormerIsPutBack) {
    Apuntador a;
    ProgramasEscritorio* antes = PonerEscritorio(&a);
    EXPECT_EQ(&ElEscritorio(), &a);
    ElEscritorio().AbrirWeb();
    ElEscritorio().AbrirCorreo();
    ElEscritorio().AbrirArchivo(QStringLiteral("/tmp/informe.htm"));
    EXPECT_EQ(a.Abiertos(), (QStringList{QStringLiteral("ventana ") + Sitio, QStringLiteral("ventana ") + Correo,
                                         QStringLiteral("ventana archivo:/tmp/informe.htm")}));
    EXPECT_EQ(PonerEscritorio(antes), &a);
    EXPECT_EQ(&ElEscritorio(), antes);
}
