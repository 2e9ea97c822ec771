// The start of a pyramid level as the player sees it: the cards flying in from the dealer's spot along
// their curves, the draw pile arriving card by card, the UFO that brings the UFO joker, the start banner
// with the level's goal, and the offer of a tool the level has reached. Also the streak's daily record,
// the level task's count, the missed-move hint and the save slot's taps.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/game_tables.h"
#include "foundation/effects/my_tool.h"
#include "foundation/panels/panel_manager.h"
#include "localisation/multi_language.h"
#include "match/banner/start_tip.h"
#include "match/results/panel_tool_unlock.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"
#include "pyramid/save_area.h"

CORVANE_RESET_AT_START(GameManager::showToolArrow);

namespace {

// Where the dealer's hand is, in the controller's units: the cards leave from there.
constexpr engine::Vec3 kStartPos{0, -6, 0};
// The UFO waits off the left edge and hovers over the table's middle while it drops its joker.
constexpr engine::Vec3 kUfoAway{-16, 4, 0};
constexpr engine::Vec3 kUfoHover{-2, -3, 0};

constexpr int kTextCollect = 47;
constexpr int kTextCardsInARow = 186;
constexpr int kTextLevel = 89;

void Sound(SoundName name) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(name);
}

// The suit tasks count a pyramid card by its colour: colour 0 counts for spades, 1 for clubs; the
// other two suits have no colour of their own here.
bool CountsForTask(TaskType task, const pyramid::CardState& card) {
    switch (task) {
        case TaskType::CardA:
            return card.cardValue == 0;
        case TaskType::CardJ:
            return card.cardValue == 10;
        case TaskType::CardQ:
            return card.cardValue == 11;
        case TaskType::CardK:
            return card.cardValue == 12;
        case TaskType::CardSpade:
            return card.cardColor == 0;
        case TaskType::CardClub:
            return card.cardColor == 1;
        case TaskType::CardHeart:
            return card.cardColor == 2;
        case TaskType::CardDiamond:
            return card.cardColor == 3;
        default:
            return false;
    }
}

}  // namespace

void GameManager::DealViews() {
    dealing_ = true;
    const pyramid::Layout& layout = board_.layout();
    const auto& table = board_.tableCardList();
    for (std::size_t i = 0; i < table.size(); ++i) {
        pyramid::Card* view = views_[static_cast<std::size_t>(table[i])];
        if (!view) continue;
        engine::Transform& t = view->transform();
        engine::DoKill(t);
        int order = 0;
        const engine::Vec3 end = RestingPlace(table[i], order);
        const float endScale = tableScale_;
        const int layer = board_.card(table[i]).x;
        const bool top = layer == layout.layers - 1;
        const float delay = 0.05f * static_cast<float>(i + 1);
        const float flight = top ? 1.0f : 0.75f;
        // The top layer swings out wide and comes back in; the lower ones take one curve.
        std::vector<engine::Vec3> path;
        engine::Vec3 from = kStartPos + engine::Vec3{0, 0, -0.1f * static_cast<float>(layer)};
        if (top) {
            from = from + engine::Vec3{0, -10, 0};
            const engine::Vec3 wide = end + engine::Vec3{3, 3, 0};
            path = MyTool::GetCurve(from, wide, 0.5f, 10, true);
            const std::vector<engine::Vec3> back = MyTool::GetCurve(wide, end, 0.5f, 10, true);
            path.insert(path.end(), back.begin() + 1, back.end());
        } else {
            path = MyTool::GetCurve(from, end, 0.5f, 10, false);
        }
        if (path.empty()) path.push_back(end);
        path.back() = end;
        t.SetLocalPosition(from);
        t.SetLocalScale({top ? 2.0f : 1.5f, top ? 2.0f : 1.5f, 1});
        t.SetLocalEulerAngles({0, 0, top ? -90.0f : 150.0f});
        engine::DoLocalPath(t, path, flight, engine::PathType::CatmullRom).SetDelay(delay);
        engine::DoScale(t, {endScale, endScale, 1}, flight).SetDelay(delay);
        engine::DoLocalRotate(t, {0, 0, 0}, flight - 0.2f).SetDelay(delay + 0.2f);
        engine::DoPunchRotation(t, {0, 0, top ? 15.0f : -15.0f}, 1.0f, 6, 1).SetDelay(delay + flight);
        // Every card flies in on its back; one the layout deals face up turns over once it has settled.
        view->ResetView();
        if (board_.card(table[i]).cellCode % 2 != 0)
            view->HalfTurn(delay + flight + 1.0f, 0.3f, pyramid::Card::Side::Back);
    }
    // The draw pile slides in from the left, one card after another.
    const auto& hand = board_.handCardList();
    for (std::size_t j = 0; j < hand.size(); ++j) {
        pyramid::Card* view = views_[static_cast<std::size_t>(hand[j])];
        if (!view) continue;
        engine::Transform& t = view->transform();
        engine::DoKill(t);
        int order = 0;
        const engine::Vec3 end = RestingPlace(hand[j], order);
        const engine::Vec3 from = end + engine::Vec3{-15, 0, 0};
        t.SetLocalScale({1.1f, 1.1f, 1});
        std::vector<engine::Vec3> path = MyTool::GetCurve(from, end, 0.2f, 10, true);
        if (path.empty()) path.push_back(end);
        path.back() = end;
        t.SetLocalPosition(from);
        engine::DoLocalPath(t, path, 0.8f, engine::PathType::CatmullRom)
            .SetEase(engine::Ease::InOutSine)
            .SetDelay(0.05f * static_cast<float>(j))
            .OnComplete([] { Sound(SoundName::CardAniDone); });
    }
    // Boss jokers lie beside the draw pile from the start.
    const auto& boss = board_.bossCardList();
    for (int id : boss)
        if (pyramid::Card* view = views_[static_cast<std::size_t>(id)]) {
            int order = 0;
            engine::DoKill(view->transform());
            view->transform().SetLocalPosition(RestingPlace(id, order));
            view->transform().SetLocalScale({1.1f, 1.1f, 1});
        }
    // The UFO joker arrives by air after the deal.
    const bool ufoJoker = level_ > 9 && engine::PlayerPrefs::GetInt("UFO", 0) == 1 && !boss.empty();
    if (ufoJoker) {
        ufoCard_ = boss.back();
        if (pyramid::Card* view = views_[static_cast<std::size_t>(ufoCard_)])
            view->transform().SetLocalScale({0, 0, 1});
        const int tableCount = static_cast<int>(table.size());
        const float t = std::max(static_cast<float>(hand.size()) * 0.05f + 0.8f, tableCount * 0.05f + 0.75f);
        StartCoroutine(UFOCardAni(ufoCard_, t + 1));
    }
}

engine::Routine GameManager::UFOCardAni(int cardId, float delay) {
    engine::GameObject* flyer = ufo.Get();
    if (!flyer) {
        ufoCard_ = -1;
        Refresh();
        co_return;
    }
    engine::Transform& u = flyer->transform();
    u.SetLocalPosition(kUfoAway);
    co_await engine::Wait(delay + 0.5f + static_cast<float>(board_.handCardList().size()) * 0.05f);
    flyer->SetActive(true);
    if (engine::GameObject* light = ufoLight.Get()) light->SetActive(false);
    engine::DoLocalMove(u, kUfoHover, 0.5f);
    co_await engine::Wait(0.5f);
    if (engine::GameObject* light = ufoLight.Get()) light->SetActive(true);
    co_await engine::Wait(0.3f);
    Sound(SoundName::UFOBonus);
    pyramid::Card* view = cardId >= 0 && cardId < static_cast<int>(views_.size())
                              ? views_[static_cast<std::size_t>(cardId)]
                              : nullptr;
    if (view && board_.PileOf(cardId) == pyramid::Pile::Boss) {
        int order = 0;
        const engine::Vec3 end = RestingPlace(cardId, order);
        engine::Transform& t = view->transform();
        engine::DoKill(t);
        t.SetLocalPosition(kUfoHover + engine::Vec3{1, 0, 0});
        engine::DoLocalMove(t, end, 0.5f).SetEase(engine::Ease::OutQuad);
        engine::DoScale(t, {1.1f, 1.1f, 1}, 0.5f).SetEase(engine::Ease::OutQuad);
    }
    ufoCard_ = -1;
    co_await engine::Wait(0.7f);
    RefreshHud();
    if (engine::GameObject* light = ufoLight.Get()) light->SetActive(false);
    co_await engine::Wait(0.5f);
    engine::DoLocalMove(u, kUfoAway, 0.5f);
    co_await engine::Wait(1.0f);
    flyer->SetActive(false);
}

void GameManager::ShowStartBanner(StartTip& banner) {
    if (banner.levelText)
        banner.levelText->SetText(MultiLanguage::GetLanguageStringById(kTextLevel) + " " +
                                  std::to_string(level_));
    const auto setLine = [](engine::GameObject* slot, const char* child, const std::string& text) {
        if (!slot) return;
        if (engine::GameObject* line = slot->FindChild(child))
            if (auto* label = line->GetComponent<engine::Text>()) label->SetText(text);
    };
    const std::string collect = MultiLanguage::GetLanguageStringById(kTextCollect);
    setLine(banner.normalSlot, "Gold", collect + " " + std::to_string(board_.targetCard()));
    setLine(banner.blueSlot, "Gold", collect + " " + std::to_string(board_.targetCard()));
    setLine(banner.blueSlot, "Blue", std::to_string(std::max(0, board_.blueCardCount())));
    (void)kTextCardsInARow;  // the combo line is the banner's own (ShowLanguage)
    banner.ShowStartTip(board_.targetCard());
}

void GameManager::UnLockTool() {
    const auto& unlockAt = GameTables::toolUnlockLevel;
    PanelManager* panels = PanelManager::instance();
    if (!panels) return;
    if (level_ >= unlockAt[0] && DataManager::IsToolLocked(0)) {
        PanelToolUnLock::toolIndex = 0;
        panels->EnterPanel(PanelType::ToolUnLock);
    } else if (level_ >= unlockAt[1] && DataManager::IsToolLocked(1)) {
        PanelToolUnLock::showTip = true;
        PanelToolUnLock::toolIndex = 1;
        panels->EnterPanel(PanelType::ToolUnLock);
    }
}

void GameManager::ShowToolArrow(int index) {
    if (showToolArrow) {
        canTouch = false;
        showToolArrow(true, index);
        return;
    }
    // Without the tool bar's arrow nothing would give the table back: it stays open to taps.
    engine::log::Warn("GameManager: no tool bar to point at tool {}; the table stays open", index);
}

std::vector<int> GameManager::MissTip() {
    std::vector<int> hinted;
    for (int id : board_.HaveCardToPick())
        if (board_.card(id).cardValue != 100) hinted.push_back(id);
    ShowMissed(hinted);
    return hinted;
}

void GameManager::RecordCombo(int combo) {
    // The day's best streak, for the combo task, while that task is open and short of its 15.
    constexpr int kComboTaskTarget = 15;
    const int stored = engine::PlayerPrefs::GetInt("CompleteCombo", 0);
    if (stored < combo && engine::PlayerPrefs::GetInt("DailyTaskBonus1", 0) == 0 && stored < kComboTaskTarget)
        engine::PlayerPrefs::SetInt("CompleteCombo", combo);
}

void GameManager::CountTaskCard(int cardId, int delta) {
    if (cardId < 0 || cardId >= static_cast<int>(board_.cards().size())) return;
    if (CountsForTask(DataManager::GetTaskType(), board_.card(cardId))) DataManager::ChangetTaskCount(delta);
}

pyramid::UI_SaveArea* GameManager::saveArea() const {
    engine::GameObject* slot = saveSlot.Get();
    return slot ? slot->GetComponent<pyramid::UI_SaveArea>() : nullptr;
}

void GameManager::OnSaveSlotTapped() {
    if (!started_ || isGameOver || !canTouch) return;
    pyramid::UI_SaveArea* slot = saveArea();
    // Level 17's tutorial reaches the slot through the card taps.
    if (!slot || level_ == 17) {
        SaveCard();
        return;
    }
    slot->OnButtonTaped();
}
