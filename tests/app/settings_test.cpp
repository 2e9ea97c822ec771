// Settings files and values that a careless or hostile start gives the game: each is refused or reported
// with a message that names it, quickly, and nothing hangs or runs out of memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;
using app_test::RunGame;
using app_test::ScratchDir;

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(SettingsFile, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    struct Case {
        const char* name;
        // Makes the settings file in dir and returns its path.
        std::function<fs::path(const ScratchDir&)> make;
        const char* says;
    };
    // /dev/zero never reaches an end, so reading it whole would use up memory; the type has to be
    // checked before the content is read.
    const Case cases[] = {
        {"an endless device", [](const ScratchDir&) { return fs::path("/dev/zero"); }, "not a regular file"},
        {"a FIFO without a writer",
         [](const ScratchDir& d) {
             // Opening a FIFO for reading normally blocks until a writer comes, and none does
             // here; a game that hung on it would end at the 20 s limit with -1 instead of 2.
             mkfifo((d / "fifo.ini").c_str(), 0644);
             return d / "fifo.ini";
         },
         "not a regular file"},
        {"a folder",
         [](const ScratchDir& d) {
             fs::create_directory(d / "folder.ini");
             return d / "folder.ini";
         },
         "is a folder"},
        {"a file over the size",
         [](const ScratchDir& d) {
             // 1024 * 1024 + 1 is 1048577 bytes, a single byte over one mebibyte.
             std::ofstream(d / "big.ini") << std::string(1024 * 1024 + 1, '#');
             return d / "big.ini";
         },
         "larger than"},
        {"a missing file", [](const ScratchDir& d) { return d / "missing.ini"; }, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const fs::path file = c.make(dir);
        const auto r =
            RunGame({"--headless", "--data-dir", (dir / "data").string(), "--settings", file.string()},
                    dir.Path(), std::chrono::seconds(20));
        // The exact code matters: Wait gives -1 for a run that hung or died from a signal, so 2
        // shows that the game itself refused the file.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(SettingsFile, AFolderInPlaceOfTheDataFoldersSettingsIsRefusedNotPassedOver) {
    ScratchDir dir;
    // Makes settings.ini itself a folder. No --settings is passed below, so the game has to come
    // upon this name in its data folder by itself.
    fs::create_directories(dir / "data" / "settings.ini");
    const auto r =
        RunGame({"--headless", "--data-dir", (dir / "data").string()}, dir.Path(), std::chrono::seconds(20));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("settings.ini is a folder"), std::string::npos) << r.err;
}

TEST(SettingsFile, ManyBadLinesAndUnknownKeysAreReportedBriefly) {
    ScratchDir dir;
    {
        std::ofstream out(dir / "bad.ini");
        for (int i = 0; i < 20000; ++i)
            out << "this is not a setting\n";
        // One letter short of server_host, so a suggestion is expected; the key after it is
        // expected to be reported as ignored, without one.
        out << "sever_host = example.com\n";
        out << "completely_unrelated_thing = 1\n";
    }
    const auto r = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--settings",
                            (dir / "bad.ini").string(), "--set", "log_levle=debug"},
                           dir.Path(), std::chrono::seconds(60));
    EXPECT_EQ(r.status, 0) << r.err;
    // The 20000 bad lines must be summed up, not reported one by one. Only the start of the output
    // is printed on failure, to keep the test's own log short.
    EXPECT_LT(Lines(r.err), 40u) << r.err.substr(0, 2000);
    EXPECT_NE(r.err.find("20000 in all"), std::string::npos);
    EXPECT_NE(r.err.find("unknown setting \"sever_host\" (did you mean \"server_host\"?)"),
              std::string::npos);
    EXPECT_NE(r.err.find("unknown setting \"log_levle\" (did you mean \"log_level\"?)"), std::string::npos);
    EXPECT_NE(r.err.find("unknown setting \"completely_unrelated_thing\"; it is ignored"), std::string::npos);
}

TEST(SettingsServerHost, AHostThatIsNotHostAndPortIsRefusedAndACredentialNeverShown) {
    // In order: a path, a query, a space, a line break that would begin a new header in a request,
    // a user name with a password, and a port above 65535.
    const char* const hosts[] = {
        "example.com/get_config.php",   "example.com?x=1",   "exa mple.com", "example.com\r\nX-Evil: 1",
        "user:secret-pass@example.com", "example.com:99999",
    };
    for (const char* host : hosts) {
        SCOPED_TRACE(host);
        ScratchDir dir;
        // The arguments reach the program without a shell, so the space and the line break arrive
        // unchanged inside one argument.
        const auto r = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--set",
                                std::string("server_host=") + host},
                               dir.Path(), std::chrono::seconds(20));
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("server_host must be a host name or an IP address"), std::string::npos) << r.err;
        // Only the host with a password can fail these two checks; both streams are searched
        // because a message that quotes the refused value would show it.
        EXPECT_EQ(r.err.find("secret-pass"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("secret-pass"), std::string::npos);
    }
}
