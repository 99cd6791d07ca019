#include "FormsGalleryPage.h"

#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GFilePathEdit.h"
#include "qrv_tools/widgets/GHexLineEdit.h"
#include "qrv_tools/widgets/GNumberEdit.h"
#include "qrv_tools/widgets/GSizeWidget.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "settings/GEnumInfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

QList<GValidationState> FormsGalleryDocument::rejectXml(QWidget *, QString text)
{
    if (text.endsWith(QLatin1String(".xml")))
        return GValidationState::errorList(QStringLiteral("This format writes JSON: use the .json extension."));
    return {};
}

namespace {

const QString kVarious = QStringLiteral("(various)");

template <class W, class Make, class Setup>
void addFormRow(QGridLayout *grid, int row, const QString &label, FormsGalleryPage::States<W> &states, Make make,
                Setup setup, Qt::Alignment alignment = {})
{
    grid->addWidget(new QLabel(label), row, 0);
    W **cells[] = {&states.valid, &states.invalid, &states.multiple, &states.disabled};
    for (int column = 0; column < 4; ++column) {
        W *widget = make();
        *cells[column] = widget;
        if (!setup(widget, column)) {
            delete widget;
            *cells[column] = nullptr;
            grid->addWidget(new QLabel(QStringLiteral("–")), row, column + 1, Qt::AlignCenter);
            continue;
        }
        if (column == 3)
            widget->setEnabled(false);
        grid->addWidget(widget, row, column + 1, alignment);
    }
}

QString galleryHexDigits(int n)
{
    return QStringLiteral("0123456789abcdef0123456789abcdef").left(n);
}

} // namespace

FormsGalleryPage buildFormsGalleryPage(QWidget *parent)
{
    FormsGalleryPage p;
    p.page = new QWidget(parent);
    p.document = new FormsGalleryDocument;
    p.document->setParent(p.page);
    FormsGalleryDocument *doc = p.document;
    auto *columns = new QHBoxLayout(p.page);
    auto *forms = new QWidget(p.page);
    auto *grid = new QGridLayout(forms);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    const char *headers[] = {"Valid", "Invalid", "Multiple values", "Disabled"};
    for (int c = 0; c < 4; ++c) {
        auto *header = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromLatin1(headers[c])), forms);
        grid->addWidget(header, 0, c + 1);
    }
    int row = 1;

    addFormRow(grid, row++, QStringLiteral("Number"), p.intEdit, [&] { return new GIntEdit(forms, true); },
               [&](GIntEdit *e, int c) {
                   e->setRange(GIntEditRange(10, 5000, 4, 20, 25, 50, 100));
                   e->setValue(c == 1 ? 100 : 250);
                   if (c == 2)
                       e->clearText();
                   return true;
               });
    addFormRow(grid, row++, QStringLiteral("Integer box"), p.intCombo, [&] { return new GIntComboBox(forms); },
               [&](GIntComboBox *b, int c) {
                   for (int v : {256, 512, 1024})
                       b->addItem(QString::number(v), v);
                   b->setValue(512);
                   if (c == 1)
                       b->setEditText(QStringLiteral("12a"));
                   if (c == 2)
                       b->setMultiState(true, kVarious);
                   return true;
               });
    addFormRow(grid, row++, QStringLiteral("Choice"), p.enumCombo, [&] { return new GEnumComboBox(forms); },
               [&](GEnumComboBox *b, int c) {
                   fillEnumComboBox(b, GEnumInfo<SpriteSettingsEnums::TrimMode>::instance());
                   b->bindProperty(doc, "trimMode");
                   if (c == 1)
                       b->setError(GValidationState::errorList(QStringLiteral("Polygon trimming needs a polygon packer.")));
                   if (c == 2) {
                       b->setCurrentIndex(-1);
                       b->setMultiState(true, kVarious);
                   }
                   return true;
               });
    addFormRow(grid, row++, QStringLiteral("Decimal box"), p.doubleCombo, [&] { return new GDoubleComboBox(forms); },
               [&](GDoubleComboBox *b, int c) {
                   b->setEditable(true);
                   for (double v : {0.25, 0.5, 1.0})
                       b->addItem(QString::number(v), v);
                   b->setValue(0.5);
                   if (c == 1)
                       b->setEditText(QStringLiteral("0.5x"));
                   if (c == 2)
                       b->setMultiState(true, kVarious);
                   return true;
               });
    addFormRow(grid, row++, QStringLiteral("Check box"), p.checkBox, [&] { return new GCheckBox(forms); },
               [&](GCheckBox *b, int c) {
                   b->setText(QStringLiteral("Trim"));
                   b->setTristate(c == 2);
                   b->setCheckState(c == 2 ? Qt::PartiallyChecked : Qt::Checked);
                   if (c == 0)
                       b->setError(GValidationState::infoList(QStringLiteral("gallery-trim"),
                                                              QStringLiteral("Trimming keeps the sprites' offsets.")));
                   if (c == 1)
                       b->setError(GValidationState::errorList(QStringLiteral("Trimming is off for nine-patch sprites.")));
                   return true;
               },
               Qt::AlignLeft); // the icon sits right of the box, inside the cell
    addFormRow(grid, row++, QStringLiteral("Spin box"), p.spinBox, [&] { return new GSpinBoxUInt(forms); },
               [&](GSpinBoxUInt *s, int c) {
                   s->setRange(0, 100);
                   s->setValue(c == 1 ? 0 : 5);
                   if (c == 1)
                       s->setError(GValidationState::errorList(QStringLiteral("Quality 0 writes no mipmaps.")));
                   if (c == 2) {
                       s->setSpecialValueText(kVarious);
                       s->setValue(0);
                   }
                   return true;
               });
    addFormRow(grid, row++, QStringLiteral("Slider"), p.slider, [&] { return new GSliderUInt(forms); },
               [&](GSliderUInt *s, int c) {
                   s->setOrientation(Qt::Horizontal);
                   s->setRange(0, 10);
                   s->setValue(6);
                   return c == 0 || c == 3;
               });
    addFormRow(grid, row++, QStringLiteral("Size"), p.size, [&] { return new GSizeWidget(forms); },
               [&](GSizeWidget *w, int c) {
                   w->setValue(QSize(512, 256));
                   if (c == 1)
                       w->setWidth(0);
                   if (c == 2) {
                       w->setAllowEmpty(true);
                       w->setValue(QSize(-1, -1));
                   }
                   return true;
               });
    addFormRow(grid, row++, QStringLiteral("Square size"), p.squaredSize, [&] { return new GSizeWidget(forms); },
               [&](GSizeWidget *w, int c) {
                   w->setSquared(true);
                   w->setValue(QSize(1024, 1024));
                   return c == 0 || c == 3;
               });
    addFormRow(grid, row++, QStringLiteral("Scale"), p.scale, [&] { return new GScaleWidget(forms); },
               [&](GScaleWidget *w, int c) {
                   w->setRange(0.01, 10);
                   w->addPreset(QStringLiteral("0.5"), 0.5);
                   w->setValue(c == 1 ? 20.0 : 0.5);
                   return c != 2;
               });
    addFormRow(grid, row++, QStringLiteral("Point"), p.point, [&] { return new GPointEditWidget(forms); },
               [&](GPointEditWidget *w, int c) {
                   w->setPointF(QPointF(0.5, 0.25));
                   return c == 0 || c == 3;
               });
    addFormRow(grid, row++, QStringLiteral("Data file"), p.fileName, [&] { return new GFileNameEdit(forms); },
               [&](GFileNameEdit *e, int c) {
                   e->addValidator(doc, &FormsGalleryDocument::rejectXml);
                   e->setValue(c == 1 ? QStringLiteral("/work/out/sheet.xml") : QStringLiteral("/work/out/sheet.json"));
                   if (c == 2) {
                       e->setValue(QString());
                       e->setPlaceholderText(kVarious);
                   }
                   return true;
               });
    addFormRow(grid, row++, QStringLiteral("Folder"), p.directory, [&] { return new GDirectoryEdit(forms); },
               [&](GDirectoryEdit *e, int c) {
                   e->setValue(GFileName(c == 2 ? QString() : QStringLiteral("/work/sprites")));
                   if (c == 2)
                       e->setPlaceholderText(kVarious);
                   return c != 1;
               });
    addFormRow(grid, row++, QStringLiteral("Path"), p.simplePath, [&] { return new GSimpleFilePathEdit(forms); },
               [&](GSimpleFilePathEdit *e, int c) {
                   e->setValue(GFileName(c == 2 ? QString() : QStringLiteral("/work/templates/exporter.xml")));
                   if (c == 2)
                       e->setPlaceholderText(kVarious);
                   return c != 1;
               });
    addFormRow(grid, row++, QStringLiteral("Key"), p.hex, [&] { return new GHexLineEdit(forms); },
               [&](GHexLineEdit *e, int c) {
                   e->setMinLength(32);
                   e->setMaxLength(32);
                   e->setMandatory(true);
                   e->setMinimumWidth(250);
                   e->setText(c == 1 ? galleryHexDigits(31) : c == 2 ? QString() : galleryHexDigits(32));
                   if (c == 2)
                       e->setPlaceholderText(kVarious);
                   return true;
               });
    grid->setRowStretch(row, 1);
    columns->addWidget(forms, 1);

    p.bitEditor = new GBitEditor(p.page, 2, 16);
    p.bitEditor->setColumnTitle(0, QStringLiteral("Mask A"));
    p.bitEditor->setColumnTitle(1, QStringLiteral("Mask B"));
    p.bitEditor->setValue(0, 0x00ffu);
    p.bitEditor->setValue(1, 0x0108u);
    p.bitEditor->setLabels({QStringLiteral("solid"), QStringLiteral("water"), QStringLiteral("ladder")});
    columns->addWidget(p.bitEditor, 0, Qt::AlignTop);
    return p;
}

void typeIntoInvalidIntEdit(const FormsGalleryPage &page)
{
    QLineEdit *edit = page.intEdit.invalid->lineEdit();
    edit->setFocus();
    // The typed keys are sent to the edit itself, so they arrive even when focus never does.
    static_cast<void>(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5"));
}
