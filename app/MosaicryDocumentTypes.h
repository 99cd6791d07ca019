#pragma once
// The document types of the windowed program, shared by its start-up and by the program that
// renders the desktop files at build time.

#include <QList>
#include <QString>

struct QMetaObject;
class GFileAssociationHandler;

struct MosaicryDocumentType
{
    QString typeId;
    QString description;
    QString extension;
    QString iconFile;
    bool saveable = false;
    const QMetaObject *windowClass = nullptr;
};

QList<MosaicryDocumentType> mosaicryDocumentTypes();
// Every type, as the document-type registry hands them to the desktop.
void registerMosaicryFileTypes(GFileAssociationHandler &handler);
