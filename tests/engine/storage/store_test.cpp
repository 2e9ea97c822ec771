// The PreferenceStore contract, run against every implementation.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "engine/storage/memory_store.h"
#include "engine/storage/sqlite_store.h"
#include "tests/engine/storage/temp_dir.h"

using namespace engine;
using namespace std::string_view_literals;

namespace {

// One implementation under test: the name becomes part of the test name, and open builds the
// store, given a folder it may use.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& dir)> open;
};

// Holds its values in memory, so the folder is ignored.
const StoreKind kMemory{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<PreferenceStore> {
                            return std::make_unique<MemoryStore>();
                        }};
const StoreKind kSqlite{"Sqlite", [](const std::filesystem::path& dir) -> std::unique_ptr<PreferenceStore> {
                            // A failed Open gives a null pointer, which passes through the
                            // conversion to the base type and is caught in SetUp.
                            return SqliteStore::Open(dir / SqliteStore::kFileName);
                        }};

// Each TEST_P below runs once for every StoreKind and sees nothing but the PreferenceStore
// interface, so a check added here binds all implementations.
class StoreTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        store = GetParam().open(dir.Path());
        ASSERT_NE(store, nullptr);
    }

    // Declared before store, and so destroyed after it: the store closes its file while the folder
    // object still exists.
    storage_test::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
};

// The float's bit pattern, for comparisons that == cannot make: 0.0f and -0.0f are equal as
// numbers but differ in the sign bit. memcpy is the well-defined way to reinterpret the bytes.
std::uint32_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

TEST_P(StoreTest, MissingKeysGiveTheDefault) {
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store->GetString("missing", ""), "");
}

TEST_P(StoreTest, SetThenGetEachType) {
    store->SetInt("coins", 1250);
    store->SetFloat("volume", 0.75f);
    store->SetString("name", "Ada");
    EXPECT_TRUE(store->HasKey("coins"));
    EXPECT_TRUE(store->HasKey("volume"));
    EXPECT_TRUE(store->HasKey("name"));
    EXPECT_EQ(store->GetInt("coins", 0), 1250);
    EXPECT_EQ(store->GetFloat("volume", 0), 0.75f);
    EXPECT_EQ(store->GetString("name", ""), "Ada");
}

TEST_P(StoreTest, IntExtremes) {
    // The default used below, 7, is not among these values, so a read that found nothing cannot
    // pass by chance.
    for (int v : {0, 1, -1, INT_MAX, INT_MIN, 1 << 30}) {
        store->SetInt("i", v);
        EXPECT_EQ(store->GetInt("i", 7), v);
    }
}

TEST_P(StoreTest, EveryReadSeesTheLastWrite) {
    // Reads back after every write, so a store that answers from a stale cache fails at the first
    // old value. ASSERT stops there rather than reporting up to 500 times.
    for (int i = 0; i < 500; ++i) {
        store->SetInt("counter", i);
        ASSERT_EQ(store->GetInt("counter", -1), i);
        store->SetString("s", std::to_string(i));
        ASSERT_EQ(store->GetString("s", ""), std::to_string(i));
    }
}

TEST_P(StoreTest, SettingAnotherTypeReplacesTheValue) {
    store->SetInt("x", 5);
    store->SetString("x", "five");
    EXPECT_EQ(store->GetString("x", ""), "five");
    // The earlier 5 must be gone: a key has one value of one type, not one per type.
    EXPECT_EQ(store->GetInt("x", -1), -1);
    store->SetFloat("x", 5.5f);
    EXPECT_EQ(store->GetFloat("x", 0), 5.5f);
    EXPECT_EQ(store->GetString("x", "d"), "d");
    store->SetInt("x", 6);
    EXPECT_EQ(store->GetInt("x", 0), 6);
    EXPECT_EQ(store->GetFloat("x", -1), -1);
}

TEST_P(StoreTest, ReadingAnotherTypeGivesTheDefault) {
    store->SetInt("int", 1);
    store->SetFloat("float", 1.0f);
    store->SetString("string", "1");
    // SQLite would gladly convert this text to the number 42, but the contract asks for the
    // default.
    store->SetString("numeric", "42");

    // The defaults are negative, so a store that converted the 1 instead of refusing would be
    // noticed.
    EXPECT_EQ(store->GetFloat("int", -2.0f), -2.0f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("float", -2), -2);
    EXPECT_EQ(store->GetString("float", "d"), "d");
    EXPECT_EQ(store->GetInt("string", -2), -2);
    EXPECT_EQ(store->GetFloat("string", -2.0f), -2.0f);
    EXPECT_EQ(store->GetInt("numeric", -2), -2);

    // The mismatched reads changed nothing.
    EXPECT_EQ(store->GetInt("int", 0), 1);
    EXPECT_EQ(store->GetFloat("float", 0), 1.0f);
    EXPECT_EQ(store->GetString("string", ""), "1");
}

TEST_P(StoreTest, KeysAreCaseSensitive) {
    store->SetInt("Volume", 1);
    store->SetInt("volume", 2);
    store->SetInt("VOLUME", 3);
    EXPECT_FALSE(store->HasKey("vOLUME"));
    EXPECT_EQ(store->GetInt("Volume", 0), 1);
    EXPECT_EQ(store->GetInt("volume", 0), 2);
    EXPECT_EQ(store->GetInt("VOLUME", 0), 3);
    // Non-ASCII letters are bytes too: no folding.
    store->SetString("Ä", "upper");
    store->SetString("ä", "lower");
    EXPECT_EQ(store->GetString("Ä", ""), "upper");
    EXPECT_EQ(store->GetString("ä", ""), "lower");
    store->DeleteKey("volume");
    EXPECT_TRUE(store->HasKey("Volume"));
    EXPECT_TRUE(store->HasKey("VOLUME"));
    EXPECT_FALSE(store->HasKey("volume"));
}

TEST_P(StoreTest, UnusualKeysAreJustKeys) {
    // The sv suffix keeps the full length: "a\0b"sv has three bytes, where a plain char pointer
    // would end at the zero and become the same key as "a".
    const std::string_view keys[] = {
        ""sv,
        " "sv,
        "key with spaces"sv,
        "'; DROP TABLE prefs; --"sv,
        "\"quoted\""sv,
        "%_*?"sv,
        "ключ"sv,
        "鍵"sv,
        "a\0b"sv,
        "a"sv,
        "trailing "sv,
        "trailing"sv,
    };
    int n = 0;
    // Each key gets its index as its value, so keys that run together show up. If "a\0b" (8) were
    // cut to "a" (9), reading it would give 9.
    for (auto key : keys)
        store->SetInt(key, n++);
    n = 0;
    for (auto key : keys) {
        EXPECT_TRUE(store->HasKey(key)) << "key #" << n;
        EXPECT_EQ(store->GetInt(key, -1), n) << "key #" << n;
        ++n;
    }
    // Two near misses that were never set: "a" with a zero byte after it, and a pattern that would
    // match other keys if the lookup used LIKE.
    EXPECT_FALSE(store->HasKey("a\0"sv));
    EXPECT_FALSE(store->HasKey("%"));
}

TEST_P(StoreTest, StringValuesRoundTrip) {
    const std::string big(1 << 20, 'x');
    const std::string_view values[] = {""sv,       "plain"sv,           "ünïcödé ✓ 日本語"sv,
                                       "a\0b\0"sv, "line\nbreak\r\n"sv, "'); DELETE FROM prefs; --"sv,
                                       big};
    for (auto v : values) {
        store->SetString("s", v);
        // The default differs from every value, so an empty string that was stored can be told
        // from a missing key.
        EXPECT_EQ(store->GetString("s", "default"), v);
    }
    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
}

TEST_P(StoreTest, FloatsRoundTripExactly) {
    // Includes values that a detour through short decimal text would change, such as the smallest
    // denormal and the next float after 1. The literal 16777217 does not fit in a float and is
    // rounded to 16777216 before it is stored.
    const float values[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            -2.5f,
                            1.0f,
                            16777217.0f,
                            FLT_MIN,
                            FLT_MAX,
                            -FLT_MAX,
                            FLT_EPSILON,
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(1.0f, 2.0f),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : values) {
        store->SetFloat("f", v);
        EXPECT_EQ(Bits(store->GetFloat("f", 123.0f)), Bits(v)) << v;
    }
    // A fixed seed gives the same floats in every run, so a failure can be repeated.
    std::mt19937 rng(12345);
    for (int i = 0; i < 2000; ++i) {
        std::uint32_t u = rng();
        float v;
        std::memcpy(&v, &u, sizeof v);
        // The exact bits of a NaN are not part of the contract; the next test asks only that it
        // stays a NaN.
        if (std::isnan(v)) continue;
        store->SetFloat("r", v);
        ASSERT_EQ(Bits(store->GetFloat("r", 0)), u) << v;
    }
}

TEST_P(StoreTest, NanStaysNan) {
    // SQLite turns a NaN bound as a REAL into NULL, so this fails for a store that takes a NULL
    // value for a missing key.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(store->HasKey("nan"));
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0)));
    EXPECT_EQ(store->GetInt("nan", 3), 3);
}

TEST_P(StoreTest, DeleteKeyRemovesOnlyThatKey) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2);
    store->SetString("c", "3");
    store->DeleteKey("b");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", -1), -1);
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_EQ(store->GetString("c", ""), "3");
    store->DeleteKey("never-set");  // harmless
    store->DeleteKey("b");          // twice too
    // A deleted key can be set again like a new one.
    store->SetFloat("b", 4);
    EXPECT_EQ(store->GetFloat("b", 0), 4);
}

TEST_P(StoreTest, DeleteAllRemovesEverythingAndTheStoreStaysUsable) {
    for (int i = 0; i < 100; ++i)
        store->SetInt("k" + std::to_string(i), i);
    store->SetString("s", "x");
    store->DeleteAll();
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(store->HasKey("k" + std::to_string(i)));
    EXPECT_FALSE(store->HasKey("s"));
    store->DeleteAll();  // on an empty store too
    store->SetInt("after", 9);
    EXPECT_EQ(store->GetInt("after", 0), 9);
}

// The generator puts the kind's name into the test name, so it must be unique and made of letters,
// digits or underscores. A new implementation joins the whole suite by being added to the Values
// list.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values(kMemory, kSqlite),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });
