// SPDX-License-Identifier: GPL-3.0-or-later
// The listing on the system's registry: a key of its own under HKEY_CURRENT_USER,
// written by the test and removed afterwards.
#include "browser/RegistryListing.h"

#include <gtest/gtest.h>
#include <random>
#include <windows.h>

namespace tilmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr RegistryKey kCurrentUser = 0x80000001;

// Counts what the listing opens and closes on the system's registry.
class CountingRegistry : public Registry {
public:
    long OpenKey(RegistryKey root, const std::string& subkey, std::uint32_t options, std::uint32_t access,
                 RegistryKey& opened) override {
        const long result = system_->OpenKey(root, subkey, options, access, opened);
        opens += result == kRegistrySuccess ? 1 : 0;
        return result;
    }
    long EnumValue(RegistryKey key, std::uint32_t index, char* name, std::uint32_t& nameLength,
                   std::uint32_t& type, std::uint8_t* data, std::uint32_t& dataLength) override {
        return system_->EnumValue(key, index, name, nameLength, type, data, dataLength);
    }
    void CloseKey(RegistryKey key) override {
        ++closes;
        system_->CloseKey(key);
    }

    int opens = 0;
    int closes = 0;

private:
    std::unique_ptr<Registry> system_ = MakeSystemRegistry();
};

class SystemRegistryListing : public testing::Test {
protected:
    SystemRegistryListing()
        : subkey_("Software\\Tilmora Tests\\" + std::to_string(std::random_device()())) {
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subkey_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key_, nullptr),
                  ERROR_SUCCESS);
    }
    ~SystemRegistryListing() override {
        RegCloseKey(key_);
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tilmora Tests");
    }

    void Set(const std::string& name, DWORD type, const Bytes& data) {
        ASSERT_EQ(RegSetValueExA(key_, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
    }
    void SetText(const std::string& name, const std::string& text) {
        Bytes data(text.begin(), text.end());
        data.push_back(0);
        Set(name, REG_SZ, data);
    }
    RegistryValueTable List() { return ListRegistryValues(registry_, kCurrentUser, subkey_); }

    std::string subkey_;
    HKEY key_ = nullptr;
    CountingRegistry registry_;
};

// The system lists values sorted by name, so each value too big for the buffers
// is named to come between two that fit.
TEST_F(SystemRegistryListing, ValueTooBigForTheBuffersEndsTheListing) {
    struct Case {
        std::size_t nameLength;
        std::size_t dataLength;
        std::size_t rows;
    };
    for (const Case c : {Case{259, 10, 3}, Case{260, 10, 1}, Case{5, 4096, 3}, Case{5, 4097, 1}}) {
        RegDeleteTreeA(key_, nullptr);
        SetText("a", "first");
        const std::string name = "m" + std::string(c.nameLength - 1, 'n');
        const Bytes data(c.dataLength, 7);
        Set(name, REG_BINARY, data);
        SetText("z", "last");
        const RegistryValueTable table = List();
        ASSERT_EQ(table.size(), c.rows) << c.nameLength << " / " << c.dataLength;
        EXPECT_EQ(table[0], (RegistryValueRow{"a", std::string("first")}));
        if (c.rows == 3) {
            EXPECT_EQ(table[1], (RegistryValueRow{name, data}));
            EXPECT_EQ(table[2], (RegistryValueRow{"z", std::string("last")}));
        }
    }
}

TEST_F(SystemRegistryListing, MakesTheDataCellByType) {
    SetText("", "default");
    Set("number", REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF});
    Set("short number", REG_DWORD, {0x34, 0x12});
    Set("bytes", REG_BINARY, {1, 0, 2});
    const RegistryValueTable expected = {
        {"", std::string("default")},
        {"bytes", Bytes{1, 0, 2}},
        {"number", std::int32_t{-2}},
        // The missing high bytes read as zero: the data buffer starts all zero.
        {"short number", std::int32_t{0x1234}},
    };
    // A text without its null stays on the in-memory registry: the system's
    // 8-bit calls add the null as they convert the text.
    EXPECT_EQ(List(), expected);
}

TEST_F(SystemRegistryListing, GrowsTwiceForTwoHundredAndFiftyValues) {
    RegistryValueTable expected;
    for (int i = 0; i < 250; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "v%03d", i);
        Set(name, REG_DWORD, {static_cast<std::uint8_t>(i), 0, 0, 0});
        expected.push_back({name, std::int32_t{i}});
    }
    EXPECT_EQ(List(), expected);
}

TEST_F(SystemRegistryListing, ClosesWhatItOpensAndOnlyThat) {
    SetText("", "default");
    EXPECT_EQ(List().size(), 1u);
    EXPECT_EQ(registry_.opens, 1);
    EXPECT_EQ(registry_.closes, 1);

    EXPECT_TRUE(ListRegistryValues(registry_, kCurrentUser, subkey_ + "\\missing").empty());
    EXPECT_EQ(registry_.opens, 1);
    EXPECT_EQ(registry_.closes, 1);

    // An empty subkey lists the key handed in, which stays open for its owner.
    const RegistryValueTable own = ListRegistryValues(registry_, reinterpret_cast<RegistryKey>(key_), "");
    EXPECT_EQ(own, (RegistryValueTable{{"", std::string("default")}}));
    EXPECT_EQ(registry_.opens, 1);
    EXPECT_EQ(registry_.closes, 1);
    DWORD values = 0;
    EXPECT_EQ(RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(values, 1u);
}

} // namespace
} // namespace tilmora
