#include "forms/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "unprivileged.h"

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

TEST_F(ReplaceFileTest, ASymbolicLinkIsWrittenThroughAndStays) {
    namespace fs = std::filesystem;
    fs::create_directory(dir / "vero");
    std::ofstream(dir / "vero" / "prog.c") << "vecchio";
    struct Case {
        const char* link;
        fs::path to;          // as the link holds it
        fs::path reached;     // the file that gets the bytes
    };
    const Case cases[] = {
        {"relativo.c", "vero/prog.c", dir / "vero" / "prog.c"},
        {"assoluto.c", dir / "vero" / "prog.c", dir / "vero" / "prog.c"},
        {"catena.c", "relativo.c", dir / "vero" / "prog.c"},
        {"nel_vuoto.c", "vero/nuovo.c", dir / "vero" / "nuovo.c"},  // leads to no file yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        fs::create_symlink(c.to, dir / c.link);
        ASSERT_TRUE(forms::ReplaceFile(dir / c.link, std::string("via ") + c.link));
        EXPECT_TRUE(fs::is_symlink(dir / c.link));
        EXPECT_EQ(fs::read_symlink(dir / c.link), c.to);
        EXPECT_EQ(Read(c.reached), std::string("via ") + c.link);
    }
    // No temporary file is left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 5);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "vero"), {}), 2);
}

TEST_F(ReplaceFileTest, ALoopOfLinksIsRefused) {
    std::filesystem::create_symlink("b", dir / "a");
    std::filesystem::create_symlink("a", dir / "b");
    EXPECT_FALSE(forms::ReplaceFile(dir / "a", "x"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "a"));
}

TEST_F(ReplaceFileTest, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    namespace fs = std::filesystem;
    const mode_t saved = ::umask(027);
    auto kept = dir / "privato.c";
    std::ofstream(kept) << "prima";
    ::chmod(kept.c_str(), 0604);
    bool replaced = forms::ReplaceFile(kept, "dopo");
    bool created = forms::ReplaceFile(dir / "nuovo.c", "nuovo");
    ::umask(saved);
    ASSERT_TRUE(replaced);
    ASSERT_TRUE(created);
    EXPECT_EQ(Read(kept), "dopo");
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0604));
    // As any new file under this umask.
    EXPECT_EQ(fs::status(dir / "nuovo.c").permissions(), fs::perms(0640));
}

TEST_F(ReplaceFileTest, WhatIsNoPlainFileIsLeftAlone) {
    auto fifo = dir / "tubo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    EXPECT_FALSE(forms::ReplaceFile(fifo, "x"));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Replacing goes through the folder, where this user may write; the file
// itself is read-only to this user, and stays as it was.
TEST(ReplaceFileRefused, AFileThisUserMayNotWriteIsLeftWhole) {
    unprivileged::Run([] {
        char tmpl[] = "/tmp/replace-refused-XXXXXX";
        std::filesystem::path dir = ::mkdtemp(tmpl);
        auto target = dir / "sola_lettura.c";
        std::ofstream(target) << "originale";
        ::chmod(target.c_str(), 0444);
        auto link = dir / "collegamento.c";
        std::filesystem::create_symlink(target, link);
        EXPECT_FALSE(forms::ReplaceFile(target, "nuovo"));
        EXPECT_FALSE(forms::ReplaceFile(link, "nuovo"));
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "originale");
        EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0444));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
        std::filesystem::remove_all(dir);
    });
}

}  // namespace
