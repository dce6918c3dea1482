#include "online/ui/EnlaceWeb.h"

#include <QLabel>
#include <QMouseEvent>

#include "common/Version.h"
#include "common/ui/ColoresQt.h"
#include "online/ui/TVisitarWeb.h"
#include "platform/ui/TextoQt.h"

namespace {
class ClicWeb : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        // Released outside the label, the press is dropped, as a button does.
        if (m->button() != Qt::LeftButton || !static_cast<QWidget*>(o)->rect().contains(m->position().toPoint()))
            return false;
        VisitarSitioWeb();
        return true;
    }
};
}  // namespace

void HacerEnlaceWeb(QLabel* etiqueta) {
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setText(aQString(SitioWeb));
    etiqueta->setCursor(CursorMano());
    etiqueta->installEventFilter(new ClicWeb(etiqueta));
}
