#include "qrv_tools/core/XmlNestingCheck.h"

#include "qrv_tools/core/Error.h"

#include <QXmlStreamReader>

XmlNestingCheck::XmlNestingCheck(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > maxDepth) {
                mLine = int(qMax<qint64>(1, xml.lineNumber()));
                mColumn = int(xml.columnNumber());
                return;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
}

QString XmlNestingCheck::message()
{
    //: %1 is the greatest number of levels accepted
    return tr("The XML elements are nested more than %1 levels deep.").arg(maxDepth);
}

void XmlNestingCheck::throwIfTooDeep(const QString &fileName) const
{
    if (!tooDeep())
        return;
    throw Error(message(), fileName, mLine);
}
