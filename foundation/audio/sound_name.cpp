/*
 * Holds the text and loudness tables behind the sound and music enums. AudioManager turns an enum
 * value into a clip path through the text functions and multiplies a sound's factor into the
 * player's setting. Effects have no enum: their list stands apart and is handed out whole.
 */
#include "foundation/audio/sound_name.h"

namespace {
// The position in this table is the enum value, so both lists must keep the same order: Fertilizer
// has value 10 and finds the eleventh entry. A member added in the middle of the enum needs its
// name at the same place here. With too few names the array still compiles and its last entries
// are empty.
constexpr std::array<std::string_view, kSoundNameCount> kSoundNames = {
    "UseCardBonus",
    "CardBonusFull",
    "PiggyBankGold",
    "ShowBoxGold",
    "OpenGiftPanel",
    "UFOBonus",
    "OpenGoldShop",
    "ShowManure",
    "UseGold",
    "Water",
    "Fertilizer",
    "FireworkUp1",
    "FireworkUp2",
    "FireworkExplode1",
    "FireworkExplode2",
    "UnlockLevel",
    "PanelEnter",
    "PanelExit",
    "FlowerGrow",
    "FlowerGrowEnd",
    "ScoreEnd",
    "CollectGoldCard",
    "Balloon",
    "CardAniDone",
    "Tool2Bomb",
    "Fireworks",
    "FireworksBomb",
    "LevelOpen",
    "button_taped",
    "PlayStar",
    "PassStar1",
    "PassStar2",
    "PassStar3",
    "PassScore",
    "PickHandCard",
    "PickTableCard",
    "CantPickCard",
    "PickCombo1",
    "PickCombo2",
    "PickCombo3",
    "PickCombo4",
    "PickCombo5",
    "PickCombo6",
    "PickCombo7",
    "PickCombo8",
    "PickCombo9",
    "PickCombo10",
    "UseTool",
    "BonusGet",
    "Pass",
    "Fail",
    "PickKey",
    "BreakLock",
    "BreakBandage",
    "BreakMoss",
    "BreakVine",
    "gold_coin_collect",
    "LevelNext",
    "Knife",
    "good1",
    "good2",
    "good3",
    "good4",
    "good5",
    "good6",
    "good7",
    "good8",
    "BoxLand",
    "BoxOpen",
    "LevelShowStar",
    "LevelStarCollect1",
    "LevelStarCollect2",
    "LevelStarCollect3",
    "FlipCard",
};

constexpr std::array<std::string_view, 42> kEffects = {
    "button_taped",
    "dailog_enter",
    "dailog_exit",
    "combo_m",
    "successful",
    "gold_coin_show",
    "gold_coin_collect",
    "JackpotBottom",
    "JackpotCollision",
    "JackpotDrop",
    "JackpotReward",
    "PickCard",
    "Setcard",
    "UseTool",
    "card_bonuscard",
    "card_clear",
    "card_up",
    "chest_land",
    "chest_open",
    "coin_appear",
    "coin_bonus",
    "coins_shop_open",
    "firework_up",
    "flip_card",
    "focus",
    "item_select",
    "level_star_show",
    "lukcy",
    "panda_boobser_ready",
    "panda_boobser_use",
    "pass_star",
    "piggy_add_gems",
    "should_undo",
    "spend_coins",
    "spin",
    "star_chest_collect_1",
    "star_chest_collect_2",
    "star_chest_collect_3",
    "star_xp",
    "strike_complete",
    "star_chest_collect_4",
    "star_chest_collect_5",
};
}  // namespace

// A value outside the table gives empty text instead of reading past the end; a negative one
// becomes a huge unsigned number in the cast and fails the same test.
std::string_view SoundNameText(SoundName sound) {
    auto i = static_cast<std::size_t>(sound);
    return i < kSoundNames.size() ? kSoundNames[i] : std::string_view{};
}

// Any value other than BGM yields "BGM1", so a third track would need its own case here.
std::string_view MusicNameText(MusicName music) {
    return music == MusicName::BGM ? "BGM" : "BGM1";
}

// PlaySound multiplies this by the setting: at 0.5, Knife plays at 5 and PassScore at 0.125.
float SoundFactor(SoundName sound) {
    switch (sound) {
        case SoundName::Fertilizer:
            return 10;
        case SoundName::PanelEnter:
            return 2;
        case SoundName::PanelExit:
            return 2;
        case SoundName::LevelOpen:
            return 5;
        case SoundName::PassStar1:
        case SoundName::PassStar2:
        case SoundName::PassStar3:
            return 2.5f;
        case SoundName::PassScore:
            return 0.25f;
        case SoundName::LevelNext:
            return 0.2f;
        case SoundName::Knife:
            return 10;
        case SoundName::LevelShowStar:
            return 2;
        default:
            return 1;
    }
}

const std::array<std::string_view, 42>& EffectNames() {
    return kEffects;
}
