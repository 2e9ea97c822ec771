#pragma once
// The game's named sounds and music. Each member names its clip: "Sound/<member>" and "Music/<member>".
#include <array>
#include <string_view>

enum class SoundName {
    UseCardBonus,
    CardBonusFull,
    PiggyBankGold,
    ShowBoxGold,
    OpenGiftPanel,
    UFOBonus,
    OpenGoldShop,
    ShowManure,
    UseGold,
    Water,
    Fertilizer,
    FireworkUp1,
    FireworkUp2,
    FireworkExplode1,
    FireworkExplode2,
    UnlockLevel,
    PanelEnter,
    PanelExit,
    FlowerGrow,
    FlowerGrowEnd,
    ScoreEnd,
    CollectGoldCard,
    Balloon,
    CardAniDone,
    Tool2Bomb,
    Fireworks,
    FireworksBomb,
    LevelOpen,
    button_taped,
    PlayStar,
    PassStar1,
    PassStar2,
    PassStar3,
    PassScore,
    PickHandCard,
    PickTableCard,
    CantPickCard,
    PickCombo1,
    PickCombo2,
    PickCombo3,
    PickCombo4,
    PickCombo5,
    PickCombo6,
    PickCombo7,
    PickCombo8,
    PickCombo9,
    PickCombo10,
    UseTool,
    BonusGet,
    Pass,
    Fail,
    PickKey,
    BreakLock,
    BreakBandage,
    BreakMoss,
    BreakVine,
    gold_coin_collect,
    LevelNext,
    Knife,
    good1,
    good2,
    good3,
    good4,
    good5,
    good6,
    good7,
    good8,
    BoxLand,
    BoxOpen,
    LevelShowStar,
    LevelStarCollect1,
    LevelStarCollect2,
    LevelStarCollect3,
    FlipCard,
};
constexpr int kSoundNameCount = 74;

enum class MusicName { BGM = 0, BGM1 = 1 };

// The member's name as written, which is also its clip's name.
std::string_view SoundNameText(SoundName sound);
std::string_view MusicNameText(MusicName music);
// How loud each sound plays relative to the sound setting.
float SoundFactor(SoundName sound);

// Every effect clip the game plays by name (AudioManager::PlayEffect), for the content check.
const std::array<std::string_view, 42>& EffectNames();
