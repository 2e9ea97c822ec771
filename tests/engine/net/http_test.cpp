#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/loopback_server.h"

using namespace engine;
using testing_support::LoopbackServer;
using testing_support::Reply;

namespace {

// Polls as the frame loop would until the request is done (or a generous real-time limit passes).
void PollUntilDone(const HttpRequest& r, int limitMs = 10000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!r.done() && std::chrono::steady_clock::now() < until) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override { Http::Configure({"http", server.host(), 2, 3}); }
    LoopbackServer server;
};

}  // namespace

TEST_F(HttpTest, GetsTextFromTheConfiguredServer) {
    server.Route("/game_config/get_config.php?package=163", Reply{200, "2026-12-27*12:00:00*x*y"});
    auto r = Http::Get("/game_config/get_config.php?package=163");
    EXPECT_FALSE(r->done());
    PollUntilDone(*r);
    ASSERT_TRUE(r->done());
    EXPECT_TRUE(r->response().ok);
    EXPECT_EQ(r->response().status, 200);
    EXPECT_EQ(r->response().body, "2026-12-27*12:00:00*x*y");
}

TEST_F(HttpTest, FailuresAreReportedNotThrown) {
    struct Case {
        const char* name;
        Reply reply;
    };
    const Case cases[] = {
        {"error status", Reply{500, "oops"}},
        {"truncated", Reply{200, "partial", Reply::Mode::Truncated}},
        {"empty", Reply{200, "", Reply::Mode::Empty}},
        {"garbage", Reply{200, "", Reply::Mode::Garbage}},
        {"silent", Reply{200, "", Reply::Mode::Silent}},
    };
    for (const auto& c : cases) {
        std::string path = std::string("/case/") + std::to_string(&c - cases);
        server.Route(path, c.reply);
        auto r = Http::Get(path);
        PollUntilDone(*r);
        ASSERT_TRUE(r->done()) << c.name;
        EXPECT_FALSE(r->response().ok) << c.name;
        EXPECT_FALSE(r->response().error.empty()) << c.name;
    }
}

TEST_F(HttpTest, BodyLargerThanTheCapIsRefused) {
    server.Route("/big", Reply{200, std::string(2000, 'x')});
    auto r = Http::Get("/big", 1000);
    PollUntilDone(*r);
    EXPECT_FALSE(r->response().ok);
    EXPECT_NE(r->response().error.find("larger"), std::string::npos);
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetchedAndRedirectsKeepTheirScheme) {
    auto file = Http::GetUrl("file:///etc/passwd");
    EXPECT_TRUE(file->done());
    EXPECT_FALSE(file->response().ok);

    server.Route("/target", Reply{200, "here"});
    server.Route("/moved", Reply{302, "", Reply::Mode::Normal, 0, "http://" + server.host() + "/target"});
    auto same = Http::Get("/moved");
    PollUntilDone(*same);
    EXPECT_TRUE(same->response().ok);
    EXPECT_EQ(same->response().body, "here");

    server.Route("/to-ftp", Reply{302, "", Reply::Mode::Normal, 0, "ftp://127.0.0.1/file"});
    auto ftp = Http::Get("/to-ftp");
    PollUntilDone(*ftp);
    EXPECT_FALSE(ftp->response().ok);
}

TEST(HttpNoServer, MissingHostAndRefusedConnectionFailCleanly) {
    Http::Configure({"http", "", 1, 2});
    auto none = Http::Get("/x");
    EXPECT_TRUE(none->done());
    EXPECT_FALSE(none->response().ok);

    Http::Configure({"http", "127.0.0.1:1", 1, 2});
    auto refused = Http::Get("/x");
    PollUntilDone(*refused);
    EXPECT_TRUE(refused->done());
    EXPECT_FALSE(refused->response().ok);
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToTheSameSchemeAndHost) {
    LoopbackServer other;
    other.Route("/target", Reply{200, "2026-12-27 12:00:00"});
    server.Route("/target", Reply{200, "here"});
    server.Route("/relative", Reply{302, "", Reply::Mode::Normal, 0, "/target"});
    server.Route("/loop", Reply{302, "", Reply::Mode::Normal, 0, "/loop"});
    struct Case {
        const char* name;
        std::string location;
    };
    const Case refused[] = {
        {"another port", "http://127.0.0.1:" + std::to_string(other.port()) + "/target"},
        {"another name for the host", "http://localhost:" + std::to_string(other.port()) + "/target"},
        {"another scheme", "https://" + server.host() + "/target"},
        {"a credential", "http://user:pass@127.0.0.1:" + std::to_string(other.port()) + "/target"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        server.Route("/away", Reply{302, "", Reply::Mode::Normal, 0, c.location});
        auto r = Http::Get("/away");
        PollUntilDone(*r);
        ASSERT_TRUE(r->done());
        EXPECT_FALSE(r->response().ok);
        EXPECT_TRUE(r->response().body.empty());
    }
    EXPECT_TRUE(other.Requests().empty());

    auto relative = Http::Get("/relative");
    PollUntilDone(*relative);
    EXPECT_TRUE(relative->response().ok);
    EXPECT_EQ(relative->response().body, "here");
    auto loop = Http::Get("/loop");
    PollUntilDone(*loop);
    EXPECT_FALSE(loop->response().ok);
    EXPECT_NE(loop->response().error.find("too many"), std::string::npos);
}

TEST(HttpServerHost, OnlyAHostOrAnAddressWithAnOptionalPortIsAServer) {
    for (const char* good : {"", "example.com", "game-server.example.com:8080", "localhost", "127.0.0.1",
                             "192.0.2.1:65535", "[::1]", "[2001:db8::1]:443", "a1.b2"}) {
        EXPECT_TRUE(IsServerHost(good)) << good;
    }
    for (const char* bad : {"exa mple.com",
                            "example.com\r\nHost: evil",
                            "example.com\n",
                            "example.com/path",
                            "example.com?q=1",
                            "example.com#x",
                            "user:pass@example.com",
                            "@example.com",
                            "example.com:",
                            "example.com:0",
                            "example.com:65536",
                            "example.com:80x",
                            "http://example.com",
                            "[::1",
                            "[::1]x",
                            "[not-ip]:80",
                            "::1",
                            "-example.com",
                            "example-.com",
                            "example..com",
                            ".example.com",
                            "999.1.1.1",
                            "1.2.3",
                            "ex_ample.com",
                            "exämple.com"}) {
        EXPECT_FALSE(IsServerHost(bad)) << bad;
    }
}
