#pragma once
// What a stand-in host needs to know of a game's protocol: the message codes it answers, the callbacks it
// answers with, and names for the log. The engine knows no game; the game hands this over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HostProtocol {
    // Codes first to last log as "name (code - base)"; a single code logs its name alone.
    struct CodeName {
        std::int32_t first = 0;
        std::int32_t last = 0;
        std::int32_t base = 0;
        std::string name;
    };
    std::vector<CodeName> codeNames;

    std::optional<std::int32_t> videoCode;       // answered with videoWatched, then videoReady again
    std::optional<std::int32_t> shareCode;       // answered with shareCompleted
    std::optional<std::int32_t> exitDialogCode;  // answered by quitting
    std::optional<std::int32_t> offerwallCode;   // answered with offerwallCoinsGot
    // Purchase codes: productBase + product, for products firstProduct to lastProduct; answered with
    // itemBought and the product's decimal text.
    std::int32_t productBase = 0;
    std::int32_t firstProduct = 1;
    std::int32_t lastProduct = 0;

    std::string videoReady;
    std::string videoWatched;
    std::string itemBought;
    std::string shareCompleted;
    std::string offerwallStatus;
    std::string offerwallCoinsGot;

    // "EnterStage 7" for 20007 given {20000, 29999, 20000, "EnterStage"}; "" for a code of no name.
    std::string Describe(std::int32_t code) const;
};

}  // namespace engine
