// Animation detection splits sprite names by a hand scan; it gives what the regular expressions
// it replaced gave (the libGDX one and the other formats' lazy one with its optional
// separator), for every short name and many longer ones drawn from digits, separators and what
// they must not take for them (an Arabic-Indic digit, 'é', line breaks, a '$').

#include "common/EveryText.h"
#include "sprites/DetectAnimationsVisitor.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct Split
{
    bool found = false;
    QString name;
    QString number;
    bool operator==(const Split &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Split &s)
{
    return os << (s.found ? "name " + testtext::shown(s.name) + " number " + testtext::shown(s.number) : "none");
}

Split withTheExpression(const QRegularExpression &pattern, const QString &base)
{
    const QRegularExpressionMatch match = pattern.match(base);
    return match.hasMatch() ? Split{true, match.captured(1), match.captured(2)} : Split{};
}

Split withTheScan(bool libGdx, const QString &base)
{
    QStringView name;
    QStringView number;
    if (!DetectAnimationsVisitor::splitName(base, libGdx, name, number))
        return {};
    return {true, name.toString(), number.toString()};
}

TEST(AnimationNameScan, splitNameSplitsAsTheNameExpressionsDid)
{
    const QString alphabet = QStringLiteral("017-_/a$\u0663\u00e9\n\r");
    const QRegularExpression libGdx(QStringLiteral("^(.+)_(\\d+)$"));
    const QRegularExpression others(QStringLiteral("^(.+?)[-_/]?(\\d+)$"));
    testtext::forEachText(alphabet, 5, [&](const QString &base) {
        ASSERT_EQ(withTheScan(true, base), withTheExpression(libGdx, base)) << "libgdx " << testtext::shown(base);
        ASSERT_EQ(withTheScan(false, base), withTheExpression(others, base)) << testtext::shown(base);
    });
}

} // namespace
