// The gift settings, loaded once from the packaged resource.
#include <optional>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"

CORVANE_RESET_AT_START(DataManager::OnGoldChange, DataManager::OnToolChange, DataManager::actionToolUnlock,
                       DataManager::OnPiggyBankGoldChange, DataManager::OnChangeAnimal,
                       DataManager::OnVideoCountChange, DataManager::OnAdsClose, DataManager::OnSliverChange,
                       DataManager::OnStarBonusStarCountChange, DataManager::OnOnlineDataGet,
                       DataManager::OnStrengthChange, DataManager::OnBallCatGiftBuy);

namespace {

// Parsed into a fresh object that is kept only once it is complete, so no reader ever sees half of it.
GiftData LoadGiftData() {
    const auto text = engine::Resources::LoadText("GiftData");
    if (!text) {
        engine::log::Error("GiftData: the resource cannot be read; the built-in gift settings are used");
        return GiftData::BuiltIn();
    }
    std::string error;
    if (auto data = GiftData::Parse(*text, &error)) return std::move(*data);
    engine::log::Error("GiftData: {}; the built-in gift settings are used", error);
    return GiftData::BuiltIn();
}

// Read again after a ResetProcessState(), as at a new start (a test may have set its own).
GiftData& Loaded() {
    static std::optional<GiftData> data;
    static const bool registered = process_reset::OnReset([] { data.reset(); });
    (void)registered;
    if (!data) data = LoadGiftData();
    return *data;
}

}  // namespace

const GiftData& DataManager::FixedData() {
    return Loaded();
}

void DataManager::SetFixedData(GiftData data) {
    Loaded() = std::move(data);
}
