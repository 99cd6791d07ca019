#pragma once
// One image left out of a layout because it could not be read: the file and the reader's
// message, a whole sentence that names the file.

#include <QList>
#include <QString>

struct ImageLoadError
{
    QString file;
    QString message;
    // The reader said no more than that the image could not be loaded; a text that says so
    // itself then needs only the file name, or it says the same thing twice.
    bool plain = false;

    // Call in the language the message was made in.
    static ImageLoadError of(const QString &file, const QString &message);
};

using ImageLoadErrors = QList<ImageLoadError>;
