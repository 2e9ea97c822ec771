// The exit never waits for a name lookup that does not answer: this program's own getaddrinfo stands in
// for a resolver that never replies for one name (the others go to the system's).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/net/http.h"

namespace {
constexpr const char* kSilentName = "never-answers.invalid";
}

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res) {
    if (node && std::strcmp(node, kSilentName) == 0) {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return EAI_AGAIN;
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, res);
}

TEST(HttpExit, APendingLookupIsAbandonedNotWaitedFor) {
    engine::Http::Configure({"http", kSilentName, 60, 60});
    auto request = engine::Http::Get("/game_config/get_config.php?package=163");
    for (int i = 0; i < 20; ++i) {  // the lookup is under way in curl's resolver thread
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(request->done());
    const auto start = std::chrono::steady_clock::now();
    engine::Http::CancelAll();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(request->done());
    EXPECT_LT(took, std::chrono::seconds(2));
}
