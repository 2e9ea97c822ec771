/*
 * Checks the queue between a host and the game. Host::Post only stores a callback; a later frame,
 * or a direct DeliverPending, hands the stored ones to the one current receiver in the order
 * posted. This keeps a handler from being entered again by an answer to its own call. What arrives
 * without a receiver is logged and dropped. The state is static, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "engine/host/recording_host.h"

using namespace engine;

namespace {

using Delivered = std::vector<std::pair<std::string, std::string>>;

// A host that answers every saveParam at once from inside the call, as a careless host would.
class EagerHost : public RecordingHost {
  public:
    void saveParam(std::int32_t code) override {
        RecordingHost::saveParam(code);
        Host::Post("Answer", std::to_string(code));
    }
};

class HostCallbacksTest : public ::testing::Test {
  protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override { Host::Reset(); }

    // The caller must hold on to the returned Connection, as the receiver goes away with it.
    Connection Receive() {
        return Host::SetReceiver([this](const std::string& method, const std::string& text) {
            delivered.emplace_back(method, text);
        });
    }

    Delivered delivered;
};

}  // namespace

TEST_F(HostCallbacksTest, CallbacksArriveAtTheNextFrameInTheOrderPosted) {
    Scene scene;
    // Ties delivery to the scene, so scene.Frame below delivers with no call to DeliverPending.
    Host::Attach(scene);
    auto receiver = Receive();
    Host::Post("NotifyVideoReady", "1");
    Host::Post("NotifyItemBought", "3");
    EXPECT_TRUE(delivered.empty());
    scene.Frame(0.016f);
    EXPECT_EQ(delivered, (Delivered{{"NotifyVideoReady", "1"}, {"NotifyItemBought", "3"}}));
    EXPECT_EQ(Host::PendingCount(), 0u);
}

TEST_F(HostCallbacksTest, AHandlersOwnHostCallIsAnsweredOnALaterFrameNeverInsideIt) {
    Host::Install(std::make_unique<EagerHost>());
    int depth = 0;
    int deepest = 0;
    auto receiver = Host::SetReceiver([&](const std::string& method, const std::string& text) {
        ++depth;
        // Would reach 2 if an answer were delivered from inside the handler's own saveParam.
        deepest = std::max(deepest, depth);
        delivered.emplace_back(method, text);
        // The count so far is used as the code: "Start" asks for 1, answer 1 asks for 2, and the
        // third delivery stops the chain.
        if (delivered.size() < 3) Host::Get()->saveParam(static_cast<std::int32_t>(delivered.size()));
        --depth;
    });
    Host::Post("Start", "");
    Host::DeliverPending(0.016f);
    EXPECT_EQ(delivered, (Delivered{{"Start", ""}}));
    Host::DeliverPending(0.016f);
    Host::DeliverPending(0.016f);
    EXPECT_EQ(delivered, (Delivered{{"Start", ""}, {"Answer", "1"}, {"Answer", "2"}}));
    EXPECT_EQ(deepest, 1);
}

TEST_F(HostCallbacksTest, ACallbackWithNoReceiverIsLoggedAndDropped) {
    log::Capture log;
    Host::Post("NotifyShareCompleted", "");
    Host::DeliverPending(0.016f);
    EXPECT_TRUE(log.Contains("NotifyShareCompleted"));
    EXPECT_EQ(Host::PendingCount(), 0u);

    // A receiver registered later does not get the dropped one.
    auto receiver = Receive();
    Host::DeliverPending(0.016f);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(HostCallbacksTest, AReceiverEndsWithItsConnectionButNotANewerOne) {
    auto first = Receive();
    Delivered toSecond;
    {
        auto second = Host::SetReceiver(
            [&](const std::string& method, const std::string& text) { toSecond.emplace_back(method, text); });
        first.Disconnect();  // the older connection leaves the newer receiver in place
        Host::Post("A", "1");
        Host::DeliverPending(0);
        EXPECT_EQ(toSecond, (Delivered{{"A", "1"}}));
    }
    // second has gone out of scope and took its receiver with it; the replaced first one does not
    // come back.
    EXPECT_FALSE(Host::HasReceiver());
    EXPECT_TRUE(delivered.empty());
}

TEST_F(HostCallbacksTest, AReceiverThatEndsItselfMidDeliveryLeavesTheRestLoggedAsUndelivered) {
    log::Capture log;
    Connection receiver;
    receiver = Host::SetReceiver([&](const std::string& method, const std::string& text) {
        delivered.emplace_back(method, text);
        // Ends the receiver while DeliverPending is still working through the queue; "B" then
        // finds none.
        receiver.Disconnect();
    });
    Host::Post("A", "");
    Host::Post("B", "");
    Host::DeliverPending(0);
    EXPECT_EQ(delivered, (Delivered{{"A", ""}}));
    EXPECT_TRUE(log.Contains("\"B\"(\"\") has no receiver"));
}

TEST_F(HostCallbacksTest, AnUndeliveredCallbackIsLoggedShortAndPrintable) {
    log::Capture log;
    std::string text(10'000, 'z');
    // Puts a control character at every fifth place, starting with NUL at 0, which the log must
    // turn into a question mark.
    for (std::size_t i = 0; i < text.size(); i += 5)
        text[i] = static_cast<char>(i % 32);
    Host::Post(text, text);
    Host::DeliverPending(0);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines().front();
    // Method and text have 10,000 characters each, so the limit shows that both are cut.
    EXPECT_LT(line.size(), 200u);
    EXPECT_NE(line.find("\"?zzzz?zzzz?"), std::string::npos) << line;
    for (const char c : line)
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line;
}

TEST_F(HostCallbacksTest, TheRecordingHostKeepsEveryCallInOrderAndCanFailThem) {
    RecordingHost host;
    host.saveParam(53);
    host.sendStatistics("RefillLife");
    host.setCurrentLevel(7);
    host.onExchange("tool6", 3);
    host.onUse("tool8", 1);
    host.onReward("tool1", 2);
    // Each record holds the method, its text and its number, with an empty text or 0 where the
    // call has none.
    EXPECT_EQ(host.calls(), (std::vector<HostCall>{{"saveParam", "", 53},
                                                   {"sendStatistics", "RefillLife", 0},
                                                   {"setCurrentLevel", "", 7},
                                                   {"onExchange", "tool6", 3},
                                                   {"onUse", "tool8", 1},
                                                   {"onReward", "tool1", 2}}));
    EXPECT_EQ(host.codes(), (std::vector<std::int32_t>{53}));
    EXPECT_EQ(host.statistics(), (std::vector<std::string>{"RefillLife"}));

    host.SetFailing(true);
    EXPECT_ANY_THROW(host.saveParam(8));
    // The call is recorded before it throws, so code 8 is in the list.
    EXPECT_EQ(host.codes(), (std::vector<std::int32_t>{53, 8}));

    auto receiver = Receive();
    // Inject goes through the same queue as Post, so nothing arrives before the next delivery.
    host.Inject("NotifyVideoWatched", "");
    EXPECT_TRUE(delivered.empty());
    Host::DeliverPending(0);
    EXPECT_EQ(delivered, (Delivered{{"NotifyVideoWatched", ""}}));
}
