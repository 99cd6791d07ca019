#include "BenchSheets.h"

#include <QDir>
#include <QPainter>

#include <algorithm>

QImage shelfPackedCorpusSheet(const QString &corpus, int side, int stride)
{
    QImage sheet(side, side, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    if (corpus.isEmpty())
        return sheet;
    const QStringList files = QDir(corpus).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QPainter painter(&sheet);
    int x = 0, y = 0, rowHeight = 0;
    for (int i = 0; i < files.size(); i += std::max(1, stride)) {
        const QImage sprite(QDir(corpus).filePath(files[i]));
        if (sprite.isNull() || sprite.width() > side || sprite.height() > side)
            continue;
        if (x + sprite.width() > side) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        if (y + sprite.height() > side)
            break;
        painter.drawImage(x, y, sprite);
        x += sprite.width() + 2;
        rowHeight = std::max(rowHeight, sprite.height());
    }
    return sheet;
}
