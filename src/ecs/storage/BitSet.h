#pragma once

#include "ecs/storage/Errors.h"

#include <cstdint>
#include <vector>

namespace Korvan::Ecs {

/// A set of small non-negative integers. It grows to exactly the word that SetBit needs and never shrinks; the bits
/// beyond its length read as clear. A negative index raises IndexOutOfRangeError.
class BitSet {
public:
    /// Selects the bit within a word.
    static constexpr int BitSize = 31;
    /// The shift that selects the word.
    static constexpr int ByteSize = 5;

    void SetBit(int index) {
        const std::size_t word = WordOf(index);
        if (word >= bits.size())
            Grow(word + 1);
        bits[word] |= MaskOf(index);
    }

    void ClearBit(int index) {
        if (const std::size_t word = WordOf(index); word < bits.size())
            bits[word] &= ~MaskOf(index);
    }

    bool IsSet(int index) const {
        const std::size_t word = WordOf(index);
        return word < bits.size() && (bits[word] & MaskOf(index)) != 0;
    }

    /// Sets the bits of the existing words only.
    void SetAll();
    void ClearAll();

    /// Raises ArgumentNullError without another set.
    bool IsSubsetOf(const BitSet* other) const {
        const std::size_t shared = SharedWords(other);
        for (std::size_t i = 0; i < bits.size(); ++i) {
            if ((bits[i] & ~(i < shared ? other->bits[i] : 0)) != 0)
                return false;
        }
        return true;
    }

    /// Raises ArgumentNullError without another set.
    bool AnyMatchingBits(const BitSet* other) const {
        const std::size_t shared = SharedWords(other);
        for (std::size_t i = 0; i < shared; ++i) {
            if ((bits[i] & other->bits[i]) != 0)
                return true;
        }
        return false;
    }

    /// In 32-bit words.
    int Length() const { return static_cast<int>(bits.size()); }

    /// The bits from 32 × word on; clear beyond the length. Raises nothing.
    std::uint32_t Word(int word) const {
        return static_cast<std::size_t>(word) < bits.size() ? bits[static_cast<std::size_t>(word)] : 0;
    }

private:
    static std::uint32_t MaskOf(int index) { return std::uint32_t{1} << (index & BitSize); }

    std::size_t WordOf(int index) const {
        if (index < 0)
            RaiseIndexOutOfRange(index, Length() << ByteSize);
        return static_cast<std::size_t>(index >> ByteSize);
    }

    std::size_t SharedWords(const BitSet* other) const {
        if (!other)
            RaiseArgumentNull("other");
        return bits.size() < other->bits.size() ? bits.size() : other->bits.size();
    }

    void Grow(std::size_t length);

    std::vector<std::uint32_t> bits = {0};
};

} // namespace Korvan::Ecs
