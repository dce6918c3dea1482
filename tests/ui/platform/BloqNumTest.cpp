#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/BloqNum.h"

// Where the display server lets the program set Num Lock, both directions take effect and the
// learner's own state is given back; elsewhere the switch is a quiet no-op.
TEST(BloqNum, SwitchesBothWaysOrDoesNothingWithoutADisplay) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        ASSERT_TRUE(BloqNumDisponible()) << "an X display is set: " << display;
    }
    if (!BloqNumDisponible()) {
        EXPECT_FALSE(BloqNumActivado());
        EXPECT_FALSE(ActivarBloqNum());
        EXPECT_FALSE(DesactivarBloqNum());
        return;
    }
    const bool antes = BloqNumActivado();
    EXPECT_TRUE(ActivarBloqNum());
    EXPECT_TRUE(BloqNumActivado());
    EXPECT_TRUE(ActivarBloqNum()) << "switching on twice keeps it on";
    EXPECT_TRUE(BloqNumActivado());
    EXPECT_TRUE(DesactivarBloqNum());
    EXPECT_FALSE(BloqNumActivado());
    EXPECT_TRUE(DesactivarBloqNum());
    EXPECT_FALSE(BloqNumActivado());
    if (antes) ActivarBloqNum();
}
