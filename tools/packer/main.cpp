// corvane_pack <level|deal|layout> <pack|unpack> --in DIR --out DIR [--settings FILE] [--set KEY=VALUE]
//              [NAME...]
// Converts the named files of DIR (every regular file when none is named) into the output folder.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/settings.h"
#include "foundation/ciphers/cipher_keys.h"
#include "tools/packer/packer.h"

namespace {

constexpr const char* kUsage =
    "usage: corvane_pack <level|deal|layout> <pack|unpack> --in DIR --out DIR\n"
    "                    [--settings FILE] [--set KEY=VALUE] [NAME...]\n"
    "  level   plain level XML <-> LevelsEn/ files (XOR byte form, key setting level_key)\n"
    "  deal    plain deal text <-> InputEn/ files (XOR text form, key setting level_key)\n"
    "  layout  plain layout XML <-> Map/ files (DES hex pairs, key setting layout_key)\n";

// Bad command lines end with 2, which keeps them apart from the 1 that main returns when the run
// itself had failures.
int Fail(const std::string& message) {
    std::fprintf(stderr, "corvane_pack: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("a kind and a direction are needed");
    const auto kind = packer::ParseKind(argv[1]);
    const auto direction = packer::ParseDirection(argv[2]);
    if (!kind) return Fail(std::string("unknown kind \"") + argv[1] + "\"");
    if (!direction) return Fail(std::string("unknown direction \"") + argv[2] + "\"");

    packer::Job job{*kind, *direction, {}, {}, {}};
    for (int i = 3; i < argc; ++i) {
        // The kind and direction fill places 1 and 2, so options and file names start at 3 and may
        // be mixed in any order.
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Tested ahead of the branches so that each ++i below stays inside argv. The next argument
        // is taken whatever it looks like: "--in --out" makes "--out" the input folder.
        if ((arg == "--in" || arg == "--out" || arg == "--settings" || arg == "--set") && !hasValue)
            return Fail(std::string(arg) + " needs a value");
        if (arg == "--in") {
            job.in = argv[++i];
        } else if (arg == "--out") {
            job.out = argv[++i];
        } else if (arg == "--settings") {
            if (!engine::Settings::LoadFile(argv[++i])) return Fail("the settings file cannot be read");
        } else if (arg == "--set") {
            const std::string_view pair = argv[++i];
            // Splits at the first '=', so "a=b=c" sets a to "b=c" and "a=" sets an empty value,
            // while "=b" is refused.
            const auto eq = pair.find('=');
            if (eq == std::string_view::npos || eq == 0) return Fail("--set takes KEY=VALUE");
            engine::Settings::Set(pair.substr(0, eq), std::string(pair.substr(eq + 1)));
        } else if (arg.starts_with("--")) {
            // A file whose name starts with two dashes therefore can't be named here; it is
            // reached only by naming no files at all.
            return Fail(std::string("unknown option ") + std::string(arg));
        } else {
            job.names.emplace_back(arg);
        }
    }
    if (job.in.empty() || job.out.empty()) return Fail("--in and --out are needed");
    // A key that was asked for but is not usable would leave files the game cannot read.
    const auto levelKey = engine::Settings::Find(CipherKeys::kLevelKeySetting);
    // Runs after the whole command line is read, so it sees the keys however --settings and --set
    // were ordered. Both keys are tested whatever the kind: a bad layout_key also stops a level
    // run. An absent setting passes.
    if (levelKey && !CipherKeys::IsLevelKey(*levelKey))
        return Fail("level_key must be 16 lower-case letters");
    const auto layoutKey = engine::Settings::Find(CipherKeys::kLayoutKeySetting);
    if (layoutKey && !CipherKeys::IsLayoutKey(*layoutKey))
        return Fail("layout_key must be 8 letters and digits and not a weak DES key");

    const packer::Report report = packer::Run(job);
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "corvane_pack: %s\n", error.c_str());
    // The count is printed even after failures, since the files that did convert stay in the
    // output folder.
    std::printf("corvane_pack: %d file(s) written to %s\n", report.written, job.out.string().c_str());
    return report.errors.empty() ? 0 : 1;
}
