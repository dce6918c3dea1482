#include "platform/ui/Escritorio.h"

#include <QDesktopServices>
#include <QUrl>

bool AbrirDireccion(const QString& direccion) { return QDesktopServices::openUrl(QUrl(direccion)); }

bool AbrirArchivo(const QString& ruta) { return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)); }
