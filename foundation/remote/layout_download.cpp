#include "foundation/remote/layout_download.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/game_tables.h"
#include "foundation/remote/remote_server.h"

CORVANE_RESET_AT_START(LayoutDownload::mapData);

std::string LayoutDownload::LayoutPath(int level) {
    return fmt::format("/game_data/119/maps/Level{:03}.txt", level);
}

engine::Routine LayoutDownload::LoadMap(int level) {
    if (level <= 0 || level > GameTables::stageMax || mapData.contains(level)) co_return;
    if (!RemoteServer::Configured()) co_return;
    const engine::HttpRequestPtr request = engine::Http::Get(LayoutPath(level), engine::Http::kLargeReply);
    co_await *request;
    if (!request->response().ok) co_return;  // the HTTP client has logged why; the packaged layout stays
    // A prefetch that finished first keeps its entry.
    mapData.emplace(level, request->response().body);
}
