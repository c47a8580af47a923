#include "documents/Uxsmx1.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/SalesLines.h"
#include "documents/Utjxsd1.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

QPointer<TFxsmx1> Fxsmx1;

using SalesLines::StockFilter;

namespace {
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
}  // namespace

TFxsmx1::TFxsmx1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("库存表"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    AQkcfx1 = DM1->query(QStringLiteral("AQkcfx1"), this);
    AQpp1 = DM1->query(QStringLiteral("AQpp1"), this);
    DSkcfx1 = new DataSource(AQkcfx1, this);
    DSkcfx1->setObjectName(QStringLiteral("DSkcfx1"));
    DSkcfx1->setColumns({{QStringLiteral("ck"), QStringLiteral("仓库"), 46},
                         {QStringLiteral("txm"), QStringLiteral("串码"), 96},
                         {QStringLiteral("pp"), QStringLiteral("品牌型号"), 84},
                         {QStringLiteral("dw"), QStringLiteral("单位"), 32},
                         {QStringLiteral("kcsl"), QStringLiteral("库存数量"), 56},
                         {QStringLiteral("xjpf"), QStringLiteral("批发单价"), 64, true, 2},
                         {QStringLiteral("xjls"), QStringLiteral("零售单价"), 64, true, 2},
                         {QStringLiteral("yspz"), QStringLiteral("颜色配置"), 56},
                         {QStringLiteral("bzsm"), QStringLiteral("备注"), 30}});

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setFixedWidth(160);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DSkcfx1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* label = new QLabel(QStringLiteral("按串码/品牌型号查询 "), this);
    label->setBuddy(Edit1);
    cha = button(this, "cha", QStringLiteral("查询"));
    xuan = button(this, "xuan", QStringLiteral("选择"));
    guan = button(this, "guan", QStringLiteral("关闭"));

    auto* upper = new QHBoxLayout;
    upper->addWidget(TreeView1);
    upper->addWidget(DBGrid1, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(label);
    lower->addWidget(Edit1, 1);
    for (QPushButton* b : {cha, xuan, guan}) lower->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(upper, 1);
    top->addLayout(lower);
    setFixedSize(732, 473);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClick(node); });
    connect(cha, &QPushButton::clicked, this, &TFxsmx1::chaClick);
    connect(xuan, &QPushButton::clicked, this, &TFxsmx1::xuanClick);
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { xuan->click(); });
    Keys::escClicks(this, guan);
    Keys::enterClicks(DBGrid1, xuan);
    Keys::enterClicks(Edit1, xuan);
    Treerefresh();
}

void TFxsmx1::setCaller(TFtjxsd1* caller) { caller_ = caller; }

void TFxsmx1::Treerefresh()
{
    QStyle* s = style();
    QIcon brand(s->standardIcon(QStyle::SP_FileIcon));
    brand.addPixmap(s->standardPixmap(QStyle::SP_DialogApplyButton), QIcon::Selected);
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("全部品牌")});
    root->setIcon(0, s->standardIcon(QStyle::SP_DirIcon));
    AQpp1->open();
    for (int r = 0; r < AQpp1->recordCount(); ++r) {
        auto* node = new QTreeWidgetItem(root, {AQpp1->value(r, QStringLiteral("pp")).toString()});
        node->setIcon(0, brand);
    }
    TreeView1->expandAll();
}

void TFxsmx1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit1->clear();
    showStock(StockFilter::All, QString());
}

void TFxsmx1::showStock(StockFilter filter, const QString& text)
{
    AQkcfx1->setSQL(SalesLines::stockSQL(filter));
    if (filter != StockFilter::All) AQkcfx1->setParam(QStringLiteral("p"), likeContains(text));
    AQkcfx1->open();
    DBGrid1->applyColumns();
}

void TFxsmx1::nodeClick(QTreeWidgetItem* node)
{
    if (!node) return;
    Edit1->clear();
    if (node->parent()) showStock(StockFilter::Brand, node->text(0));
    else showStock(StockFilter::All, QString());
    DBGrid1->setFocus();
}

void TFxsmx1::chaClick()
{
    const QString t = Edit1->text();
    showStock(t.isEmpty() ? StockFilter::All : StockFilter::BrandOrSerial, t);
}

void TFxsmx1::xuanClick()
{
    if (!AQkcfx1->active() || AQkcfx1->isEmpty() || AQkcfx1->recNo() < 0) {
        Msg::warn(QStringLiteral("没有数据可选择！"));
        return;
    }
    if (!caller_) return;
    QVariantMap row;
    for (const QString& f : AQkcfx1->fieldNames()) row[f] = AQkcfx1->field(f);
    caller_->appendLine(SalesLines::fromStock(row, caller_->type->currentText()));
}
