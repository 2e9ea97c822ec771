/*
 * Requests the ad configuration for the player's language and logs a malformed reply, then sets
 * fixed ad values in DataManager whatever the outcome.
 */
#include "foundation/remote/ad_config.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/remote/remote_server.h"
#include "foundation/remote/reply_fields.h"

std::string AdConfig::RequestPath() {
    return std::string(kPath) + std::string(LanguageCode(engine::PlayerPrefs::GetString("Language", "")));
}

void AdConfig::ApplyFixedValues() {
    DataManager::showFullAd = true;
    DataManager::showFullAdRate = 1;
    DataManager::showFullAdLevel = 1;
    DataManager::showDownloadAdRate = 1;
    DataManager::showDownloadAdLevel = 1;
    DataManager::showAdTime = 1;
    // Raised last, so that listeners read the values just set.
    DataManager::OnOnlineDataGet.Raise();
}

engine::Routine AdConfig::LoadUrl() {
    if (RemoteServer::Configured()) {
        // The path is built at each request and so follows the language saved at that moment.
        const engine::HttpRequestPtr request = engine::Http::Get(RequestPath(), engine::Http::kSmallReply);
        co_await *request;
        const std::string& body = request->response().body;
        std::string error;
        // A failed request has already been logged by the HTTP client; its partial body means nothing.
        if (request->response().ok && !reply_fields::Trim(body).empty() && !Parse(body, &error))
            engine::log::Warn(
                "ad configuration: the server's reply is malformed ({}); the fixed values apply", error);
    }
    // Reached without a configured server and after a failed request too, so OnOnlineDataGet is
    // raised in those cases as well.
    ApplyFixedValues();
}
