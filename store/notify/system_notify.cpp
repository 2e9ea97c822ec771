/*
 * Acts on the host's callbacks. OnHostCallback picks a Notify method by name, which has
 * host_callback::Judge check the text and settle the request before anything is granted. Most
 * rewards travel through static fields of PanelBonusGet, which must be set before the popup opens.
 * When it cannot open, PresentReward pays at once and stores the amounts, and Update shows them
 * later. Videos go first to a handler registered for their type, then to the built-in rewards.
 */
#include "store/notify/system_notify.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/booster_type.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/boxes/coin_fly.h"
#include "rewards/lives/lives_model.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/piggy/ui_piggy_bank.h"
#include "rewards/popup/panel_bonus_get.h"
#include "store/extra_coins.h"
#include "store/host_protocol.h"
#include "store/notify/host_callback_check.h"
#include "store/notify/product_table.h"
#include "store/panel_wait.h"
#include "store/promotions/promo_views.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(SystemNotify::isVideoReady, SystemNotify::actionVideoStatusChanged,
                       SystemNotify::videoBonusType, SystemNotify::shareBonusType, SystemNotify::OnBought,
                       SystemNotify::isOfferwallsReady, SystemNotify::OnOfferWall);

namespace {

using engine::PlayerPrefs;
using RewardVector = GameTables::RewardVector;

// Coins for the first seven random-coin videos, indexed by the stored count of those already
// watched.
constexpr std::array<int, 7> kRandomVideoCoins = {25, 18, 22, 16, 10, 9, 15};
// Tool i lies in slot 2 + i of a reward vector, so the seven tools take slots 2 to 8.
constexpr int kJokerSlot = 2;

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

// "You have got" n <item>: the success popup's line.
std::string GotLine(int count, int itemTextId) {
    return Text(23) + " " + std::to_string(count) + " " + Text(itemTextId);
}

void OpenSuccess(UISuccessfullType type, std::string content) {
    // The type and texts are set before the panel opens, so they are in place when it is shown.
    UISuccessful::SetType(type, Text(22), std::move(content));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

// The first framework can show the panel: it has been loaded before, or its builder is registered.
bool CanEnterPanel(PanelType type) {
    const PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) return false;
    if (panels->GetPanel(type) != nullptr) return true;
    const std::string name(PanelTypeName(type));
    return panels->gameObject().FindChild(name) != nullptr || engine::Prefabs::Has(name);
}

void EnterPanel(PanelType type) {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Error("SystemNotify: no panel manager to open {}", PanelTypeName(type));
        return;
    }
    panels->EnterPanel(type);
}

// Opens the reward popup; false when it could not be shown.
bool TryOpenRewardPopup() {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr || !CanEnterPanel(PanelType::BonusGet)) return false;
    panels->EnterPanel(PanelType::BonusGet);
    // Success is judged by what is on top afterwards, since a request to enter a panel does not
    // prove that it was shown.
    return dynamic_cast<PanelBonusGet*>(panels->TopPanel()) != nullptr;
}

// Fills the slots from the left. An entry that is missing or no integer counts as 0, and entries
// beyond the last slot are ignored: "5,,x,2" gives 5, 0, 0, 2 and zeros after that.
RewardVector ReadRewardVector(std::string_view text) {
    RewardVector v{};
    std::size_t slot = 0;
    while (!text.empty() && slot < v.size()) {
        const std::size_t comma = text.find(',');
        v[slot++] = host_callback::ParseInteger(text.substr(0, comma)).value_or(0);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return v;
}

// Writes every slot, zeros included, because ReadRewardVector knows a slot only by its position.
std::string WriteRewardVector(const RewardVector& v) {
    std::string text;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(v[i]);
    }
    return text;
}

// Leaves a panel only when the wait panel is the one on top, so any other panel stays open.
void CloseWaitPanel() {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) return;
    if (dynamic_cast<PanelWait*>(panels->TopPanel()) != nullptr) panels->ExitPanel();
}

int WatchRandomCount() {
    return PlayerPrefs::GetInt("watch_random_count", 0);
}

}  // namespace

// Setting a type again replaces its handler, and an empty function removes it, so a stored handler
// can be called without a check.
void SystemNotify::SetVideoRewardHandler(int type, std::function<void()> grant) {
    if (grant) {
        videoRewardHandlers_[type] = std::move(grant);
    } else {
        videoRewardHandlers_.erase(type);
    }
}

bool SystemNotify::HasVideoRewardHandler(int type) {
    return videoRewardHandlers_.contains(type);
}

void SystemNotify::SetFeedRewardHandler(std::function<void(int)> feed) {
    feedRewardHandler_ = std::move(feed);
}

void SystemNotify::Awake() {
    MonoSingleton::Awake();
    // Purchases asked for in an earlier run may be confirmed in this one.
    SystemPorting::RestoreRequests();
    // Finds a reward that an earlier run paid but could not show.
    unshownReward_ = PlayerPrefs::HasKey(kUnshownRewardKey);
    // Connected last, so that a callback already finds the restored requests and the reward flag.
    receiver_ = engine::Host::SetReceiver(
        [this](const std::string& method, const std::string& text) { OnHostCallback(method, text); });
}

void SystemNotify::Start() {
    if (SystemPorting::isVideoAndStoreTest) isVideoReady = true;
    // Raised even when nothing changed, so listeners that are already connected take up the
    // current state.
    actionVideoStatusChanged();
    // The ad configuration may have moved the video thresholds: the video buttons look again.
    onlineData_ = DataManager::OnOnlineDataGet.Connect([] { actionVideoStatusChanged(); });
}

void SystemNotify::Update() {
    // The flag spares a look into the preference store on every update; while it is set, showing
    // the reward is tried again each time.
    if (unshownReward_) ShowUnshownReward();
}

void SystemNotify::OnDestroy() {
    // The receiver's function holds this object's pointer, so it has to be cut off before the
    // object is gone.
    receiver_.Disconnect();
    onlineData_.Disconnect();
}

void SystemNotify::OnHostCallback(const std::string& method, const std::string& text) {
    using C = GameHostCallback;
    if (method == C::kVideoReady) return NotifyVideoReady(text);
    if (method == C::kVideoWatched) return NotifyVideoWatched(text);
    if (method == C::kItemBought) return NotifyItemBought(text);
    if (method == C::kShareCompleted) return NotifyShareCompleted(text);
    if (method == C::kOfferwallStatus) return NotifyOfferwallStatus(text);
    if (method == C::kOfferwallCoinsGot) return NotifyOfferwallCoinsGot(text);
    if (method == C::kShowOurBigAd) return NotifyShowOurBigAd(text);
    // Only a name that matched none of the above comes here. Judge knows the same names, so it
    // refuses and supplies the text for the log.
    const host_callback::Verdict verdict = host_callback::Judge(method, text, SystemPorting::Requests());
    engine::log::Error("SystemNotify: {}", verdict.reason);
}

void SystemNotify::NotifyVideoReady(const std::string& text) {
    const auto verdict = host_callback::Judge(GameHostCallback::kVideoReady, text, SystemPorting::Requests());
    if (verdict.kind == host_callback::Verdict::Kind::Refused) {
        engine::log::Error("SystemNotify: {}", verdict.reason);
        return;
    }
    // An empty text gives -1, which keeps the flag as it is but still raises the event below.
    if (verdict.value >= 0) isVideoReady = verdict.value == 1;
    actionVideoStatusChanged();
}

void SystemNotify::NotifyVideoWatched(const std::string& text) {
    const auto verdict =
        host_callback::Judge(GameHostCallback::kVideoWatched, text, SystemPorting::Requests());
    if (verdict.kind == host_callback::Verdict::Kind::Refused) {
        engine::log::Error("SystemNotify: a watched video reported: {}; nothing granted", verdict.reason);
        return;
    }
    // Copied first, so the statistics event names the video that was rewarded even if a handler
    // changes videoBonusType.
    const int type = videoBonusType;
    GrantVideoReward(type);
    SystemPorting::SendStatisticsToAndroid(StatisticsEvent::VideoWatched(type));
}

void SystemNotify::NotifyItemBought(const std::string& text) {
    // Done before the judging, so the wait panel also goes away when the confirmation is refused.
    CloseWaitPanel();
    const auto verdict = host_callback::Judge(GameHostCallback::kItemBought, text, SystemPorting::Requests());
    if (verdict.kind == host_callback::Verdict::Kind::Refused) {
        engine::log::Error("SystemNotify: {}; nothing granted", verdict.reason);
        return;
    }
    GrantProduct(verdict.value);
}

// Carries out a purchase that Judge has already settled, so it must run once for each
// confirmation. Both preferences are set for every product, the ad removal included.
void SystemNotify::GrantProduct(int product) {
    PlayerPrefs::SetInt("HaveBoughtGold", 1);
    PlayerPrefs::SetInt("no_ads", 1);
    // Remembered now, because with "HaveBoughtGold" set any badge that refreshes works the share
    // out as 0, and the last step needs to know whether a bonus applied.
    const float bonusShare = ExtraCoins::extraCoins;
    // Described while extraCoins still holds the share, since the coin amounts are read at this
    // moment.
    const ProductGrant grant = DescribeProduct(product);
    if (grant.countsAsCoinPurchase) DataManager::ChangeBuyGoldCount(1);
    if (!grant.boughtKey.empty()) PlayerPrefs::SetInt(grant.boughtKey, 1);
    if (!grant.statistics.empty()) SystemPorting::SendStatisticsToAndroid(grant.statistics);

    switch (grant.kind) {
        case ProductGrant::Kind::RewardVector:
            OpenRewardPopup(grant.vector);
            break;
        case ProductGrant::Kind::Pack:
            // The popup's static fields are filled before PresentReward, which reads bonusType to
            // build the vector if the popup cannot open.
            PanelBonusGet::bundleIdx = grant.bundleIdx;
            PanelBonusGet::jokerBonusType = grant.jokerBonusType;
            PanelBonusGet::bonusType = grant.pack;
            PresentReward();
            break;
        case ProductGrant::Kind::PiggyBank:
            UIPiggyBank::NotifyUserHaveBought();
            break;
        case ProductGrant::Kind::AdRemoval:
            DataManager::SetAdsClose(true);
            break;
    }
    // Comes after the switch, so the time is added once the reward has been presented.
    if (grant.unlimitedSeconds > 0) LivesModel::Instance().AddUnlimitedLivesTime(grant.unlimitedSeconds);
    OnBought();
    // Last on purpose: it sets extraCoins to 0 and raises its own signal, which must not happen
    // before the amounts have been read.
    if (bonusShare > 0) ExtraCoins::SetHasBoughtExtra(true);
}

void SystemNotify::NotifyShareCompleted(const std::string& text) {
    const auto verdict =
        host_callback::Judge(GameHostCallback::kShareCompleted, text, SystemPorting::Requests());
    if (verdict.kind == host_callback::Verdict::Kind::Refused) {
        engine::log::Error("SystemNotify: a completed share reported: {}; nothing granted", verdict.reason);
        return;
    }
    // Only share type 0 pays coins here. The request has been settled by now, so another type uses
    // it up without a reward.
    if (shareBonusType != 0) return;
    PlayerPrefs::SetInt("ShareGold", 1);
    PlayerPrefs::SetInt("ShareGoldAfter", 0);
    OpenRewardPopup({kShareCoins, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

void SystemNotify::NotifyOfferwallStatus(const std::string& text) {
    const auto verdict =
        host_callback::Judge(GameHostCallback::kOfferwallStatus, text, SystemPorting::Requests());
    // Needs no check for a refusal, because Judge answers every status text with 0 or 1. The event
    // follows even when the status stays the same.
    isOfferwallsReady = verdict.value == 1;
    OnOfferWall();
}

void SystemNotify::NotifyOfferwallCoinsGot(const std::string& text) {
    const auto verdict =
        host_callback::Judge(GameHostCallback::kOfferwallCoinsGot, text, SystemPorting::Requests());
    if (verdict.kind == host_callback::Verdict::Kind::Refused) {
        engine::log::Error("SystemNotify: {}; nothing granted", verdict.reason);
        return;
    }
    // The amount is 1 to 1000000 by now and goes into slot 0, the coins.
    OpenRewardPopup({verdict.value, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

void SystemNotify::NotifyShowOurBigAd(const std::string& /*text*/) {
    // Either function may be unset, which counts as not loaded; calling an empty one would throw.
    // The big ad goes first, then the panel of more games, and with neither loaded nothing opens.
    if (bigAdLoaded && bigAdLoaded()) {
        UIBigAd::ShowPromotion();
    } else if (moreGamesLoaded && moreGamesLoaded()) {
        EnterPanel(PanelType::MoreGame);
    }
}

// Way in for rewards given as plain amounts: it sets both static fields, so nothing is left over
// from an earlier pack.
void SystemNotify::OpenRewardPopup(const RewardVector& vector) {
    PanelBonusGet::normalBonus = vector;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    PresentReward();
}

// Needs PanelBonusGet's fields set by the caller. When the popup opens, nothing is granted here;
// otherwise the same reward is built, paid at once and remembered for showing.
void SystemNotify::PresentReward() {
    if (TryOpenRewardPopup()) return;
    const RewardVector granted = PanelBonusGet::BuildVector(PanelBonusGet::bonusType);
    PanelBonusGet::Grant(granted);
    // Kept with any reward still waiting to be shown, so the player sees everything that was paid.
    RewardVector kept = ReadRewardVector(PlayerPrefs::GetString(kUnshownRewardKey));
    // Adds slot by slot: 50 coins still waiting and 30 granted now are stored as 80. Slots without
    // a grant keep what they had.
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (granted[i] > 0) kept[i] = SaturatingSum(kept[i], granted[i]);
    PlayerPrefs::SetString(kUnshownRewardKey, WriteRewardVector(kept));
    // Makes Update try to show it in this run; in a later run Awake finds the stored key instead.
    unshownReward_ = true;
    engine::log::Warn(
        "SystemNotify: the reward popup cannot be shown; the reward is granted and shown later");
}

void SystemNotify::ShowUnshownReward() {
    // Checked before the record is touched, so the stored amounts stay in place until the popup
    // can be entered.
    if (!CanEnterPanel(PanelType::BonusGet)) return;
    const RewardVector kept = ReadRewardVector(PlayerPrefs::GetString(kUnshownRewardKey));
    // Key and flag go before the popup opens, so the same record is not shown twice.
    PlayerPrefs::DeleteKey(kUnshownRewardKey);
    unshownReward_ = false;
    PanelBonusGet::normalBonus = kept;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    // PresentReward has already paid these amounts. The mark is up only while this popup is opened
    // and comes down right after, so a later reward does not carry it.
    PanelBonusGet::alreadyGranted = true;
    TryOpenRewardPopup();
    PanelBonusGet::alreadyGranted = false;
}

void SystemNotify::GrantVideoReward(int type) {
    // A registered handler comes before everything else, so it can replace a built-in reward and
    // can also serve a negative type.
    if (const auto handler = videoRewardHandlers_.find(type); handler != videoRewardHandlers_.end()) {
        // Works on a copy, because the handler may set or remove the handler of its own type,
        // which would destroy the function while it runs.
        const std::function<void()> grant = handler->second;
        grant();
        return;
    }
    // A negative type without a handler ends here with no reward and no log entry.
    if (type < 0) return;
    switch (type) {
        case 0:
            return CoinVideo();
        case 1:
            // The key carries the current level, so the mark belongs to that level alone.
            PlayerPrefs::SetInt("FlyVideoBonus" + std::to_string(LevelDataManager::Instance().CurrentLevel()),
                                1);
            return EnterPanel(PanelType::FlyVideoBonus);
        case 6:
            return OpenRewardPopup({0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
        case 7: {
            const int box = DataManager::GetLevelBoxIndex();
            // The index is checked against the table before use; with no matching chest nothing
            // changes.
            if (box < 0 || box >= static_cast<int>(DataManager::levelBoxData.size())) {
                engine::log::Error("SystemNotify: no level chest {} to open sooner", box);
                return;
            }
            // The second value of the chest's row is passed as a negative, so it is taken off the
            // chest's time.
            return DataManager::ChangeLevelBoxTime(
                -DataManager::levelBoxData[static_cast<std::size_t>(box)][1]);
        }
        case 21:
            return RandomCoinsVideo();
        case 22:
        case 23:
        case 24:
            return BoosterVideo(type);
        default:
            break;
    }
    // The handler gets the type less 10: video 12 feeds 2 and video 27 feeds 17. Types 21 to 24
    // were dealt with in the switch, and 20 belongs to neither range.
    if ((type >= 10 && type <= 19) || type >= 25) {
        if (feedRewardHandler_) return feedRewardHandler_(type - 10);
        engine::log::Error("SystemNotify: no farm to feed for video {}; nothing granted", type);
        return;
    }
    // Types 2 to 5, 8, 9 and 20 have no built-in reward and end here when no handler is registered
    // for them.
    engine::log::Error("SystemNotify: the screen that grants video {} is not in the scene; nothing granted",
                       type);
}

void SystemNotify::CoinVideo() {
    // The count is read before this video is added to it, so the comparison is with the videos
    // watched earlier. On a match the player gets one joker in place of the coins.
    if (DataManager::GetVideoCount() == kFifthVideoOfTheDay) {
        RewardVector joker{};
        joker[kJokerSlot] = 1;
        OpenRewardPopup(joker);
    } else {
        DataManager::ChangeGoldCount(kVideoCoins);
        EnterPanel(PanelType::VideoAgain);
    }
    // Runs after both branches, so the joker video counts as well and the next one pays coins
    // again.
    DataManager::ChangeVideoCount(1);
}

void SystemNotify::RandomCoinsVideo() {
    const int watched = WatchRandomCount();
    // With 2 watched the player gets 22 coins. From 7 on, or with a negative stored count, the
    // amount is drawn at random, so the table is never read outside its range.
    const int coins = watched >= 0 && watched < static_cast<int>(kRandomVideoCoins.size())
                          ? kRandomVideoCoins[static_cast<std::size_t>(watched)]
                          : engine::Random::Global().Range(8, 25);
    DataManager::ChangeGoldCount(coins);
    OpenSuccess(UISuccessfullType::Coins, GotLine(coins, 49));
    // Stored after the amount was picked, so the next video moves on to the next entry.
    PlayerPrefs::SetInt("watch_random_count", SaturatingSum(watched, 1));
}

// Everything follows from the video type by fixed offsets: video 22 means booster 3, success type
// 4 and text 26, and video 24 means 5, 6 and 28. The values of both enums and the text numbers
// must keep this spacing.
void SystemNotify::BoosterVideo(int type) {
    constexpr int kCount = 1;  // the jackpot's booster count
    BoosterModel::Instance().ChangeCount(static_cast<BoosterType>(type - 19), kCount, true);
    OpenSuccess(static_cast<UISuccessfullType>(type - 18), GotLine(kCount, type + 4));
}

void SystemNotify::GrantToolUnlockVideo(int toolIndex) {
    if (toolIndex < 0 || toolIndex > 6) {
        engine::log::Error("SystemNotify: no tool {} to unlock", toolIndex);
        return;
    }
    DataManager::SetToolStatus(toolIndex, false);
    RewardVector tools{};
    // Gives two of the unlocked tool: tool 0 goes into slot 2 and tool 6 into slot 8. The range
    // check above keeps the slot within the tools.
    tools[static_cast<std::size_t>(kJokerSlot + toolIndex)] = 2;
    OpenRewardPopup(tools);
}

// Picks the row of the second prize: boxType 0 reads the level chests, any other value the star
// chests.
RewardVector SystemNotify::TwiceBonusRow(int boxType) {
    const auto pick = [](const auto& table, int row) {
        const int last = static_cast<int>(table.size()) - 1;
        // A row outside the table becomes the last one, so later chests repeat the final prize.
        // The table must hold at least one row.
        return table[static_cast<std::size_t>(row < 0 || row > last ? last : row)];
    };
    // The star index is lowered by one to give the row, so index 1 reads row 0, while index 0
    // gives -1 and with it the last row.
    if (boxType != 0) return pick(DataManager::starBoxTwiceBonus, DataManager::GetStarBonusIndex() - 1);
    return pick(DataManager::levelBoxTwiceBonus, DataManager::GetLevelBoxIndex());
}

void SystemNotify::GrantTwiceBonus(int boxType) {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Error("SystemNotify: no panel manager for the chest's second prize; nothing granted");
        return;
    }
    // GetBonus waits for the coins to land, so it runs as a coroutine on the panel manager.
    panels->StartCoroutine(GetBonus(TwiceBonusRow(boxType)));
}

// Pays the coins by a fly and the other slots by the popup. The vector is taken by value, so the
// coroutine keeps its own copy while it is suspended.
engine::Routine SystemNotify::GetBonus(RewardVector vector) {
    AudioManager* runner = AudioManager::instance();
    PanelManager* panels = PanelManager::instance();
    // Only coins need the sound player and the panel root. Without them the coins are logged as
    // not paid, and the other slots still go on to the popup.
    if (vector[0] > 0 && (runner == nullptr || panels == nullptr)) {
        engine::log::Error("SystemNotify: no sound player or panel root to fly {} coins; not paid",
                           vector[0]);
    } else if (vector[0] > 0) {
        // Named first: the compiler mishandles temporaries inside a co_await expression.
        CoinFlyArt art{goldTemplate, goldCountText, interval};
        engine::Routine fly =
            FlyCoins(engine::Handle<engine::Component>(runner),
                     engine::Handle<engine::GameObject>(&panels->gameObject()), vector[0], std::move(art));
        // The fly ends when its last token has paid, so the popup for the rest opens after the
        // coins have arrived.
        co_await fly;
    }
    // Coins are the fly's part; left in the vector, they would be passed to the popup too.
    vector[0] = 0;
    bool more = false;
    for (std::size_t i = 1; i < vector.size(); ++i)
        more = more || vector[i] > 0;
    // A prize of coins alone opens no popup.
    if (more) OpenRewardPopup(vector);
}
