// The pyramid layout generator: designs and proves the 500 levels and writes them as the game ships
// them, the DES form under assets/Map/, with each level's proven line under tools/pyramidgen/lines/ and a
// summary. The same sources write the same bytes.
//
//   corvane_pyramidgen --root . [--threads 4] [--first 1 --last 500]
#include <fmt/format.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/encrypt_data.h"
#include "tools/pyramidgen/design.h"

namespace {

// Creates the folders on the way to the file first, since an ofstream does not make them. Binary
// mode keeps line ends the same bytes on each platform.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root = ".";
    int threads = 4, first = 1, last = pyramidgen::kLevelCount;
    // Flags are read in pairs, so a last flag without a value is ignored and an unknown one is
    // skipped with its value. The thread count is raised to at least 1, because atoi gives 0 for
    // text that is not a number.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--root")
            root = argv[i + 1];
        else if (flag == "--threads")
            threads = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--first")
            first = std::atoi(argv[i + 1]);
        else if (flag == "--last")
            last = std::atoi(argv[i + 1]);
    }
    engine::log::SetLevel(engine::log::Level::Warn);
    const std::string key = CipherKeys::LayoutKey();
    // Indexed by the level number itself, so the slots below `first` stay empty. It gets its full
    // size before the threads start: each worker then fills its own slots and no lock is needed.
    std::vector<std::optional<pyramidgen::DesignedLevel>> levels(static_cast<std::size_t>(last + 1));
    std::atomic<int> next{first};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The atomic post-increment hands each level to one worker. The order in which workers
            // finish does not matter, because results are stored by level and written out later in
            // order.
            for (int level; (level = next++) <= last;)
                levels[static_cast<std::size_t>(level)] = pyramidgen::DesignLevel(level);
        });
    // The results may be read only after all workers have ended.
    for (std::thread& t : pool)
        t.join();

    // These ten headings must stay in step with the ten values of the row built below.
    std::string summary = "level\ttable\thand\tboss\tgold\tblue\tcombo\ttarget\tmoves\tbrings in\n";
    int failed = 0;
    for (int level = first; level <= last; ++level) {
        const auto& designed = levels[static_cast<std::size_t>(level)];
        if (!designed) {
            fmt::print(stderr, "level {}: no proven deal found\n", level);
            ++failed;
            continue;
        }
        const pyramid::Layout& layout = designed->layout;
        // A failed encryption ends the run at once with code 2; the levels before it are already
        // on disk.
        const auto stored = EncryptData::EncryptString(pyramid::WriteLayoutXml(layout), key);
        if (!stored) return 2;
        const std::string name = pyramid::LayoutLevelName(level);
        Write(root / "assets" / "Map" / (name + ".txt"), *stored);
        Write(root / "tools" / "pyramidgen" / "lines" / (name + ".txt"),
              pyramidgen::FormatLine(designed->line.moves) + "\n");
        summary +=
            fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", level, layout.TableCardCount(),
                        layout.handCardCount, layout.bossCardCount, layout.targetCard, layout.blueCardCount,
                        layout.targetCombo, layout.targetScore, designed->line.moves.size(), designed->note);
    }
    // A partial run leaves the summary alone, since its few rows would replace the full table.
    if (first == 1 && last == pyramidgen::kLevelCount)
        Write(root / "tools" / "pyramidgen" / "summary.tsv", summary);
    // Levels 1 to 10 with two failures give 10 - 1 + 1 - 2 = 8 written.
    fmt::print("{} levels written, {} without a proven deal\n", last - first + 1 - failed, failed);
    return failed == 0 ? 0 : 1;
}
