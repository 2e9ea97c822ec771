#include "engine/net/curl_library.h"

#include <dlfcn.h>

namespace engine::net {
namespace {

template <class F>
bool Resolve(void* library, const char* name, F& function, std::string* why) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (function) return true;
    if (why) *why = std::string("it has no ") + name;
    return false;
}

bool ResolveAll(void* library, CurlApi& api, std::string* why) {
    return Resolve(library, "curl_global_init", api.global_init, why) &&
           Resolve(library, "curl_global_cleanup", api.global_cleanup, why) &&
           Resolve(library, "curl_multi_init", api.multi_init, why) &&
           Resolve(library, "curl_multi_cleanup", api.multi_cleanup, why) &&
           Resolve(library, "curl_multi_add_handle", api.multi_add_handle, why) &&
           Resolve(library, "curl_multi_remove_handle", api.multi_remove_handle, why) &&
           Resolve(library, "curl_multi_perform", api.multi_perform, why) &&
           Resolve(library, "curl_multi_info_read", api.multi_info_read, why) &&
           Resolve(library, "curl_easy_init", api.easy_init, why) &&
           Resolve(library, "curl_easy_cleanup", api.easy_cleanup, why) &&
           Resolve(library, "curl_easy_setopt", api.easy_setopt, why) &&
           Resolve(library, "curl_easy_getinfo", api.easy_getinfo, why) &&
           Resolve(library, "curl_easy_strerror", api.easy_strerror, why) &&
           Resolve(library, "curl_url", api.url, why) && Resolve(library, "curl_url_set", api.url_set, why) &&
           Resolve(library, "curl_url_get", api.url_get, why) &&
           Resolve(library, "curl_url_cleanup", api.url_cleanup, why) &&
           Resolve(library, "curl_free", api.free, why);
}

}  // namespace

std::optional<CurlApi> LoadCurl(std::string_view soname, std::string* why) {
    const std::string name(soname);
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        if (why) *why = error ? error : "it cannot be loaded";
        return std::nullopt;
    }
    CurlApi api;
    if (!ResolveAll(library, api, why)) {
        dlclose(library);
        return std::nullopt;
    }
    return api;
}

}  // namespace engine::net
