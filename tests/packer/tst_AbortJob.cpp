#include "packer/AbortJob.h"

#include <gtest/gtest.h>

TEST(AbortJobTest, firstAbortWinsAndCancelOverrides)
{
    AbortJob job;
    EXPECT_EQ(job.abortState(), 0);
    EXPECT_EQ(job.abort(), 0);
    EXPECT_EQ(job.abortState(), 1);
    EXPECT_EQ(job.abort(), 1);
    job.cancel();
    EXPECT_EQ(job.abortState(), 2);
    EXPECT_EQ(job.abort(), 2);
    EXPECT_EQ(job.abortState(), 2);
}
