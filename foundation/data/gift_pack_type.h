#pragma once
// The timed offer packs. Each pack's element in the gift settings is named after its member; the store's
// offer icon knows them as TimerGiftIcon::GiftType.
enum class GiftPackType {
    StarterPack = 1,
    ProgressBooster = 2,
    ExtraCoins = 3,
    FireworkBlast = 4,
    LivesBundle = 5,
    SeasonGift = 6,
    JokerPack = 7,
};
