/*
 * Fills two farm panels from the stored data and the farm's tables, and carries out what their
 * buttons ask for. On entry each panel redraws all its parts; after a trade or an expansion only
 * some of them are redrawn. Animal trades are handed to FeedController, which has to exist for
 * them, while an expansion is paid for and stored here and the controller is told afterwards if
 * there is one.
 */
#include "levelscene/farm/panel_animal.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "levelscene/farm/feed_controller.h"

CORVANE_RESET_AT_START(PanelAnimal::animalType);

namespace {

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void ExitTop() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

// Keeps the table lookups in range: with an animalType below 0 or past the last kind, the texts
// show the nearest kind instead of reading outside the arrays.
int ShownType() {
    return std::clamp(PanelAnimal::animalType, 0, farm::kTypeCount - 1);
}

}  // namespace

void PanelAnimal::OnEnter() {
    PanelBase::OnEnter();
    ShowAnimalImage();
    ShowAnimalCount();
    ShowProducing();
    ShowPrice();
}

void PanelAnimal::ShowAnimalImage() {
    for (std::size_t i = 0; i < objAnimals.size(); ++i)
        if (engine::GameObject* picture = objAnimals[i].Get())
            picture->SetActive(static_cast<int>(i) == animalType);
}

void PanelAnimal::ShowAnimalCount() {
    SetText(animalCountText, "x" + std::to_string(DataManager::GetAniCount(ShownType())));
}

void PanelAnimal::ShowProducing() {
    SetText(producingText,
            std::to_string(farm::kAnimalProducing[static_cast<std::size_t>(ShownType())]) + "/24H");
}

void PanelAnimal::ShowPrice() {
    SetText(buyPrice, std::to_string(farm::kAnimalPrice[static_cast<std::size_t>(ShownType())]));
    SetText(sellPrice, std::to_string(farm::SellPrice(ShownType())));
}

void PanelAnimal::Buy() {
    FeedController* farm = FeedController::Instance();
    if (!farm) {
        engine::log::Error("PanelAnimal: no farm to buy an animal for");
        return;
    }
    farm->BuyAnimal(animalType);
    ShowAnimalCount();
}

void PanelAnimal::Sell() {
    FeedController* farm = FeedController::Instance();
    // The order of the tests matters: the kind is checked before its count is asked for, and
    // nothing is sold when the count is zero.
    if (!farm || !farm::IsFarmType(animalType) || DataManager::GetAniCount(animalType) <= 0) return;
    farm->SellAnimal(animalType);
    ShowAnimalCount();
}

void PanelAnimal::Exit() {
    ExitTop();
}

void PanelFarmCapacity::OnEnter() {
    PanelBase::OnEnter();
    ShowStar();
    ShowCapacity();
    ShowPrice();
}

void PanelFarmCapacity::ShowStar() {
    // Integer division, so a capacity of 1 to 9 lights star 0 alone and a capacity of 10 lights
    // stars 0 and 1.
    const int tens = DataManager::GetFarmCapacity() / 10;
    for (std::size_t i = 0; i < star.size(); ++i)
        if (engine::GameObject* s = star[i].Get()) s->SetActive(static_cast<int>(i) <= tens);
}

void PanelFarmCapacity::ShowCapacity() {
    const int capacity = DataManager::GetFarmCapacity();
    // Text i shows the capacity plus i: at capacity 3 the first reads 3 and the second 4.
    for (std::size_t i = 0; i < capacityText.size(); ++i)
        SetText(capacityText[i], std::to_string(capacity + static_cast<int>(i)));
}

void PanelFarmCapacity::ShowPrice() {
    const int level = std::clamp(DataManager::GetFarmLevel(), 0, static_cast<int>(priceValue.size()) - 1);
    SetText(priceText,
            level == 0 ? std::string("Free") : std::string(priceValue[static_cast<std::size_t>(level)]));
}

void PanelFarmCapacity::Expand() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    const int level = DataManager::GetFarmLevel();
    if (level < 0 || level >= kExpansions) return;
    const int price = std::stoi(priceValue[static_cast<std::size_t>(level)]);
    if (DataManager::GetGoldCount() < price) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
    } else {
        DataManager::ChangeGoldCount(-price);
        DataManager::SetFarmCapacity(1);
        DataManager::SetFarmLevel(1);
        ShowCapacity();
        if (FeedController* farm = FeedController::Instance()) farm->AddAnimalBonus();
    }
    ShowPrice();
}

void PanelFarmCapacity::Exit() {
    ExitTop();
}
