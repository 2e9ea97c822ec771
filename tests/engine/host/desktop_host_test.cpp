/*
 * Drives the desktop host the way a game would: codes go in through saveParam, and the answers
 * come back as pairs of method and text. The fixture registers a receiver before a host is
 * installed, then Run lets time pass in frames through Host::DeliverPending, which brings the
 * answers to the receiver and into delivered. Host and Settings are reached through static calls,
 * so both are reset before and after each test.
 */
#include "engine/host/desktop_host.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/host/host.h"

using namespace engine;

namespace {

using Delivered = std::vector<std::pair<std::string, std::string>>;

HostProtocol TestProtocol() {
    HostProtocol p;
    // Each entry holds the first code, the last code, the number taken off for the log, and the
    // name. Code 65 lies in 51 to 80 and logs as BuyItem 15, since 65 - 50 = 15.
    p.codeNames = {{8, 8, 8, "OpenVideoAd"}, {51, 80, 50, "BuyItem"}, {20000, 29999, 20000, "EnterStage"}};
    p.videoCode = 8;
    p.shareCode = 1;
    p.exitDialogCode = 2;
    p.offerwallCode = 10;
    // A product's code is the base plus its number, so products 1 to 30 use codes 51 to 80.
    p.productBase = 50;
    p.firstProduct = 1;
    p.lastProduct = 30;
    p.videoReady = "VideoReady";
    p.videoWatched = "VideoWatched";
    p.itemBought = "ItemBought";
    p.shareCompleted = "ShareCompleted";
    p.offerwallStatus = "OfferwallStatus";
    p.offerwallCoinsGot = "OfferwallCoins";
    return p;
}

class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Host::Reset();
        Settings::Clear();
        receiver = Host::SetReceiver([this](const std::string& method, const std::string& text) {
            delivered.emplace_back(method, text);
        });
    }
    void TearDown() override {
        Host::Reset();
        Settings::Clear();
    }

    DesktopHost& Install(DesktopHost::Options options) {
        auto host = std::make_unique<DesktopHost>(TestProtocol(), options);
        // The reference is taken before the move and stays usable only while Host keeps this host
        // installed.
        DesktopHost& installed = *host;
        Host::Install(std::move(host));
        return installed;
    }
    // Frames of 0.25 s for that long.
    void Run(float seconds) {
        // The margin stops a rounding error from adding a frame at the end; Run(0.75f) makes
        // exactly three.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f)
            Host::DeliverPending(0.25f);
    }

    Connection receiver;
    Delivered delivered;
};

}  // namespace

TEST_F(DesktopHostTest, AtStartItReportsAVideoReadyAndTheOfferwallOpen) {
    Install({});
    EXPECT_TRUE(delivered.empty());
    Host::DeliverPending(0);
    EXPECT_EQ(delivered, (Delivered{{"VideoReady", "1"}, {"OfferwallStatus", "1"}}));
}

TEST_F(DesktopHostTest, AnsweringHostAnswersEachRequestAfterTheDelay) {
    DesktopHost& host = Install({true, 1.0f, 250});
    // One frame takes in the two reports made at the start, so that clear leaves only answers to
    // requests.
    Run(0.25f);
    delivered.clear();

    host.saveParam(53);
    host.saveParam(53);
    EXPECT_EQ(host.pendingProducts().at(3), 2);
    host.saveParam(8);
    host.saveParam(1);
    host.saveParam(10);
    // Three frames reach 0.75 s, short of the 1 s delay; the fourth brings the answers.
    Run(0.75f);
    EXPECT_TRUE(delivered.empty());
    Run(0.25f);
    // Answers keep the order of the requests, and a watched video is followed by a report that the
    // next one is ready, so five requests give six callbacks.
    EXPECT_EQ(delivered, (Delivered{{"ItemBought", "3"},
                                    {"ItemBought", "3"},
                                    {"VideoWatched", ""},
                                    {"VideoReady", "1"},
                                    {"ShareCompleted", ""},
                                    {"OfferwallCoins", "250"}}));
    EXPECT_TRUE(host.pendingProducts().empty());
    Run(5);
    EXPECT_EQ(delivered.size(), 6u);  // each request once
}

TEST_F(DesktopHostTest, RefusingHostHasNoVideoNoOfferwallAndCancelsPurchases) {
    log::Capture log;
    DesktopHost& host = Install({false, 1.0f, 100});
    Run(0.25f);
    EXPECT_EQ(delivered, (Delivered{{"VideoReady", "0"}, {"OfferwallStatus", "0"}}));
    delivered.clear();

    host.saveParam(51);
    host.saveParam(8);
    host.saveParam(10);
    // Ten seconds is far beyond the 1 s delay, so an empty list means a refusal and not a late
    // answer.
    Run(10);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(host.pendingProducts().empty());
    EXPECT_TRUE(log.Contains("purchase of product 1 cancelled"));

    host.saveParam(1);  // a share still completes
    Run(1);
    EXPECT_EQ(delivered, (Delivered{{"ShareCompleted", ""}}));
}

TEST_F(DesktopHostTest, CodesOutsideTheProductsAreNotPurchases) {
    DesktopHost& host = Install({});
    Run(0.25f);
    delivered.clear();
    // 50 and 81 lie just outside the products, and 20007 has a name for the log but no answer.
    for (int code : {50, 81, 20007, 0, -5})
        host.saveParam(code);
    Run(3);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(host.pendingProducts().empty());
}

TEST_F(DesktopHostTest, TheExitDialogQuits) {
    DesktopHost& host = Install({});
    EXPECT_FALSE(Host::QuitRequested());
    host.saveParam(2);
    EXPECT_TRUE(Host::QuitRequested());
}

TEST_F(DesktopHostTest, EveryCallAndCodeIsLoggedByName) {
    log::Capture log;
    DesktopHost& host = Install({});
    host.saveParam(20007);
    host.saveParam(65);
    host.saveParam(6);
    host.sendStatistics("RefillLife");
    host.setCurrentLevel(12);
    host.onExchange("tool6", 3);
    host.onUse("tool8", 1);
    host.onReward("tool1", 2);
    for (const char* line : {"saveParam(20007) EnterStage 7", "saveParam(65) BuyItem 15", "saveParam(6)",
                             "sendStatistics(\"RefillLife\")", "setCurrentLevel(12)",
                             "onExchange(\"tool6\", 3)", "onUse(\"tool8\", 1)", "onReward(\"tool1\", 2)"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(DesktopHostTest, SettingsChooseTheBehaviourAndBadValuesKeepTheDefaults) {
    struct Case {
        const char* behaviour;
        const char* delayMs;
        bool answer;
        float delay;
        bool logsError;
    };
    // -1 and 999999 fall outside the accepted delays and give the default of 1 s, while 7000 is
    // still accepted.
    for (const Case& c :
         {Case{"answer", "250", true, 0.25f, false}, Case{"refuse", "7000", false, 7.0f, false},
          Case{"sometimes", "-1", true, 1.0f, true}, Case{"answer", "999999", true, 1.0f, true}}) {
        Settings::Clear();
        Settings::Set("host_behaviour", c.behaviour);
        Settings::Set("host_answer_delay_ms", c.delayMs);
        log::Capture log;
        const DesktopHost::Options options = DesktopHost::OptionsFromSettings();
        EXPECT_EQ(options.answer, c.answer) << c.behaviour;
        EXPECT_FLOAT_EQ(options.answerDelaySeconds, c.delay) << c.delayMs;
        bool errors = false;
        for (const auto& line : log.Lines())
            errors = errors || line.find("must be") != std::string::npos;
        EXPECT_EQ(errors, c.logsError) << c.behaviour << " " << c.delayMs;
    }
}
