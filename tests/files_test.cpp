#include "forms/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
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

// Nothing that is no plain file is opened: a FIFO without a reader, a folder
// and a device are refused at once, also through a link.
TEST_F(ReplaceFileTest, WhatIsNoPlainFileIsLeftAlone) {
    namespace fs = std::filesystem;
    auto fifo = dir / "tubo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    fs::create_directory(dir / "cartella");
    fs::create_symlink(fifo, dir / "verso_il_tubo");
    fs::create_symlink("/dev/null", dir / "nulla");
    for (const char* name : {"tubo", "cartella", "verso_il_tubo", "nulla"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(forms::ReplaceFile(dir / name, "x"));
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_empty(dir / "cartella"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A write cut short (here by a limit on the size of files, as a full disk
// would cut it) is a failure, and the old text is whole again afterwards;
// a new file that could not be written whole is not left behind.
TEST_F(ReplaceFileTest, AWriteCutShortFailsAndKeepsTheOldText) {
    struct Case {
        const char* name;
        std::optional<std::string> old;
    };
    const Case cases[] = {
        {"old text shorter", std::string("vecchio testo")},
        {"old text longer", std::string(200, 'v')},
        {"no old file", std::nullopt},
    };
    auto* before = std::signal(SIGXFSZ, SIG_IGN);  // the write fails rather than ends the process
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = dir / "lungo.c";
        std::filesystem::remove(target);
        if (c.old) std::ofstream(target, std::ios::binary) << *c.old;
        rlimit limit = saved;
        limit.rlim_cur = 50;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool ok = forms::ReplaceFile(target, std::string(100, 'n'));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(ok);
        if (c.old) {
            EXPECT_EQ(Read(target), *c.old);
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
    }
    std::signal(SIGXFSZ, before);
}

// Runs a part as whoever runs the tests (root in CI) and as an ordinary user.
void AsThisUserAndUnprivileged(const std::function<void()>& part) {
    part();
    unprivileged::Run(part);
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file whose permissions let nobody write it is refused, root included,
// and so is a link to it.
TEST(ReplaceFileRefused, AFileNobodyMayWriteIsLeftWholeForEveryUser) {
    AsThisUserAndUnprivileged([] {
        namespace fs = std::filesystem;
        char tmpl[] = "/tmp/replace-refused-XXXXXX";
        fs::path dir = ::mkdtemp(tmpl);
        for (unsigned mode : {0444u, 0400u, 0555u, 0000u}) {
            SCOPED_TRACE(mode);
            auto target = dir / "sola_lettura.c";
            fs::remove(target);
            std::ofstream(target) << "originale";
            ::chmod(target.c_str(), mode);
            auto link = dir / "collegamento.c";
            fs::remove(link);
            fs::create_symlink(target, link);
            EXPECT_FALSE(forms::ReplaceFile(target, "nuovo"));
            EXPECT_FALSE(forms::ReplaceFile(link, "nuovo"));
            EXPECT_EQ(fs::status(target).permissions(), fs::perms(mode));
            ::chmod(target.c_str(), 0644);
            EXPECT_EQ(ReadAll(target), "originale");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
        fs::remove_all(dir);
    });
}

// An existing file is written where it is: it stays the same file, so that
// its other names see the new text, and its folder need not take new files.
TEST(ReplaceFileInPlace, TheFileStaysTheSameAndItsFolderNeedNotBeWritable) {
    AsThisUserAndUnprivileged([] {
        namespace fs = std::filesystem;
        char tmpl[] = "/tmp/replace-in-place-XXXXXX";
        fs::path dir = ::mkdtemp(tmpl);
        auto name = dir / "prog.c", other = dir / "altro_nome.c";
        std::ofstream(name) << "una versione piuttosto lunga";
        fs::create_hard_link(name, other);
        struct stat before {};
        ::stat(name.c_str(), &before);
        ::chmod(dir.c_str(), 0555);
        EXPECT_TRUE(forms::ReplaceFile(name, "breve"));
        EXPECT_EQ(ReadAll(name), "breve");
        EXPECT_EQ(ReadAll(other), "breve");
        struct stat after {};
        ::stat(name.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
        ::chmod(dir.c_str(), 0755);
        fs::remove_all(dir);
    });
}

// Folders made once by root for the part an ordinary user runs, which runs in
// a fresh run of the test and finds them through the environment.
std::filesystem::path RootsFolders() {
    if (const char* made = std::getenv("REPLACE_TEST_FOLDERS")) return made;
    char tmpl[] = "/tmp/replace-shared-XXXXXX";
    std::filesystem::path dir = ::mkdtemp(tmpl);
    ::chmod(dir.c_str(), 0755);
    ::setenv("REPLACE_TEST_FOLDERS", dir.c_str(), 1);
    return dir;
}

// Files an ordinary user may write, in folders where that user may make no
// file: the user's own file in a folder of root's, and root's file open to
// all in a shared folder with the sticky bit (as /tmp is), where no user may
// take away or replace another's file.
TEST(ReplaceFileInPlace, AFileThisUserMayWriteIsWrittenInAFolderOfAnotherUser) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of two users";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no unprivileged user";
    const uid_t nobodyUid = nobody->pw_uid;
    fs::path dir = RootsFolders();
    fs::create_directory(dir / "di_root");
    auto own = dir / "di_root" / "mio.c";
    std::ofstream(own) << "vecchio";
    ::chown(own.c_str(), nobodyUid, nobody->pw_gid);
    ::chmod(own.c_str(), 0644);
    fs::create_directory(dir / "comune");
    ::chmod((dir / "comune").c_str(), 01777);
    auto shared = dir / "comune" / "di_tutti.c";
    std::ofstream(shared) << "vecchio";
    ::chmod(shared.c_str(), 0666);
    unprivileged::Run([&] {
        EXPECT_TRUE(forms::ReplaceFile(own, "nuovo"));
        EXPECT_TRUE(forms::ReplaceFile(shared, "nuovo"));
    });
    struct Case {
        fs::path file;
        uid_t owner;
        unsigned mode;
    };
    for (const Case& c : {Case{own, nobodyUid, 0644}, Case{shared, 0, 0666}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ReadAll(c.file), "nuovo");
        struct stat st {};
        ::stat(c.file.c_str(), &st);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
    ::unsetenv("REPLACE_TEST_FOLDERS");
    fs::remove_all(dir);
}

}  // namespace
