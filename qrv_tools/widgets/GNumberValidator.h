#pragma once
// Validators of the number editors' text fields. Both accept an optional " %" suffix in percent
// mode and always read and write the C locale; the decimal one turns a typed comma into a point.
// A text that is on its way to a number is Intermediate, a number outside the bounds too.

#include <QRegularExpression>
#include <QValidator>

class GIntValidator : public QValidator
{
public:
    GIntValidator(bool percent, bool powerOfTwo);
    ~GIntValidator() override;

    // A minus sign is allowed only while the minimum is negative.
    void setRange(int minimum, int maximum);
    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    // Power-of-two mode rounds to the nearest power of two (ties go up); text that does not
    // fit 32 bits reads as 0.
    int valueFromText(const QString &text) const;
    State validate(QString &input, int &pos) const override;

private:
    void buildPatterns();

    int mMinimum = 0;
    int mMaximum = 1000;
    QRegularExpression mIntermediatePattern;
    QRegularExpression mAcceptablePattern;
    bool mPercent;
    bool mPowerOfTwo;
};

class GDoubleValidator : public QValidator
{
public:
    explicit GDoubleValidator(bool percent);
    ~GDoubleValidator() override;

    void setPercent(bool percent);
    void setRange(double minimum, double maximum);
    double valueFromText(const QString &text) const;
    // Rewrites every comma in the input to a point.
    State validate(QString &input, int &pos) const override;

private:
    double mMinimum = 0.0;
    double mMaximum = 1000.0;
    QRegularExpression mIntermediatePattern;
    QRegularExpression mAcceptablePattern;
    QString mDecimalPoint;
    QString mAlternativeDecimalPoint;
    bool mPercent = false;
};
