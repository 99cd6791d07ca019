#include "qrv_tools/GColorSchemeSource.h"

#include "qrv_tools/WidgetUtils.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusVariant>
#include <QSignalSpy>

namespace {

using Scheme = GColorSchemeSource::Scheme;

struct PortalCase
{
    const char *name;
    QVariant value;
    Scheme expected;
};
void PrintTo(const PortalCase &c, std::ostream *os) { *os << c.name; }

class PortalValueTest : public ::testing::TestWithParam<PortalCase>
{
};

TEST_P(PortalValueTest, decodesTheFreedesktopSetting)
{
    EXPECT_EQ(GColorSchemeSource::fromPortalValue(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PortalValueTest,
    ::testing::Values(PortalCase{"preferDark", QVariant(1u), GColorSchemeSource::Dark},
                      PortalCase{"preferLight", QVariant(2u), GColorSchemeSource::Light},
                      PortalCase{"noPreference", QVariant(0u), GColorSchemeSource::Unknown},
                      PortalCase{"outOfRange", QVariant(7u), GColorSchemeSource::Unknown},
                      PortalCase{"wrappedTwice",
                                 QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u))))),
                                 GColorSchemeSource::Dark},
                      PortalCase{"wrappedOnce", QVariant::fromValue(QDBusVariant(QVariant(2u))),
                                 GColorSchemeSource::Light},
                      PortalCase{"notANumber", QVariant(QStringLiteral("dark")), GColorSchemeSource::Unknown}),
    [](const auto &info) { return std::string(info.param.name); });

class ColorSchemeSourceTest : public ::testing::Test
{
protected:
    void SetUp() override { mSaved = QApplication::palette(); }
    void TearDown() override
    {
        qunsetenv("MOSAICRY_COLOR_SCHEME");
        QApplication::setPalette(mSaved);
        GColorSchemeSource::instance()->refresh();
    }
    QPalette mSaved;
};

TEST_F(ColorSchemeSourceTest, environmentWinsOverThePalette)
{
    EXPECT_EQ(GColorSchemeSource::fromEnvironmentValue(" Dark\n"), GColorSchemeSource::Dark);
    EXPECT_EQ(GColorSchemeSource::fromEnvironmentValue("LIGHT"), GColorSchemeSource::Light);
    EXPECT_EQ(GColorSchemeSource::fromEnvironmentValue("auto"), GColorSchemeSource::Unknown);

    qputenv("MOSAICRY_COLOR_SCHEME", "dark");
    EXPECT_TRUE(isDarkMode());
    qputenv("MOSAICRY_COLOR_SCHEME", "light");
    EXPECT_FALSE(isDarkMode());
}

TEST_F(ColorSchemeSourceTest, paletteDecidesWithoutEnvironmentAndReportsTheSwitchOnce)
{
    qunsetenv("MOSAICRY_COLOR_SCHEME");
    GColorSchemeSource *source = GColorSchemeSource::instance();
    source->refresh();
    QSignalSpy spy(source, &GColorSchemeSource::colorSchemeChanged);
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark); // the palette event makes the source look again

    EXPECT_TRUE(isDarkMode());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<GColorSchemeSource::Scheme>(), GColorSchemeSource::Dark);
    source->refresh();
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
