#pragma once
// Runs the game's program (built next to the test programs) as a child process: its exit status and what
// it wrote, with a time limit, or started and killed at a chosen moment.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace app_test {

inline std::filesystem::path GamePath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "corvane";
}

// A fresh folder for one test, removed with everything in it afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-app-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GameProcess {
  public:
    // Starts the game with args; its output goes to files in outDir.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& outDir)
        : out_(outDir / "stdout.txt"), err_(outDir / "stderr.txt") {
        std::vector<std::string> all{GamePath().string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool Running() {
        if (done_) return false;
        if (waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
        return !done_;
    }
    void Kill() {
        if (pid_ <= 0 || done_) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        done_ = true;
    }
    // The exit status, or -1 when it did not end within the limit (it is killed then) or was killed.
    int Wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (Running()) {
            if (std::chrono::steady_clock::now() > until) {
                Kill();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    std::string Stdout() const { return ReadAll(out_); }
    std::string Stderr() const { return ReadAll(err_); }

  private:
    std::filesystem::path out_, err_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool done_ = false;
};

struct RunResult {
    int status = -1;
    std::string out, err;
};

// Runs the game to its end (or the limit) and collects what it wrote.
inline RunResult RunGame(const std::vector<std::string>& args, const std::filesystem::path& outDir,
                         std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    GameProcess game(args, outDir);
    RunResult r;
    r.status = game.Wait(limit);
    r.out = game.Stdout();
    r.err = game.Stderr();
    return r;
}

}  // namespace app_test
