#pragma once
// Runs part of a test as a user without privileges. Root may write a file
// that is read-only to everyone else, so a refusal of the file system is only
// met by an ordinary user: under root the part runs in a child process (a
// fresh run of the test binary) that first becomes the user "nobody".
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace unprivileged {

inline void Run(const std::function<void()>& part) {
    if (::geteuid() != 0) {
        part();
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no unprivileged user to run as";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // A fresh process, not a fork of this one: the program under test starts
    // its own threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) std::_Exit(2);
            part();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace unprivileged
