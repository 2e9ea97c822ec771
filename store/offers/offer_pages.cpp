/*
 * Fills, times and lays out the offer pages, and moves the pager's strip between them. The pager's
 * GetData collects the pages and runs each one's Init, which must come before entry because Init
 * sets the pack that prices, counts and countdown are looked up by. On entry each page shows or
 * hides itself by its remaining time; the pager then counts the armed ones, closes the gaps and
 * scrolls to the first. Buying only sends a product number to SystemPorting; no goods are granted
 * here.
 */
#include "store/offers/offer_pages.h"

#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/gift_data.h"
#include "foundation/panels/panel_manager.h"
#include "store/system_porting.h"

namespace {

constexpr const char* kShowTime = "ShowTime";
constexpr const char* kShowExit = "ShowExit";

// Splits at commas and keeps empty pieces, so "4.99,,9.99" gives three and an empty text gives one
// empty piece. For the last piece the length is npos - start, which substr cuts to the end of the
// text.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

}  // namespace

void PanelGiftBase::Init() {
    animator = gameObject().GetComponent<engine::Animator>();
    // Must precede the two Show calls: until it is set, giftType is StarterPack and every page
    // would show that pack's figures.
    giftType = Pack();
    ShowPrice();
    ShowBonus();
    StartShowTime(0);
}

void PanelGiftBase::StartShowTime(float first) {
    // Cancelling first keeps a single ticker per page however often this is called.
    CancelInvoke(kShowTime);
    InvokeRepeating(kShowTime, first, 1, [this] { ShowTime(); });
}

void PanelGiftBase::OnEnter() {
    gameObject().SetActive(true);
    if (auto* exit = exitButton.Get()) exit->SetActive(false);
    CancelInvoke(kShowExit);
    Invoke(kShowExit, 2, [this] { ShowExit(); });
    // The page's active state set here is what LayOutPages later reads to decide whether it takes
    // a place.
    gameObject().SetActive(TimerGiftIcon::GetTimerPackTime(giftType) > 0);
}

void PanelGiftBase::OnExit() {
    if (auto* a = animator.Get()) a->SetTrigger("Close");
}

void PanelGiftBase::ShowPrice() {
    const std::vector<std::string> prices = Pieces(TimerGiftIcon::PackOf(giftType).price);
    for (std::size_t i = 0; i < priceText.size() && i < prices.size(); ++i)
        if (auto* text = priceText[i].Get()) text->SetText("$" + prices[i]);
}

void PanelGiftBase::ShowBonus() {
    const std::vector<int>& bonus = TimerGiftIcon::PackOf(giftType).bonus;
    for (std::size_t i = 0; i < bonusText.size() && i < bonus.size(); ++i)
        if (auto* text = bonusText[i].Get()) text->SetText(Prefix(i) + std::to_string(bonus[i]));
}

void PanelGiftBase::ShowTime() {
    if (auto* text = timeText.Get())
        text->SetText(TimerGiftIcon::TimeText(TimerGiftIcon::GetTimerPackTime(giftType)));
}

void PanelGiftBase::ShowExit() {
    if (auto* exit = exitButton.Get()) exit->SetActive(true);
}

void PanelGiftBase::Buy(int product) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    SystemPorting::BuyItem(product);
}

void PanelExtraGold::BuyIndex(int index) {
    if (index < 0 || index > 2) return;
    // Index 0 to 2 becomes product 21 to 23.
    Buy(21 + index);
}

void PanelJokerPack::BuyIndex(int index) {
    if (index < 0 || index > 2) return;
    Buy(17 + index);
}

void PanelJokerPack::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

int PanelSeasonGift::SeasonOf(int month) {
    if (month >= 3 && month <= 5) return 0;
    if (month >= 6 && month <= 8) return 1;
    if (month >= 9 && month <= 11) return 2;
    // Winter is also the answer for any number outside 1 to 12.
    return 3;
}

// Unlike the base, starts no countdown: this page ticks from entry to exit only.
void PanelSeasonGift::Init() {
    animator = gameObject().GetComponent<engine::Animator>();
    giftType = Pack();
    ShowTittle();
    ShowPrice();
    ShowBonus();
}

void PanelSeasonGift::OnEnter() {
    PanelGiftBase::OnEnter();
    // Written at once because the ticker's first call comes a second later.
    ShowTime();
    StartShowTime(1);
}

void PanelSeasonGift::OnExit() {
    CancelInvoke(kShowTime);
}

void PanelSeasonGift::ShowTittle() {
    if (auto* exit = exitButton.Get()) exit->SetActive(false);
    CancelInvoke(kShowExit);
    Invoke(kShowExit, 2, [this] { ShowExit(); });
    const engine::DeviceClock* clock = engine::DeviceClock::Installed();
    // Without a clock the month counts as January, so the winter title shows.
    const int season = SeasonOf(clock != nullptr ? clock->Now().month() : 1);
    for (std::size_t i = 0; i < tittle.size(); ++i)
        if (auto* t = tittle[i].Get()) t->SetActive(static_cast<int>(i) == season);
}

void PanelTimerGift::GetData() {
    PanelBase::GetData();
    // Cleared so that a repeated call does not list pages twice.
    panelGiftBase.clear();
    for (PanelGiftBase* page : gameObject().GetComponentsInChildren<PanelGiftBase>(true)) {
        panelGiftBase.emplace_back(page);
        page->Init();
    }
}

void PanelTimerGift::OnEnter() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::OpenGiftPanel);
    gameObject().SetActive(true);
    if (auto* backdrop = mask.Get()) engine::DoFade(*backdrop, 0.85f, 0.5f);
    giftIndexMax = 0;
    const int first = engine::PlayerPrefs::GetInt("TimerGiftType", 0);
    for (auto& handle : panelGiftBase) {
        PanelGiftBase* page = handle.Get();
        if (page == nullptr) continue;
        page->OnEnter();
        // The pack stored in the preferences goes to the front; this must happen before
        // LayOutPages, which places pages by sibling order.
        if (static_cast<int>(page->giftType) == first) page->gameObject().SetAsFirstSibling();
        if (TimerGiftIcon::GetTimerPackTime(page->giftType) > 0) ++giftIndexMax;
    }
    LayOutPages();
    giftIndex = 0;
    if (auto* strip = scrollRect.Get()) strip->transform().SetLocalPosition({0, 0, 0});
    ScrollGift(0);
}

void PanelTimerGift::LayOutPages() {
    engine::GameObject* strip = scrollRect.Get();
    if (strip == nullptr) return;
    // The armed pages one after another in their sibling order; the others take no place.
    int place = 0;
    for (std::size_t i = 0; i < strip->childCount(); ++i) {
        engine::GameObject* page = strip->child(i);
        if (page == nullptr || !page->activeSelf()) continue;
        const engine::Vec3 at = page->transform().localPosition();
        // Only active pages advance the place: if just the second and fourth children are active,
        // they stand at x 0 and 920.
        page->transform().SetLocalPosition({kPageWidth * static_cast<float>(place++), at.y, at.z});
    }
}

void PanelTimerGift::ScrollGift(int value) {
    int i = giftIndex + value;
    if (i < 0) i = 0;
    // With three armed pages, index 2 plus 1 gives 3 and is held at 2, a strip position of -1840.
    giftIndex = i < giftIndexMax ? i : giftIndexMax - 1;
    // With no armed page the index stays at the first place rather than before it.
    if (giftIndex < 0) giftIndex = 0;
    if (auto* strip = scrollRect.Get()) {
        // Ends a slide still running, so two tweens do not pull x at once. The target comes from
        // the index, not the current position, so quick taps still land on a page edge.
        engine::DoKill(strip->transform());
        engine::DoLocalMoveX(strip->transform(), static_cast<float>(giftIndex) * -kPageWidth, 0.5f);
    }
    if (auto* o = last.Get()) o->SetActive(giftIndex > 0);
    if (auto* o = next.Get()) o->SetActive(giftIndex < giftIndexMax - 1);
}

void PanelTimerGift::OnExit() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::PanelExit);
    if (auto* backdrop = mask.Get()) {
        // The fade can outlive the panel, so the callback holds a handle and does nothing once the
        // panel is gone.
        engine::DoFade(*backdrop, 0, 0.5f).OnComplete([self = engine::Handle<PanelTimerGift>(this)] {
            if (auto* panel = self.Get()) panel->gameObject().SetActive(false);
        });
    } else {
        gameObject().SetActive(false);
    }
    for (auto& handle : panelGiftBase)
        if (PanelGiftBase* page = handle.Get()) page->OnExit();
}

void PanelTimerGift::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}
