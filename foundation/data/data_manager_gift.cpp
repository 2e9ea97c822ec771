// The gift settings, loaded once from the packaged resource.
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/data/data_manager.h"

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

GiftData& Loaded() {
    static GiftData data = LoadGiftData();
    return data;
}

}  // namespace

const GiftData& DataManager::FixedData() {
    return Loaded();
}

void DataManager::SetFixedData(GiftData data) {
    Loaded() = std::move(data);
}
