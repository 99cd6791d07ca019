#pragma once
// A named set of scaling variants that a data format offers and the scaling-variants dialog
// applies; each variant maps one to one onto a scaling variant's settings.

#include <QList>
#include <QSize>
#include <QString>

struct VariantPreset
{
    struct Variant
    {
        QSize maxTextureSize{-1, -1}; // -1 x -1: the layout's maximum applies
        QString extension;
        QString spriteFilter;
        double scale = 1.0;
    };

    QString name;
    QList<Variant> variants;
    bool forceIdenticalLayout = false;
};
