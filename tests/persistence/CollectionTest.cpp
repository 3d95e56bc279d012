// Collections own their items; Assign copies what a stream would carry.
#include "AssignProperties.h"
#include "ComponentSamples.h"
#include "ComponentWriter.h"

#include <gtest/gtest.h>

namespace octaro::test {
namespace {

using namespace fixtures;

// After Delete(1), the later items move down one index. Item checks its index and throws
// std::out_of_range, as does Delete, while Items(1) returns the item's pointer.
TEST(Collections, ItemsKnowTheirCollectionAndIndex) {
    TBookmarks bookmarks;
    TBookmark* first = bookmarks.AddBookmark(0, 1, "a", 0);
    TBookmark* second = bookmarks.AddBookmark(2, 3, "b", 1);
    TBookmark* third = bookmarks.AddBookmark(4, 5, "c", 2);
    EXPECT_EQ(bookmarks.Count(), 3);
    EXPECT_EQ(second->Collection(), &bookmarks);
    EXPECT_EQ(third->Index(), 2);
    // action
    bookmarks.Delete(1);
    // check
    EXPECT_EQ(bookmarks.Count(), 2);
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(third->Index(), 1);
    EXPECT_EQ(bookmarks.Items(1), third);
    EXPECT_THROW(bookmarks.Item(2), std::out_of_range);
    EXPECT_THROW(bookmarks.Item(-1), std::out_of_range);
    EXPECT_THROW(bookmarks.Delete(2), std::out_of_range);
    bookmarks.Clear();
    EXPECT_EQ(bookmarks.Count(), 0);
    // A bookmark that is in no collection reports index -1.
    EXPECT_EQ(TBookmark().Index(), -1);
}

// Assign replaces the target's items, so the "stale" node must be gone. It makes new items down
// through nested collections and points each copy at its new collection.
TEST(Collections, AssignCopiesItemsWithNestedCollections) {
    TTree source;
    FillTree(source, 3);
    TTree target;
    target.FNodes.AddNode("stale");
    // action
    target.FNodes.Assign(source.FNodes);
    // check
    EXPECT_EQ(WriteComponent(target), WriteComponent(source));
    EXPECT_NE(target.FNodes.Items(0), source.FNodes.Items(0)); // copies, not shared
    EXPECT_EQ(target.FNodes.Items(1)->Collection(), &target.FNodes);
    // Assigning a collection to itself must leave its items and what it writes as they were.
    target.FNodes.Assign(target.FNodes); // onto itself: nothing changes
    EXPECT_EQ(WriteComponent(target), WriteComponent(source));
}

// AssignProperties copies only what a stream would carry. Color is not stored, and Font is skipped
// while a view state is being saved, so both keep the target's values.
TEST(Collections, AssignPropertiesFollowsTheStoredRules) {
    TViewSample source;
    FillViewSample(source);
    source.FColor = 5;          // STORED false
    source.FFont = "Monospace"; // not stored while a view state is saved
    TViewSample target;
    // action
    AssignProperties(source, target);
    // check
    EXPECT_EQ(target.FGroupPerRow, 2);
    EXPECT_EQ(target.FMarkup, source.FMarkup);
    EXPECT_EQ(target.FBookmarks.Count(), 2);
    EXPECT_EQ(target.FBookmarks.Items(1)->FStop, INT64_MAX);
    EXPECT_EQ(target.FColor, 0);
    EXPECT_EQ(target.FFont, "Courier");
    TWithPoint other;
    // The source and target are of different classes, which raises std::invalid_argument.
    EXPECT_THROW(AssignProperties(source, other), std::invalid_argument);
}

} // namespace
} // namespace octaro::test
