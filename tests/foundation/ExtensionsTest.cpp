// The array helpers: growing an absent or present array, and removing only the first equal element.
#include "foundation/Extensions.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace zorbalo;

TEST(Extensions, AddItemInArrayGrowsTheArrayInPlace) {
    std::optional<std::vector<int>> flags;
    Extensions::AddItemInArray(flags, 3);
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(*flags, std::vector<int>{3});
    Extensions::AddItemInArray(flags, 1);
    EXPECT_EQ(*flags, (std::vector<int>{3, 1}));

    std::vector<std::string> texts{"a"};
    Extensions::AddItemInArray(texts, std::string("b"));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
}

TEST(Extensions, AddItemToArrayLeavesTheOriginalAlone) {
    const std::vector<int> original{1, 2};
    EXPECT_EQ(Extensions::AddItemToArray(original, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(original, (std::vector<int>{1, 2}));
    EXPECT_EQ(Extensions::AddItemToArray(std::optional<std::vector<int>>(), 7), std::vector<int>{7});
}

TEST(Extensions, RemoveItemFromArrayRemovesOnlyTheFirstEqualElement) {
    const std::vector<int> original{4, 2, 5, 2};
    EXPECT_EQ(Extensions::RemoveItemFromArray(original, 2), (std::vector<int>{4, 5, 2}));
    EXPECT_EQ(Extensions::RemoveItemFromArray(original, 9), original);
    EXPECT_EQ(original, (std::vector<int>{4, 2, 5, 2}));
    EXPECT_EQ(Extensions::RemoveItemFromArray(std::vector<int>{}, 1), std::vector<int>{});
}
