/*
 * Tests the gate between the host's callbacks and the game's rewards. Text from the host is first
 * parsed strictly, then Judge matches it against the requests recorded in HostRequests and returns
 * a verdict of a kind, a value and, for refusals, a reason. Judge changes the book it is given: a
 * granted purchase, video or share uses up one request, so the order of asks and answers in each
 * test matters. The last tests cover how outstanding purchases are saved, restored and capped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/host_requests.h"
#include "store/notify/host_callback_check.h"

namespace {

using host_callback::Judge;
using host_callback::Verdict;
using Kind = Verdict::Kind;

TEST(HostCallbackTextTest, OnlyAWholeDecimalIntegerReads) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // An empty optional means the text was refused. There is no trimming, plus sign, fraction or
    // hex, and a value one above the largest int is refused rather than wrapped or cut down to
    // fit.
    const std::vector<Case> cases = {
        {"7", 7},
        {"-1", -1},
        {"0", 0},
        {"2147483647", 2147483647},
        {"", {}},
        {"abc", {}},
        {" 3", {}},
        {"3 ", {}},
        {"+3", {}},
        {"3.0", {}},
        {"0x10", {}},
        {"2147483648", {}},
        {"-", {}},
        {"12a", {}},
        {"99999999999999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host_callback::ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(HostCallbackTextTest, ProductsAreOneToThirtyAndOfferwallCoinsOneToAMillion) {
    EXPECT_EQ(host_callback::ParseProduct("1"), 1);
    EXPECT_EQ(host_callback::ParseProduct("30"), 30);
    // Both ends of the range are included, so 0 and 31 are the nearest refusals. Trailing
    // characters spoil the whole text, even after valid digits.
    for (const char* text : {"0", "31", "-1", "", "abc", "015x"})
        EXPECT_FALSE(host_callback::ParseProduct(text)) << text;

    EXPECT_EQ(host_callback::ParseOfferwallCoins("250"), 250);
    EXPECT_EQ(host_callback::ParseOfferwallCoins("1000000"), 1000000);
    for (const char* text : {"0", "-5", "1000001", "2147483647", "x"})
        EXPECT_FALSE(host_callback::ParseOfferwallCoins(text)) << text;
}

TEST(HostCallbackTextTest, VideoReadinessKeepsItsValueOnEmptyTextAndIgnoresNonIntegers) {
    using R = host_callback::VideoReadiness;
    EXPECT_EQ(host_callback::ParseVideoReady("1"), R::Ready);
    EXPECT_EQ(host_callback::ParseVideoReady("0"), R::NotReady);
    // An integer other than 1 counts as not ready. Only text that is no integer at all is invalid,
    // and empty text leaves the known state alone.
    EXPECT_EQ(host_callback::ParseVideoReady("2"), R::NotReady);
    EXPECT_EQ(host_callback::ParseVideoReady(""), R::Unchanged);
    EXPECT_EQ(host_callback::ParseVideoReady("yes"), R::Invalid);
}

TEST(HostCallbackJudgeTest, APurchaseIsGrantedOncePerRequestOfThatProduct) {
    HostRequests requests;
    EXPECT_EQ(Judge("NotifyItemBought", "3", requests).kind, Kind::Refused);  // never asked for

    requests.AskPurchase(3);
    // The refusal for product 4 must leave the request for 3 in place, because the next answer is
    // granted against it.
    EXPECT_EQ(Judge("NotifyItemBought", "4", requests).kind, Kind::Refused);  // another product
    const Verdict bought = Judge("NotifyItemBought", "3", requests);
    EXPECT_EQ(bought.kind, Kind::ItemBought);
    EXPECT_EQ(bought.value, 3);
    EXPECT_EQ(Judge("NotifyItemBought", "3", requests).kind, Kind::Refused);  // the host repeated itself

    // One fresh request is open while the bad answers arrive, so each refusal comes from the text
    // itself and not from a lack of requests.
    requests.AskPurchase(3);
    for (const char* text : {"03 ", "abc", "0", "31", "-1", ""})
        EXPECT_EQ(Judge("NotifyItemBought", text, requests).kind, Kind::Refused) << text;
    EXPECT_EQ(requests.OutstandingPurchases(3), 1);  // a malformed answer settles nothing
}

TEST(HostCallbackJudgeTest, AWatchedVideoIsGrantedOnlyOnceForTheVideoAskedFor) {
    HostRequests requests;
    EXPECT_EQ(Judge("NotifyVideoWatched", "", requests).kind, Kind::Refused);
    requests.AskVideo();
    // The text is not looked at for a watched video. What decides is whether a video was asked
    // for, and the grant uses that request up.
    EXPECT_EQ(Judge("NotifyVideoWatched", "anything", requests).kind, Kind::VideoWatched);
    EXPECT_EQ(Judge("NotifyVideoWatched", "", requests).kind, Kind::Refused);
}

TEST(HostCallbackJudgeTest, TheOtherCallbacksReadTheirTexts) {
    HostRequests requests;
    EXPECT_EQ(Judge("NotifyOfferwallStatus", "1", requests).value, 1);
    EXPECT_EQ(Judge("NotifyOfferwallStatus", "1 ", requests).value, 0);  // an exact compare
    // Offerwall coins need no earlier request: the book is empty here and 250 is still accepted.
    // Only the range check stands in front of them.
    EXPECT_EQ(Judge("NotifyOfferwallCoinsGot", "250", requests).value, 250);
    EXPECT_EQ(Judge("NotifyOfferwallCoinsGot", "-250", requests).kind, Kind::Refused);
    // Empty text gives the value -1, which stands apart from both ready and not ready.
    EXPECT_EQ(Judge("NotifyVideoReady", "", requests).value, -1);
    EXPECT_EQ(Judge("NotifyVideoReady", "x", requests).kind, Kind::Refused);
    EXPECT_EQ(Judge("NotifySomethingElse", "1", requests).kind, Kind::Refused);
}

TEST(HostCallbackJudgeTest, ASharePaysOncePerShareAskedFor) {
    HostRequests requests;
    EXPECT_EQ(Judge("NotifyShareCompleted", "", requests).kind, Kind::Refused);  // unasked
    // Requests are counted, not just flagged: two asks allow two payouts, and the third answer is
    // refused.
    requests.AskShare();
    requests.AskShare();
    EXPECT_EQ(Judge("NotifyShareCompleted", "", requests).kind, Kind::ShareCompleted);
    EXPECT_EQ(Judge("NotifyShareCompleted", "", requests).kind, Kind::ShareCompleted);
    EXPECT_EQ(Judge("NotifyShareCompleted", "", requests).kind, Kind::Refused);
}

TEST(HostCallbackJudgeTest, ALongOrBinaryTextIsShownShortAndPrintable) {
    HostRequests requests;
    std::string text(10'000, 'x');
    // A line break and an escape character are planted at positions 3 and 5. In the reason each
    // turns into a question mark, which gives xxx?x?xx right after the opening quote.
    text[3] = '\n';
    text[5] = '\x1b';
    const auto verdict = Judge("NotifyItemBought", text, requests);
    EXPECT_EQ(verdict.kind, Kind::Refused);
    // The reason stays short although the text has 10,000 characters, so a single answer cannot
    // flood a log.
    EXPECT_LT(verdict.reason.size(), 120u);
    EXPECT_NE(verdict.reason.find("\"xxx?x?xx"), std::string::npos) << verdict.reason;
    for (const char c : verdict.reason)
        EXPECT_TRUE(c >= 0x20 && c < 0x7f);
}

TEST(HostRequestsTest, OutstandingPurchasesSurviveAsTextAndBadEntriesAreDropped) {
    HostRequests requests;
    int changes = 0;
    requests.onPurchasesChanged = [&changes] { ++changes; };
    requests.AskPurchase(3, 100);
    requests.AskPurchase(15, 200);
    requests.AskPurchase(3, 300);
    EXPECT_EQ(changes, 3);
    // Each request is saved as product@ticks, in the order asked and joined by semicolons. Two
    // requests for product 3 stay separate entries, and LastAsked returns the later one, 300.
    EXPECT_EQ(requests.SavePurchases(), "3@100;15@200;3@300");
    EXPECT_EQ(requests.LastAsked(3), 300);

    HostRequests restored;
    // The result counts the dropped entries: x@1, 15@, @5 and the empty one between the two
    // semicolons make 4. The entry 7@-9 is kept, since negative ticks are still a whole number.
    EXPECT_EQ(restored.LoadPurchases("3@100;x@1;15@;@5;15@200;;7@-9"), 4);
    EXPECT_EQ(restored.OutstandingPurchases(3), 1);
    EXPECT_EQ(restored.OutstandingPurchases(15), 1);
    EXPECT_EQ(restored.OutstandingPurchases(7), 1);
    EXPECT_TRUE(restored.TakePurchase(3));
    EXPECT_FALSE(restored.TakePurchase(3));
    // Once its last request is taken, a product has no asking time any more.
    EXPECT_FALSE(restored.LastAsked(3).has_value());
}

TEST(HostRequestsTest, TheBookKeepsAtMostItsCapForgettingTheOldest) {
    HostRequests requests;
    // Five more than the cap are asked, with ticks equal to the index. Entries 0 to 4 fall out, so
    // the front one carries 5. The modulo keeps products within 1 to 30.
    for (std::size_t i = 0; i < HostRequests::kMostPurchases + 5; ++i)
        requests.AskPurchase(1 + static_cast<int>(i % 30), static_cast<std::int64_t>(i));
    EXPECT_EQ(requests.purchases().size(), HostRequests::kMostPurchases);
    EXPECT_EQ(requests.purchases().front().askedTicks, 5);
}

}  // namespace
