#pragma once
// The number at the end of a name, found by hand where a pattern of the form "(\d+)$" found it.
// Qt 6.4 reads an allocation that fails inside its regular-expression library as "no match":
// a sprite name lost its frame number and the run went on as if it had none. Here nothing is
// allocated at all.
//
// Without Unicode properties \d is 0 to 9 alone, and '$' matches at the end of the text and in
// front of a line feed that ends it; '.' matches any character but a line feed, which callers
// that stood in for ".+" check on their own.

#include <QStringView>

#include <optional>

struct TrailingDigits
{
    // The digits are [start, end); end is the text's length, less one for a final line feed.
    qsizetype start = 0;
    qsizetype end = 0;
};

// The run of ASCII digits that "(\d+)$" matches in text, or nothing when the text (before a
// final line feed) does not end in one.
std::optional<TrailingDigits> trailingAsciiDigits(QStringView text);
