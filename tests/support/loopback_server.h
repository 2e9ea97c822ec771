#pragma once
// A small HTTP server on 127.0.0.1 for tests: each path answers as it is told — normally, slowly, with an
// error status, truncated, empty, with garbage, or not at all.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct Reply {
    enum class Mode { Normal, Slow, Truncated, Empty, Garbage, Silent };
    int status = 200;
    std::string body;
    Mode mode = Mode::Normal;
    int delayMs = 0;       // Slow: wait before answering
    std::string location;  // a redirect target (status 301/302)
};

class LoopbackServer {
  public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    // The path with its query, e.g. "/game_config/get_config.php?package=163".
    void Route(const std::string& pathAndQuery, Reply reply);
    // Paths asked for so far, in order.
    std::vector<std::string> Requests() const;

  private:
    void Serve();
    void Answer(int client);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requests_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace testing_support
