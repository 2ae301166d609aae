/*
 * Checks the containers that the storage is built from: a growing array, a set of bits and a table
 * indexed by id. Most of the checks concern the edges: what makes a container grow, what an index
 * past the end gives, and what stays in a slot after its removal. Tables of cases compare the
 * results, and in one also the order of the steps, with values worked out by hand.
 */
#include "ecs/storage/BitSet.h"
#include "ecs/storage/DynamicArray.h"
#include "ecs/storage/UniqueIdDic.h"

#include <gmock/gmock.h>

namespace Korvan::Ecs {
namespace {

TEST(DynamicArray, DoublesWhenFullAndNeverClearsASlot) {
    DynamicArray<std::string> array(2);
    array.Add() = "a";
    array.Push() = "b";
    EXPECT_EQ(array.Capacity(), 2);
    EXPECT_EQ(array.Add(), "");
    EXPECT_EQ(array.Capacity(), 4);
    // Two removals bring the count from 3 to 1, and the next Add hands out slot 1 with the old "b"
    // still in it. Callers must therefore overwrite what they get.
    array.Pop();
    array.RemoveLast();
    EXPECT_EQ(array.Add(), "b");
    array.numberOfItems = 0;
    EXPECT_THROW(array.RemoveLast(), IndexOutOfRangeError);
    EXPECT_EQ(array.Add(), "a");

    // Indexing is bounded by the capacity of 4, not by the number of items, which is 1 here.
    EXPECT_EQ(array[3], "");
    EXPECT_THROW(array[4], IndexOutOfRangeError);
    EXPECT_THROW(array[-1], IndexOutOfRangeError);
}

// The element moved into a gap is tested next. Removing all of "ad" from "abcd" tests a, moves d
// to the front, tests d, moves c there, then tests c and b, which leaves "cb". RemoveIfFirst stops
// at its first match.
TEST(DynamicArray, RemovalFillsTheGapWithTheLastElement) {
    const struct {
        bool all;
        std::string items, matches, left, tested;
    } cases[] = {
        {true, "abcd", "ad", "cb", "adcb"}, {true, "abc", "abc", "", "acb"},  {true, "", "a", "", ""},
        {false, "abcd", "bd", "adc", "ab"}, {false, "abc", "c", "ab", "abc"}, {false, "abc", "", "abc", "abc"},
    };
    for (const auto& c : cases) {
        DynamicArray<char> array(1);
        for (const char item : c.items)
            array.Add() = item;
        std::string tested;
        const auto condition = [&](char& item) {
            tested += item;
            return c.matches.find(item) != std::string::npos;
        };
        c.all ? array.RemoveIfAll(condition) : array.RemoveIfFirst(condition);
        EXPECT_EQ(std::string(array.begin(), array.end()), c.left);
        EXPECT_EQ(tested, c.tested);
    }
}

TEST(BitSet, GrowsOnlyToTheWordThatIsSet) {
    BitSet set;
    set.SetBit(31);
    // Clearing a bit beyond the end has nothing to do and must not make the set longer.
    set.ClearBit(500);
    EXPECT_FALSE(set.IsSet(63));
    EXPECT_EQ(set.Length(), 1);
    set.SetBit(64);
    // A word holds 32 bits, so bit 64 is the first of the third word. SetAll then fills those
    // three words, up to bit 95.
    EXPECT_EQ(set.Length(), 3);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(set.IsSet(i), i == 31 || i == 64) << i;

    set.SetAll();
    EXPECT_TRUE(set.IsSet(95));
    EXPECT_FALSE(set.IsSet(96));
    set.ClearAll();
    EXPECT_FALSE(set.IsSet(64));

    EXPECT_THROW(set.SetBit(-1), IndexOutOfRangeError);
    EXPECT_THROW(set.ClearBit(-1), IndexOutOfRangeError);
    EXPECT_THROW(set.IsSet(-1), IndexOutOfRangeError);
    EXPECT_EQ(set.Length(), 3);
}

TEST(BitSet, ComparesSetsOfDifferentLengths) {
    const struct {
        std::vector<int> a, b;
        bool subset, overlap;
    } cases[] = {
        {{}, {1}, true, false},       {{0, 2}, {0, 1, 2}, true, true}, {{0, 3}, {0, 1}, false, true},
        {{0, 33}, {0}, false, true},  {{33}, {1}, false, false},       {{1}, {33}, false, false},
        {{33}, {33, 64}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.a) + testing::PrintToString(c.b));
        BitSet a, b;
        for (const int i : c.a)
            a.SetBit(i);
        for (const int i : c.b)
            b.SetBit(i);
        // Leaves the set seven words long with the last ones empty, since 200 / 32 is 6. Extra
        // words without bits must not change a comparison. Cases with 1 and 33 use the same place
        // in different words.
        a.SetBit(200);
        a.ClearBit(200);
        EXPECT_EQ(a.IsSubsetOf(&b), c.subset);
        EXPECT_EQ(a.AnyMatchingBits(&b), c.overlap);
        EXPECT_EQ(b.AnyMatchingBits(&a), c.overlap);
    }

    const auto namesOther = testing::ThrowsMessage<ArgumentNullError>(testing::HasSubstr("other"));
    EXPECT_THAT([] { BitSet().IsSubsetOf(nullptr); }, namesOther);
    EXPECT_THAT([] { BitSet().AnyMatchingBits(nullptr); }, namesOther);
}

TEST(UniqueIdDic, TellsUnwrittenKeysFromMissingOnes) {
    UniqueIdDic<int> table(-1, 64);
    // Ids below the length that were never written read as 0, and those beyond it as the default,
    // -1. Set(100) moves that border to 101, and Remove writes the default back.
    EXPECT_EQ(table.Get(10), 0);
    EXPECT_EQ(table.Get(64), -1);
    table.Set(100) = 7;
    table.Remove(5);
    EXPECT_EQ(table.Get(100), 7);
    EXPECT_EQ(table.Get(99), 0);
    EXPECT_EQ(table.Get(101), -1);
    EXPECT_EQ(table.Get(5), -1);

    EXPECT_THROW(table.Remove(101), IndexOutOfRangeError);
    EXPECT_THROW(table.Set(-1), IndexOutOfRangeError);
    EXPECT_THROW(table.Get(-1), IndexOutOfRangeError);
    EXPECT_EQ(table.Length(), 101);
}

TEST(UniqueIdDic, GrowingKeyByKeyRarelyMovesTheValues) {
    UniqueIdDic<int> table(-1, 1);
    int moves = 0;
    for (int key = 1; key < 4096; ++key) {
        const int* before = &table.Get(0);
        table.Set(key);
        moves += &table.Get(0) != before;
    }
    // Doubling from 1 reaches 4096 = 2^12 in 12 moves, while growing by one would need thousands.
    EXPECT_LE(moves, 12);
}

} // namespace
} // namespace Korvan::Ecs
