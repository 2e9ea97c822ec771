// The host's callbacks as SystemNotify itself receives them: any method, any text, in any order, between
// requests of ours, delivered through the host's queue against a recording host on a scene of its own.
// Nothing crashes, and nothing is granted without a matching outstanding request: coins, lives, tools,
// the ad removal or the buyer's flag change only when the callback settled a purchase, a video or a share
// of ours (the offerwall's coins, which the host pays whenever the player earns them, stay within
// 1 to 1,000,000 and touch nothing else).
//
// Input: records of one byte of kind, then (for a callback) one byte of text length and the text.
// Kinds: 0 to 6 a callback of the protocol, 7 a callback of any name (the text is the name, then an
// empty argument), 8 we ask for a purchase of product (length byte % 32), 9 we ask for a video, 10 we
// ask for a share.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "engine/host/recording_host.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "fuzz/fuzz_target.h"
#include "rewards/lives/lives_model.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "store/host_protocol.h"
#include "store/host_requests.h"
#include "store/notify/host_callback_check.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"

namespace {

using C = GameHostCallback;

constexpr std::array<std::string_view, 7> kMethods = {
    C::kVideoReady,      C::kVideoWatched,      C::kItemBought,  C::kShareCompleted,
    C::kOfferwallStatus, C::kOfferwallCoinsGot, C::kShowOurBigAd};

using fuzz::Require;

// Everything a grant can change.
struct Goods {
    long long gold = 0;
    std::array<int, 7> tools{};
    int undo = 0;
    int lives = 0;
    int unlimited = 0;
    int piggy = 0;
    bool adsClosed = false;
    int bought = 0;

    static Goods Now() {
        Goods g;
        g.gold = DataManager::GetGoldCount();
        for (int t = 0; t < 7; ++t)
            g.tools[static_cast<std::size_t>(t)] = DataManager::GetToolCount(t);
        g.undo = DataManager::GetUnDoCount();
        g.lives = LivesModel::Instance().CurrentLives();
        g.unlimited = LivesModel::Instance().GetUnlimitedLeftTime() > 0 ? 1 : 0;
        g.piggy = PiggyBankModel::Instance().PiggyIndex();
        g.adsClosed = DataManager::GetAdsClose();
        g.bought = engine::PlayerPrefs::GetInt("HaveBoughtGold", 0);
        return g;
    }
    bool SameButGold(const Goods& o) const {
        return tools == o.tools && undo == o.undo && lives == o.lives && unlimited == o.unlimited &&
               piggy == o.piggy && adsClosed == o.adsClosed && bought == o.bought;
    }
    bool operator==(const Goods& o) const { return gold == o.gold && SameButGold(o); }
};

struct Book {
    std::array<int, 32> purchases{};
    bool video = false;
    int shares = 0;

    static Book Now() {
        Book b;
        const HostRequests& requests = SystemPorting::Requests();
        for (int p = 0; p < 32; ++p)
            b.purchases[static_cast<std::size_t>(p)] = requests.OutstandingPurchases(p);
        b.video = requests.VideoRequested();
        b.shares = requests.SharesRequested();
        return b;
    }
};

// One run of the game's receiver: a store, the recording host, the scene object "SystemNotify".
class World {
  public:
    World() {
        engine::PlayerPrefs::Install(&store_);
        engine::Host::Reset();
        auto host = std::make_unique<engine::RecordingHost>();
        host_ = host.get();
        engine::Host::Install(std::move(host));
        SystemPorting::ForgetRequests();
        SystemNotify::videoBonusType = 0;
        SystemNotify::shareBonusType = 0;
        engine::Host::Attach(scene_);
        scene_.CreateObject(std::string(C::kReceiverName))->AddComponent<SystemNotify>();
        scene_.Boot();
        scene_.Frame(0.02f);
    }
    ~World() {
        engine::Host::Reset();
        engine::PlayerPrefs::Install(nullptr);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Say(std::string method, std::string text) {
        host_->Inject(std::move(method), std::move(text));
        scene_.Frame(0.02f);
    }

  private:
    engine::MemoryStore store_;
    engine::Scene scene_;
    engine::RecordingHost* host_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const int kind = data[at] % 11;
        const std::size_t length = data[at + 1];
        at += 2;
        if (kind == 8) {
            SystemPorting::BuyItem(static_cast<int>(length % 32));
            continue;
        }
        if (kind == 9) {
            SystemPorting::OpenVideoAd();
            continue;
        }
        if (kind == 10) {
            SystemPorting::OpenShare();
            continue;
        }
        const std::size_t taken = length < size - at ? length : size - at;
        const std::string text(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
        const std::string method = kind < 7 ? std::string(kMethods[static_cast<std::size_t>(kind)]) : text;
        const std::string argument = kind < 7 ? text : std::string();

        const Goods before = Goods::Now();
        const Book asked = Book::Now();
        world.Say(method, argument);
        const Goods after = Goods::Now();
        const Book left = Book::Now();

        if (after == before) continue;
        // Something was granted: it must have settled a request of ours, once.
        if (method == C::kItemBought) {
            const auto product = host_callback::ParseProduct(argument);
            Require(product.has_value());
            const auto p = static_cast<std::size_t>(*product);
            Require(asked.purchases[p] == left.purchases[p] + 1);
        } else if (method == C::kVideoWatched) {
            Require(asked.video && !left.video);
            Require(after.bought == before.bought);
        } else if (method == C::kShareCompleted) {
            Require(asked.shares == left.shares + 1);
            Require(after.SameButGold(before));
        } else if (method == C::kOfferwallCoinsGot) {
            Require(after.SameButGold(before));
            Require(after.gold > before.gold &&
                    after.gold - before.gold <= host_callback::kMostOfferwallCoins);
        } else {
            Require(false);
        }
    }
    return 0;
}
