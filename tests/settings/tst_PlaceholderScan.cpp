// Inserting into an output file name finds its placeholder by a hand scan; it gives what the
// regular expression it replaced gave, for every short name and many longer ones drawn from the
// characters of placeholders, separators, extensions and folders, and those it must not take
// for them (an Arabic-Indic digit, 'é', line breaks).

#include "common/EveryText.h"
#include "settings/OutputFileNames.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// insertIntoFileName as it was, with its expression.
QString insertedWithTheExpression(const QString &fileName, const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("[-_]?\\{(n|n1|v)\\}"));
    const QRegularExpressionMatch match = placeholder.match(fileName, fileNamePartStart(fileName));
    QString result = fileName;
    result.insert(match.hasMatch() ? match.capturedStart() : fileExtensionStart(fileName), text);
    return result;
}

TEST(PlaceholderScan, insertIntoFileNameInsertsWhereThePlaceholderExpressionFoundItsPlace)
{
    const QString alphabet = QStringLiteral("{}nv1-_/.a\u0663\u00e9\n\r");
    testtext::forEachText(alphabet, 5, [](const QString &name) {
        ASSERT_EQ(insertIntoFileName(name, QStringLiteral("#")), insertedWithTheExpression(name, QStringLiteral("#")))
            << testtext::shown(name);
    });
}

} // namespace
