#pragma once
// libcurl, loaded with dlopen on the first request instead of at start: the game is not linked against
// it, so a start without a configured server does not map libcurl and everything only it pulls in (TLS,
// Kerberos, LDAP, SSH, HTTP/2: several megabytes and a good part of the dynamic loader's time). The curl
// headers still give the types; the few functions the client calls are resolved by name.
#include <curl/curl.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct CurlApi {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_global_cleanup) global_cleanup = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
    decltype(&::curl_free) free = nullptr;
};

inline constexpr std::string_view kCurlLibrary = "libcurl.so.4";

// The library's functions, every one resolved, or nothing with `why` saying what failed (the library is
// missing, or lacks a function). A library once loaded stays loaded for the rest of the process (its TLS
// backend keeps exit handlers of its own), so the functions stay valid until the exit.
std::optional<CurlApi> LoadCurl(std::string_view soname, std::string* why);

}  // namespace engine::net
