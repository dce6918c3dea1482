#include "common/ui/Fuentes.h"

QFont Fuente(const char* familia, int pixeles, bool negrita, bool subrayada) {
    QFont f(QString::fromUtf8(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}
