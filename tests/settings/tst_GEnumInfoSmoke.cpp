#include "settings/GEnumInfo.h"
#include "qrv_tools/Error.h"
#include <gtest/gtest.h>
TEST(GEnumInfoSmoke, basic)
{
    EXPECT_EQ(GEnumInfo<SettingsBaseEnums::TextureFormat>::fromString("pvr2"), SettingsBaseEnums::pvr3);
    EXPECT_EQ(GEnumInfo<ScaleMode>::toString(Eagle), "Eagle");
    EXPECT_THROW(GEnumInfo<ScaleMode>::fromString("x"), Error);
}
