/*
 * Stores painted pixmaps as checksummed files and hands them back only when header, name and pixel
 * hash all match. Open clears the shared state, drops files left by another identity and then
 * marks the cache open; until that happens Load and Store refuse to work. LoadOrPaint ties the two
 * together: it tries Load, falls back to the paint function and stores the result. The same Hash
 * serves for file names, pixel checksums and the program identity, so changing it affects all
 * three.
 */
#include "engine/render/art_cache.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"

namespace engine {
namespace {

// The file: a fixed header, the sprite's name, then its premultiplied RGBA rows, top to bottom.
constexpr char kMagic[8] = {'C', 'O', 'R', 'V', 'A', 'R', 'T', '\0'};
// Layout by byte offset: magic at 0, format version at 8, name length at 12, identity at 16, width
// at 24, height at 28 and pixel hash at 32. A 240 by 336 image named "card/back" takes 40 + 9 +
// 322560 = 322609 bytes.
constexpr std::size_t kHeaderBytes = 40;
constexpr const char* kIdentityFile = "identity";
constexpr const char* kExtension = ".art";
// Larger sides than any art of the game; a header that claims more is damaged.
constexpr std::uint32_t kMaxSide = 8192;

// Always replaced as a whole, so opening or closing the cache also restarts the counters and
// allows each kind of message to be logged once more.
struct State {
    std::filesystem::path folder;
    std::uint64_t identity = 0;
    bool open = false;
    bool reportedWrite = false, reportedDamage = false;
    std::size_t loaded = 0, painted = 0;
};

State& Cache() {
    static State state;
    // A static initializer runs once, so the reset callback is registered on the first call only.
    [[maybe_unused]] static const bool registered = process_reset::OnReset([] { state = State{}; });
    return state;
}

// These helpers go through memcpy because a header position need not be aligned for the wider
// type. Values are written and read in the host's byte order.
void Put32(std::uint8_t* at, std::uint32_t v) {
    std::memcpy(at, &v, 4);
}
void Put64(std::uint8_t* at, std::uint64_t v) {
    std::memcpy(at, &v, 8);
}
std::uint32_t Get32(const std::uint8_t* at) {
    std::uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}
std::uint64_t Get64(const std::uint8_t* at) {
    std::uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
}

// The count must lie between 1 and 63: with 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t v, int by) {
    return (v << by) | (v >> (64 - by));
}

// Reads exactly `size` bytes, or fails.
bool ReadAll(int fd, void* into, std::size_t size) {
    auto* at = static_cast<std::uint8_t*>(into);
    while (size > 0) {
        // A read may deliver less than was asked for, hence the loop. End of file returns 0 and
        // counts as failure, so a short file never passes for a full one.
        const ssize_t n = ::read(fd, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const void* from, std::size_t size) {
    const auto* at = static_cast<const std::uint8_t*>(from);
    while (size > 0) {
        // A write may also take only part of the data; the loop continues with the rest.
        const ssize_t n = ::write(fd, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Hex(std::uint64_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s(16, '0');
    // Fills from the last place backwards with the lowest four bits each time, so 0x1f becomes
    // fourteen zeros followed by "1f" and the length is always 16.
    for (int i = 15; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = kDigits[v & 0xf];
    return s;
}

void ReportDamage(State& cache, std::string_view name, const char* why) {
    // The flag is shared by all names: only the first bad file since the cache was opened is
    // logged.
    if (cache.reportedDamage) return;
    cache.reportedDamage = true;
    log::Info("art cache: the stored \"{}\" is {}; it is painted again", name, why);
}

// Forgets the art of other identities: each new build would otherwise leave a full set behind.
void Reidentify(const std::filesystem::path& folder, std::uint64_t identity) {
    const std::filesystem::path marker = folder / kIdentityFile;
    std::array<std::uint8_t, 8> stored{};
    if (const int fd = ::open(marker.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        const bool read = ReadAll(fd, stored.data(), stored.size());
        ::close(fd);
        // A missing or short marker counts as a changed identity, just like a different value.
        if (read && Get64(stored.data()) == identity) return;
    }
    std::error_code ec;
    // Old art goes before the new marker is written. If the program stops in between, the old
    // marker is still there and the next start clears the folder again. Only files with the art
    // extension are removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == kExtension) std::filesystem::remove(entry.path(), ec);
    Put64(stored.data(), identity);
    const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteAll(fd, stored.data(), stored.size());
    ::close(fd);
}

struct IdentityWalk {
    std::uint64_t hash = 0;
    bool sawProgram = false;
};

// The GNU build id note among a loaded object's segments; empty when it has none.
std::vector<std::uint8_t> BuildId(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        // The note is read from the loaded image in memory: the segment's address is relative to
        // where the object was loaded, so the two are added.
        const auto* at = reinterpret_cast<const std::uint8_t*>(info.dlpi_addr + ph.p_vaddr);
        const std::uint8_t* const end = at + ph.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, at, sizeof note);
            const std::uint8_t* name = at + sizeof note;
            // Name and descriptor are each padded to a multiple of four, so a length of 5 occupies
            // 8 bytes while 4 stays 4.
            const std::uint8_t* desc = name + ((note.n_namesz + 3) & ~3u);
            const std::uint8_t* next = desc + ((note.n_descsz + 3) & ~3u);
            // A note whose lengths run past the segment ends the scan of that segment before its
            // contents are touched.
            if (next > end) break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
                return {desc, desc + note.n_descsz};
            at = next;
        }
    }
    return {};
}

void HashFile(IdentityWalk& walk, const char* path) {
    struct stat st {};
    // A file that cannot be examined leaves the hash as it was. Otherwise the running hash is the
    // seed of the next one, so the order of the objects matters too.
    if (::stat(path, &st) != 0) return;
    const std::uint64_t facts[] = {static_cast<std::uint64_t>(st.st_size),
                                   static_cast<std::uint64_t>(st.st_mtim.tv_sec),
                                   static_cast<std::uint64_t>(st.st_mtim.tv_nsec)};
    walk.hash = ArtCache::Hash(path, std::strlen(path), walk.hash);
    walk.hash = ArtCache::Hash(facts, sizeof facts, walk.hash);
}

int HashLoadedObject(dl_phdr_info* info, std::size_t, void* data) {
    auto& walk = *static_cast<IdentityWalk*>(data);
    const bool program = !walk.sawProgram;  // the program itself comes first
    walk.sawProgram = true;
    if (program) {
        const std::vector<std::uint8_t> id = BuildId(*info);
        if (!id.empty())
            walk.hash = ArtCache::Hash(id.data(), id.size(), walk.hash);
        else
            HashFile(walk, "/proc/self/exe");
        // Zero tells dl_iterate_phdr to go on to the next object; anything else would end the
        // walk.
        return 0;
    }
    // Objects without an absolute path, such as the kernel's vdso, have no file to examine and are
    // passed over.
    if (info->dlpi_name && info->dlpi_name[0] == '/') HashFile(walk, info->dlpi_name);
    return 0;
}

}  // namespace

// Takes 32-byte blocks, then 8-byte words, then what is left. For 45 bytes that is one block, one
// word and a tail of 5.
std::uint64_t ArtCache::Hash(const void* data, std::size_t size, std::uint64_t seed) {
    constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full;
    const auto* at = static_cast<const std::uint8_t*>(data);
    const auto round = [](std::uint64_t h, std::uint64_t w) { return Rotl(h ^ (w * kPrime2), 31) * kPrime1; };
    // The length is part of the starting value, so inputs that differ only in trailing zero bytes
    // start apart even though the tail is padded with zeros.
    std::uint64_t h = seed ^ (size * kPrime1) ^ 0x27D4EB2F165667C5ull;
    // Four independent lanes over 32-byte blocks: every start checks some megabytes of art, and one
    // chain of multiplications would wait on itself for each word.
    if (size >= 32) {
        std::uint64_t lanes[4] = {h, h ^ kPrime1, h ^ kPrime2, h + kPrime1 + kPrime2};
        for (; size >= 32; size -= 32, at += 32) {
            std::uint64_t w[4];
            std::memcpy(w, at, sizeof w);
            for (int i = 0; i < 4; ++i)
                lanes[i] = round(lanes[i], w[i]);
        }
        // Each lane is rotated by a different amount, so that exchanging the contents of two lanes
        // does not simply give the same sum.
        h = Rotl(lanes[0], 1) + Rotl(lanes[1], 7) + Rotl(lanes[2], 12) + Rotl(lanes[3], 18);
    }
    for (; size >= 8; size -= 8, at += 8) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        h = round(h, w);
    }
    // Zero to seven bytes remain here. The round runs even for none, on a zero word.
    std::uint64_t tail = 0;
    std::memcpy(&tail, at, size);
    h = round(h, tail);
    // Multiplication carries changes only towards higher bits; the shifts bring the high bits back
    // down so that the low ones depend on them too.
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    return h;
}

std::uint64_t ArtCache::ProgramIdentity() {
    IdentityWalk walk;
    // Covers the objects loaded at the time of the call, so a library opened later changes the
    // result of a later call.
    dl_iterate_phdr(HashLoadedObject, &walk);
    return walk.hash;
}

bool ArtCache::Open(const std::filesystem::path& folder, std::uint64_t identity) {
    State& cache = Cache();
    // Clearing first means that a failed Open leaves the cache closed even if another folder was
    // open before.
    cache = State{};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code is tested and not the return value of create_directories, which is also false
    // when the folder already exists.
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        log::Warn("art cache: the folder {} could not be made ({}); art is painted at every start",
                  folder.string(), ec.message());
        return false;
    }
    Reidentify(folder, identity);
    cache.folder = folder;
    cache.identity = identity;
    cache.open = true;
    return true;
}

void ArtCache::Close() {
    Cache() = State{};
}

bool ArtCache::IsOpen() {
    return Cache().open;
}

std::filesystem::path ArtCache::FileFor(std::string_view name) {
    // Two names with the same hash would share a file. The full name stored after the header lets
    // Load tell them apart.
    return Cache().folder / (Hex(Hash(name.data(), name.size())) + kExtension);
}

std::optional<Pixmap> ArtCache::Load(std::string_view name, int width, int height) {
    State& cache = Cache();
    if (!cache.open || width <= 0 || height <= 0) return std::nullopt;
    const std::filesystem::path path = FileFor(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Closes the descriptor on every return below, early or late.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The sides are widened before multiplying, so the product is not computed in int.
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const std::size_t expected = kHeaderBytes + name.size() + pixelBytes;
    struct stat st {};
    // The exact size is checked before anything is read, which rejects truncated files and files
    // with extra bytes cheaply.
    if (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != expected) {
        ReportDamage(cache, name, "of another size or cut short");
        return std::nullopt;
    }
    std::array<std::uint8_t, kHeaderBytes> header{};
    std::string storedName(name.size(), '\0');
    if (!ReadAll(fd, header.data(), header.size()) || !ReadAll(fd, storedName.data(), storedName.size())) {
        ReportDamage(cache, name, "unreadable");
        return std::nullopt;
    }
    // The size check alone is not enough: 100 by 50 and 50 by 100 take the same number of bytes,
    // so width and height are compared separately. The identity check also refuses old files that
    // could not be deleted.
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0 ||
        Get32(header.data() + 8) != kFormatVersion || Get32(header.data() + 12) != name.size() ||
        Get64(header.data() + 16) != cache.identity ||
        Get32(header.data() + 24) != static_cast<std::uint32_t>(width) ||
        Get32(header.data() + 28) != static_cast<std::uint32_t>(height) || storedName != name) {
        ReportDamage(cache, name, "not this build's art of that name and size");
        return std::nullopt;
    }
    Pixmap image(width, height);
    // The pixels are read straight into the image, which is handed out only if their hash agrees
    // with the header.
    if (!ReadAll(fd, image.pixels().data(), pixelBytes) ||
        Hash(image.pixels().data(), pixelBytes) != Get64(header.data() + 32)) {
        ReportDamage(cache, name, "damaged");
        return std::nullopt;
    }
    ++cache.loaded;
    return image;
}

bool ArtCache::Has(std::string_view name, int width, int height) {
    if (!Cache().open || width <= 0 || height <= 0) return false;
    struct stat st {};
    const std::size_t expected =
        kHeaderBytes + name.size() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return ::stat(FileFor(name).c_str(), &st) == 0 && static_cast<std::size_t>(st.st_size) == expected;
}

bool ArtCache::Store(std::string_view name, const Pixmap& pixels) {
    State& cache = Cache();
    if (!cache.open || pixels.empty()) return false;
    // The cast turns a negative side into a huge one, so this single comparison rejects both.
    if (static_cast<std::uint32_t>(pixels.width()) > kMaxSide ||
        static_cast<std::uint32_t>(pixels.height()) > kMaxSide)
        return false;
    const std::size_t pixelBytes = pixels.pixels().size() * sizeof(Rgba8);
    std::array<std::uint8_t, kHeaderBytes> header{};
    std::memcpy(header.data(), kMagic, sizeof kMagic);
    Put32(header.data() + 8, kFormatVersion);
    Put32(header.data() + 12, static_cast<std::uint32_t>(name.size()));
    Put64(header.data() + 16, cache.identity);
    Put32(header.data() + 24, static_cast<std::uint32_t>(pixels.width()));
    Put32(header.data() + 28, static_cast<std::uint32_t>(pixels.height()));
    Put64(header.data() + 32, Hash(pixels.pixels().data(), pixelBytes));
    const std::filesystem::path path = FileFor(name);
    std::filesystem::path temporary = path;
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the old file in one step. The process id keeps two running programs from writing to
    // the same temporary file.
    temporary += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0 && WriteAll(fd, header.data(), header.size()) &&
                   WriteAll(fd, name.data(), name.size()) && WriteAll(fd, pixels.pixels().data(), pixelBytes);
    // Some write errors show up only on closing, so its result counts. The close stands first in
    // the expression because it must run even after a failed write.
    if (fd >= 0) written = ::close(fd) == 0 && written;
    if (written) written = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        if (!cache.reportedWrite)
            log::Warn("art cache: \"{}\" could not be written to {}: {}", name, cache.folder.string(),
                      std::strerror(errno));
        cache.reportedWrite = true;
    }
    return written;
}

Pixmap ArtCache::LoadOrPaint(std::string_view name, int width, int height,
                             const std::function<Pixmap()>& paint) {
    if (std::optional<Pixmap> stored = Load(name, width, height)) return std::move(*stored);
    // An empty paint function yields an empty pixmap, which is returned like any other result.
    Pixmap image = paint ? paint() : Pixmap{};
    State& cache = Cache();
    // With the cache open, a call raises either the loaded or the painted count. The result of
    // Store is not needed, since the painted image is returned whether or not it could be saved.
    if (cache.open) {
        ++cache.painted;
        // Only art of the size its recipe promises is kept: anything else is a fault to see every run.
        if (image.width() == width && image.height() == height) Store(name, image);
    }
    return image;
}

std::size_t ArtCache::loaded() {
    return Cache().loaded;
}

std::size_t ArtCache::painted() {
    return Cache().painted;
}

}  // namespace engine
