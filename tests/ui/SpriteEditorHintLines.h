#pragma once
// The lines of the empty sprite editor's words that cut a word: a line that ends where the
// language's line-breaking rules allow no break (a blank, after a hyphen, between Chinese or
// Japanese characters all allow one) or after a number's hyphen, or one wider than the room its
// text was wrapped to, as a word too long for it would be, sticking out. Needs no screenshot, so it runs on the offscreen platform
// as well as on the real window.

#include "ui/SpriteEditorGraphicsView.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace hintlines {

// One description per faulty line; empty when every line ends between words.
inline QStringList linesCuttingWords(const SpriteEditorHintLayout &layout, const QFont &base)
{
    QStringList faults;
    for (int i = 0; i <= layout.pivotTexts.size(); ++i) {
        QTextLayout text;
        SpriteEditorGraphicsView::layOutHintText(text, layout, i, base);
        const QString words = text.text();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, words);
        for (int l = 0; l < text.lineCount(); ++l) {
            const QTextLine line = text.lineAt(l);
            const QString shown = words.mid(line.textStart(), line.textLength());
            // Qt lets a glyph's overhang reach a pixel past the line; a word too long for its
            // room would reach further.
            if (line.naturalTextWidth() > line.width() + 1)
                faults << QStringLiteral("\"%1\" takes %2 px of %3").arg(shown).arg(line.naturalTextWidth()).arg(line.width());
            const int end = line.textStart() + line.textLength();
            if (l + 1 == text.lineCount())
                continue;
            breaks.setPosition(end);
            // A hyphen allows a break, but not after a number: "9-patch" is one word.
            const QString ending = shown.trimmed();
            const bool afterNumber = ending.endsWith(QLatin1Char('-')) && ending.size() >= 2 && ending.at(ending.size() - 2).isDigit();
            if (!breaks.isAtBoundary() || afterNumber)
                faults << QStringLiteral("\"%1\" ends inside a word, before \"%2\"").arg(shown, words.mid(end));
        }
    }
    return faults;
}

} // namespace hintlines
