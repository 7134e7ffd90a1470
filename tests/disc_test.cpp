// The sample disc's own files: the exercises are real C programs of the class,
// stored as the disc stored them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "forms/rtf.h"

namespace {

// The exercise files of the sample disc: the main program's at its root, the
// earlier build's in the folder it runs from.
struct ExerciseSet {
    const char* folder;
    std::vector<const char*> files;
};
const ExerciseSet kExerciseSets[] = {
    {"", {"ese1.txt", "ese2.txt", "ese3.txt", "ese4.txt", "ese5.txt", "ese6.txt", "ese7.txt", "ese8.txt", "ese9.txt",
          "ese10.txt", "ese11.txt", "ese12.txt", "ese13.txt", "ese14.txt", "ese15.txt", "ese17.txt"}},
    {"quadrivel", {"ese1.txt", "ese2.txt", "ese3.txt", "ese4.txt", "ese5.txt", "ese6.txt", "ese7.txt", "ese8.txt",
                   "ese9.txt", "ese10.txt", "ese11.txt", "ese12.txt", "ese13.txt"}},
};

std::filesystem::path OnDisc(const char* folder, const char* name) {
    return std::filesystem::path(DISC_DIR) / folder / name;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes as stored, code page and all, go to the compiler.
TEST(SampleDisc, EveryExerciseCompilesAsC) {
    if (std::system("gcc --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no C compiler here";
    for (const ExerciseSet& set : kExerciseSets) {
        for (const char* name : set.files) {
            std::filesystem::path file = OnDisc(set.folder, name);
            ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
            std::string cmd = "gcc -fsyntax-only -w -x c '" + file.string() + "' 2>&1";
            EXPECT_EQ(std::system(cmd.c_str()), 0) << file;
        }
    }
}

TEST(SampleDisc, ExercisesAreWindowsTextWithCrLfLineEnds) {
    for (const ExerciseSet& set : kExerciseSets) {
        for (const char* name : set.files) {
            std::filesystem::path file = OnDisc(set.folder, name);
            std::string bytes = ReadAll(file);
            ASSERT_FALSE(bytes.empty()) << file;
            for (size_t i = 0; i < bytes.size(); ++i) {
                if (bytes[i] == '\n') {
                    ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << file << " has a bare line feed";
                }
            }
            // Accented letters are single bytes of the code page, not UTF-8.
            bool high = false;
            for (unsigned char c : bytes) high |= c >= 0x80;
            EXPECT_TRUE(high) << file;
            EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << file;
        }
    }
}

// Each of the earlier build's files is the program its menu item names.
TEST(SampleDisc, TheEarlierBuildsExercisesAreTheProgramsItsMenuNames) {
    const std::pair<const char*, const char*> titles[] = {
        {"ese13.txt", "IL NOSTRO PRIMO PROGRAMMA"}, {"ese1.txt", "SIMULATORE DI UN'AGENZIA"},
        {"ese3.txt", "PROGR. DI UNA CALCOLATRICE"}, {"ese4.txt", "CARICAMENTO DI UN VETTORE"},
        {"ese5.txt", "MASSIMO IN UN VETTORE"},      {"ese8.txt", "MINIMO E MASSIMO IN UN VETTORE"},
        {"ese6.txt", "MATRICE X MATRICE"},          {"ese7.txt", "M.C.D."},
        {"ese9.txt", "MINIMO E MASSIMO IN UNA MATRICE"}, {"ese12.txt", "ESEMPIO DI UNA FUNZIONE"},
        {"ese11.txt", "NUMERI PARI O DISPARI"},     {"ese2.txt", "IL POLINOMIO CON AIKEN"},
        {"ese10.txt", "PROGRAMMA FACTOTUM"},
    };
    for (const auto& [name, title] : titles) {
        std::string bytes = ReadAll(OnDisc("quadrivel", name));
        std::string heading = bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n") + 2));
        EXPECT_NE(heading.find(std::string("- ") + title), std::string::npos) << name << ": " << heading;
    }
}

// The earlier build's folder links to the shared pictures and jokes: every
// link must lead to a file.
TEST(SampleDisc, TheEarlierBuildsFolderHoldsNoBrokenLink) {
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(OnDisc("quadrivel", ""))) {
        ++entries;
        EXPECT_TRUE(std::filesystem::is_regular_file(entry.path())) << entry.path();
    }
    EXPECT_GT(entries, 13);
    EXPECT_TRUE(std::filesystem::is_regular_file(OnDisc("quadrivel", "BOMBe.rtf")));
    EXPECT_TRUE(std::filesystem::is_regular_file(OnDisc("quadrivel", "studio3.bmp")));
    // No student photographs and no media: this build reads none.
    EXPECT_FALSE(std::filesystem::exists(OnDisc("quadrivel", "sorvetti.bmp")));
    EXPECT_FALSE(std::filesystem::exists(OnDisc("quadrivel", "multimedia")));
}

TEST(SampleDisc, TheJokesAreRichText) {
    auto doc = forms::rtf::Parse(ReadAll(OnDisc("", "BOMBe.rtf")));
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
