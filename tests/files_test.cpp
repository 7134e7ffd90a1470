#include "forms/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

std::string AllBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

TEST(Cp1252, EveryByteComesBackAsItWas) {
    std::string bytes = AllBytes();
    auto back = forms::ToCp1252(forms::FromCp1252(bytes));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bytes);
}

TEST(Cp1252, ConvertsTheLettersOfTheDisc) {
    struct Case { std::string bytes; std::string utf8; };
    const Case cases[] = {
        {"perch\xE8", "perchè"},
        {"citt\xE0 \x80", "città €"},
        {"\x93" "ciao" "\x94", "“ciao”"},
        {"\r\n", "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::FromCp1252(c.bytes), c.utf8);
        EXPECT_EQ(forms::ToCp1252(c.utf8), c.bytes);
    }
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHold) {
    EXPECT_FALSE(forms::ToCp1252("Ω").has_value());
    EXPECT_FALSE(forms::ToCp1252("日本").has_value());
    EXPECT_FALSE(forms::ToCp1252("\xC3").has_value());  // a cut sequence
}

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/replace-test-XXXXXX";
        dir = ::mkdtemp(tmpl);
    }
    void TearDown() override {
        ::chmod(dir.c_str(), 0755);
        std::filesystem::remove_all(dir);
    }
    std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir;
};

TEST_F(ReplaceFileTest, WritesANewFileAndReplacesAnOldOne) {
    auto target = dir / "uscita.c";
    ASSERT_TRUE(forms::ReplaceFile(target, "prima"));
    EXPECT_EQ(Read(target), "prima");
    ASSERT_TRUE(forms::ReplaceFile(target, std::string("dopo\0\xFF", 6)));
    EXPECT_EQ(Read(target), std::string("dopo\0\xFF", 6));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(ReplaceFileTest, AFailureLeavesTheOldFileWhole) {
    auto target = dir / "old.txt";
    ASSERT_TRUE(forms::ReplaceFile(target, "contenuto"));
    // A name that is a folder, and a folder that does not exist, fail cleanly.
    EXPECT_FALSE(forms::ReplaceFile(dir, "x"));
    EXPECT_FALSE(forms::ReplaceFile(dir / "manca" / "x.txt", "x"));
    EXPECT_FALSE(forms::ReplaceFile("", "x"));
    EXPECT_EQ(Read(target), "contenuto");
}

}  // namespace
