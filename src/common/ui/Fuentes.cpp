#include "common/ui/Fuentes.h"

QFont Fuente(const char* familia, int pixeles, bool negrita, bool subrayada) {
    QFont f(QString::fromUtf8(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}

const std::vector<SustitutoFuente>& SustitutosFuentes() {
    // Liberation (fonts-liberation2) and Comic Neue (fonts-comic-neue) have the widths of the
    // originals, so captions fit their controls as designed; Arimo, Tinos and Cousine are the
    // same designs under other names. The two bitmap families of the dialogs have Arial's
    // widths at their sizes: fontconfig alone would give the wider DejaVu Sans. Arial Black
    // has no free twin; DejaVu Sans (fonts-dejavu-core) comes nearest to its width.
    static const std::vector<SustitutoFuente> tabla = {
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue")}},
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("Small Fonts"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("Arial Black"), {QStringLiteral("DejaVu Sans")}},
    };
    return tabla;
}

void SustituirFuentes() {
    // Qt looks at a family's substitutes only when the family itself is missing.
    for (const SustitutoFuente& s : SustitutosFuentes()) QFont::insertSubstitutions(s.familia, s.libres);
}
