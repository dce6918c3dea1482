// The learner's own text files: the entries that open one as a lesson or as an exam.
#include <QAction>
#include <QDir>
#include <QFile>

#include "app/ArchivosPropios.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "common/ui/MensajesError.h"
#include "platform/Carpetas.h"
#include "users/ArchivoDatos.h"

namespace {
// Filter 1 all files, filter 2 text files. "*", not "*.*": here many files have no extension.
QString FiltroArchivosPropios() { return QStringLiteral("Todos los archivos (*);;Archivos de texto (*.txt)"); }

// A menu caption without its accelerator mark ("&&" stands for "&").
QString SinAcelerador(const QString& texto) {
    QString r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&') && i + 1 < texto.size()) ++i;
        r += texto[i];
    }
    return r;
}

QString Ruta(const std::string& s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
}  // namespace

void TForm1::mnuCargarLeccionClick(QAction* Sender) {
    PararRelojPractica();
    const std::string personal = QFile::encodeName(QDir::homePath()).toStdString() + "/";
    const QString carpeta = Ruta(CarpetaArchivosPropios(CarpetaPrograma(), ArchivoDatos, personal));
    const QString archivo = PedirArchivoAbrir(this, SinAcelerador(Sender->text()), FiltroArchivosPropios(), carpeta,
                                              Sender->property("Tag").toInt());
    if (archivo.isEmpty()) return;
    CargarArchivoTexto(archivo, Sender->text().contains(QStringLiteral("examen")));
}

void TForm1::CargarArchivoTexto(const QString& Archivo, bool Examen) {
    SinError(::CargarArchivoTexto(practica_, QFile::encodeName(Archivo).toStdString(), Examen));
}
