/*
 * Draws a score with a fixed row of sprites: Build makes kMaxDigits places and a light once, and
 * ShowScore then fills as many places as the number needs and switches the rest off. Register ties
 * Build to the template name and has to run before that template is asked for.
 */
#include "pyramid/num_show_score.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/art/art_library.h"
#include "foundation/widgets/widget_art.h"

namespace pyramid {
namespace {
const engine::Color kBlue{0.45f, 0.75f, 1, 1};
}

// Digits come out lowest first and are then reversed: 120 gives 0, 2, 1 and ends as 1, 2, 0. The
// loop tests at its end, so a score of 0 still gives one digit.
std::vector<int> Num_ShowScore::DigitsOf(int score) {
    int value = std::max(0, score);
    std::vector<int> out;
    do {
        out.push_back(value % 10);
        value /= 10;
    } while (value > 0);
    std::reverse(out.begin(), out.end());
    return out;
}

void Num_ShowScore::ShowScore(int score, bool withLight) {
    std::vector<int> shown = DigitsOf(score);
    if (shown.size() > digits.size())
        shown.erase(shown.begin(), shown.end() - static_cast<long>(digits.size()));
    const std::vector<engine::SpritePtr> art = WidgetArt::Digits();
    // The row is centred on the root: three digits stand at -0.28, 0 and 0.28.
    const float left = -0.5f * width * static_cast<float>(shown.size() - 1);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        engine::SpriteRenderer* digit = digits[k];
        if (!digit) continue;
        const bool used = k < shown.size();
        digit->gameObject().SetActive(used);
        if (!used) continue;
        const std::size_t d = static_cast<std::size_t>(shown[k]);
        if (d < art.size()) digit->sprite = art[d];
        // Setting the colour anew also brings back full alpha after a fade.
        digit->color = kBlue;
        digit->transform().SetLocalPosition({left + width * static_cast<float>(k), 0, 0});
    }
    if (light) light->gameObject().SetActive(withLight);
}

std::vector<engine::SpriteRenderer*> Num_ShowScore::DigitSprites() const {
    return digits;
}

engine::GameObject* Num_ShowScore::Build(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* root = scene.CreateObject("ScoreBlue", parent);
    auto* number = root->AddComponent<Num_ShowScore>();
    engine::GameObject* glow = root->CreateChild("Light");
    number->light = glow->AddComponent<engine::SpriteRenderer>();
    number->light->sprite = ArtLibrary::Get("card/guide");
    number->light->color = engine::Color(0.5f, 0.8f, 1, 0.6f);
    number->light->SetSortingLayerName("Guide");
    glow->transform().SetLocalScale({0.6f, 0.3f, 1});
    for (int k = 0; k < kMaxDigits; ++k) {
        engine::GameObject* place = root->CreateChild("Digit" + std::to_string(k));
        place->transform().SetLocalScale({0.5f, 0.5f, 1});
        auto* digit = place->AddComponent<engine::SpriteRenderer>();
        digit->SetSortingLayerName("Guide");
        // Order 1 draws the digits in front of the light, which keeps its default order in the
        // same layer.
        digit->SetSortingOrder(1);
        number->digits.push_back(digit);
    }
    return root;
}

void Num_ShowScore::Register() {
    engine::Prefabs::Register("Effect/ScoreBlue", &Num_ShowScore::Build);
}

}  // namespace pyramid
