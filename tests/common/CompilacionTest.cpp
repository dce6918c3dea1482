#include <gtest/gtest.h>

#include "common/Compilacion.h"

TEST(Compilacion, TheStampHasTwoDigitsForEveryFieldButTheYear) {
    EXPECT_EQ(RotuloBuild({2009, 3, 9, 17, 22, 58}), "Build: 09/03/2009 17:22:58");
    EXPECT_EQ(RotuloBuild({2026, 1, 2, 7, 5, 9}), "Build: 02/01/2026 07:05:09");
    EXPECT_EQ(RotuloBuild({2026, 12, 31, 0, 0, 0}), "Build: 31/12/2026 00:00:00");
}
