/*
 * Keeps whole files directly inside one folder, whose path is state shared by the whole process.
 * Until Set has given a non-empty path, Read returns nullopt and Write returns false. Both pass
 * the name through PlainFileName before joining it to the folder, so a name cannot lead to another
 * directory.
 */
#include "engine/storage/data_folder.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// Built on the first call, so Set also works from another file's static initialiser.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void DataFolder::Set(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& DataFolder::Get() {
    return Folder();
}

bool DataFolder::PlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
    for (const char c : name) {
        // As unsigned, a UTF-8 byte such as 0xC3 is 195 and fails the upper bound whether or not
        // plain char is signed.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u >= 0x7f) return false;
    }
    return true;
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::size_t maxBytes) {
    if (Folder().empty() || !PlainFileName(name)) return std::nullopt;
    const std::filesystem::path path = Folder() / std::string(name);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // ec is tested first because size means nothing after an error. A file of exactly maxBytes is
    // accepted.
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read sets the fail bit, so a file that shrank after file_size gives nullopt; an
    // empty file gives an empty string.
    if (!in) return std::nullopt;
    return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    if (Folder().empty()) return false;
    if (!PlainFileName(name)) {
        log::Error("data folder: \"{}\" is not a plain file name; not written", name);
        return false;
    }
    const std::filesystem::path path = Folder() / std::string(name);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Also catches a failed open; the flush above brings buffered write errors out in time for
        // this test.
        if (!out) {
            log::Error("data folder: {} could not be written", temporary.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        log::Error("data folder: {} could not be put in place: {}", path.string(), ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine
