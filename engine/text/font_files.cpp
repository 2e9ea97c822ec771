/*
 * Finds font files through an index from bare file name to the paths that carry it, built by
 * walking the search folders. A lookup goes through BuiltIndex, which walks the folders again only
 * if the folder list differs from the indexed one or ForgetFontFolders has cleared the built flag.
 * Absolute paths bypass the index. The order FontSearchFolders returns decides which copy of a
 * name comes first.
 */
#include "engine/text/font_files.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"

namespace engine::text {
namespace fs = std::filesystem;
namespace {

// A font tree is small; this bounds the scan of a folder someone pointed at something huge.
constexpr int kMaxFilesPerFolder = 20000;

struct FolderIndex {
    std::vector<fs::path> folders;
    std::unordered_map<std::string, std::vector<fs::path>> files;  // every copy, in the folders' order
    bool built = false;
};

FolderIndex& Index() {
    static FolderIndex index;
    return index;
}

bool IsFontFile(const fs::path& path) {
    std::string ext = path.extension().string();
    // Extensions match in either case, so ".TTF" counts as ".ttf". The cast to unsigned char is
    // needed because tolower is undefined for negative values.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}

void AddFolder(FolderIndex& index, const fs::path& folder) {
    std::error_code ec;
    // A folder that does not exist is passed over silently, as several of the standard ones may be
    // absent.
    if (!fs::is_directory(folder, ec)) return;
    int seen = 0;
    for (auto it =
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Every entry counts here, subfolders and other files included, not just fonts. Fonts
        // indexed before the limit stay usable.
        if (++seen > kMaxFilesPerFolder) {
            log::Warn("font folder {} has too many files; the rest are not searched", folder.string());
            break;
        }
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || !IsFontFile(it->path())) continue;
        index.files[it->path().filename().string()].push_back(it->path());
    }
}

FolderIndex& BuiltIndex() {
    FolderIndex& index = Index();
    const std::vector<fs::path> folders = FontSearchFolders();
    // The list is computed afresh on each lookup, so a changed setting or environment variable is
    // noticed without a call to ForgetFontFolders. New files inside an unchanged folder are not.
    if (index.built && index.folders == folders) return index;
    index.folders = folders;
    index.files.clear();
    for (const auto& folder : folders)
        AddFolder(index, folder);
    index.built = true;
    return index;
}

}  // namespace

std::vector<fs::path> FontSearchFolders() {
    std::vector<fs::path> folders;
    if (auto overrideFolder = Settings::Find("fonts.dir"); overrideFolder && !overrideFolder->empty())
        folders.emplace_back(*overrideFolder);
    folders.push_back(Resources::Root() / "fonts");
    folders.emplace_back("/usr/share/fonts");
    folders.emplace_back("/usr/local/share/fonts");
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        folders.push_back(fs::path(dataHome) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

std::vector<fs::path> FindFontFiles(std::string_view file) {
    if (file.empty()) return {};
    const fs::path asGiven{std::string(file)};
    std::error_code ec;
    if (asGiven.is_absolute()) {
        if (fs::is_regular_file(asGiven, ec)) return {asGiven};
        return {};
    }
    const FolderIndex& index = BuiltIndex();
    // Only the last part of a relative path is used: "sub/A.ttf" finds any indexed "A.ttf",
    // whatever its folder.
    if (auto it = index.files.find(asGiven.filename().string()); it != index.files.end()) return it->second;
    return {};
}

std::optional<fs::path> FindFontFile(std::string_view file) {
    std::vector<fs::path> copies = FindFontFiles(file);
    if (copies.empty()) return std::nullopt;
    return copies.front();
}

void ForgetFontFolders() {
    Index().built = false;
}

}  // namespace engine::text
