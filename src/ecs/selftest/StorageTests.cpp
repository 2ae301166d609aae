/*
 * Tests component storage through a world, and bit sets directly. The entity tests write through
 * the references that the component calls return and look the component up again to check it, so
 * they also cover how slots are found and reused. The bit set tests compare sets built by SetOf
 * with the drawn numbers or with a table of known answers.
 */
#include "ecs/selftest/StorageTests.h"

#include "ecs/selftest/TestUtils.h"
#include "ecs/world/World.h"
#include "host/core/Random.h"

namespace Korvan::Ecs::Tests {

namespace {

constexpr int EntityCount = 1000;

// Duplicates do no harm, and an empty list still gives a set of one word.
BitSet SetOf(const std::vector<int>& bits) {
    BitSet set;
    for (const int bit : bits)
        set.SetBit(bit);
    return set;
}

} // namespace

bool EntityOperationsTest::Run() {
    World world;
    const std::vector<Entity> entities = TestUtils::NewEntities(world, EntityCount);
    const auto readBack = [&](int i, int expected) {
        const int number = entities[i].GetComponent<NumberComp1>().number;
        Assert(number == expected, std::to_string(number) + "," + std::to_string(i));
    };

    // All components are added before the first is read, so the values must survive the pool's
    // growth: from 64 slots it doubles four times to hold 1000.
    for (int i = 0; i < EntityCount; ++i)
        entities[i].AddComponent<NumberComp1>().number = i;
    for (int i = 0; i < EntityCount; ++i)
        readBack(i, i);
    for (int i = 0; i < EntityCount; ++i)
        entities[i].GetComponent<NumberComp1>().number = EntityCount - i;
    for (int i = 0; i < EntityCount; ++i)
        readBack(i, EntityCount - i);

    world.Destroy();
    return Verdict();
}

bool BitMaskTest::Run() {
    CompareRandomSets();
    CompareKnownPairs();
    return Verdict();
}

void BitMaskTest::CompareRandomSets() {
    constexpr int BitCount = 100;
    std::vector<int> drawn(BitCount);
    for (int& bit : drawn)
        bit = Host::Random::Shared().Range(0, BitCount);
    const BitSet first = SetOf(drawn);
    const BitSet second = SetOf(drawn);
    for (int bit = 0; bit < BitCount; ++bit) {
        // The same number may be drawn more than once, so this asks whether it occurs and not how
        // often.
        const bool wasDrawn = std::ranges::count(drawn, bit) > 0;
        Assert(first.IsSet(bit) == wasDrawn && second.IsSet(bit) == wasDrawn, "wrong bit " + std::to_string(bit));
    }
}

void BitMaskTest::CompareKnownPairs() {
    const struct {
        std::vector<int> first, second;
        bool isSubset, isSuperset, overlaps;
        int words;
    } pairs[] = {
        {{0, 1, 2}, {0, 1, 2, 3}, true, false, true, 1}, {{0, 1, 2}, {0}, false, true, true, 1},
        {{0, 1, 2, 3}, {0, 1, 2}, false, true, true, 1}, {{0, 1, 2, 33}, {0, 1, 2}, false, true, true, 2},
        {{0, 1, 2, 33}, {33}, false, true, true, 2},     {{0, 1, 2, 31, 32, 64}, {33}, false, false, false, 3},
    };
    // Bits 1 and 33 have the same mask in different words. In the last pair the first set has 1
    // but not 33, so a comparison that mixed up words would report a common bit. Its highest bit,
    // 64, lies in word 2, hence the length of 3.
    for (const auto& pair : pairs) {
        const std::string name = "bit set pair " + std::to_string(&pair - pairs);
        const BitSet first = SetOf(pair.first);
        const BitSet second = SetOf(pair.second);
        Assert(first.IsSubsetOf(&second) == pair.isSubset, name + ": wrong about the first being a subset");
        Assert(second.IsSubsetOf(&first) == pair.isSuperset, name + ": wrong about the second being a subset");
        Assert(first.AnyMatchingBits(&second) == pair.overlaps, name + ": wrong about common bits");
        Assert(first.Length() == pair.words, name + ": wrong length");
    }
}

bool CustomResetTest::Run() {
    World world;
    const Entity entity = TestUtils::NewEntities(world, EntityCount).front();
    entity.AddComponent<Comp1>().numbers = {1, 2, 3};
    entity.RemoveComponent<Comp1>();
    Assert(!entity.HasComponent<Comp1>(), "a removed component is still there");
    // The pool hands out the slot freed just before. Had CustomReset run, its clear() would have
    // left the list's capacity in place, whereas assigning a new Comp1 leaves none.
    entity.AddComponent<Comp1>();
    Assert(entity.GetComponent<Comp1>().numbers.capacity() == 0, "a component without hooks kept its list");

    world.Destroy();
    return Verdict();
}

} // namespace Korvan::Ecs::Tests
