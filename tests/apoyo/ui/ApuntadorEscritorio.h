// A desktop that opens nothing and notes each address and file it is handed, with the thread
// that handed it: "ventana <what>" from the window thread, "otro <what>" from any other.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <mutex>

#include "Ajustes.h"
#include "platform/ui/Escritorio.h"

struct ApuntadorEscritorio : ProgramasEscritorio {
    std::mutex m;
    QStringList abiertos;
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

// What the program's web and mail links open, from the build settings.
inline QString SitioEsperado() { return QString::fromUtf8(ajustes::SitioWeb); }
inline QString CorreoEsperado() { return QStringLiteral("Mailto:") + QString::fromUtf8(ajustes::CorreoAutor); }
