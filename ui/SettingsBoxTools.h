#pragma once
// What every box of the settings side bars shares beyond GSideBarBox: the separator line of
// the forms, a common width for the label column of several boxes, and the width fixes for
// spin boxes and text-less check boxes. The boxes keep their labels in column 0 of a grid
// layout named "gridLayout" and their editors in column 1. User-interface thread only.

#include <QList>
#include <QWidget>

class GSideBarBox;
class QFrame;
class QLabel;
class QObject;

// A plain horizontal rule in the dark palette colour, at least 10 pixels high.
QFrame *createSettingsSeparator(QWidget *parent, const char *objectName);

// Spin boxes below root whose maximum width is exactly 60 get 80: the forms were laid out for
// narrower digits than today's styles draw. Other spin boxes keep theirs.
void widenSpinBoxes(QObject *root);

// The column-0 labels of the box's grid, in row order; a cell that spans into column 1 is no
// label of the column.
QList<QLabel *> collectFormLabels(GSideBarBox *box);

// A label's text on one line, and the widest piece of it that a line may not break (a word, or
// a character or two of Chinese or Japanese), each with the label's margins.
int labelLineWidth(const QLabel *label);
int labelUnbreakableWidth(const QLabel *label);

// The one width of a label column with room pixels for it: the widest label's line where room
// allows, else room, but never narrower than the widest piece a line may not break. Hidden
// labels count for nothing.
int uniformLabelWidth(const QList<QLabel *> &labels, int room = QWIDGETSIZE_MAX);
// Every label gets width as fixed width, right-aligned and vertically centred, so the editors of
// several boxes start at one x; a label longer than that wraps.
void setUniformLabelWidth(const QList<QLabel *> &labels, int width);

// The drop-downs below root ask for the width of a few characters and take what the row has.
void letFieldsGiveWay(QWidget *root);

// A check box without text below root takes only the width of its indicator.
void limitCheckBoxWidths(QWidget *root);
