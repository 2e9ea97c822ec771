/*
 * Converts files one at a time, each held whole in memory, from one folder to another. Run settles
 * the two folders first, because a fault there ends the job, then takes each name through a name
 * check, a read, Convert and a write. A fault in one of those steps adds an error line and the
 * loop moves on, so nothing is written for a file that did not convert. Convert picks the routine
 * for the kind and touches no files, which lets it be called on its own.
 */
#include "tools/packer/packer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/ciphers/encrypt_data.h"
#include "foundation/ciphers/utf16_text.h"

namespace packer {
namespace fs = std::filesystem;
namespace {

using Bytes = std::vector<std::uint8_t>;

// A view of the caller's bytes, not a copy, so it must not outlive them.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The byte form is its own inverse; the game reads every resulting character as one byte.
std::optional<Bytes> ConvertLevel(Direction direction, std::span<const std::uint8_t> in, std::string* error) {
    if (direction == Direction::Pack) {
        // Only packing makes this test. The position reported counts from 0: in the bytes 41 C3
        // the fault is byte 1.
        const auto wide = std::find_if(in.begin(), in.end(), [](std::uint8_t b) { return b >= 0x80; });
        if (wide != in.end()) {
            *error =
                "a level file must be plain ASCII; byte " + std::to_string(wide - in.begin()) + " is not";
            return std::nullopt;
        }
    }
    const std::u16string chars = DataUtil::GetEncryptString(in);
    // Narrows each 16-bit unit to one byte, which keeps values up to 0xFF whole.
    return Bytes(chars.begin(), chars.end());
}

// Takes no direction because the same call serves for packing and unpacking.
std::optional<Bytes> ConvertDeal(std::span<const std::uint8_t> in, std::string* error) {
    bool valid = true;
    // The converted text is dropped; the call is made only for its verdict on the input.
    Utf8ToUtf16(AsText(in), &valid);
    if (!valid) {
        *error = "the text is not UTF-8";
        return std::nullopt;
    }
    return AsBytes(DataUtil::GetEncryptString(AsText(in)));
}

std::optional<Bytes> ConvertLayout(Direction direction, std::span<const std::uint8_t> in,
                                   std::string* error) {
    const std::string key = CipherKeys::LayoutKey();
    // Unlike the XOR forms, the two directions are different operations here, and either can come
    // back empty.
    const auto out = direction == Direction::Pack ? EncryptData::EncryptString(AsText(in), key)
                                                  : EncryptData::DecryptString(AsText(in), key);
    if (!out) {
        *error = direction == Direction::Pack ? "the layout could not be encrypted"
                                              : "the text is not a layout made with this key";
        return std::nullopt;
    }
    return AsBytes(*out);
}

// An empty file gives an empty vector, which differs from the nullopt of a file that can't be
// opened.
std::optional<Bytes> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// A new file beside path, renamed over it: an existing file's inode (which a hard link may share with a
// file outside the output folder) is never written into.
bool WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // The temporary file sits in the target's own folder because rename can't cross file systems.
    // mkstemp needs the six X's at the end and overwrites them in place, so temp holds the real
    // name afterwards.
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may accept fewer bytes than asked, so the loop goes on from done. An interrupted
        // call is repeated; another error leaves done short, which fails the size test below.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file for its owner alone, so the mode is widened before the rename and
    // the target appears with its final mode.
    const bool written = done == bytes.size() && ::fchmod(fd, 0644) == 0;
    ::close(fd);
    // Until the rename succeeds, an existing target keeps its old content; on failure the
    // temporary file is removed.
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool IsPlainName(const std::string& name) {
    const fs::path path(name);
    // "a.xml" equals its own filename part, while "sub/a.xml", "/a.xml" and "a/" do not. "." and
    // ".." do as well, hence their own tests.
    return !name.empty() && path.filename() == path && name != "." && name != "..";
}

// Regular files directly in the folder, by name; a link is never followed.
std::vector<std::string> FilesIn(const fs::path& folder, std::vector<std::string>& errors) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the listing but keeps the names found so far, and Run still converts those.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) names.push_back(it->path().filename().string());
    if (ec) errors.push_back(folder.string() + ": " + ec.message());
    // Directory order is unspecified; sorting makes the order of work and of error lines
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Compares the folders themselves, not their spelling, so "x" and "./x" match. An output
    // folder that does not exist yet counts as different.
    return fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

}  // namespace

std::optional<Bytes> Convert(Kind kind, Direction direction, std::span<const std::uint8_t> in,
                             std::string* error) {
    std::string ignored;
    // The helpers write through error without testing it, so a null pointer is swapped for a local
    // string.
    if (!error) error = &ignored;
    switch (kind) {
        case Kind::Level:
            return ConvertLevel(direction, in, error);
        case Kind::Deal:
            return ConvertDeal(in, error);
        case Kind::Layout:
            return ConvertLayout(direction, in, error);
    }
    return std::nullopt;
}

Report Run(const Job& job) {
    Report report;
    std::error_code ec;
    if (!fs::is_directory(job.in, ec)) {
        report.errors.push_back(job.in.string() + ": not a folder");
        return report;
    }
    // Targets keep their source's name, so with one folder for both each result would replace its
    // own source.
    if (SameFolder(job.in, job.out)) {
        report.errors.push_back(job.out.string() + ": the output folder must not be the input folder");
        return report;
    }
    fs::create_directories(job.out, ec);
    // The folder is judged by this test rather than by the call above, which also returns false
    // when the folder already exists.
    if (!fs::is_directory(job.out, ec)) {
        report.errors.push_back(job.out.string() + ": cannot be made a folder");
        return report;
    }
    // Names given by the caller are used in their order and not made unique: one listed twice is
    // converted and counted twice.
    const std::vector<std::string> names = job.names.empty() ? FilesIn(job.in, report.errors) : job.names;
    for (const std::string& name : names) {
        if (!IsPlainName(name)) {
            report.errors.push_back(name + ": not a file name inside the input folder");
            continue;
        }
        const fs::path source = job.in / name;
        // is_regular_file looks through a link to its target, so links need the separate test.
        if (fs::is_symlink(source, ec) || !fs::is_regular_file(source, ec)) {
            report.errors.push_back(source.string() + ": not a regular file");
            continue;
        }
        const auto bytes = ReadFile(source);
        if (!bytes) {
            report.errors.push_back(source.string() + ": cannot be read");
            continue;
        }
        std::string error;
        const auto converted = Convert(job.kind, job.direction, *bytes, &error);
        if (!converted) {
            report.errors.push_back(source.string() + ": " + error);
            continue;
        }
        const fs::path target = job.out / name;
        if (fs::is_symlink(target, ec) || !WriteFile(target, *converted)) {
            report.errors.push_back(target.string() + ": cannot be written");
            continue;
        }
        ++report.written;
    }
    return report;
}

// Matches exact lower-case words; "Level" gives nullopt.
std::optional<Kind> ParseKind(std::string_view text) {
    if (text == "level") return Kind::Level;
    if (text == "deal") return Kind::Deal;
    if (text == "layout") return Kind::Layout;
    return std::nullopt;
}

std::optional<Direction> ParseDirection(std::string_view text) {
    if (text == "pack") return Direction::Pack;
    if (text == "unpack") return Direction::Unpack;
    return std::nullopt;
}

}  // namespace packer
