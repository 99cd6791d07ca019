#pragma once
// Sheets of real sprites for the image-writing benchmarks.

#include <QImage>
#include <QString>

// Shelf-packs every `stride`-th PNG of `corpus` (by name) into a transparent side x side sheet,
// 2 pixels apart; stops at the first sprite that no longer fits below. An empty corpus gives
// an empty sheet.
QImage shelfPackedCorpusSheet(const QString &corpus, int side, int stride = 1);
