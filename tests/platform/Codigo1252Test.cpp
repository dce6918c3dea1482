#include <gtest/gtest.h>

#include "platform/Texto.h"

TEST(Codigo1252, EveryByteSurvivesTheTripThroughUtf8) {
    std::string todos;
    for (int c = 0; c < 256; ++c) todos.push_back(static_cast<char>(c));
    EXPECT_EQ(cp1252::DeUtf8(cp1252::AUtf8(todos)), todos);
}

TEST(Codigo1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(cp1252::DeUtf8("a\u03A9b\U0001F600c"), "a?b?c");
    EXPECT_EQ(cp1252::DeUtf8("\xFF"), "?");  // a malformed sequence
}

TEST(Codigo1252, LiteralsAreConvertedAtCompileTime) {
    constexpr std::string_view v = "Lección €"_wv;
    static_assert(v.size() == 9);
    EXPECT_EQ(Car(v, 6), 0xF3);
    EXPECT_EQ(Car(v, 9), 0x80);
    EXPECT_EQ(Car(v, 0), 0);
    EXPECT_EQ(Car(v, 10), 0);
    EXPECT_EQ("ñÑ"_w, std::string("\xF1\xD1"));
}
