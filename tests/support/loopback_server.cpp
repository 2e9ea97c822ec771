/*
 * Accepts connections on a loopback socket in one thread and answers each in a worker thread of
 * its own, by the reply stored for the exact path and query. The request is recorded and its reply
 * copied under the mutex, but waiting and sending happen outside it, so a slow or silent answer
 * holds up no other. On destruction the stop flag ends the accept loop and the waits, and the
 * threads are then joined.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {
namespace {

// Repeats `send` because one call may take just part of the bytes. MSG_NOSIGNAL turns a client
// that has hung up into an error return here instead of a SIGPIPE that would end the test program.
void SendAll(int fd, const std::string& s) {
    std::size_t sent = 0;
    while (sent < s.size()) {
        ssize_t n = ::send(fd, s.data() + sent, s.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Reads up to the blank line that ends the headers, then cuts out the text between the first two
// spaces: "GET /a?x=1 HTTP/1.1" gives "/a?x=1". It gives up after two seconds without data or at
// 16384 bytes; with fewer than two spaces the result is empty.
std::string ReadRequestLine(int fd) {
    std::string data;
    char buf[1024];
    while (data.find("\r\n\r\n") == std::string::npos && data.size() < 16384) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) break;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    auto sp1 = data.find(' ');
    auto sp2 = data.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return {};
    return data.substr(sp1 + 1, sp2 - sp1 - 1);
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0)
        throw std::runtime_error("loopback server could not listen");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    ::shutdown(listenFd_, SHUT_RDWR);
    ::close(listenFd_);
    // The acceptor is the one thread that adds workers, so once it has been joined the list can be
    // walked without the lock.
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
}

void LoopbackServer::Route(const std::string& pathAndQuery, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[pathAndQuery] = std::move(reply);
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 100 ms limit makes the loop look at `stop_` again even when no client comes.
        if (::poll(&p, 1, 100) <= 0) continue;
        int client = ::accept(listenFd_, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, client] { Answer(client); });
    }
}

void LoopbackServer::Answer(int client) {
    std::string path = ReadRequestLine(client);
    Reply reply;
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
        if (auto it = routes_.find(path); it != routes_.end()) {
            reply = it->second;
            known = true;
        }
    }
    if (!known) reply = Reply{404, "not found"};
    using Mode = Reply::Mode;
    auto waitOrStop = [this](int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nConnection: close\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    switch (reply.mode) {
        case Mode::Silent:
            // Ends early when the server stops, so the destructor does not wait out the full
            // minute.
            waitOrStop(60000);
            break;
        case Mode::Empty:
            break;
        case Mode::Garbage:
            SendAll(client, "\x01\x02 this is not http \xff\xfe\r\n\r\n");
            break;
        case Mode::Truncated:
            // Promises 100 bytes more than it sends: a 20-byte body is announced as 120, and the
            // connection then closes early.
            SendAll(client, head + "Content-Length: " + std::to_string(reply.body.size() + 100) + "\r\n\r\n" +
                                reply.body);
            break;
        case Mode::Slow:
            waitOrStop(reply.delayMs);
            [[fallthrough]];
        case Mode::Normal:
            SendAll(client,
                    head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
            break;
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
}

}  // namespace testing_support
