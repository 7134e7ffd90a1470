#pragma once
// Runs part of a test in a program started in a locale, as a user's desktop
// session starts it: with LANG naming the locale and no LANGUAGE or LC_*
// variable beside it. A program reads its locale once, when it starts, so
// the part runs in a fresh run of the test binary (this test alone) with that
// environment; everywhere else in that run, and in this one, it is passed over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace in_locale {

constexpr const char* kMark = "TEST_PART_IN_LOCALE";

inline void Run(const std::string& lang, const std::function<void()>& part) {
    if (const char* mark = std::getenv(kMark)) {
        if (lang == mark) part();
        return;
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string var = *e;
        std::string name = var.substr(0, var.find('='));
        if (name == "LANG" || name == "LANGUAGE" || name.rfind("LC_", 0) == 0 || name == kMark) continue;
        env.push_back(var);
    }
    env.push_back("LANG=" + lang);
    env.push_back(std::string(kMark) + "=" + lang);

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> args = {"/proc/self/exe",
                                     std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the part run with LANG=" << lang << " failed";
}

}  // namespace in_locale
