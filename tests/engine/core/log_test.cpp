// The engine log: levels by name, and captures that keep every line for a test.
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

// Checks the log through captures, which record what is logged while they are in scope, so a test
// can compare the finished text. The level outlives a test, so the tests that change it set Info
// again at the end.
TEST(Log, ACaptureKeepsEveryLineInOrderWhateverTheLevel) {
    log::SetLevel(log::Level::Error);
    log::Capture capture;
    log::Debug("debug {}", 1);
    log::Info("info {}", "two");
    log::Warn("warn");
    log::Error("error {:.1f}", 4.0);
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"debug 1", "info two", "warn", "error 4.0"}));
    EXPECT_TRUE(capture.Contains("two"));
    EXPECT_FALSE(capture.Contains("five"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
    log::SetLevel(log::Level::Info);
}

TEST(Log, CapturesNestAndEndWithTheirScope) {
    log::Capture outer;
    {
        // Two captures are live in this block and both must receive the line; an inner capture
        // does not take lines away from the outer one.
        log::Capture inner;
        log::Info("both");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    log::Info("outer only");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"both", "outer only"}));
}

TEST(Log, LevelsAreSetByName) {
    for (const char* name : {"debug", "info", "warn", "error", "off"})
        EXPECT_TRUE(log::SetLevel(std::string_view(name)));
    // An unknown or empty name is answered with false, not with a fallback level.
    EXPECT_FALSE(log::SetLevel(std::string_view("loud")));
    EXPECT_FALSE(log::SetLevel(std::string_view("")));
    log::SetLevel(log::Level::Info);
}
