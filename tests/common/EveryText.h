#pragma once
// Texts to hold a hand-written scan against the regular expression it replaced: every text of
// the alphabet up to a length, then seeded random ones a few characters longer.

#include <QByteArray>
#include <QString>

#include <functional>
#include <random>
#include <string>

namespace testtext {

inline void forEachText(const QString &alphabet, int shortLength, const std::function<void(const QString &)> &check)
{
    std::function<void(const QString &, int)> grow = [&](const QString &prefix, int left) {
        check(prefix);
        if (left == 0)
            return;
        for (const QChar c : alphabet)
            grow(prefix + c, left - 1);
    };
    grow(QString(), shortLength);
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> length(shortLength + 1, shortLength + 10);
    std::uniform_int_distribution<qsizetype> letter(0, alphabet.size() - 1);
    for (int n = 0; n < 20000; ++n) {
        QString text;
        for (int i = length(random); i > 0; --i)
            text += alphabet.at(letter(random));
        check(text);
    }
}

// The text readable in a failure message, whatever characters it holds.
inline std::string shown(const QString &text)
{
    return text.toUtf8().toPercentEncoding("<>/&#;-_{}.").toStdString();
}

} // namespace testtext
