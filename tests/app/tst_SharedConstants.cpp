#include "app/SharedConstants.h"

#include <gtest/gtest.h>

using namespace constants;

TEST(SharedConstants, listsKeepTheirOrderAndSizes)
{
    EXPECT_EQ(trackingContexts().size() + trackingActions().size() + trackingTargets().size()
                  + trackingActionObjectNames().size(),
              39);
    EXPECT_EQ(dataFileExtensions().first(), "plist");
    EXPECT_EQ(dataFileExtensions().indexOf("json"), 1);
    EXPECT_EQ(dataFileExtensions().size(), 16);
    EXPECT_EQ(iconPaths().size(), 47);
    EXPECT_TRUE(iconPaths().contains(":qrv_icons/small/zoom-fit.svg"));
}

TEST(SharedConstants, palettesCorrespond)
{
    ASSERT_EQ(iconSourceColors().size(), 28);
    ASSERT_EQ(iconDarkColors().size(), 28);
    EXPECT_EQ(iconLightColors(), iconSourceColors());
    for (int i : {0, 9, 11})
        EXPECT_EQ(iconDarkColors()[i], "#e0e0e0") << i;
    for (int i : {15, 18})
        EXPECT_EQ(iconDarkColors()[i], "#58595b") << i;
    for (int i : {25, 27})
        EXPECT_EQ(iconDarkColors()[i], "#beb2df") << i;
    EXPECT_EQ(iconSourceColors()[15], "#444");
    EXPECT_EQ(iconSourceColors()[20], "#fff");
}

TEST(SharedConstants, submitAddressExtendsBaseDirectly)
{
    EXPECT_EQ(trackingSubmitAddress(), trackingServiceBaseAddress() + "/api/onboarding/mw/submit");
    EXPECT_TRUE(trackingServiceBaseAddress().startsWith("https://"));
}
