#include <gtest/gtest.h>

#include "common/PartirLineas.h"

namespace {
// Every character 10 pixels wide.
int Medir(std::string_view s) { return static_cast<int>(s.size()) * 10; }
}  // namespace

TEST(PartirLineas, LineBreaksStartNewLines) {
    EXPECT_EQ(PartirLineas("uno\r\ndos\nTres\rcuatro", 1000, Medir),
              (std::vector<Texto>{"uno", "dos", "Tres", "cuatro"}));
    EXPECT_EQ(PartirLineas("uno\r\n\r\ndos", 1000, Medir), (std::vector<Texto>{"uno", "", "dos"}));
}

TEST(PartirLineas, ALastEmptyLineIsNotCounted) {
    EXPECT_EQ(PartirLineas("uno\r\n", 1000, Medir), (std::vector<Texto>{"uno"}));
    EXPECT_TRUE(PartirLineas("", 1000, Medir).empty());
}

TEST(PartirLineas, LongLinesBreakAtWordBoundaries) {
    // 10 characters fit in 100 pixels.
    EXPECT_EQ(PartirLineas("una casa muy bonita", 100, Medir), (std::vector<Texto>{"una casa", "muy bonita"}));
    EXPECT_EQ(PartirLineas("abcdefghijklmno xy", 100, Medir), (std::vector<Texto>{"abcdefghij", "klmno xy"}));
}

TEST(PartirLineas, NoLineIsWiderThanTheWrapWidth) {
    Texto largo;
    for (int i = 0; i < 200; ++i) largo += "palabra ";
    for (const auto& l : PartirLineas(largo, 364, Medir)) EXPECT_LE(Medir(l), 364) << l;
}
