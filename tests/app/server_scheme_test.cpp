// The game's server is reached over TLS unless the settings ask for plain http.
#include <gtest/gtest.h>

#include "app/scene/run_settings.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"

TEST(ServerScheme, HttpsUnlessPlainHttpIsAskedFor) {
    struct Case {
        const char* setting;  // nullptr: not set
        const char* scheme;
    };
    const Case cases[] = {
        {nullptr, "https"}, {"https", "https"}, {"http", "http"}, {"ftp", "https"}, {"", "https"}};
    for (const Case& c : cases) {
        engine::Settings::Clear();
        if (c.setting) engine::Settings::Set("server_scheme", c.setting);
        app::ApplyEngineSettings();
        EXPECT_EQ(engine::Http::config().scheme, c.scheme) << (c.setting ? c.setting : "(unset)");
    }
    engine::Settings::Clear();
}
