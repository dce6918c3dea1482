#include "app/ui/VolcadoEstado.h"

#include <QApplication>
#include <QEvent>
#include <QSaveFile>
#include <QTimer>

#include "app/ui/TForm1.h"
#include "platform/ui/TextoQt.h"
#include "users/Sesion.h"

namespace {
class VolcadoEstado : public QObject {
public:
    explicit VolcadoEstado(QString ruta) : ruta_(std::move(ruta)) {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, &VolcadoEstado::Escribir);
        t->start(500);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        const auto tipo = e->type();
        if ((tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease || tipo == QEvent::InputMethod) && !pendiente_) {
            pendiente_ = true;
            QTimer::singleShot(0, this, &VolcadoEstado::Escribir);
        }
        return false;
    }

private:
    void Escribir() {
        pendiente_ = false;
        if (!Form1) return;
        const Practica& p = Form1->PracticaActual();
        QString s = QStringLiteral("curso=%1\nleccion=%2\nlinea=%3\nlineas=%4\npos=%5\naciertos=%6\nerrores=%7\n")
                        .arg(p.NCurso)
                        .arg(p.NLeccion)
                        .arg(p.NLinea)
                        .arg(p.LineasTexto.size())
                        .arg(p.PosTexto)
                        .arg(p.NAciertos)
                        .arg(p.NErrores);
        s += QStringLiteral("usuario=") + aQString(RotuloUsuario(Form1->SesionActual())) + QLatin1Char('\n');
        s += QStringLiteral("linea_texto=") + aQString(p.TextoACopiar) + QLatin1Char('\n');
        s += QStringLiteral("examen=%1\n").arg(p.ModoExamen ? 1 : 0);
        s += QStringLiteral("archivo=") + aQString(p.Panel.Archivo) + QLatin1Char('\n');
        if (s == ultimo_) return;
        QSaveFile f(ruta_);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(s.toUtf8());
            if (f.commit()) ultimo_ = s;
        }
    }

    QString ruta_;
    QString ultimo_;
    bool pendiente_ = false;
};
}  // namespace

void InstalarVolcadoEstado() {
    const QString ruta = qEnvironmentVariable("TECLUMA_ESTADO");
    if (ruta.isEmpty() || !qApp) return;
    auto* v = new VolcadoEstado(ruta);
    v->setParent(qApp);
    qApp->installEventFilter(v);
}
