/*
 * Checks the changed-position markup against a std::set holding every position added, over 50
 * seeded random rounds: ranges that repeat and overlap are added, Rebuild is called before any
 * query, and then membership, next-position answers and the merged, ordered ranges must all agree
 * with the set.
 */
#include "ChangeMarkup.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace octaro {
namespace {

TEST(ChangedPositions, AgreesWithASetOfPositions) {
    std::mt19937 random(42);
    for (int round = 0; round < 50; ++round) {
        TChangedPositions markup;
        std::set<int64_t> naive;
        for (int i = 0, n = int(random() % 30); i < n; ++i) {
            int64_t first = random() % 500, count = random() % 20; // duplicates and overlaps
            markup.Add(first, count);
            for (int64_t p = first; p < first + count; ++p)
                naive.insert(p);
        }
        markup.Rebuild();
        // Any range ends by 499 + 19 - 1 = 517, so the scan also covers negative positions and a
        // tail past every range, where NextFrom must answer -1.
        for (int64_t pos = -2; pos < 525; ++pos) {
            ASSERT_EQ(markup.Contains(pos), naive.count(pos) == 1) << pos;
            auto next = naive.lower_bound(pos);
            ASSERT_EQ(markup.NextFrom(pos), next == naive.end() ? -1 : *next) << pos;
        }
        for (size_t i = 1; i < markup.Ranges().size(); ++i)
            ASSERT_LT(markup.Ranges()[i - 1].End, markup.Ranges()[i].First); // merged
    }
}

} // namespace
} // namespace octaro
