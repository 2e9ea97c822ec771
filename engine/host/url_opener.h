#pragma once
// The platform's URL opener. On a phone the host opens store links; on the desktop an address is written
// to the log and handed to the system's opener (xdg-open) only while the setting "open_links" is true
// (default false). A test installs a handler of its own and records what would have been opened.
#include <functional>
#include <string>

namespace engine {

class UrlOpener {
  public:
    using Handler = std::function<void(const std::string& url)>;

    static void Open(const std::string& url);
    // nullptr puts the desktop opener back.
    static void SetHandler(Handler handler);
};

}  // namespace engine
