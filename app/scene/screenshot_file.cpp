/*
 * Checks where a screenshot may go and then puts it there by way of a temporary file. Both public
 * functions return a sentence on failure and an empty string on success. The writer does not
 * repeat the checks, so ScreenshotTargetProblem has to be asked first.
 */
#include "app/scene/screenshot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace app {
namespace {

namespace fs = std::filesystem;

// A bare "shot.png" has an empty parent path, which stat would reject, so it becomes ".".
fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// True when path lies in folder or below it, both seen through every link.
bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path realFolder = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Only the folder is resolved; the last name is appended as it stands, so a link is judged by
    // where it lies, not by where it points.
    const fs::path realPath = fs::weakly_canonical(FolderOf(path), ec) / path.filename();
    if (ec) return false;
    auto f = realFolder.begin();
    auto p = realPath.begin();
    // Compares whole components: /data/save2/a.png is not inside /data/save, though a plain string
    // prefix test would say so.
    for (; f != realFolder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == realPath.end() || *f != *p) return false;
    }
    return true;
}

}  // namespace

std::string ScreenshotTargetProblem(const fs::path& path, const fs::path& dataDir) {
    if (path.empty() || path.filename().empty() || path.filename() == "." || path.filename() == "..") {
        return fmt::format("the screenshot needs a file name, not \"{}\"", path.string());
    }
    const fs::path folder = FolderOf(path);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return fmt::format("the folder {} of the screenshot does not exist", folder.string());
    }
    if (IsInside(path, dataDir)) {
        return fmt::format("{} is in the player's data folder {}; the screenshot is not written there",
                           path.string(), dataDir.string());
    }
    // lstat looks at the entry itself, which the link test below depends on; ENOENT means the name
    // is free.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return fmt::format("{} cannot be looked at: {}", path.string(), std::strerror(errno));
    }
    if (S_ISLNK(st.st_mode)) {
        return fmt::format("{} is a symbolic link; the screenshot is not written through it", path.string());
    }
    if (S_ISDIR(st.st_mode)) return fmt::format("{} is a folder", path.string());
    if (!S_ISREG(st.st_mode)) {
        return fmt::format("{} is not a regular file (a device, a FIFO or a socket); it is left alone",
                           path.string());
    }
    return {};
}

std::string ReplaceWithNewFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkstemp fills in the X's in place, so temp then holds the real name for rename and unlink.
    std::string temp = (FolderOf(path) / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());  // a new file of our own: O_CREAT | O_EXCL, mode 0600
    if (fd < 0)
        return fmt::format("cannot make a new file beside {}: {}", path.string(), std::strerror(errno));
    std::size_t done = 0;
    // write may take only part: if 600 of 1000 bytes go, the next call starts at 600 and asks for
    // 400.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const int writeErrno = errno;
    // Widens mkstemp's owner-only mode so others can read the picture, and flushes the data before
    // rename gives it the final name.
    const bool written = done == bytes.size() && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(written ? errno : writeErrno);
        ::unlink(temp.c_str());
        return fmt::format("cannot write {}: {}", path.string(), why);
    }
    return {};
}

}  // namespace app
