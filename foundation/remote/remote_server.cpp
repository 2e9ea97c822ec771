/*
 * Answers from the HTTP client's configured host, read afresh at each call, and keeps one flag so
 * that repeated callers do not repeat the log line.
 */
#include "foundation/remote/remote_server.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/core/process_reset.h"

namespace {
// Said once a run.
bool told = false;
}  // namespace
CORVANE_RESET_AT_START(told);

bool RemoteServer::Configured() {
    if (!engine::Http::config().host.empty()) return true;
    if (!told) {
        told = true;
        engine::log::Info(
            "no game server is configured (server_host): the clock stays on the phone's time, the ad "
            "settings keep their fixed values and the packaged layouts are used");
    }
    return false;
}
