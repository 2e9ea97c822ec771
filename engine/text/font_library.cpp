/*
 * Turns a family name and a code point into a face that can draw it, and a face into an opened
 * font. ChainForFamily expands a family into one face list per script and gives each pair of file
 * and index a FaceId. FaceProvides and OpenFace take those ids, and Resolved looks for the files
 * behind an id on its first use. Families, faces, coverage answers and warnings already given
 * share one Library. SetFamily changes only the family table and the generation, while Rescan
 * drops what was learned from the files but keeps the ids.
 */
#include "engine/text/font_library.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/font_cache.h"
#include "engine/text/font_chain.h"
#include "engine/text/font_files.h"

namespace engine {
namespace fs = std::filesystem;
using text::FaceId;
using text::kNoFace;
using text::Script;

namespace {

// Faces of the Noto CJK collection, by the index of each region's face in the file.
constexpr int kCjkJapanese = 0;
constexpr int kCjkKorean = 1;
constexpr int kCjkTraditionalChinese = 3;
const char* const kNotoSans = "NotoSans-Regular.ttf";
const char* const kNotoCjk = "NotoSansCJK-Regular.ttc";

// Coverage does not depend on the size: the face answers it at whatever size it is set to.
constexpr int kProbeSize = text::kAnyFontSize;

// The tail of every chain, tried in this order after the family's own faces and the script's
// preferred one. The three entries for the CJK collection differ only in face index.
const std::vector<FontFace>& GeneralFallbacks() {
    static const std::vector<FontFace> faces{
        {kNotoSans, 0},
        {"NotoSansArabic-Regular.ttf", 0},
        {"NotoSansDevanagari-Regular.ttf", 0},
        {kNotoCjk, kCjkTraditionalChinese},
        {kNotoCjk, kCjkJapanese},
        {kNotoCjk, kCjkKorean},
        {"NotoSansSymbols2-Regular.ttf", 0},
        {"DejaVuSans.ttf", 0},
    };
    return faces;
}

// Puts a script's own face ahead of the general list, so Kana tries the Japanese face before the
// Traditional Chinese one that comes earlier there. Scripts without a case go straight to the
// general list.
std::optional<FontFace> PreferredFallback(Script script) {
    switch (script) {
        case Script::Arabic:
            return FontFace{"NotoSansArabic-Regular.ttf", 0};
        case Script::Devanagari:
            return FontFace{"NotoSansDevanagari-Regular.ttf", 0};
        case Script::Hebrew:
            return FontFace{"NotoSansHebrew-Regular.ttf", 0};
        case Script::Han:
            return FontFace{kNotoCjk, kCjkTraditionalChinese};
        case Script::Kana:
            return FontFace{kNotoCjk, kCjkJapanese};
        case Script::Hangul:
            return FontFace{kNotoCjk, kCjkKorean};
        default:
            return std::nullopt;
    }
}

FontFamily DefaultFamily() {
    return {{{kNotoSans, 0}}, false};
}
FontFamily TitleFamily() {
    return {{{"NotoSansDisplay-Regular.ttf", 0}}, true};
}

// "NotoSans-Regular.ttf" -> "NotoSans-Bold.ttf"; "DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf".
std::vector<std::string> VariantNames(const std::string& file, std::initializer_list<const char*> suffixes) {
    const fs::path path{file};
    std::string stem = path.stem().string();
    // The 8 is the length of "-Regular": "NotoSansCJK-Regular" (19 characters) becomes
    // "NotoSansCJK" (11), and "Bold" then gives "NotoSansCJK-Bold.ttc".
    if (stem.ends_with("-Regular")) stem.resize(stem.size() - 8);
    std::vector<std::string> names;
    for (const char* suffix : suffixes)
        names.push_back(stem + "-" + suffix + path.extension().string());
    return names;
}

// Once resolved is true, an empty regular means that no copy opened, and the other three paths are
// then empty too. An empty variant beside a filled regular makes OpenFace use a synthetic style.
struct FaceEntry {
    FontFace spec;
    bool resolved = false;
    std::optional<fs::path> regular, bold, italic, boldItalic;
};

struct Library {
    std::map<std::string, FontFamily, std::less<>> families;
    std::vector<FaceEntry> faces;
    // Answers by face id in the high 32 bits and code point in the low 32; misses are stored as
    // well as hits.
    std::unordered_map<std::uint64_t, bool> coverage;
    std::set<std::string, std::less<>> reportedMissing;
    std::atomic<std::uint64_t> generation{1};

    Library() { Reset(); }
    // Leaves faces and coverage alone: they describe files, not families, and stay true when
    // families change.
    void Reset() {
        families.clear();
        families["Default"] = DefaultFamily();
        families["Title"] = TitleFamily();
    }

    // An id is an index into faces, which only grows, so ids already handed out keep their
    // meaning. Equal specs share one id and therefore one set of files and coverage answers.
    FaceId Intern(const FontFace& spec) {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i].spec == spec) return static_cast<FaceId>(i);
        faces.push_back({spec});
        return static_cast<FaceId>(faces.size() - 1);
    }

    // The pointer is good only until the next Intern, which may move the vector's elements. An id
    // out of range, kNoFace included, gives null.
    FaceEntry* Resolved(FaceId id) {
        if (id < 0 || id >= static_cast<FaceId>(faces.size())) return nullptr;
        FaceEntry& face = faces[static_cast<std::size_t>(id)];
        if (face.resolved) return &face;
        // Set before the search, so a face whose file is missing is not searched for again until
        // Rescan.
        face.resolved = true;
        // The first copy that opens: a broken or empty file of the same name (in fonts.dir, say) does not
        // hide a good one further down the folders.
        const auto opening = [&](std::string_view file) -> std::optional<fs::path> {
            for (const fs::path& copy : text::FindFontFiles(file)) {
                if (text::OpenFont(text::FontKey{copy.string(), face.spec.index, kProbeSize})) return copy;
                log::Warn("font {} is skipped: it cannot be opened", copy.string());
            }
            return std::nullopt;
        };
        face.regular = opening(face.spec.file);
        if (!face.regular) {
            // The set is keyed by file name, so faces that differ only in index, such as those of
            // the CJK collection, give one warning between them.
            if (reportedMissing.insert(face.spec.file).second)
                log::Warn(
                    "font {} is not in any font folder (or no copy opens); the next font of the chain is "
                    "used",
                    face.spec.file);
            return &face;
        }
        const auto first = [&](const std::vector<std::string>& names) -> std::optional<fs::path> {
            for (const auto& name : names)
                if (auto found = opening(name)) return found;
            return std::nullopt;
        };
        // A file given as a path only has its variants beside it.
        const auto beside = [&](std::initializer_list<const char*> suffixes) -> std::optional<fs::path> {
            const fs::path given{face.spec.file};
            auto names = VariantNames(given.filename().string(), suffixes);
            if (given.is_absolute())
                for (auto& name : names)
                    name = (given.parent_path() / name).string();
            return first(names);
        };
        face.bold = beside({"Bold"});
        // Names are tried in order, so an Oblique file is used only when no Italic one opens.
        face.italic = beside({"Italic", "Oblique"});
        face.boldItalic = beside({"BoldItalic", "BoldOblique"});
        return &face;
    }
};

Library& Lib() {
    static Library library;
    return library;
}

}  // namespace

void FontLibrary::SetFamily(std::string_view name, FontFamily family) {
    Library& lib = Lib();
    lib.families[std::string(name)] = std::move(family);
    // Raised after the new family is stored, so whoever compares Generation() sees that earlier
    // results are out of date.
    ++lib.generation;
}

std::optional<FontFamily> FontLibrary::Family(std::string_view name) {
    const Library& lib = Lib();
    if (auto it = lib.families.find(name); it != lib.families.end()) return it->second;
    return std::nullopt;
}

void FontLibrary::ResetFamilies() {
    Lib().Reset();
    ++Lib().generation;
}

FontFamily FontLibrary::ForLanguage(std::string_view language, bool bold) {
    FontFamily family{{{kNotoSans, 0}}, bold};
    // The language's face follows Noto Sans but precedes the script fallbacks. Han in a Japanese
    // family therefore reaches the Japanese face before the Traditional Chinese one that
    // PreferredFallback would put first.
    if (language == "Japanese") family.faces.push_back({kNotoCjk, kCjkJapanese});
    if (language == "Korean") family.faces.push_back({kNotoCjk, kCjkKorean});
    if (language == "Chinese") family.faces.push_back({kNotoCjk, kCjkTraditionalChinese});
    if (language == "Arabic") family.faces.push_back({"NotoSansArabic-Regular.ttf", 0});
    if (language == "Indian") family.faces.push_back({"NotoSansDevanagari-Regular.ttf", 0});
    return family;
}

bool FontLibrary::IsProvided(std::string_view family, char32_t cp) {
    // A face that was found has a name containing at least "#", so an empty string can only mean
    // that no face has the code point.
    return !FaceFor(family, cp).empty();
}

std::string FontLibrary::FaceFor(std::string_view family, char32_t cp) {
    const text::FamilyChain chain = text::ChainForFamily(family);
    for (FaceId face : chain.For(text::ScriptOf(cp)))
        if (text::FaceProvides(face, cp)) return text::FaceName(face);
    return {};
}

void FontLibrary::Rescan() {
    Library& lib = Lib();
    text::ForgetFontFolders();
    // Closes every font, so pointers from earlier OpenFace calls are dead after this. It also
    // forgets which files failed to open, which lets them be tried again.
    text::ShutDownFonts();
    // Entries are reset in place and keep their spec, so FaceIds held elsewhere still name the
    // same faces.
    for (auto& face : lib.faces)
        face = FaceEntry{face.spec};
    lib.coverage.clear();
    lib.reportedMissing.clear();
    ++lib.generation;
}

std::vector<fs::path> FontLibrary::SearchFolders() {
    return text::FontSearchFolders();
}

std::optional<fs::path> FontLibrary::FindFile(std::string_view file) {
    return text::FindFontFile(file);
}

std::uint64_t FontLibrary::Generation() {
    return Lib().generation;
}

namespace text {

FamilyChain ChainForFamily(std::string_view family) {
    Library& lib = Lib();
    auto it = lib.families.find(family);
    if (it == lib.families.end()) {
        // The "family:" prefix keeps family names apart from the font file names recorded in the
        // same set.
        if (lib.reportedMissing.insert("family:" + std::string(family)).second)
            log::Warn("font family \"{}\" is not known; Default is used", family);
        it = lib.families.find("Default");
    }
    const FontFamily fallbackFamily = DefaultFamily();
    const FontFamily& chosen = it != lib.families.end() ? it->second : fallbackFamily;
    FamilyChain chain;
    chain.bold = chosen.bold;
    // The index is the Script value itself, the same one FamilyChain::For uses to pick its list.
    for (std::size_t s = 0; s < chain.byScript.size(); ++s) {
        std::vector<FaceId>& faces = chain.byScript[s];
        const auto add = [&](const FontFace& spec) {
            const FaceId id = lib.Intern(spec);
            // Keeps the first place of a face that is listed twice. For Han in the Default family,
            // the Traditional Chinese face stands second as the preferred fallback and is skipped
            // when the general list reaches it.
            if (std::find(faces.begin(), faces.end(), id) == faces.end()) faces.push_back(id);
        };
        for (const auto& face : chosen.faces)
            add(face);
        if (auto preferred = PreferredFallback(static_cast<Script>(s))) add(*preferred);
        for (const auto& face : GeneralFallbacks())
            add(face);
    }
    return chain;
}

bool FaceProvides(FaceId face, char32_t cp) {
    Library& lib = Lib();
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(face)) << 32) | cp;
    if (auto it = lib.coverage.find(key); it != lib.coverage.end()) return it->second;
    // Coverage is judged by the regular file alone, and the answer stands for the bold and italic
    // files too. A face that cannot open counts as having no glyph, and that is remembered until
    // Rescan.
    TTF_Font* probe = OpenFace(face, kProbeSize, false, false);
    const bool provided = probe && TTF_GlyphIsProvided32(probe, cp) != 0;
    lib.coverage.emplace(key, provided);
    return provided;
}

TTF_Font* OpenFace(FaceId id, int size, bool bold, bool italic, int outline) {
    const FaceEntry* face = Lib().Resolved(id);
    if (!face || !face->regular) return nullptr;
    // The same face index is used for whichever file is chosen below, so a variant collection is
    // read at the regular one's index.
    FontKey key{face->regular->string(), face->spec.index, size, TTF_STYLE_NORMAL, outline};
    // A real file is preferred and SDL_ttf supplies only what it lacks. Bold italic without a
    // BoldItalic file takes the Bold file with a synthetic slant, else the Italic file with
    // synthetic weight, else the regular file with both.
    if (bold && italic && face->boldItalic) {
        key.path = face->boldItalic->string();
    } else if (bold && face->bold) {
        key.path = face->bold->string();
        if (italic) key.style = TTF_STYLE_ITALIC;
    } else if (italic && face->italic) {
        key.path = face->italic->string();
        if (bold) key.style = TTF_STYLE_BOLD;
    } else {
        key.style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    }
    return OpenFont(key);
}

std::string FaceName(FaceId id) {
    const FaceEntry* face = Lib().Resolved(id);
    if (!face) return {};
    // Uses the name from the spec, not the path found, as in "NotoSansCJK-Regular.ttc#3"; a face
    // whose file is missing still has a name.
    return face->spec.file + "#" + std::to_string(face->spec.index);
}

}  // namespace text
}  // namespace engine
