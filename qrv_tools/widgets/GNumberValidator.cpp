#include "qrv_tools/widgets/GNumberValidator.h"

#include <QLocale>

#include <limits>

namespace {

int roundToPowerOfTwo(int n)
{
    if (n == 0)
        return 0;
    if (n <= 1)
        return 1;
    qint64 low = 1;
    while (low * 2 <= n)
        low *= 2;
    const qint64 high = low == n ? low : low * 2;
    // 2^31 does not fit: the largest power of two that does is the nearest one we can give.
    if (high > std::numeric_limits<int>::max())
        return int(low);
    return int(n - low < high - n ? low : high);
}

QString withoutPercentSign(const QString &text)
{
    QString copy = text;
    copy.remove(QLatin1Char('%'));
    return copy.trimmed();
}

} // namespace

GIntValidator::GIntValidator(bool percent, bool powerOfTwo) : mPercent(percent), mPowerOfTwo(powerOfTwo)
{
    buildPatterns();
}

GIntValidator::~GIntValidator() = default;

void GIntValidator::setRange(int minimum, int maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
    buildPatterns();
}

void GIntValidator::buildPatterns()
{
    const QString sign = mMinimum < 0 ? QStringLiteral("-?") : QString();
    const QString suffix = mPercent ? QStringLiteral(" ?%?") : QString();
    mIntermediatePattern.setPattern(QStringLiteral("^%1[0-9]*%2$").arg(sign, suffix));
    mAcceptablePattern.setPattern(QStringLiteral("^%1[0-9]+%2$").arg(sign, suffix));
}

int GIntValidator::valueFromText(const QString &text) const
{
    if (mPercent)
        return withoutPercentSign(text).toInt(nullptr, 10);
    const int n = text.toInt(nullptr, 10);
    return mPowerOfTwo ? roundToPowerOfTwo(n) : n;
}

QValidator::State GIntValidator::validate(QString &input, int &) const
{
    if (mAcceptablePattern.match(input).hasMatch()) {
        const int n = valueFromText(input);
        return n >= mMinimum && n <= mMaximum ? Acceptable : Intermediate;
    }
    return mIntermediatePattern.match(input).hasMatch() ? Intermediate : Invalid;
}

GDoubleValidator::GDoubleValidator(bool percent)
{
    mDecimalPoint = QLocale::c().decimalPoint();
    mAlternativeDecimalPoint = mDecimalPoint == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    setPercent(percent);
}

GDoubleValidator::~GDoubleValidator() = default;

void GDoubleValidator::setPercent(bool percent)
{
    mPercent = percent;
    const QString point = QRegularExpression::escape(mDecimalPoint);
    const QString suffix = percent ? QStringLiteral(" ?%?") : QString();
    mIntermediatePattern.setPattern(QStringLiteral("^-?[0-9]*([%1][0-9]*)?%2$").arg(point, suffix));
    mAcceptablePattern.setPattern(QStringLiteral("^-?[0-9]+([%1][0-9]+)?%2$").arg(point, suffix));
}

void GDoubleValidator::setRange(double minimum, double maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
}

double GDoubleValidator::valueFromText(const QString &text) const
{
    return mPercent ? withoutPercentSign(text).toDouble() : text.toDouble();
}

QValidator::State GDoubleValidator::validate(QString &input, int &) const
{
    input.replace(mAlternativeDecimalPoint, mDecimalPoint);
    if (mAcceptablePattern.match(input).hasMatch()) {
        const double n = valueFromText(input);
        return n >= mMinimum && n <= mMaximum ? Acceptable : Intermediate;
    }
    return mIntermediatePattern.match(input).hasMatch() ? Intermediate : Invalid;
}
