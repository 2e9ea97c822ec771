#pragma once
// Painted art kept between runs: the pixels a sprite's recipe paints are written to a file in a cache
// folder (in the player's data folder) the first time they are painted, and a later start reads them back
// instead of painting them again. Every file carries the identity of what painted it (the program's
// build, the libraries it runs on, the fonts its texts are drawn with); a file of another identity, size
// or name, or one that is cut short or damaged, is ignored and the art is painted again (and the file
// written anew), so the cache can only save time, never change a picture.
//
//   ArtCache::Open(dataDir / "art", ArtCache::ProgramIdentity() ^ fontsIdentity);
//   Pixmap image = ArtCache::LoadOrPaint("card/back", 240, 336, [] { return PaintCardBack(); });
//
// Closed (the default, and what tests get) it paints every time. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/pixmap.h"

namespace engine {

class ArtCache {
  public:
    // Bumped whenever the file layout or its checksum changes (2: the checksum hashes four lanes).
    static constexpr std::uint32_t kFormatVersion = 2;

    // Keeps art in `folder` (made when missing) under `identity`. Files of an older identity are deleted
    // the first time the folder is opened under a new one. False (logged) when the folder cannot be made;
    // the cache then stays closed.
    static bool Open(const std::filesystem::path& folder, std::uint64_t identity);
    static void Close();
    static bool IsOpen();

    // The stored pixels of `name`, when a sound file of this identity and exactly that size is there.
    static std::optional<Pixmap> Load(std::string_view name, int width, int height);
    // Whether a file for `name` of that size is there (not read, so not checked: Load does that).
    static bool Has(std::string_view name, int width, int height);
    // Writes the pixels whole or not at all (a temporary file renamed over the old one). False when the
    // cache is closed or the write failed (logged once a run).
    static bool Store(std::string_view name, const Pixmap& pixels);
    // Load, or else paint and Store. The painted image is returned as painted, whatever its size.
    static Pixmap LoadOrPaint(std::string_view name, int width, int height,
                              const std::function<Pixmap()>& paint);

    // The file that holds `name` (a hash of it: names hold slashes), inside the open folder.
    static std::filesystem::path FileFor(std::string_view name);

    // Which build of the program runs, on which shared libraries: the program's build id (or its file's
    // size and time when it has none) and the path, size and time of every library loaded.
    static std::uint64_t ProgramIdentity();
    // A 64-bit hash of bytes, to combine identities with.
    static std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed = 0);

    // Counts since the cache was opened: art read back, and art painted while it was open.
    static std::size_t loaded();
    static std::size_t painted();
};

}  // namespace engine
