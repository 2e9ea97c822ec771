// libcurl is loaded by the first request, and a library that cannot be loaded fails requests cleanly.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/net/http.h"
#include "tests/support/loopback_server.h"

using namespace engine;
using testing_support::LoopbackServer;
using testing_support::Reply;

namespace {

bool CurlIsLoaded() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

void PollUntilDone(const HttpRequest& r) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r.done() && std::chrono::steady_clock::now() < until) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Run in a fresh process (nothing has loaded libcurl yet); exits 0 when every step held.
void LoadOnlyOnTheFirstRequest() {
    Http::Configure({"http", "", 1, 2});
    auto noServer = Http::Get("/game_config/get_config.php?package=163");
    auto notHttp = Http::GetUrl("file:///etc/passwd");
    Http::Poll();
    if (CurlIsLoaded() || Http::clientStarted() || !noServer->done() || !notHttp->done()) std::exit(1);
    Http::Configure({"http", "127.0.0.1:1", 1, 2});
    auto refused = Http::Get("/x");
    if (!CurlIsLoaded() || !Http::clientStarted()) std::exit(2);
    PollUntilDone(*refused);
    std::exit(refused->done() && !refused->response().ok ? 0 : 3);
}

}  // namespace

TEST(HttpClientLibrary, NothingOfLibcurlIsLoadedBeforeTheFirstRequestThatNeedsIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadOnlyOnTheFirstRequest(), testing::ExitedWithCode(0), "");
}

TEST(HttpClientLibrary, ALibraryThatCannotBeLoadedFailsEveryRequestWithTheReason) {
    LoopbackServer server;
    server.Route("/clock", Reply{200, "2026-12-27*12:00:00"});
    Http::Configure({"http", server.host(), 2, 3});
    struct Case {
        const char* library;
        const char* reason;
    };
    const Case cases[] = {
        {"libcorvane-no-such-http-library.so.4", "could not be loaded"},
        {"libm.so.6", "has no curl_global_init"},  // a library, but not libcurl
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        Http::SetClientLibrary(c.library);
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto r = Http::Get("/clock");
            ASSERT_TRUE(r->done());
            EXPECT_FALSE(r->response().ok);
            EXPECT_NE(r->response().error.find(c.library), std::string::npos) << r->response().error;
            EXPECT_NE(r->response().error.find(c.reason), std::string::npos) << r->response().error;
        }
        Http::Poll();
        EXPECT_FALSE(Http::clientStarted());
        EXPECT_EQ(Http::Outstanding(), 0u);
    }
    EXPECT_TRUE(server.Requests().empty());

    // Back on the real library, the same request is made.
    Http::SetClientLibrary("libcurl.so.4");
    auto r = Http::Get("/clock");
    PollUntilDone(*r);
    EXPECT_TRUE(r->response().ok);
    EXPECT_EQ(r->response().body, "2026-12-27*12:00:00");
}

TEST(HttpClientLibrary, ChangingTheLibraryCancelsWhatIsUnderWay) {
    LoopbackServer server;
    server.Route("/slow", Reply{200, "", Reply::Mode::Silent});
    Http::Configure({"http", server.host(), 60, 60});
    auto r = Http::Get("/slow");
    ASSERT_FALSE(r->done());
    Http::SetClientLibrary("libcurl.so.4");
    EXPECT_TRUE(r->done());
    EXPECT_FALSE(r->response().ok);
    EXPECT_EQ(Http::Outstanding(), 0u);
    EXPECT_FALSE(Http::clientStarted());
}
