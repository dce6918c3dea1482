// The Windows families that the windows name draw with their free stand-ins, with the same widths.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "common/ui/Fuentes.h"

namespace {

TEST(Fuentes, EveryWindowsFamilyMissingHereDrawsWithItsFirstStandIn) {
    SustituirFuentes();
    const QString muestra = QStringLiteral("Escriba el nombre y la clave del nuevo usuario: ñ á 0123");
    for (const SustitutoFuente& s : SustitutosFuentes()) {
        if (QFontDatabase::hasFamily(s.familia)) continue;  // the original itself is installed
        const QString libre = s.libres.front();
        ASSERT_TRUE(QFontDatabase::hasFamily(libre)) << libre.toStdString() << " is not installed (tools/paquetes.txt)";
        for (const bool negrita : {false, true}) {
            const QFont pedida = Fuente(s.familia.toUtf8().constData(), 13, negrita);
            QFont esperada = pedida;
            esperada.setFamily(libre);
            EXPECT_EQ(QFontInfo(pedida).family(), libre) << s.familia.toStdString();
            EXPECT_EQ(QFontInfo(pedida).bold(), negrita) << s.familia.toStdString();
            EXPECT_DOUBLE_EQ(QFontMetricsF(pedida).horizontalAdvance(muestra),
                             QFontMetricsF(esperada).horizontalAdvance(muestra))
                << s.familia.toStdString();
        }
    }
}

}  // namespace
