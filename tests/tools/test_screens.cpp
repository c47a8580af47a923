// What a person sees: Qt's own texts in Chinese, nothing cut off. Each test also saves
// its screen as a picture, into VKRSJ_SCREENSHOTS when set, else the test's folder.
#include "support/AppFixture.h"

#include "data/Maintenance.h"
#include "data/Settings.h"
#include "base/GuiFileDialog.h"
#include "documents/Uxsmx1.h"
#include "queries/Ucggl1.h"
#include "queries/Ucxcg1.h"
#include "tools/GuiDBGrid.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Fixture for widget tests. shoot() saves a picture of a widget; expectNothingCut() checks a
// grid's column widths and its row-number header.
class ScreensTest : public AppFixture {
protected:
    void shoot(QWidget* w, const QString& name)
    {
        settle();
        // If VKRSJ_SCREENSHOTS is set but empty, the path is empty, and QDir on an empty path
        // means the working directory.
        const QString dir =
            qEnvironmentVariableIsSet("VKRSJ_SCREENSHOTS") ? qEnvironmentVariable("VKRSJ_SCREENSHOTS") : home();
        EXPECT_TRUE(w->grab().save(QDir(dir).filePath(name + ".png"))) << name.toStdString();
    }
    // Every visible column at least as wide as its title and rows need.
    static void expectNothingCut(TDBGrid* grid)
    {
        // QAbstractItemView declares sizeHintForColumn public. Calling through that type reaches
        // it even where a derived table view makes it protected.
        auto* view = static_cast<QAbstractItemView*>(grid);
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            // Each shown column must fit both its widest cell and its header title.
            EXPECT_GE(grid->columnWidth(c), view->sizeHintForColumn(c)) << c;
            EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)) << c;
        }
        const QFontMetrics fm = grid->verticalHeader()->fontMetrics();
        // The row-number header must be wider than five digits, so row numbers up to 99999 show
        // whole.
        EXPECT_GT(grid->verticalHeader()->width(), fm.horizontalAdvance("99999"));
    }
};

// Delete, clear and restore ask with Cancel as the default: Enter alone keeps the data.
TEST_F(ScreensTest, DestructiveQuestionIsChineseAndDefaultsToCancel)
{
    // destructiveBox creates the box and the test deletes it once its checks are done.
    QMessageBox* box =
        Msg::destructiveBox(main(), "确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！");
    box->show();
    shoot(box, "question");
    EXPECT_EQ(box->windowTitle(), "提示");
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "确定");
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "取消");
    // Cancel is the default button, so Enter alone closes the box with Cancel.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->result(), QMessageBox::Cancel);
    delete box;
    // A plain QMessageBox built here checks that Qt's standard Yes and No buttons carry Chinese
    // texts with their mnemonics.
    QMessageBox yesNo(QMessageBox::Question, "提示", "退出时需要备份数据吗？", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(yesNo.button(QMessageBox::Yes)->text(), "是(&Y)");
    EXPECT_EQ(yesNo.button(QMessageBox::No)->text(), "否(&N)");
}

TEST_F(ScreensTest, RestoreFileDialogIsChinese)
{
    // An empty backup file in the backup folder gives the dialog something to list.
    QDir().mkpath(Settings::backupDir());
    QFile(QDir(Settings::backupDir()).filePath("VKRSJ20240315.bak")).open(QIODevice::WriteOnly);
    // The dialog that the restore's browse button opens, as Qt builds it without a desktop.
    QFileDialog d(main(), "打开数据备份文件", Settings::backupDir(), Maintenance::kBackupFilter);
    // Forces Qt's own dialog, so its labels and buttons exist as child widgets that can be
    // inspected.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    d.resize(640, 400);
    d.show();
    shoot(&d, "restore_file_dialog");
    QStringList labels;
    for (auto* l : d.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.join('|').contains("查找范围")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.join('|').contains("文件名称")) << labels.join('|').toStdString();
    QStringList buttons;
    for (auto* b : d.findChildren<QPushButton*>()) buttons << b->text();
    // Either form is accepted, with or without the mnemonic.
    EXPECT_TRUE(buttons.contains("打开(&O)") || buttons.contains("打开")) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains("取消")) << buttons.join('|').toStdString();
}

// Every file dialog of the program (the preview's "打印" to a PDF file among them) names a
// folder's type and writes its dates in Chinese, whatever the system's language.
TEST_F(ScreensTest, FileDialogColumnsAreChinese)
{
    // One subfolder and one PDF, so the view must end with exactly two rows.
    const QString folder = QDir(home()).filePath("单据");
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath("数据备份库")));
    QFile(QDir(folder).filePath("销售单.pdf")).open(QIODevice::WriteOnly);
    // The same checks run for a save dialog and an open dialog from Dialogs::fileDialog.
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "open");
        std::unique_ptr<QFileDialog> d(
            Dialogs::fileDialog(main(), "打印", QDir(folder).filePath("打印预览.pdf"), "PDF 文件 (*.pdf)", save));
        d->setDirectory(folder);
        d->setViewMode(QFileDialog::Detail);
        d->resize(720, 420);
        d->show();
        auto* view = d->findChild<QTreeView*>("treeView");
        ASSERT_TRUE(view);
        QAbstractItemModel* m = view->model();
        const QModelIndex root = view->rootIndex();
        // The file model fills in asynchronously; this waits up to 200 × 10 ms = 2 s for both
        // rows.
        for (int i = 0; i < 200 && m->rowCount(root) < 2; ++i) QTest::qWait(10);
        ASSERT_EQ(m->rowCount(root), 2);
        shoot(d.get(), save ? "save_file_dialog" : "open_file_dialog");
        QStringList titles;
        // The first four columns: name, size, type and date.
        for (int c = 0; c < 4; ++c) titles << m->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titles, (QStringList{"名称", "大小", "类型", "修改日期"}));
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        for (int r = 0; r < 2; ++r) {
            const QString name = m->index(r, 0, root).data().toString();
            const QString type = m->index(r, 2, root).data().toString();
            // Each row's type is checked by its name: the folder's type for the folder, the PDF
            // type for the file.
            EXPECT_EQ(type, name == "数据备份库" ? "文件夹" : "PDF 文件") << name.toStdString();
            // Both entries were just created, so their date column starts with today's date in
            // yyyy-MM-dd form.
            EXPECT_TRUE(m->index(r, 3, root).data().toString().startsWith(today)) << name.toStdString();
        }
        QStringList buttons;
        for (auto* b : d->findChildren<QPushButton*>()) buttons << b->text();
        EXPECT_TRUE(buttons.contains(save ? "保存(&S)" : "打开(&O)") || buttons.contains(save ? "保存" : "打开"))
            << buttons.join('|').toStdString();
    }
}

TEST_F(ScreensTest, ConditionDialogCalendarIsChinese)
{
    TFcxcg1 d(main());
    d.show();
    settle();
    QDateEdit* date = d.DateTimePicker1;
    date->setDate(QDate(2024, 3, 15));
    // Clicks 6 px in from the right edge at mid height, where the drop-down button opens the
    // calendar.
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 6, date->height() / 2));
    QCalendarWidget* calendar = date->calendarWidget();
    ASSERT_TRUE(calendar);
    QWidget* popup = calendar->window();
    ASSERT_TRUE(popup->isVisible());
    shoot(popup, "calendar");
    // qt_calendar_monthbutton is the object name Qt gives the calendar's month button.
    auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_TRUE(month);
    // Both the month's text and the calendar's locale must be Chinese.
    EXPECT_EQ(month->text(), "三月");
    EXPECT_EQ(calendar->locale().language(), QLocale::Chinese);
    popup->hide();
}

TEST_F(ScreensTest, StockPickerShowsWholeSerials)
{
    // Twelve stock rows in one transaction. Each serial is 8661234500 followed by k padded to five
    // digits, so k = 12 gives 866123450000012, 15 digits.
    Transaction t(db());
    for (int k = 1; k <= 12; ++k)
        db().exec(
            "insert into kcfx (ck, pp, txm, dw, jj, xjpf, xjls, kcsl, kcje, yspz, bzsm) "
            "values ('一号总仓库', :pp, :txm, '台', 1000, 1200, 1500, 1, 1000, '深空灰 256G', '')",
            {{"pp", QString("华强北旗舰型号 Pro Max %1").arg(k)},
             {"txm", QString("8661234500%1").arg(k, 5, 10, QChar('0'))}});
    t.commit();
    TFxsmx1 picker(main());
    picker.show();
    settle();
    shoot(&picker, "stock_picker");
    TDBGrid* grid = picker.DBGrid1;
    ASSERT_EQ(grid->model()->rowCount(), 12);
    expectNothingCut(grid);
    const int serial = grid->dataSource()->columnOf("txm");
    // The serial column must be wider than the longest serial, measured in the grid's font.
    EXPECT_GT(grid->columnWidth(serial), grid->fontMetrics().horizontalAdvance("866123450000012"));
}

TEST_F(ScreensTest, DocumentListHasPicturesAndWholeColumns)
{
    // Eleven documents of 123456.78 each; document numbers padded to three digits keep them
    // distinct.
    for (int k = 1; k <= 11; ++k)
        db().exec(
            "insert into cgglz (dh, rq, kdrq, ghs, hjsl, hjje, yhe, yfe, sfe, qk, jsr, bz, shbj, zhidan) "
            "values (:dh, '2024-03-15', '2024-03-15', '深圳市某某通讯器材有限公司', 1, 123456.78, 0, 123456.78, "
            "0, 123456.78, '张三', '', '未审核', '系统管理员')",
            {{"dh", QString("CGD20240315%1").arg(k, 3, 10, QChar('0'))}});
    // Triggers menu item N401, which must open Fcggl1.
    EXPECT_TRUE(Keyboard::trigger(main()->item("N401")));
    settle();
    ASSERT_TRUE(Fcggl1);
    auto* frame = qobject_cast<QMdiSubWindow*>(Fcggl1->parentWidget());
    shoot(frame ? static_cast<QWidget*>(frame) : Fcggl1.data(), "document_list");
    for (QToolButton* b :
         {Fcggl1->SB44, Fcggl1->SB55, Fcggl1->SB66, Fcggl1->SB77, Fcggl1->SB88, Fcggl1->SB99, Fcggl1->SB100}) {
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    expectNothingCut(Fcggl1->DBGrid1);
    // The total amount "1358024.58" is wider than the rows' amounts; its column follows it.
    EXPECT_EQ(Fcggl1->statusPanelText(3), "1358024.58");
    // Column 4 must be wider than that total, measured in the status bar's font.
    EXPECT_GT(Fcggl1->DBGrid1->columnWidth(4), Fcggl1->StatusBar1->fontMetrics().horizontalAdvance("1358024.58"));
}

}  // namespace
