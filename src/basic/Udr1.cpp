/*
 * Implements the batch import dialog for suppliers, customers or employees. setTarget picks the
 * Import target by table name, shows its template path, stores the table name in the hidden ST and
 * remembers the list to refresh; it must run before 导入 is used. "导入" checks the file name and the
 * connection, reads the workbook while offering cancel, inserts its rows in one transaction with a
 * progress bar, then reopens the list and reports. Only a successful import closes the dialog.
 */
#include "basic/Udr1.h"

#include "basic/Import.h"
#include "data/TDM1.h"
#include "base/GuiDialogs.h"
#include "base/GuiKeys.h"
#include "tools/GuiListWindow.h"
#include "base/GuiMsg.h"
#include "base/Log.h"
#include "base/Shell.h"
#include "data/GuiGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TFdr1> Fdr1;

namespace {

// A flat tool button with a hint and one of the style's standard icons.
QToolButton* speedButton(QWidget* parent, const char* name, const QString& hint, QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

TFdr1::TFdr1(QWidget* owner) : QDialog(owner)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fdr1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Read-only: it only shows the template's path for SpeedButton1 to open; the cream ground
    // marks that.
    Edit1->setReadOnly(true);
    Edit1->setMinimumWidth(400);
    QPalette cream = Edit1->palette();
    cream.setColor(QPalette::Base, QColor(255, 251, 240));
    Edit1->setPalette(cream);
    SpeedButton1 = speedButton(this, "SpeedButton1", QStringLiteral("打开模版"), QStyle::SP_FileDialogContentsView);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    SpeedButton2 = speedButton(this, "SpeedButton2", QStringLiteral("选择文件"), QStyle::SP_DirOpenIcon);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("导入"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    ST = new QLabel(this);
    ST->setObjectName(QStringLiteral("ST"));
    ST->hide();

    auto* step1 = new QLabel(QStringLiteral("步骤一：参考此文件模版制作导入源文件"), this);
    step1->setBuddy(Edit1);
    auto* step2 = new QLabel(QStringLiteral("步骤二：选择正确的源文件进行导入操作"), this);
    step2->setBuddy(Edit2);
    auto* grid = new QGridLayout;
    grid->addWidget(step1, 0, 0, 1, 2);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(SpeedButton1, 1, 1);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(step2, 3, 0, 1, 2);
    grid->addWidget(Edit2, 4, 0);
    grid->addWidget(SpeedButton2, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(10);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(Edit1, SpeedButton1);
    setTabOrder(SpeedButton1, Edit2);
    setTabOrder(Edit2, SpeedButton2);
    setTabOrder(SpeedButton2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    Guard::onClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    Guard::onClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the file field opens the file chooser while the field is blank and starts the
    // import once a path is there.
    Keys::enterRuns(Edit2, [this] {
        if (Edit2->text().trimmed().isEmpty())
            SpeedButton2->click();
        else
            BitBtn1->click();
    });
    Keys::escClicks(this, BitBtn2);
}

void TFdr1::setTarget(const QString& table, TListWindow* list)
{
    const Import::Target* t = Import::target(table);
    // The table must be one Import::target knows; Q_ASSERT checks this only in debug builds.
    Q_ASSERT(t);
    setWindowTitle(t->caption);
    ST->setText(t->table);
    Edit1->setText(Import::templatePath(*t));
    list_ = list;
}

void TFdr1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Cleared on every show so the last run's file is not imported again by accident.
    Edit2->clear();
    Edit2->setFocus();
}

void TFdr1::SpeedButton1Click()
{
    // A blank path does nothing; otherwise the template opens in whatever the shell opens it with.
    const QString path = Edit1->text().trimmed();
    if (!path.isEmpty()) Shell::open(path);
}

void TFdr1::SpeedButton2Click()
{
    const QString typed = Edit2->text().trimmed();
    // The chooser starts in the typed file's folder, e.g. "D:\data\a.xls" gives "D:/data"; with
    // nothing typed the chooser's own default folder is used.
    const QString dir = typed.isEmpty() ? QString() : QFileInfo(typed).absolutePath();
    const QString file = Dialogs::openFileName(this, QStringLiteral("选择正确的源文件"), dir,
                                               QStringLiteral("Excel文件 (*.xls *.xlsx *.ods)"));
    // Shown with native separators, so on Windows the path reads with backslashes.
    if (!file.isEmpty()) Edit2->setText(QDir::toNativeSeparators(file));
}

void TFdr1::BitBtn1Click()
{
    // A blank file name is refused first, naming Edit2, before the connection is even checked.
    if (Edit2->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("导入源文件不可为空！"), Edit2->objectName());
    if (!DM1->connected()) {
        Msg::warn(QStringLiteral("连接ACCESS失败!"));
        return;
    }
    // importWorkbook turns every exception into a result, so the list is reopened after success,
    // failure and cancel alike.
    const Result result = importWorkbook(Edit2->text());
    reopenList();
    switch (result.kind) {
    case Result::Done:
        Msg::info(QStringLiteral("批量导入成功!"));
        accept();
        break;
    case Result::Failed: Msg::warn(QStringLiteral("批量导入失败!\n") + result.reason); break;
    // A cancel shows nothing and leaves the dialog open for another file.
    case Result::Cancelled: break;
    }
}

// Reads the workbook in the reader program while a progress box offers 取消, then
// inserts its rows in one transaction with a progress bar for long files.
TFdr1::Result TFdr1::importWorkbook(const QString& path)
{
    const Import::Target* t = Import::target(ST->text());
    // An unknown table name gives a failure with an empty reason, so the message is only
    // "批量导入失败!".
    if (!t) return {Result::Failed, QString()};
    try {
        Workbook::Sheet sheet;
        {
            // A range of 0 to 0 shows a busy bar, since the reading's length is not known.
            QProgressDialog reading(QStringLiteral("正在读取源文件…"), QStringLiteral("取消"), 0, 0, this);
            reading.setObjectName(QStringLiteral("reading"));
            // Shown at once: while it stands, the dialog under it takes no input.
            reading.setWindowModality(Qt::WindowModal);
            reading.setMinimumDuration(0);
            reading.show();
            // readFile polls this callback; once 取消 is pressed it throws Workbook::Cancelled.
            sheet = Import::readFile(*t, path, [&] { return reading.wasCanceled(); });
        }
        // The first row holds headings, so 101 rows give a maximum of 100; the floor of 1 keeps a
        // heading-only sheet from getting a 0-to-0 busy bar. The empty cancel text leaves no
        // cancel button.
        QProgressDialog progress(QStringLiteral("正在导入…"), QString(), 0, std::max(1, int(sheet.rows.size()) - 1),
                                 this);
        progress.setWindowModality(Qt::WindowModal);
        // The bar appears only when the insert takes longer than half a second.
        progress.setMinimumDuration(500);
        // The total is ignored because the bar's maximum is already set; the Outcome's counts are
        // not used.
        Import::insertRows(DM1->ADOC1, *t, sheet, [&](int done, int) { progress.setValue(done); });
        // Reached only when the insert returned, so a failed import announces no change.
        DM1->notifyChanged({t->table});
        return {Result::Done, QString()};
    } catch (const Workbook::Cancelled&) {
        return {Result::Cancelled, QString()};
    } catch (const std::exception& e) {
        // Import::Error stores its message through toStdString, which is UTF-8, so decoding with
        // fromUtf8 keeps Chinese text intact.
        const QString reason = QString::fromUtf8(e.what());
        Log::write(QStringLiteral("import of %1 failed: %2").arg(path, reason));
        return {Result::Failed, reason};
    }
}

// After any attempt the list shows every row of the table and its count.
void TFdr1::reopenList()
{
    // The plain select drops any conditions the list held, so every row of the table is shown
    // again.
    if (list_) list_->openQuery(QStringLiteral("select * from ") + ST->text());
}
