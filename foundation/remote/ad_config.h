#pragma once
// The ad configuration the game asks its server for at every start, in the player's language. Whatever
// the server answers, once the request has ended the ad settings take their fixed values and
// DataManager::OnOnlineDataGet is raised once; the answer itself is only read to report one that is
// malformed.
//
// Reply: six fields separated by "*" (more are ignored): "true" or anything else, then five decimal
// integers: the full-screen rate and level, the download rate and level, and the ad time.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/routine.h"

struct AdConfigReply {
    bool showFullAd = false;
    int showFullAdRate = 0;
    int showFullAdLevel = 0;
    int showDownloadAdRate = 0;
    int showDownloadAdLevel = 0;
    int showAdTime = 0;
};

class AdConfig {
  public:
    AdConfig() = delete;

    static constexpr std::string_view kPath = "/ad/get_ad_config.php?package=143&lang=";

    // Nullopt, with the reason in `error`, when fewer than six fields come or one of fields 1 to 5 is not
    // an integer. The caller has already set an empty body apart.
    static std::optional<AdConfigReply> Parse(std::string_view body, std::string* error = nullptr);
    // The query's two-letter code of a stored language name ("German" gives "de"); "en" for anything
    // that is not one of the twenty names exactly.
    static std::string_view LanguageCode(std::string_view languageName);
    // The request path for the player's stored language.
    static std::string RequestPath();

    // The fetch: a routine for the start-up component to run.
    static engine::Routine LoadUrl();
    // The ad settings every finished fetch leaves, then the event.
    static void ApplyFixedValues();
};
