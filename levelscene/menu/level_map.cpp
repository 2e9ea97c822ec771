/*
 * Redraws the map's stops from the count of open levels each time the component is enabled.
 * Refresh gets each stop's level from LevelOfStop, compares it with that count to class the stop
 * as won, current or locked, and derives its pictures, number, stars and pulse from the class. No
 * state is kept between calls, so Refresh can be repeated whenever the progress changes.
 */
#include "levelscene/menu/level_map.h"

#include "foundation/displays/show_number.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween.h"
#include "foundation/art/art_library.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/level_data_cv.h"

// With 10 open levels the stops show 8 to 12 and the newest is the third; with 2 open the start is
// held at 1, so they show 1 to 5 and the newest is the second.
int LevelMap::LevelOfStop(int stop, int open) {
    return std::max(1, open - kBehind) + stop;
}

void LevelMap::OnEnable() {
    Refresh();
}

void LevelMap::Refresh() {
    LevelDataManagerCV& progress = LevelDataManagerCV::Instance();
    const int open = progress.OpenLevelsCount();
    for (int i = 0; i < kStops; ++i) {
        Stop& stop = stops[static_cast<std::size_t>(i)];
        engine::GameObject* root = stop.root.Get();
        if (!root) continue;
        const int level = LevelOfStop(i, open);
        // Past the last level there is nothing to show.
        root->SetActive(level < LevelDataCV::levelIndexMax);
        const bool won = level < open;
        const bool current = level == open;
        if (engine::Image* disc = stop.disc.Get())
            disc->SetSprite(ArtLibrary::Get(current ? "level/stop/current"
                                            : won   ? "level/stop/won"
                                                    : "level/stop/locked"));
        ShowNumber* digits = stop.digits.Get();
        if (digits) {
            digits->gameObject().SetActive(current);
            if (current) digits->ShowNumberValue(level);
        }
        // The text steps aside for the current level only where the stop has digits; without them
        // it shows that number itself. A locked stop shows no number.
        if (engine::Text* number = stop.number.Get()) {
            number->SetText(std::to_string(level));
            number->gameObject().SetActive(won || (current && !digits));
        }
        const int starCount = won ? progress.GetLevelStarCount(level) : 0;
        for (int k = 0; k < 3; ++k)
            if (engine::Image* star = stop.stars[static_cast<std::size_t>(k)].Get()) {
                star->gameObject().SetActive(won);
                star->SetSprite(ArtLibrary::Get(k < starCount ? "ui/star/filled" : "ui/star/empty"));
            }
        if (engine::GameObject* lock = stop.lock.Get()) lock->SetActive(!won && !current);
        if (engine::GameObject* glow = stop.glow.Get()) glow->SetActive(current);
        // The pulse loops forever, so a repeated Refresh must end the old one and restore the size
        // before a new one starts.
        engine::DoKill(root->transform());
        root->transform().SetLocalScale({1, 1, 1});
        if (current)
            engine::DoScale(root->transform(), 1.06f, 0.8f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
    }
}
