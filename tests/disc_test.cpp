// The sample disc's own files: the exercises are real C programs of the class,
// stored as the disc stored them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "forms/rtf.h"

namespace {

const char* const kExercises[] = {"ese1.txt", "ese2.txt",  "ese3.txt",  "ese4.txt",  "ese5.txt",  "ese6.txt",
                                  "ese7.txt", "ese8.txt",  "ese9.txt",  "ese10.txt", "ese11.txt", "ese12.txt",
                                  "ese13.txt", "ese14.txt", "ese15.txt", "ese17.txt"};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SampleDisc, EveryExerciseCompilesAsC) {
    for (const char* name : kExercises) {
        std::string cmd = std::string("gcc -fsyntax-only -w -x c '") + DISC_DIR + "/" + name + "' 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << name;
    }
}

TEST(SampleDisc, ExercisesAreWindowsTextWithCrLfLineEnds) {
    for (const char* name : kExercises) {
        std::string bytes = ReadAll(std::filesystem::path(DISC_DIR) / name);
        ASSERT_FALSE(bytes.empty()) << name;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " has a bare line feed";
            }
        }
        // Accented letters are single bytes of the code page, not UTF-8.
        bool high = false;
        for (unsigned char c : bytes) high |= c >= 0x80;
        EXPECT_TRUE(high) << name;
        EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << name;
    }
}

TEST(SampleDisc, TheJokesAreRichText) {
    auto doc = forms::rtf::Parse(ReadAll(std::filesystem::path(DISC_DIR) / "BOMBe.rtf"));
    std::string text = forms::rtf::PlainText(doc);
    EXPECT_GT(text.size(), 500u);
    EXPECT_NE(text.find("è"), std::string::npos);
    bool bold = false, coloured = false;
    for (const auto& p : doc.paragraphs)
        for (const auto& r : p.runs) bold |= r.format.bold, coloured |= r.format.color.has_value();
    EXPECT_TRUE(bold);
    EXPECT_TRUE(coloured);
}

}  // namespace
