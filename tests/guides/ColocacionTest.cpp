#include <gtest/gtest.h>

#include "guides/Colocacion.h"

TEST(Colocacion, GuidesStandUnderTheMainWindowCentredWithATwoPixelGap) {
    const TRectangulo principal{253, 5, 964, 500};
    const TPunto t = ColocarTeclado(principal, 1280, 1024, 552, 208, 410);
    const TPunto m = ColocarManos(principal, 1280, 1024, 410, 208, 552);
    EXPECT_EQ(t.Top, 506);
    EXPECT_EQ(m.Top, 506);
    EXPECT_EQ(t.Left, (1280 - 552 - 410) / 2 - 1);
    EXPECT_EQ(m.Left - (t.Left + 552), 2);
}

TEST(Colocacion, GuidesStayOnTheScreen) {
    // A main window reaching the bottom pushes the guides up to the screen's edge.
    const TRectangulo alto{0, 5, 800, 700};
    EXPECT_EQ(ColocarTeclado(alto, 1024, 768, 552, 208, 410).Top, 768 - 208);
    EXPECT_EQ(ColocarManos(alto, 1024, 768, 410, 208, 552).Top, 768 - 208);
    // A narrow screen: the keyboard starts at 0 and the hands end at the right edge.
    EXPECT_EQ(ColocarTeclado(alto, 800, 600, 552, 208, 410).Left, 0);
    EXPECT_EQ(ColocarManos(alto, 800, 600, 410, 208, 552).Left, 800 - 410);
}

TEST(Colocacion, TransparencyGivesTheAlphaOrPlainOpacity) {
    EXPECT_EQ(AlfaTransparencia(0), std::nullopt);
    EXPECT_EQ(AlfaTransparencia(-3), std::nullopt);
    EXPECT_EQ(AlfaTransparencia(1), 252);
    EXPECT_EQ(AlfaTransparencia(10), 229);
    EXPECT_EQ(AlfaTransparencia(50), 127);
    EXPECT_EQ(AlfaTransparencia(100), 0);
}
