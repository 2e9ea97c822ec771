// The game's program names only the libraries every start needs: the HTTP library (and the TLS, Kerberos
// and LDAP libraries it pulls in) is loaded by the first request to a server, not by the dynamic loader.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/game_process.h"

namespace {

// The DT_NEEDED names of a 64-bit ELF file, read through its section headers; empty when it is not one.
std::vector<std::string> NeededLibraries(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string buffer;
    // The bytes at [offset, offset + size) of the file, or null past its end.
    const auto at = [&](std::uint64_t offset, std::size_t size) -> const char* {
        buffer.assign(size, '\0');
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        return in.read(buffer.data(), static_cast<std::streamsize>(size)) ? buffer.data() : nullptr;
    };
    Elf64_Ehdr header;
    const char* h = at(0, sizeof header);
    if (!h || std::memcmp(h, ELFMAG, SELFMAG) != 0 || h[EI_CLASS] != ELFCLASS64) return {};
    std::memcpy(&header, h, sizeof header);
    const auto section = [&](std::size_t index) {
        Elf64_Shdr s{};
        if (const char* p = at(header.e_shoff + index * sizeof(Elf64_Shdr), sizeof s))
            std::memcpy(&s, p, sizeof s);
        return s;
    };
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr dynamic = section(i);
        if (dynamic.sh_type != SHT_DYNAMIC) continue;
        const Elf64_Shdr strings = section(dynamic.sh_link);
        for (std::size_t off = 0; off + sizeof(Elf64_Dyn) <= dynamic.sh_size; off += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            const char* p = at(dynamic.sh_offset + off, sizeof entry);
            if (!p) break;
            std::memcpy(&entry, p, sizeof entry);
            if (entry.d_tag == DT_NULL) break;
            if (entry.d_tag != DT_NEEDED || entry.d_un.d_val >= strings.sh_size) continue;
            const std::uint64_t left = strings.sh_size - entry.d_un.d_val;
            if (const char* name = at(strings.sh_offset + entry.d_un.d_val, static_cast<std::size_t>(left)))
                names.emplace_back(name, strnlen(name, static_cast<std::size_t>(left)));
        }
    }
    return names;
}

}  // namespace

TEST(StartLibraries, TheProgramDoesNotNameTheHttpLibrary) {
    const std::vector<std::string> needed = NeededLibraries(app_test::GamePath());
    ASSERT_FALSE(needed.empty()) << "no dynamic section read from " << app_test::GamePath();
    bool hasSdl = false;
    for (const std::string& name : needed) {
        EXPECT_NE(name.rfind("libcurl", 0), 0u) << name;
        hasSdl = hasSdl || name.rfind("libSDL2-2.0", 0) == 0;
    }
    EXPECT_TRUE(hasSdl);  // the reader does find the libraries the program does name
}
