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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// A PulseAudio server for this process alone, in a folder of its own that
// holds its socket, its runtime files and its (empty) configuration: nothing
// of the system's or the user's sound set-up reaches it, and it runs as root
// too. Its one output is a null sink, which plays to nothing but its monitor.
// The programs under test, and the tools that listen, reach it through
// PULSE_SERVER: nothing that a test plays is heard on the desktop.
class SoundServer {
public:
    SoundServer() = default;
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;
    ~SoundServer() { End(); }

    // Why the machine has no server to run, or "".
    static std::string Missing() {
        for (const char* tool : {"pulseaudio", "parec", "pactl"})
            if (!Installed(tool)) return std::string("no ") + tool + " on this machine: scripts/setup.sh installs it";
        return "";
    }

    // Starts it with a null sink of that name and format, and points this
    // process's clients at it; gives why it did not start, or "".
    std::string Start(const std::string& sink, int rate, int channels) {
        char tmpl[] = "/tmp/sound-server-XXXXXX";
        if (!::mkdtemp(tmpl)) return "no folder for the sound server";
        dir_ = tmpl;
        std::ofstream(dir_ / "daemon.conf");
        // A client that finds no server must not start one of its own.
        std::ofstream(dir_ / "client.conf") << "autospawn = no\n";
        const std::string d = dir_.string();
        setenv("PULSE_SERVER", ("unix:" + d + "/native").c_str(), 1);
        setenv("PULSE_CLIENTCONFIG", (d + "/client.conf").c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", d.c_str(), 1);
        unsetenv("PULSE_SINK");
        unsetenv("PULSE_SOURCE");
        // A client reads the server's address off the X server's root window too.
        unsetenv("DISPLAY");

        int log = ::open((d + "/server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const char* path = getenv("PATH");
        pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--system=no",
                      "--exit-idle-time=-1", "--realtime=no", "--high-priority=no", "--log-target=stderr",
                      "--load=module-null-sink sink_name=" + sink + " rate=" + std::to_string(rate) +
                          " channels=" + std::to_string(channels),
                      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + d + "/native"},
                     {.err = log,
                      .env = {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "HOME=" + d,
                              "XDG_RUNTIME_DIR=" + d, "XDG_CONFIG_HOME=" + d + "/config",
                              "PULSE_RUNTIME_PATH=" + d, "PULSE_STATE_PATH=" + d + "/state",
                              "PULSE_CONFIG=" + d + "/daemon.conf", "PULSE_CLIENTCONFIG=" + d + "/client.conf",
                              // No session bus to look for: the server needs none.
                              "DBUS_SESSION_BUS_ADDRESS=disabled:"}});
        ::close(log);
        // Ready once its socket answers; a server that ends first says why in its log.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (true) {
            bool answers = false;
            Output({"pactl", "info"}, &answers);
            if (answers) return "";
            if (pid_ <= 0 || ::waitpid(pid_, nullptr, WNOHANG) != 0) {
                pid_ = -1;
                break;
            }
            if (std::chrono::steady_clock::now() > end) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream in(dir_ / "server.log");
        std::stringstream text;
        text << in.rdbuf();
        return "the sound server did not start:\n" + text.str();
    }

    // Ends it and takes its folder away.
    void End() {
        ::helper_process::Stop(pid_);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        dir_.clear();
    }

    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
};

}  // namespace helper_process
