/*
 * Counts frame times in logarithmic buckets and estimates percentiles from the counts.
 */
#include "tools/playtest/FrameTimes.h"

#include <algorithm>
#include <cmath>

void FrameTimes::Add(double milliseconds) {
    // Bucket 0 takes all times up to Shortest. 16 ms gives 973.87 and so lands in bucket 973,
    // which Percentile reads back as its geometric middle, about 15.94 ms.
    const double bucket = milliseconds > Shortest ? std::log(milliseconds / Shortest) / std::log(Step) + 1 : 0;
    ++buckets[size_t(std::min(bucket, double(buckets.size() - 1)))];
    ++count;
    longest = std::max(longest, milliseconds);
}

double FrameTimes::Percentile(double share) const {
    if (count == 0) return 0;
    if (share >= 1) return longest;
    // The frame of this rank, counted from 0, among all frames in order.
    const auto rank = uint64_t(share * double(count - 1));
    uint64_t below = 0;
    for (size_t bucket = 0; bucket < buckets.size(); ++bucket) {
        below += buckets[bucket];
        if (below > rank) return bucket == 0 ? Shortest : std::min(longest, Shortest * std::pow(Step, double(bucket) - 0.5));
    }
    return longest;
}
