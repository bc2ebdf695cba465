// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/RegistryListing.h"

#include "InMemoryRegistry.h"

#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Checks ListRegistryValues against a registry held in memory, so that sizes, types and handle use
// can be chosen case by case. A test stores values under a key, mostly through ListKey, and
// compares the returned table with the rows it expects. Each case starts with a fresh
// InMemoryRegistry, so neither values nor the counts of opens and closes carry over.
constexpr RegistryKey kLocalMachine = 0x80000002;
const std::string kKey = "Software\\Tilmora";

RegistryValueTable ListKey(InMemoryRegistry& registry, std::vector<StoredRegistryValue> values) {
    registry.SetKey(kLocalMachine, kKey, std::move(values));
    return ListRegistryValues(registry, kLocalMachine, kKey);
}

TEST(ListRegistryValues, GrowsPastEveryHundredAndIsCutToTheValuesListed) {
    // The counts sit on both sides of 100 and 200, with 0 for a key without values and 350 for an
    // end in mid-hundred. Comparing whole tables catches a lost row as well as blank rows left at
    // the end.
    for (const std::size_t count : {0, 1, 100, 101, 102, 200, 201, 202, 350}) {
        std::vector<StoredRegistryValue> values;
        RegistryValueTable expected;
        for (std::size_t i = 0; i < count; ++i) {
            values.push_back(TextValue("v" + std::to_string(i), "data " + std::to_string(i)));
            expected.push_back({"v" + std::to_string(i), "data " + std::to_string(i)});
        }
        InMemoryRegistry registry;
        EXPECT_EQ(ListKey(registry, values), expected) << count << " values";
    }
}

TEST(ListRegistryValues, ValueTooBigForTheBuffersEndsTheListing) {
    struct Case {
        std::size_t nameLength;
        std::size_t dataLength;
        std::size_t rows;
    };
    // A name of 259 characters and data of 4096 bytes still fit; one more of either does not. One
    // row means that the listing stopped at the big value: "first" is kept, and "last" is not
    // reached although it would fit.
    for (const Case c : {Case{259, 10, 3}, Case{260, 10, 1}, Case{5, 4096, 3}, Case{5, 4097, 1}}) {
        InMemoryRegistry registry;
        const StoredRegistryValue big{std::string(c.nameLength, 'n'), 3,
                                      std::vector<std::uint8_t>(c.dataLength, 7)};
        const RegistryValueTable table =
            ListKey(registry, {TextValue("first", "a"), big, TextValue("last", "z")});
        ASSERT_EQ(table.size(), c.rows) << c.nameLength << " / " << c.dataLength;
        if (c.rows == 3) {
            EXPECT_EQ(table[1], (RegistryValueRow{big.name, big.data}));
        }
    }
}

TEST(ListRegistryValues, MakesTheDataCellByType) {
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* what;
        std::uint32_t type;
        Bytes data;
        RegistryData cell;
    };
    // Text loses its last byte whatever that is, so 'a', 'b', 'c' gives "ab". Numbers put the
    // lowest byte first: fe ff ff ff is 0xfffffffe, which is -2 as a signed 32-bit value.
    const Case cases[] = {
        {"text stored with its null", 1, {'a', 'b', 'c', 0}, std::string("abc")},
        {"text stored without a null loses its last character", 1, {'a', 'b', 'c'}, std::string("ab")},
        {"empty text", 1, {}, std::string()},
        {"number, little-endian", 4, {0x78, 0x56, 0x34, 0x12}, std::int32_t{0x12345678}},
        {"negative number", 4, {0xfe, 0xff, 0xff, 0xff}, std::int32_t{-2}},
        {"short number reads zero high bytes", 4, {0x34, 0x12}, std::int32_t{0x1234}},
        {"binary keeps its bytes, zeros too", 3, {1, 0, 2}, Bytes{1, 0, 2}},
        {"any other type is bytes", 7, {'a', 0, 0}, Bytes{'a', 0, 0}},
    };
    for (const auto& c : cases) {
        InMemoryRegistry registry;
        EXPECT_EQ(ListKey(registry, {{"value", c.type, c.data}}), (RegistryValueTable{{"value", c.cell}}))
            << c.what;
    }
}

TEST(ListRegistryValues, KeepsTheRegistryOrderWithTheDefaultValueWhereverItComes) {
    InMemoryRegistry registry;
    // Neither sorted nor with the unnamed value first, so any reordering would show.
    const RegistryValueTable table =
        ListKey(registry, {TextValue("zeta", "1"), TextValue("", "default"), TextValue("alpha", "2")});
    EXPECT_EQ(table, (RegistryValueTable{{"zeta", "1"}, {"", "default"}, {"alpha", "2"}}));
}

TEST(ListRegistryValues, ClosesWhatItOpensAndOnlyThat) {
    struct Case {
        const char* what;
        std::string subkey;
        std::size_t rows;
        int opens;
        int closes;
    };
    // The missing subkey counts as an open that failed, so there is nothing to close. With an
    // empty subkey the root itself is read, and it must stay open for the caller.
    const Case cases[] = {
        {"subkey", kKey, 1, 1, 1},
        {"empty subkey", "", 1, 0, 0},
        {"missing subkey", "Software\\Nobody", 0, 1, 0},
        {"empty key", "Software\\Empty", 0, 1, 1},
    };
    for (const auto& c : cases) {
        InMemoryRegistry registry;
        registry.SetKey(kLocalMachine, kKey, {TextValue("", "in the subkey")});
        registry.SetKey(kLocalMachine, "", {TextValue("", "in the root")});
        registry.SetKey(kLocalMachine, "Software\\Empty", {});
        const RegistryValueTable table = ListRegistryValues(registry, kLocalMachine, c.subkey);
        EXPECT_EQ(table.size(), c.rows) << c.what;
        if (c.subkey.empty()) {
            EXPECT_EQ(table.at(0).data, RegistryData("in the root"));
        }
        EXPECT_EQ(registry.opens, c.opens) << c.what;
        EXPECT_EQ(registry.closes, c.closes) << c.what;
        // Equal counts alone would not show that the wrong key was closed.
        EXPECT_TRUE(registry.openKeys.empty()) << c.what;
    }
}

} // namespace
} // namespace tilmora
