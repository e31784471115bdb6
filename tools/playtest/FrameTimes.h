#pragma once

#include <array>
#include <cstdint>

/// Frame times in milliseconds, counted in buckets 1 % wide, so that a run of any length keeps the same few kilobytes.
class FrameTimes {
public:
    void Add(double milliseconds);
    bool Empty() const { return count == 0; }
    /// The time below which this share of the frames lie, to within 1 %; a share of 1 gives the longest, exactly.
    double Percentile(double share) const;

private:
    static constexpr double Shortest = 0.001;
    static constexpr double Step = 1.01;

    std::array<uint32_t, 2048> buckets{};
    uint64_t count = 0;
    double longest = 0;
};
