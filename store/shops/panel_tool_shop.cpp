/*
 * Runs two booster shops on shared helpers: one sells a tool in several packs, the other a single
 * piece. Each keeps its chosen tool in its own toolIndex, which ShowTool and Buy check before
 * using it as an index. A purchase must pass PackFits and then Sell, which compares the coins,
 * closes the panel, delivers and takes the price. Button listeners are added on entry and removed
 * on exit or a scene change.
 */
#include "store/shops/panel_tool_shop.h"

#include "engine/core/log.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "store/host_protocol.h"
#include "store/shops/shop_actions.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(PanelToolShop2::toolIndex, PanelToolShop::toolIndex);

namespace {

bool ValidTool(int tool) {
    if (tool >= 0 && tool < PanelToolShop2::kToolCount) return true;
    engine::log::Error("booster shop: there is no tool {}", tool);
    return false;
}

template <class Shop>
void ShowToolOf(Shop& shop, int tool) {
    // The caller must have passed ValidTool: a negative number would turn into a huge index here.
    const auto t = static_cast<std::size_t>(tool);
    for (auto& handle : shop.toolImage) {
        if (auto* image = handle.Get()) {
            image->SetSprite(shop.toolSprite[t]);
            image->SetNativeSize();
        }
    }
    // Exactly the text at the tool's index stays on: for tool 2, textGo[2] is shown and the others
    // are hidden.
    for (std::size_t j = 0; j < shop.textGo.size(); ++j)
        if (auto* go = shop.textGo[j].Get()) go->SetActive(j == t);
}

// Delivers `count` of the tool for `price` coins, or opens the coin shop; false when nothing was sold.
bool Sell(int tool, int count, int price) {
    // Tested before anything changes, so a failed sale leaves tools and coins as they were and
    // this panel is not exited.
    if (DataManager::GetGoldCount() < price) {
        shop::EnterPanel(PanelType::GoldShop);
        return false;
    }
    shop::ExitPanel();
    DataManager::ChangeToolCount(tool, count);
    DataManager::ChangeGoldCount(-price);
    SystemPorting::SendStatisticsToAndroid(StatisticsEvent::BuyTool(tool, count));
    return true;
}

}  // namespace

bool PanelToolShop2::PackFits(int tool, int pack) {
    if (pack < 0 || pack >= kPackCount) return false;
    // Reaching the limit exactly is allowed: if it were 20, a pack of 3 would fit with 17 held but
    // not with 18. The tool number is not checked here.
    return DataManager::GetToolCount(tool) + toolCount[static_cast<std::size_t>(pack)] <=
           DataManager::toolMax;
}

void PanelToolShop2::OnEnter() {
    // Each listener captures its own i by value. They are added at every entry, so without the
    // removal on exit a second opening would make one tap buy twice.
    for (int i = 0; i < kPackCount; ++i)
        if (auto* button = buyButton[static_cast<std::size_t>(i)].Get())
            button->onClick.AddListener(*this, [this, i] { Buy(i); });
    ShowTool();
    PanelBase::OnEnter();
    if (!toolImage.empty())
        if (auto* first = toolImage.front().Get()) first->gameObject().SetActive(true);
}

void PanelToolShop2::OnExit() {
    for (auto& handle : buyButton)
        if (auto* button = handle.Get()) button->onClick.RemoveAllListeners();
    PanelBase::OnExit();
}

// Hidden without its exit (a scene switch): its listeners go all the same.
void PanelToolShop2::OnLoadScene() {
    for (auto& handle : buyButton)
        if (auto* button = handle.Get()) button->onClick.RemoveAllListeners();
    PanelBase::OnLoadScene();
}

void PanelToolShop2::ShowTool() {
    if (!ValidTool(toolIndex)) return;
    ShowToolOf(*this, toolIndex);
    for (int i = 0; i < kPackCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (auto* text = priceText[k].Get())
            text->SetText(std::to_string(toolPrice[static_cast<std::size_t>(toolIndex)][k]));
        // Greys out packs that would pass the limit; Buy tests again, as the holdings may have
        // changed since this was drawn.
        if (auto* button = buyButton[k].Get()) button->SetInteractable(PackFits(toolIndex, i));
    }
}

void PanelToolShop2::Buy(int pack) {
    shop::PlayButtonSound();
    if (!ValidTool(toolIndex) || pack < 0 || pack >= kPackCount) return;
    if (!PackFits(toolIndex, pack)) {
        engine::log::Info("booster shop: {} more of tool {} would pass {}; not sold",
                          toolCount[static_cast<std::size_t>(pack)], toolIndex, DataManager::toolMax);
        return;
    }
    const int count = toolCount[static_cast<std::size_t>(pack)];
    // Copied before Sell closes the panel, so the exchange reported afterwards names the tool that
    // was sold.
    const int tool = toolIndex;
    if (Sell(tool, count, toolPrice[static_cast<std::size_t>(tool)][static_cast<std::size_t>(pack)]))
        SystemPorting::OnExchange(SystemPorting::ToolItemName(tool), count);
}

void PanelToolShop2::Exit() {
    shop::PlayButtonSound();
    shop::ExitPanel();
}

void PanelToolShop::OnEnter() {
    // Paired with the removals in OnExit and OnLoadScene, for the same reason as in the pack shop.
    if (auto* button = buyButton.Get()) button->onClick.AddListener(*this, [this] { Buy(); });
    ShowTool();
    PanelBase::OnEnter();
}

void PanelToolShop::OnExit() {
    if (auto* button = buyButton.Get()) button->onClick.RemoveAllListeners();
    PanelBase::OnExit();
}

void PanelToolShop::OnLoadScene() {
    if (auto* button = buyButton.Get()) button->onClick.RemoveAllListeners();
    PanelBase::OnLoadScene();
}

void PanelToolShop::ShowTool() {
    if (!ValidTool(toolIndex)) return;
    ShowToolOf(*this, toolIndex);
    if (auto* text = priceText.Get())
        text->SetText(std::to_string(toolPrice[static_cast<std::size_t>(toolIndex)]));
    if (auto* button = buyButton.Get()) button->SetInteractable(PanelToolShop2::PackFits(toolIndex, 0));
}

void PanelToolShop::Buy() {
    shop::PlayButtonSound();
    // The order matters: PackFits looks up the tool's count, so an invalid index must be stopped
    // first.
    if (!ValidTool(toolIndex) || !PanelToolShop2::PackFits(toolIndex, 0)) return;
    const int tool = toolIndex;
    Sell(tool, 1, toolPrice[static_cast<std::size_t>(tool)]);
}

void PanelToolShop::Exit() {
    shop::PlayButtonSound();
    shop::ExitPanel();
}
