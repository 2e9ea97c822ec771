/*
 * Supplies the score display in two parts: named builders put into the prefab registry for objects
 * made during play, and one function that assembles the fixed block. BuildScoreBlock creates the
 * objects and hands their pointers to CorvaneScore, Combo and StarProgress, which change them
 * later. The star bar's geometry and its hidden lights are laid out to match what StarProgress
 * does with them.
 */
#include "match/score/score_prefabs.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "match/score/combo.h"
#include "match/score/corvane_score.h"
#include "match/score/play_ui.h"
#include "match/score/score_add_item.h"
#include "match/score/star_progress.h"

using engine::Color;
using engine::GameObject;
using play_ui::Centred;
using play_ui::Label;
using play_ui::Picture;

namespace {

// Where the block sits: the lower left of the top bar.
constexpr engine::Vec2 kBlockPos{-140, 492};
// Sets the frame, the fill and the star positions together, so a change here keeps them aligned.
constexpr float kBarWidth = 164;

// The style of one kind of flying number. The name is both the registry key and the name of the
// built object.
struct NumberLook {
    const char* name;
    Color color;
    Color outline;
    int size;
};

const std::vector<NumberLook>& Looks() {
    static const std::vector<NumberLook> looks{
        {"ScoreAddItemNormal", Color::White(), palette::kInk, 46},
        {"ScoreAddItemBlack", Color::Hex(0xE8ECF6), Color::Hex(0x20232E), 52},
        {"ScoreAddItemRed", Color::Hex(0xFFE2DC), palette::kRedDark, 52},
        {"ScoreAddItemPerfectSpade", palette::kGoldLight, Color::Hex(0x20232E), 60},
        {"ScoreAddItemPerfectHeart", palette::kGoldLight, palette::kRedDark, 60},
        {"ScoreAddItemPerfectClub", palette::kGoldLight, Color::Hex(0x20232E), 60},
        {"ScoreAddItemPerfectDiamond", palette::kGoldLight, palette::kRedDark, 60},
    };
    return looks;
}

// Builds the number with its shadows and fills the references ScoreAddItem needs. Without a parent
// nothing is built and the result is null.
GameObject* BuildNumber(engine::Scene& /*scene*/, GameObject* parent, const NumberLook& look) {
    if (!parent) return nullptr;
    GameObject& root = Centred(*parent, look.name, {0, 0}, {160, 80});
    auto* item = root.AddComponent<ScoreAddItem>();
    // Two trailing shadows, fainter each, under the number.
    for (int k = 2; k >= 1; --k) {
        GameObject& shadow = Centred(root, "Shadow" + std::to_string(k), {0, 0}, {160, 80});
        Color c = look.color;
        // Shadow2 gets alpha 0.225 and Shadow1 0.45. The outline takes the same alpha, or it would
        // stand out around a faint shadow.
        c.a = 0.45f / static_cast<float>(k);
        item->textShadows.push_back(&Label(shadow, look.size, c, look.outline.WithAlpha(c.a), 3));
    }
    // Added after the shadows, so that it is drawn over them.
    GameObject& number = Centred(root, "Number", {0, 0}, {160, 80});
    item->textScore = &Label(number, look.size, look.color, look.outline, 3);
    return &root;
}

GameObject* BuildStarBurst(engine::Scene& /*scene*/, GameObject* parent) {
    if (!parent) return nullptr;
    GameObject& burst = Centred(*parent, "StarBurst", {0, 0}, {110, 110});
    engine::Image& image = Picture(burst, "play/star_burst");
    burst.transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::DoScale(burst.transform(), 1.3f, 0.6f).SetEase(engine::Ease::OutQuad);
    engine::DoLocalRotateBy(burst.transform(), {0, 0, 90}, 1.0f);
    // The fade ends at 0.2 + 0.8 = 1.0 s, the moment StarProgress destroys the burst.
    engine::DoFade(image, 0, 0.8f).SetDelay(0.2f);
    return &burst;
}

}  // namespace

void RegisterScorePrefabs() {
    for (const NumberLook& look : Looks())
        engine::Prefabs::Register(look.name, [look](engine::Scene& scene, GameObject* parent) {
            // The look is captured by value, so each registered builder carries its own copy.
            return BuildNumber(scene, parent, look);
        });
    engine::Prefabs::Register("StarBurst", BuildStarBurst);
}

ScoreBlock BuildScoreBlock(GameObject& game) {
    // One strip along the lower edge of the top bar, under the coin counter and left of the clock:
    // the score, the star bar, the chain badge.
    GameObject& block = Centred(game, "ScoreBlock", kBlockPos, {400, 56});
    // Drawn above the cards, so that the flying numbers pass over the table.
    auto* canvas = block.AddComponent<engine::Canvas>();
    // Gives the block a sorting of its own, which the layer name on the next line then places.
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(play_ui::kPlayLayer);
    Picture(Centred(block, "Plate", {0, 0}, {400, 56}), "play/score/plate", true);

    GameObject& scoreObject = Centred(block, "CorvaneScore", {0, 0}, {400, 56});
    GameObject& scoreText = Centred(scoreObject, "TextScore", {-148, 1}, {96, 48});
    auto* score = scoreObject.AddComponent<CorvaneScore>();
    score->textScore = &Label(scoreText, 36, palette::kGoldLight, palette::kGoldDeep, 3);
    score->textScore->SetText("0");

    GameObject& comboObject = Centred(block, "Combo", {152, 0}, {92, 46});
    auto* combo = comboObject.AddComponent<Combo>();
    // Both badges share one position and start hidden, so at the outset neither colour shows.
    for (const bool red : {false, true}) {
        GameObject& badge = Centred(comboObject, red ? "Red" : "Black", {0, 0}, {92, 46});
        Picture(badge, red ? "play/combo/red" : "play/combo/black");
        GameObject& count = Centred(badge, "Count", {10, 1}, {60, 40});
        engine::Text& text = Label(count, 26, Color::White(), palette::kInk, 2);
        (red ? combo->textRedCount : combo->textBlackCount) = &text;
        (red ? combo->objRed : combo->objBlack) = &badge;
        badge.SetActive(false);
    }
    score->combo = combo;

    GameObject& bar = Centred(block, "StarBar", {-4, -2}, {kBarWidth, 22});
    auto* stars = bar.AddComponent<StarProgress>();
    // RefreshContent reads the bar's width from this transform when it places the markers.
    stars->rootTransform = &bar.transform();
    Picture(bar, "ui/progress/frame", true);
    // The fill is 156 by 14 inside a frame of 164 by 22, which leaves a margin of 4 on every side.
    GameObject& fill = Centred(bar, "Fill", {0, 0}, {kBarWidth - 8, 14});
    engine::Image& fillImage = Picture(fill, "ui/progress/fill");
    // A filled image shows a fraction of itself, so StarProgress only has to set an amount from 0
    // to 1 and never resizes it.
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFillMethod(engine::FillMethod::Horizontal);
    fillImage.SetFillAmount(0);
    stars->progress = &fillImage;
    for (int i = 0; i < 3; ++i) {
        // Gives x of about -27.3, 27.3 and 82. The third marker stays at the right end, where the
        // bar is full, because RefreshContent moves only the first two to fit the level's
        // thresholds.
        const float x = i == 2 ? kBarWidth / 2 : kBarWidth * (static_cast<float>(i) + 1) / 3 - kBarWidth / 2;
        GameObject& marker = Centred(bar, "Star" + std::to_string(i), {x, 1.8f}, {40, 40});
        Picture(marker, "ui/star/empty");
        GameObject& light = Centred(marker, "Light", {0, 0}, {40, 40});
        Picture(light, "ui/star/filled");
        // Hidden and at scale 0, the same state Reset restores; RefreshContent switches the light
        // on and scales it as the star is earned.
        light.SetActive(false);
        light.transform().SetLocalScale({0, 0, 0});
        // One index ties marker, light and threshold together, so the three arrays must be filled
        // in the same order. The starAni entries and the bar's textScore stay null here, and
        // StarProgress skips them.
        const auto k = static_cast<std::size_t>(i);
        stars->starsPos[k] = &marker.transform();
        stars->objStarLight[k] = &light;
        stars->transformStars[k] = &light.transform();
    }
    return {score, stars};
}
