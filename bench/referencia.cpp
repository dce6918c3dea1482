// A yardstick for CPU per keystroke: the least a Qt Widgets program that shows each keystroke
// in three windows does. Each window repaints a cell with a count at every key press; nothing
// else runs. Measured by app-metrics.sh exactly as the program is.
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <vector>

namespace {
class Ventana : public QWidget {
public:
    Ventana(std::vector<Ventana*>& todas, const QString& titulo, QSize tam) : todas_(todas) {
        setWindowTitle(titulo);
        resize(tam);
    }

protected:
    void keyPressEvent(QKeyEvent*) override {
        for (Ventana* v : todas_) {
            v->update(v->Celda());
            ++v->n_;
            v->update(v->Celda());
        }
    }
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), Qt::white);
        p.drawText(Celda(), Qt::AlignCenter, QString::number(n_));
    }

private:
    QRect Celda() const { return QRect((n_ % 20) * 24, 10, 24, 20); }
    std::vector<Ventana*>& todas_;
    int n_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_XCB_NO_MITSHM", "1");  // as the program runs
    QApplication app(argc, argv);
    std::vector<Ventana*> todas;
    todas.push_back(new Ventana(todas, QStringLiteral("Referencia Qt"), {964, 589}));
    todas.push_back(new Ventana(todas, QStringLiteral("Referencia Qt, segunda"), {552, 208}));
    todas.push_back(new Ventana(todas, QStringLiteral("Referencia Qt, tercera"), {410, 208}));
    for (Ventana* v : todas) v->show();
    todas.front()->activateWindow();
    return app.exec();
}
