/*
 * Prepares a pyramid level and brings it to its first draw. Initialize clears the last level,
 * loads the layout, deals the board from one seed, hooks the board's events to the display, builds
 * a view for each card and starts StartSequence. That routine waits for the deal, reveals the
 * table, runs the chosen tools and hands over to the start banner, or goes straight on when there
 * is none. NotifyStartTipFinish then draws the first card and opens the table to taps. ResetData
 * can run at any point in between, so it stops the routines before it clears the state they use.
 */
#include "pyramid/game_manager.h"

#include <algorithm>
#include <optional>
#include <random>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/core/transform.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ciphers/cipher_keys.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/boot_order.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "foundation/time/time_manager.h"
#include "match/banner/start_tip.h"
#include "match/results/panel_continue.h"
#include "pyramid/card.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/layout/cell_codes.h"
#include "pyramid/save_area.h"
#include "pyramid/tools/tool_in_play.h"
#include "store/promotions/ad_manager.h"
#include "store/system_porting.h"

namespace {

// Preference key that counts how often a level was entered, such as "EnterLevel12Count" for level
// 12.
std::string EntryKey(int level) {
    return "EnterLevel" + std::to_string(level) + "Count";
}

bool FixedAllTimeStage(int level) {
    return std::find(GameTables::fixedAllTimeStage.begin(), GameTables::fixedAllTimeStage.end(), level) !=
           GameTables::fixedAllTimeStage.end();
}

}  // namespace

int GameManager::BootOrder() const {
    return boot_order::kGameManager;
}

void GameManager::Awake() {
    instance_ = engine::Handle<GameManager>(this);
    Register(this);
    PanelLinks::setPyramidCanTouch = [](bool touch) {
        // The controller is looked up on each call instead of being captured, so the link does
        // nothing once the controller is gone.
        if (GameManager* manager = GameManager::instance()) manager->canTouch = touch;
    };
    LevelDataManager::SetGameStartTimes(LevelDataManager::GameStartTimes() + 1);
    AdManager::Create(scene());
    TimeManager::Create();
    // Each pyramid level entered through the switcher counts its video offers of more cards anew.
    playScreenStarted_ =
        SceneManager::playScreenStarted.Connect([] { PanelContinue::levelVideoAddCardsTimes = 0; });
    // With no panel open the back key puts an armed hammer down.
    PanelLinks::takeBackKey = [] {
        GameManager* manager = GameManager::instance();
        if (!manager || !manager->isUseTool2) return false;
        manager->DisarmHammer();
        return true;
    };
    if (engine::GameObject* screen = playScreen.Get()) screen->SetActive(false);
    if (engine::GameObject* root = world.Get()) root->SetActive(false);
}

void GameManager::Start() {
    const int level = StartPyramidLevelSetting();
    if (level == 0) return;
    // After the boot's own first frame, so the switchers have started.
    Invoke("StartPyramidLevel", 0, [level] {
        SceneManager* switcher = SceneManager::instance();
        if (!switcher) {
            engine::log::Error("start_pyramid_level {}: no pyramid switcher; the level is not started",
                               level);
            return;
        }
        engine::log::Info("start_pyramid_level: the mode selector holds the pyramid mode; going to level {}",
                          level);
        SceneMngr::currrentGame = CurrentGame::SolitairePyramid;
        // The level is stored before the scene switch because Initialize reads it back from
        // LevelDataManager.
        LevelDataManager::Instance().SetCurrentLevel(level);
        switcher->LoadScene1(switcher->nowScene, SceneType::Play, false);
    });
}

// Returns 0 both for an unset or empty setting, silently, and for text that is no number or lies
// outside 1 to stageMax, with a logged error. Start treats 0 as nothing to open.
int GameManager::StartPyramidLevelSetting() {
    const auto text = engine::Settings::Find("start_pyramid_level");
    if (!text || text->empty()) return 0;
    const std::optional<int> parsed = engine::ParseStrictInt(*text, {.plus = false});
    const int level = parsed.value_or(0);
    if (!parsed || level < 1 || level > GameTables::stageMax) {
        engine::log::Error("start_pyramid_level must be a level from 1 to {}, not \"{}\"; ignored",
                           GameTables::stageMax, *text);
        return 0;
    }
    return level;
}

std::optional<pyramid::Layout> GameManager::LoadLayout(int level) {
    if (level < 1 || level > GameTables::stageMax) {
        engine::log::Error("GameManager: no layout for level {}", level);
        return std::nullopt;
    }
    const std::string name = "Map/" + pyramid::LayoutLevelName(level);
    const auto packaged = engine::Resources::LoadText(name);
    // The packaged text is required even when a download exists: without it the level is refused
    // before the download is looked at.
    if (!packaged) {
        engine::log::Error("GameManager: the layout {} is not packaged", name);
        return std::nullopt;
    }
    const std::string key = CipherKeys::LayoutKey();
    // A download takes the packaged text's place only when it reads as a whole layout.
    if (auto it = LayoutDownload::mapData.find(level); it != LayoutDownload::mapData.end()) {
        pyramid::LayoutResult downloaded = pyramid::DecodeLayoutText(it->second, key);
        if (downloaded.layout) return std::move(downloaded.layout);
        engine::log::Warn(
            "GameManager: the downloaded layout of level {} is refused ({}); the packaged one is used", level,
            downloaded.error);
    }
    pyramid::LayoutResult read = pyramid::DecodeLayoutText(*packaged, key);
    if (!read.layout) engine::log::Error("GameManager: the layout {} is refused: {}", name, read.error);
    return std::move(read.layout);
}

// A layout's own non-zero scale wins. Otherwise the scale comes from the extent of the filled
// cells, so the layout needs at least one; a single cell gives m = 2 and r = 2, which keeps both
// halved divisors at 1 or more. The smaller of the two fits is used, and never more than 1.2.
float GameManager::TableScale(const pyramid::Layout& layout) {
    if (layout.scale != 0) return layout.scale;
    int minRow = 1000, maxRow = -1, minCol = 1000, maxCol = -1;
    for (int l = 0; l < layout.layers; ++l)
        for (int r = 0; r < layout.rows; ++r)
            for (int c = 0; c < layout.columns; ++c)
                if (layout.Cell(l, r, c) != 0) {
                    minRow = std::min(minRow, r), maxRow = std::max(maxRow, r);
                    minCol = std::min(minCol, c), maxCol = std::max(maxCol, c);
                }
    // With filled rows 0 to 6 and columns 0 to 12, m is 8 and r is 14: the width fit is 0.88, the
    // height fit 0.8, and the table gets 0.8. With m = 6 and r = 12 the formulas apply and give
    // about 0.93 and 0.96, so 0.93 is used.
    const int m = maxRow - minRow + 2;
    const int r = maxCol - minCol + 2;
    const float heightFit = 477.0f / (static_cast<float>(m / 2) * 170.5f);
    float widthFit = 630.0f / (static_cast<float>(r / 2) * 108.9f);
    if (r == 14) widthFit = 0.88f;
    if (r == 15) widthFit = 0.8f;
    if (r == 16) widthFit = 0.77f;
    if (r == 18) widthFit = 0.69f;
    const float fit = std::min(widthFit, m == 8 ? 0.8f : heightFit);
    return std::min(fit, 1.2f);
}

float GameManager::TableLift(const pyramid::Layout& layout) {
    if (!layout.cardPos.empty()) return 2.7f;
    int minRow = 1000, maxRow = -1;
    for (int l = 0; l < layout.layers; ++l)
        for (int r = 0; r < layout.rows; ++r)
            for (int c = 0; c < layout.columns; ++c)
                if (layout.Cell(l, r, c) != 0) minRow = std::min(minRow, r), maxRow = std::max(maxRow, r);
    // Filled rows centred in the grid cancel out and leave 2.7: rows 0 to 6 of 8 give 0 + 6 + 2 -
    // 8 = 0. Rows 3 to 6 of 8 give 3, so a lift of 5.7.
    return static_cast<float>(minRow + maxRow + 2 - layout.rows) + 2.7f;
}

// Puts the controller back to its state before a level, with the play screen hidden. Initialize
// calls it first, so whatever the new level needs shown or set has to come after this call.
void GameManager::ResetData() {
    StopAllCoroutines();
    CancelInvoke();
    ResetTips();
    ResetBonusWidgets();
    canTouch = false;
    canTouchUI = false;
    isUseTool2 = false;
    tool2CardList.clear();
    tool2Cost = 0;
    toolsRunning_ = 0;
    shownScore_ = -1;
    if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) ui->ResetData();
    currentBlueCard = 0;
    currentScore = 0;
    currentStarCount = 0;
    isGameOver = false;
    started_ = false;
    GameTables::isEndGame = false;
    board_ = pyramid::Board();
    dealing_ = false;
    ufoCard_ = -1;
    // Each level puts its cards away, and records its stars, once.
    recycled_ = false;
    starsRecorded_ = false;
    passing_ = false;
    if (engine::GameObject* flyer = ufo.Get()) flyer->SetActive(false);
    // The routines and timers that would put them away are stopped: the won banner and the puffs of
    // dust go now.
    if (engine::GameObject* banner = passTip.Get()) banner->SetActive(false);
    if (engine::Image* mask = passTipMask.Get()) mask->gameObject().SetActive(false);
    // The pool is rebuilt from the list of puffs made. It is emptied first so that no puff stands
    // in it twice, and puffs that have been destroyed are passed over.
    dustPool_.clear();
    for (const engine::Handle<engine::GameObject>& dust : dustMade_)
        if (engine::GameObject* d = dust.Get()) {
            d->SetActive(false);
            dustPool_.push_back(dust);
        }
    for (pyramid::Card* view : views_)
        if (view) engine::Destroy(&view->gameObject());
    // The views are plain pointers, so the list is emptied along with the objects; code that looks
    // up a card id checks it against this list's size.
    views_.clear();
    // (The switch back to the level scene shows the match mode's screens again.)
    if (engine::GameObject* screen = playScreen.Get()) screen->SetActive(false);
    if (engine::GameObject* root = world.Get()) root->SetActive(false);
    // Without the pyramid level map in the scene, leaving a pyramid level returns to the match mode's
    // level scene, and with it to the match mode; with it the mode stays until the map's home button.
    const SceneManager* switcher = SceneManager::instance();
    if (!switcher || switcher->levelGo.empty()) SceneMngr::currrentGame = CurrentGame::Corvane;
}

// Ends the attempt to open a level with a message to the player and a return to the level scene.
// The caller must return right after it, as no board has been dealt.
void GameManager::LeaveWithNotice(const std::string& reason) {
    engine::log::Error("GameManager: level {} cannot be dealt: {}", level_, reason);
    UITips::content = "This level cannot be played right now.";
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}

void GameManager::Initialize() {
    ResetData();
    // Set after ResetData, which may have switched the mode back to the match game.
    SceneMngr::currrentGame = CurrentGame::SolitairePyramid;
    LevelDataManager& levels = LevelDataManager::Instance();
    level_ = levels.CurrentLevel();
    levels.SetCurrentScore(0);
    unDoPrice = 60;
    const std::optional<pyramid::Layout> layout = LoadLayout(level_);
    if (!layout) {
        LeaveWithNotice("no valid layout");
        return;
    }
    // Counted only once the layout has loaded, so a refused level does not use up an entry. The
    // first entry counts as 1.
    const int entries = engine::PlayerPrefs::GetInt(EntryKey(level_), 0) + 1;
    engine::PlayerPrefs::SetInt(EntryKey(level_), entries);
    std::random_device device;
    const std::uint32_t seed = dealSeed ? dealSeed(level_) : device();
    // The rank offset, 0 to 9, comes from the same seed as the deal: seed 1237 gives 7. A fixed
    // dealSeed therefore repeats both.
    cardValueAdd = static_cast<int>(seed % 10);
    pyramid::DealOptions options;
    options.level = level_;
    options.openLevels = levels.OpenLevelsCount();
    options.ufo = engine::PlayerPrefs::GetInt("UFO", 0) == 1;
    // Levels in the fixed list are dealt as variant 1 on each entry; elsewhere the variant is the
    // entry count, so the third visit asks for variant 3.
    options.variant = FixedAllTimeStage(level_) ? 1 : entries;
    options.cardValueAdd = cardValueAdd;
    options.seed = seed;
    board_.Deal(*layout, options);
    board_.onCombo = [](int combo, bool canBonus) {
        if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance())
            ui->ShowCurrentCombo(combo, canBonus);
    };
    // Each take's points rise from the card (blue digits once a blue card has been taken).
    board_.onScore = [this](int cardId, int points) {
        // Copied before the checks below, so the blue count stays current even when no points can
        // be shown.
        currentBlueCard = board_.currentBlueCard;
        EffectManager* effects = EffectManager::instance();
        if (!effects || cardId < 0 || cardId >= static_cast<int>(views_.size()) ||
            !views_[static_cast<std::size_t>(cardId)])
            return;
        // Two of the table's units up, in a size that suits the table's cards.
        effects->scoreScale = 0.4f;
        effects->ShowPickCardScoreEffect(
            points, views_[static_cast<std::size_t>(cardId)]->transform().position(), 2 * kWorldScale, 1);
        // The scale belongs to the shared effect manager, so it goes back to 1 for its next user.
        effects->scoreScale = 1;
    };
    board_.onCombo = [this](int combo, bool) { RecordCombo(combo); };
    board_.onTaskCard = [this](int cardId, int delta) { CountTaskCard(cardId, delta); };
    SystemPorting::SendMesseageToAndroid(SystemPorting::kEnterStageBase + level_);

    // The pyramid play screen stands alone: the match mode's screens go while it shows.
    if (SceneMngr* scenes = SceneMngr::Instance()) {
        if (engine::GameObject* level = scenes->objLevel.Get()) level->SetActive(false);
        if (engine::GameObject* game = scenes->objGame.Get()) game->SetActive(false);
    }
    if (engine::GameObject* screen = playScreen.Get()) screen->SetActive(true);
    if (engine::GameObject* root = world.Get()) root->SetActive(true);
    tableScale_ = TableScale(*layout);
    pan_ = {};
    canScale_ = canMove_ = level_ != 1;
    isScale_ = isMove_ = false;
    tableLift_ = TableLift(*layout);
    // UI input stays off until NotifyStartTipFinish turns it on after the first draw.
    SetCanTouchUI(false);
    BuildViews();
    if (pyramid::GameUIManager* ui = pyramid::GameUIManager::instance()) ui->Initialize();
    InitBonusWidgets();
    const int tableCount = static_cast<int>(board_.tableCardList().size());
    // The longer of the two deals decides: 20 hand cards need 1.8 s and 30 table cards 2.25 s, so
    // the reveal waits 2.25 s.
    const float wait = std::max(layout->handCardCount * 0.05f + 0.8f, tableCount * 0.05f + 0.75f);
    StartCoroutine(StartSequence(wait));
}

void GameManager::BuildViews() {
    engine::GameObject* root = world.Get();
    if (!root) return;
    // Views are added in card id order, so a card's id is also its index in the list. The score
    // handler relies on this.
    for (int id = 0; id < static_cast<int>(board_.cards().size()); ++id) {
        pyramid::Card& view = pyramid::Card::Create(*root);
        view.cardId = id;
        view.gameObject().SetName("PyramidCard" + std::to_string(id));
        views_.push_back(&view);
    }
    Refresh(true);
    DealViews();
}

engine::Routine GameManager::StartSequence(float wait) {
    co_await engine::Wait(wait);
    // The save slot slides in only where it was prepared (from level 16, a layout that uses it).
    if (board_.layout().UsesSave())
        if (pyramid::UI_SaveArea* slot = saveArea()) slot->SlideIn();
    board_.Reveal();
    Refresh();
    // The tools picked before the level finish before the banner appears and the first card is
    // drawn.
    co_await LevelTools();
    if (level_ == 4) ShowScaleTip(true);
    co_await engine::Wait(0.2f);
    // The level-start banner: its end makes the first draw (NotifyStartTipFinish).
    if (StartTip* banner = startTip.Get()) {
        // The banner's numbers are filled in before it is activated, so they are in place when it
        // appears.
        StartTip::targetCombo = board_.targetCombo();
        StartTip::blueCardCount = board_.blueCardCount();
        banner->gameObject().SetActive(true);
        ShowStartBanner(*banner);
        // From here the end of the banner starts play; going on would call NotifyStartTipFinish
        // from this routine as well.
        co_return;
    }
    co_await engine::Wait(0.5f);
    NotifyStartTipFinish();
}

void GameManager::NotifyStartTipFinish() {
    // Makes the first draw happen once per level. A second call finds started_ set, and a late one
    // after a reset finds no cards.
    if (isGameOver || started_ || board_.cards().empty()) return;
    started_ = true;
    dealing_ = false;
    board_.Draw();
    canTouch = true;
    SetCanTouchUI(true);
    // The first draw is reported like one the player made, so it goes through the same follow-up
    // as later moves.
    AfterMove(pyramid::TapResult::Drawn);
    // The drawn card is the last of the used list; an empty list means there is no card to fly to
    // the waste.
    if (!board_.usedCardList().empty()) DrawToWaste(board_.usedCardList().back());
    UnLockTool();
}
