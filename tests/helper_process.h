#pragma once
// The programs that tests run beside the program under test: an X server, a
// window manager, a sound server and its tools. Each ends with the test's
// process, even one that aborts.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace helper_process {

struct Streams {
    int keep = -1;  // a descriptor that the program inherits
    int out = -1;   // where its output goes, else nowhere
    int err = -1;   // where its errors go, else nowhere
    // Its whole environment, "NAME=value" each, else this process's.
    std::vector<std::string> env = {};
    const char* dir = nullptr;  // the folder it runs in, else this process's
};

// A helper program that ends with this process, even when a test aborts,
// and whose output goes where asked or nowhere, so that it holds no pipe of
// the test runner's open.
inline pid_t Spawn(const std::vector<std::string>& args, const Streams& s = {}) {
    // Everything the child needs is made before the fork: the test's process
    // runs threads, and the child may take no lock that one of them held.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : s.env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (s.dir && chdir(s.dir) != 0) _exit(127);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(s.out >= 0 ? s.out : null, 1);
    dup2(s.err >= 0 ? s.err : null, 2);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != s.keep) close(fd);
    if (s.env.empty()) execvp(argv[0], argv.data());
    else execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

// Asked to end, a helper program gets a few seconds to do it before it is
// killed: an X server that lingers over its clients holds up no test.
inline void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 250 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

// Runs a helper program to its end and gives its output; `ok` says whether
// it ended with success.
inline std::string Output(const std::vector<std::string>& args, bool* ok = nullptr) {
    int fds[2];
    if (pipe(fds) != 0) {
        if (ok) *ok = false;
        return "";
    }
    pid_t pid = Spawn(args, {.out = fds[1]});
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    close(fds[0]);
    int status = 0;
    bool ended = pid > 0 && waitpid(pid, &status, 0) == pid;
    if (ok) *ok = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

// An X server for this process alone: Xvfb picks a free display itself and
// says which, so that tests running side by side never meet. Sets DISPLAY to
// it; false where it did not start.
inline bool StartXvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-noreset", "-screen", "0",
                 "1024x768x24"},
                {.keep = fds[1]});
    close(fds[1]);
    std::string display;
    char ch;
    while (pid > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') display += ch;
    close(fds[0]);
    if (display.empty()) return false;
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return true;
}

// Whether a program of that name is on the PATH.
inline bool Installed(const std::string& name) {
    const char* path = getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= p.size();) {
        std::size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace helper_process
