#pragma once
// The product's own button, label and panel looks. Each builder reads the palette and the theme
// colours anew, so handing it to setThemedStyleSheet keeps the widget right after a switch
// between light and dark.

#include <QColor>
#include <QString>

// "#000000" on light backgrounds (luma above 150), else "#ffffff".
QString textColorOn(const QColor &background);

QString flatLeftButtonStyleSheet();
QString borderedButtonStyleSheet();
// In the palette's Highlight colour, which stands for the accent.
QString accentButtonStyleSheet();
QString roundedButtonStyleSheet();
// For the widgets named "autosd-list" and "autosd-editor".
QString scalingVariantsStyleSheet();
QString headerStripStyleSheet();
QString headerLabelStyleSheet();
QString headerBackgroundStyleSheet();
QString toolBarFrameStyleSheet();
