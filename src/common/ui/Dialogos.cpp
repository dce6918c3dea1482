#include "common/ui/Dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>

#include "common/ui/Estilos.h"
#include "common/ui/TFMensajes.h"
#include "platform/ui/TextoQt.h"

GanchosDialogos& Ganchos() {
    static GanchosDialogos g;
    return g;
}

namespace {
template <class T>
T Siguiente(std::deque<T>& cola, T porDefecto) {
    if (cola.empty()) return porDefecto;
    T v = std::move(cola.front());
    cola.pop_front();
    return v;
}
}  // namespace

void MostrarMensaje(const Texto& texto, TTipoMensaje tipo) {
    if (Ganchos().activo) {
        Ganchos().mensajes.push_back({texto, tipo});
        return;
    }
    // Created for this call and destroyed before it returns.
    TFMensajes FMensajes(QApplication::activeWindow());
    FMensajes.PrepararMensaje(texto, tipo);
    FMensajes.exec();
}

int Confirmar(const Texto& texto) {
    if (Ganchos().activo) {
        Ganchos().preguntas.push_back(texto);
        return Siguiente(Ganchos().confirmar, 0);
    }
    TFMensajes FMensajes(QApplication::activeWindow());
    FMensajes.PrepararPregunta(texto);
    FMensajes.exec();
    return FMensajes.Respuesta();
}

std::optional<Texto> PedirTexto(const Texto& titulo, const Texto& pregunta, const Texto& inicial) {
    if (Ganchos().activo) {
        Ganchos().entradas.push_back(pregunta);
        return Siguiente(Ganchos().textos, std::optional<Texto>{});
    }
    bool ok = false;
    const QString r = QInputDialog::getText(QApplication::activeWindow(), aQString(titulo), aQString(pregunta),
                                            QLineEdit::Normal, aQString(inicial), &ok);
    if (!ok) return std::nullopt;
    return deQString(r);
}

std::optional<std::string> PedirClave(const Texto& titulo, const Texto& pregunta) {
    if (Ganchos().activo) {
        Ganchos().entradas.push_back(pregunta);
        return Siguiente(Ganchos().claves, std::optional<std::string>{});
    }
    QInputDialog d(QApplication::activeWindow());
    d.setWindowTitle(aQString(titulo));
    d.setLabelText(aQString(pregunta));
    d.setTextEchoMode(QLineEdit::Password);  // makes the box
    if (auto* caja = d.findChild<QLineEdit*>()) PonerMascaraClave(caja);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue().toStdString();
}

// The desktop's own file and font dialogs speak the system's language: Qt's widgets are used
// instead, which speak the program's (IniciarTraducciones).
QString PedirArchivoAbrir(QWidget* padre, const QString& titulo, const QString& filtro, const QString& carpeta,
                          int indiceFiltro) {
    if (Ganchos().activo) {
        Ganchos().aperturas.push_back({titulo, filtro, carpeta, indiceFiltro});
        return Siguiente(Ganchos().archivos, QString());
    }
    QString elegido = filtro.split(QStringLiteral(";;")).value(indiceFiltro - 1);
    return QFileDialog::getOpenFileName(padre, titulo, carpeta, filtro, &elegido, QFileDialog::DontUseNativeDialog);
}

QString PedirArchivoGuardar(QWidget* padre, const QString& titulo, const QString& filtro, const QString& inicial,
                            bool avisarSiExiste) {
    if (Ganchos().activo) return Siguiente(Ganchos().archivos, QString());
    QFileDialog::Options opciones = QFileDialog::DontUseNativeDialog;
    if (!avisarSiExiste) opciones |= QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(padre, titulo, inicial, filtro, nullptr, opciones);
}

std::optional<QFont> PedirFuente(QWidget* padre, const QFont& inicial) {
    if (Ganchos().activo) return Siguiente(Ganchos().fuentes, std::optional<QFont>{});
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, inicial, padre, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    return f;
}
