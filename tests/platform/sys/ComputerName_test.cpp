/*
 * Checks only that the local computer's name comes back non-empty.
 */
#include "platform/sys/ComputerName.h"

#include <gtest/gtest.h>

TEST(ComputerName, IsKnown)
{
    EXPECT_FALSE(sys::computerName().isEmpty());
}
