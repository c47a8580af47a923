/*
 * Builds the shared frame of the line pickers: a brand tree, a row grid and a search row, laid out
 * one of two ways depending on whether a party caption is given. Subclasses supply the rows
 * through showRows and implement showBrand, search and take. The base calls showBrand when the
 * program shows the dialog and when a tree node is clicked, and calls search when "查询" is pressed.
 * It calls take with the current row's fields when "选择" finds a row. The brand tree is filled
 * once, at construction, and its icons are built once per process.
 */
#include "documents/GuiLinePicker.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "tools/GuiButtons.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

TLinePicker::TLinePicker(const QString& partyCaption, const QString& noRows, QWidget* parent)
    : QDialog(parent), noRows_(noRows)
{
    Guard::watch(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(160);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // With a party caption, Edit1 becomes the read-only party display and a second edit is made
    // for the search; without one Edit2 stays null, which is how searchEdit chooses between them.
    if (!partyCaption.isEmpty()) {
        Edit1->setReadOnly(true);
        Edit2 = new QLineEdit(this);
        Edit2->setObjectName(QStringLiteral("Edit2"));
    }
    cha = namedButton(QStringLiteral("cha"), QStringLiteral("查询"), this);
    xuan = namedButton(QStringLiteral("xuan"), QStringLiteral("选择"), this);
    guan = namedButton(QStringLiteral("guan"), QStringLiteral("关闭"), this);

    auto* upper = new QHBoxLayout;
    upper->addWidget(TreeView1);
    upper->addWidget(DBGrid1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(upper, 1);
    if (partyCaption.isEmpty()) {
        auto* lower = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("按串码/品牌型号查询 "), this);
        label->setBuddy(Edit1);
        lower->addWidget(label);
        lower->addWidget(Edit1, 1);
        for (QPushButton* b : {cha, xuan, guan}) lower->addWidget(b);
        top->addLayout(lower);
    } else {
        auto* byParty = new QLabel(partyCaption, this);
        byParty->setBuddy(Edit1);
        auto* bySearch = new QLabel(QStringLiteral("按串码/品牌型号查询"), this);
        bySearch->setBuddy(Edit2);
        // Column 0 holds only this note and takes all spare width (setColumnStretch below), which
        // pushes the captions, edits and buttons to the right.
        auto* note = new QLabel(QStringLiteral("若串码相同，选择最前商品"), this);
        note->setStyleSheet(QStringLiteral("color: blue;"));
        auto* lower = new QGridLayout;
        lower->addWidget(note, 1, 0);
        lower->addWidget(byParty, 0, 1);
        lower->addWidget(Edit1, 1, 1);
        lower->addWidget(bySearch, 0, 2);
        lower->addWidget(Edit2, 1, 2);
        lower->addWidget(cha, 1, 3);
        lower->addWidget(xuan, 1, 4);
        lower->addWidget(guan, 1, 5);
        lower->setColumnStretch(0, 1);
        top->addLayout(lower);
        Keys::enterMovesNext({Edit1, Edit2}, cha);
    }
    setFixedSize(732, 473);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { treeClick(node); });
    // searchEdit is read at click time, so the search uses Edit2 when it exists and Edit1
    // otherwise.
    Guard::onClick(cha, this, [this] { search(searchEdit()->text()); });
    Guard::onClick(xuan, this, [this] { xuanClick(); });
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    // A double click is forwarded to xuan's click, so it takes the same guarded path and gives the
    // same empty-grid warning.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, xuan, &QPushButton::click);
    Keys::escClicks(this, guan);
    Keys::enterClicks(DBGrid1, xuan);
    // fillBrands is private and called only here, so brands added later appear only in a newly
    // built picker.
    fillBrands();
}

DataSource* TLinePicker::showRows(Dataset* rows, const QString& sourceName, const QVector<GridColumn>& columns)
{
    // rows_ is what xuanClick later checks and reads; the new source is parented to this dialog.
    rows_ = rows;
    auto* source = new DataSource(rows, this);
    source->setObjectName(sourceName);
    source->setColumns(columns);
    DBGrid1->setDataSource(source);
    return source;
}

namespace {
// The tree's images, drawn once: the style draws a standard image anew at every call.
struct BrandIcons {
    QIcon root, brand;
};
const BrandIcons& brandIcons(QStyle* s)
{
    // A function-local static is initialised only on the first call, so the style passed by the
    // first picker draws the icons that every later picker uses.
    static const BrandIcons* icons = [s] {
        auto* i = new BrandIcons;  // never freed: an icon must not outlive the application
        i->root = s->standardIcon(QStyle::SP_DirIcon);
        // The brand icon comes from a 16-pixel pixmap, and the apply-button image is added for the
        // Selected mode, so a selected brand node shows a different image.
        i->brand = QIcon(s->standardIcon(QStyle::SP_FileIcon).pixmap(16));
        i->brand.addPixmap(s->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16), QIcon::Selected);
        return i;
    }();
    return *icons;
}
}  // namespace

// The root and one node per brand; a brand node shows another image while selected.
void TLinePicker::fillBrands()
{
    const BrandIcons& icons = brandIcons(style());
    const QIcon& brandIcon = icons.brand;
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("全部品牌")});
    root->setIcon(0, icons.root);
    // The brand query is deleted as soon as the names are read, rather than kept for the dialog's
    // lifetime.
    Dataset* brands = DM1->query(QStringLiteral("AQpp1"), this);
    brands->open();
    for (int r = 0; r < brands->recordCount(); ++r)
        (new QTreeWidgetItem(root, {brands->value(r, QStringLiteral("pp")).toString()}))->setIcon(0, brandIcon);
    delete brands;
    root->setExpanded(true);
}

void TLinePicker::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show by the program clears the search and lists the rows of every brand, so
    // each time the picker is opened it starts fresh.
    if (e->spontaneous()) return;
    searchEdit()->clear();
    showBrand(QString());
}

void TLinePicker::treeClick(QTreeWidgetItem* node)
{
    if (!node) return;
    searchEdit()->clear();
    // Brand nodes have a parent, and the root has none, so clicking the root passes an empty
    // brand, which means every brand.
    showBrand(node->parent() ? node->text(0) : QString());
    // The focus moves to the grid so that Enter chooses a row at once through enterClicks.
    DBGrid1->setFocus();
}

void TLinePicker::xuanClick()
{
    // If no rows were set, the dataset is closed or empty, or there is no current record, the
    // dialog shows the kind's warning and take is not called.
    if (!rows_ || !rows_->active() || rows_->isEmpty() || rows_->recNo() < 0) {
        Msg::warn(noRows_);
        return;
    }
    QVariantMap row;
    // Every field is copied into the map by name, so take receives the whole current row, keyed by
    // field name.
    for (const QString& f : rows_->fieldNames()) row[f] = rows_->field(f);
    take(row);
}
