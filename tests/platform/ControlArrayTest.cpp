/*
 * Checks ControlArray, a named set of pointers reached by sparse integer index. Members added out
 * of order come back by index and iterate in ascending index order. An index without a member
 * throws a ControlArrayIndex error whose message names both the index and the array.
 */
#include "platform/ControlArray.h"

#include <gtest/gtest.h>

#include <vector>

using zl::RuntimeError;
using zl::platform::ControlArray;

TEST(ControlArrayTest, ReachesMembersBySparseIndexInAscendingOrder)
{
    int a = 0;
    int b = 0;
    int c = 0;
    ControlArray<int> options(QStringLiteral("Option1"));
    // The members are added out of order, so the ascending order seen later comes from the
    // container itself.
    options.add(8, &c);
    options.add(0, &a);
    options.add(4, &b);

    EXPECT_EQ(options.count(), 3);
    EXPECT_EQ(options(4), &b);
    std::vector<int> order;
    for (const auto& [index, member] : options) {
        order.push_back(index);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 4, 8}));
}

TEST(ControlArrayTest, IndexWithoutMemberIsARunTimeErrorNamingIndexAndArray)
{
    int box = 0;
    ControlArray<int> text1(QStringLiteral("Text1"));
    text1.add(0, &box);

    // 1 and 12 lie above the only member and -1 below it; each must be reported and must not reach
    // a member.
    for (const int index : {1, 12, -1}) {
        try {
            text1(index);
            FAIL() << "no error for index " << index;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.kind(), RuntimeError::Kind::ControlArrayIndex);
            EXPECT_TRUE(error.message().contains(QString::number(index)));
            EXPECT_TRUE(error.message().contains(QStringLiteral("Text1")));
        }
    }
}
