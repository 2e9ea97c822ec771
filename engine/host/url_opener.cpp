#include "engine/host/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/host/host_text.h"

extern char** environ;

namespace engine {
namespace {

UrlOpener::Handler& InstalledHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

void DesktopOpen(const std::string& url) {
    log::Info("open link {}", ShownHostText(url));
    if (!Settings::GetBool("open_links", false)) return;
    // The address is one argument of its own: no shell ever reads it.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        log::Warn("open link: xdg-open could not be started");
        return;
    }
    int status = 0;
    waitpid(child, &status, WNOHANG);
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    if (InstalledHandler()) return InstalledHandler()(url);
    DesktopOpen(url);
}

void UrlOpener::SetHandler(Handler handler) {
    InstalledHandler() = std::move(handler);
}

}  // namespace engine
