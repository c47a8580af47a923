/*
 * Covers the purchase and sales document lists. It checks which rows and colours each list opens
 * on, the condition dialogs and their Enter order, and the five status totals after every change.
 * It also covers printing and exporting in grid order, refusals on an empty or closed list, and
 * unapproving and deleting with their effects on the stock, detail and payment tables. The fixture
 * saves three purchase documents and opens lists by menu item through a lookup of their window
 * pointers. Results are read back from each list's data source, dataset and status panels.
 */
#include "support/AppFixture.h"

#include "Ledger.h"
#include "basic/Typing.h"
#include "documents/Printers.h"

#include "queries/GuiDocumentBrowser.h"
#include "queries/Ucggl1.h"
#include "queries/Ucxcg1.h"
#include "queries/Uctgl1.h"
#include "queries/Ucxxs1.h"
#include "queries/Udycggl1.h"
#include "queries/Uxsgl1.h"
#include "queries/Uxtgl1.h"
#include "tools/ReportDocument.h"
#include "base/Shell.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

class DocumentListTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        // Saved in this order (ids), numbered otherwise.
        write(
            db(),
            {DocKind::Purchase, "CGD20240312003", {"C"}, "1200.5", "0", SaveKind::Hold, "甲厂", "李四", "2024-03-12"});
        // With no save kind given, this document is posted, unlike the other two.
        write(db(), {DocKind::Purchase, "CGD20240310001", {"A", "B"}, "1000", "1500"});
        write(db(), {DocKind::Purchase, "CGD20240310002", {"D"}, "900", "900", SaveKind::Hold, "乙厂"});
    }
    // Maps the menu item to its list window, and an item outside the map gives nullptr. The model
    // tester is parented to the list, so it checks the model for the list's lifetime and is
    // destroyed with it.
    TDocumentList* open(const char* item)
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item(item)));
        settle();
        const QMap<QString, TDocumentList*> lists = {
            {"N401", Fcggl1}, {"N402", Fctgl1}, {"N406", Fxsgl1}, {"N407", Fxtgl1}};
        TDocumentList* list = lists.value(item);
        if (!list) return nullptr;
        new QAbstractItemModelTester(list->dataSource(), list);
        focusGrid(list);
        return list;
    }
    // As a click into the list does after a dialog took the focus.
    void focusGrid(TDocumentList* list)
    {
        // A dialog may have left another window active. Making the main window active again lets
        // key clicks reach the grid.
        QApplication::setActiveWindow(main());
        list->DBGrid1->setFocus();
    }
    // Reads one field down every row in view order, so sorting and filtering show in the result.
    static QStringList column(TDocumentList* list, const QString& field)
    {
        QStringList out;
        const DataSource* s = list->dataSource();
        for (int r = 0; r < s->rowCount(); ++r) out << s->cellText(r, s->columnOf(field));
        return out;
    }
    // Reads the panels in kTotalPanels order. The expectations give them as quantity, amount, due,
    // paid and owed.
    static QStringList totals(TDocumentList* list)
    {
        QStringList out;
        for (int p : DocumentLists::kTotalPanels) out << list->statusPanelText(p);
        return out;
    }
    // An invalid QVariant means the model supplies nothing for that role.
    static QVariant look(TDocumentList* list, int row, const QString& field, int role)
    {
        const DataSource* s = list->dataSource();
        return s->data(s->index(row, s->columnOf(field)), role);
    }
    static void queryAll(TDocumentList* list)
    {
        list->runQuery(DocumentLists::conditions(list->kind(), {}), DocumentLists::kQueryOrder);
    }
    // Makes the row with that number current. With duplicate numbers the last match wins, and an
    // unknown number leaves the record where it was.
    static void select(TDocumentList* list, const QString& dh)
    {
        Dataset* ds = list->dataset();
        for (int r = 0; r < ds->recordCount(); ++r)
            if (ds->value(r, "dh").toString() == dh) ds->setRecNo(r);
    }
};

TEST_F(DocumentListTest, OpensOnTheHeldDocumentsByNumberWithTotalsAndColours)
{
    TDocumentList* list = open("N401");
    ASSERT_TRUE(Fcggl1);
    EXPECT_EQ(list->windowTitle(), "采购单据");
    QStringList titles;
    for (int c = 0; c < list->dataSource()->columnCount(); ++c)
        titles << list->dataSource()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"采购日期", "单号", "厂商", "合计数量", "合计金额", "抹零额", "应付额", "实付额",
                                   "欠款", "经办人", "制单", "备注", "开单日期", "审核"}));
    // Opened from its menu, the list shows only the held documents, sorted by number. So 002 comes
    // before 003, although 003 was saved first.
    EXPECT_EQ(column(list, "dh"), (QStringList{"CGD20240310002", "CGD20240312003"}));
    // Totals of the two held rows: quantity 1 + 1, amount and due 900 + 1200.5 = 2100.50, paid 900
    // + 0, owed 1200.50.
    EXPECT_EQ(totals(list), (QStringList{"2", "2100.50", "2100.50", "900.00", "1200.50"}));
    EXPECT_EQ(list->statusPanelText(0), "总计");

    // Held: light green; owing: red text; tinted columns otherwise.
    const QColor green = DocumentLists::kHeldBackground;
    EXPECT_EQ(look(list, 0, "ghs", Qt::BackgroundRole).value<QColor>(), green);
    EXPECT_FALSE(look(list, 0, "ghs", Qt::ForegroundRole).isValid());
    // Row 1 still owes 1200.50, so its qk text is red.
    EXPECT_EQ(look(list, 1, "qk", Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    queryAll(list);
    const int posted = column(list, "dh").indexOf("CGD20240310001");
    // The posted document keeps the tint on its amount columns and white elsewhere. Its number is
    // red because it still owes 500.
    EXPECT_EQ(look(list, posted, "hjje", Qt::BackgroundRole).value<QColor>(), DocumentLists::kTint);
    EXPECT_EQ(look(list, posted, "ghs", Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(look(list, posted, "dh", Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // A document saved in its entry window shows at once, with the totals.
    write(db(), {DocKind::Purchase, "CGD20240315001", {"F"}, "99.5", "0", SaveKind::Hold});
    // After queryAll the list holds all three documents, and notifyChanged adds the fourth. Paid
    // becomes 0 + 1500 + 900 + 0 = 2400.00, and owed becomes 1200.5 + 500 + 0 + 99.5 = 1800.00.
    DM1->notifyChanged({"cgglz", "cgglc"});
    EXPECT_EQ(list->dataSource()->rowCount(), 4);
    EXPECT_EQ(totals(list), (QStringList{"5", "4200.00", "4200.00", "2400.00", "1800.00"}));

    // The sales lists: customer columns, remark before maker; none held, totals 0.
    TDocumentList* sales = open("N406");
    ASSERT_TRUE(Fxsgl1);
    EXPECT_EQ(sales->windowTitle(), "销售出库单据");
    // The sales list puts kh in column 2 and bz in column 10. With no sales saved, it is empty and
    // formats its zero totals like the purchase ones.
    EXPECT_EQ(sales->dataSource()->fieldAt(2), "kh");
    EXPECT_EQ(sales->dataSource()->fieldAt(10), "bz");
    EXPECT_EQ(sales->dataSource()->rowCount(), 0);
    EXPECT_EQ(totals(sales), (QStringList{"0", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(DocumentListTest, ConditionDialogChoosesRowsAndTotals)
{
    TDocumentList* list = open("N401");
    using Work = std::function<void(TFcxcg1*)>;
    // Each case edits a freshly opened dialog and then presses Enter in Edit3 to query. numbers
    // are the rows expected in save order, and qk is status panel 7. With no edit all three rows
    // show, owing 1200.5 + 500 + 0 = 1700.50.
    const struct {
        Work work;
        QStringList numbers;
        const char* qk;
    } cases[] = {
        {[](TFcxcg1*) {}, {"CGD20240312003", "CGD20240310001", "CGD20240310002"}, "1700.50"},
        {[](TFcxcg1* d) { typeText(d->Edit1, "甲"); }, {"CGD20240312003", "CGD20240310001"}, "1700.50"},
        {[](TFcxcg1* d) { typeText(d->Edit1, " 甲"); }, {}, "0.00"},
        {[](TFcxcg1* d) {
             // Posted status plus CheckBox2 leaves only CGD20240310001, owing 500.
             d->ComboBox1->setCurrentText("已审核");
             d->CheckBox2->setChecked(true);
         },
         {"CGD20240310001"},
         "500.00"},
        {[](TFcxcg1* d) {
             // A checked range from 2024-03-12 to the same day includes that day, giving
             // CGD20240312003.
             d->CheckBox1->setChecked(true);
             d->DateTimePicker1->setDate(QDate(2024, 3, 12));
             d->DateTimePicker2->setDate(QDate(2024, 3, 12));
         },
         {"CGD20240312003"},
         "1200.50"},
        {[](TFcxcg1* d) { typeText(d->Edit3, "_"); }, {}, "0.00"},
    };
    for (const auto& c : cases) {
        // Every case starts from the dialog defaults, so no earlier case's edits carry over. The
        // handler captures c by reference, which holds because it runs inside SB77's click.
        dialogs->modal.push_back([&](QDialog* dialog) {
            auto* d = static_cast<TFcxcg1*>(dialog);
            EXPECT_EQ(d->windowTitle(), "按条件查询");
            EXPECT_EQ(d->ComboBox1->currentText(), "全部");
            EXPECT_FALSE(d->CheckBox1->isChecked());
            EXPECT_EQ(d->DateTimePicker1->date(), QDate(2024, 2, 15));
            EXPECT_EQ(d->DateTimePicker2->date(), QDate(2024, 3, 15));
            EXPECT_EQ(QApplication::focusWidget(), d->Edit1);
            c.work(d);
            QTest::keyClick(d->Edit3, Qt::Key_Return);
        });
        list->SB77->click();
        EXPECT_EQ(column(list, "dh"), c.numbers);
        EXPECT_EQ(list->statusPanelText(7), c.qk);
    }
    // Escape leaves the list as it was.
    dialogs->modal.push_back([](QDialog* d) {
        typeText(static_cast<TFcxcg1*>(d)->Edit1, "乙");
        // Escape rejects the dialog, and the list keeps the empty result of the last case. The
        // seven dialogs shown are the six cases plus this one.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    list->SB77->click();
    EXPECT_EQ(column(list, "dh"), QStringList{});
    EXPECT_EQ(dialogs->shown.size(), 7);
}

// Stepping the month of 日期从 past 至 by keys moves 至 nowhere: the range typed is the range queried.
TEST_F(DocumentListTest, SteppingTheFirstDateLeavesTheSecondAndQueriesTheRangeTyped)
{
    // These dates, 2024-03-14 and 2024-03-09, lie just outside the range 2024-03-10 to 2024-03-12
    // that the keys below set up.
    write(db(), {DocKind::Purchase, "CGD20240314001", {"E"}, "300", "0", SaveKind::Post, "甲厂", "张三", "2024-03-14"});
    write(db(), {DocKind::Purchase, "CGD20240309001", {"F"}, "400", "0", SaveKind::Post, "甲厂", "张三", "2024-03-09"});
    TDocumentList* list = open("N401");
    dialogs->modal.push_back([](QDialog* dialog) {
        auto* d = static_cast<TFcxcg1*>(dialog);
        QDateEdit* from = d->DateTimePicker1;
        QDateEdit* to = d->DateTimePicker2;
        // Space checks the date box, and Enter then walks focus from it to the start date and on
        // to the end date.
        ASSERT_TRUE(Keyboard::tabTo(d->CheckBox1, true));
        Keyboard::key(Qt::Key_Space);
        ASSERT_TRUE(Keyboard::enter(d->CheckBox1, from));
        ASSERT_TRUE(Keyboard::enter(from, to));
        ASSERT_TRUE(Keyboard::pickDate(to, QDate(2024, 3, 12)));
        ASSERT_TRUE(Keyboard::tabTo(from, true));  // into its day
        Keyboard::key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(from->currentSection(), QDateTimeEdit::MonthSection);
        // Up on the month moves the start from 2024-02-15 to 2024-03-15, past the end date. The
        // end is left as typed rather than pushed along.
        Keyboard::key(Qt::Key_Up);
        EXPECT_EQ(from->date(), QDate(2024, 3, 15));
        EXPECT_EQ(to->date(), QDate(2024, 3, 12));
        Keyboard::key(Qt::Key_Tab);
        // Typing the day then brings the start down to 2024-03-10.
        ASSERT_TRUE(Keyboard::type(from, "10"));
        EXPECT_EQ(from->date(), QDate(2024, 3, 10));
        EXPECT_EQ(to->date(), QDate(2024, 3, 12));
        ASSERT_TRUE(Keyboard::tabTo(d->Edit3));
        Keyboard::key(Qt::Key_Return);  // 查询
    });
    ASSERT_TRUE(Keyboard::tabTo(list->SB77));
    Keyboard::key(Qt::Key_Return);
    // The query covers 03-10 to 03-12 inclusive: the three fixture documents, with quantity 1 + 2
    // + 1 = 4, amount 1200.5 + 2000 + 900 = 4100.50 and owed 1700.50.
    EXPECT_EQ(column(list, "dh"), (QStringList{"CGD20240312003", "CGD20240310001", "CGD20240310002"}));
    EXPECT_EQ(totals(list), (QStringList{"4", "4100.50", "4100.50", "2400.00", "1700.50"}));
}

TEST_F(DocumentListTest, SalesDialogChoosesTheBusinessType)
{
    putInStock(db(), "S1");
    putInStock(db(), "S2");
    // Two posted sales that differ in paid amount and in the last text passed, which the dialog's
    // type box filters on.
    write(db(), {DocKind::Sales,
                 "XSD20240310001",
                 {"S1"},
                 "1500",
                 "1500",
                 SaveKind::Post,
                 "王五",
                 "张三",
                 "2024-03-10",
                 "零售"});
    write(db(), {DocKind::Sales,
                 "XSD20240310002",
                 {"S2"},
                 "1500",
                 "1000",
                 SaveKind::Post,
                 "王五",
                 "张三",
                 "2024-03-10",
                 "批发"});
    TDocumentList* list = open("N406");
    dialogs->modal.push_back([](QDialog* dialog) {
        auto* d = static_cast<TFcxxs1*>(dialog);
        ASSERT_TRUE(d->ComboBox2);
        // Enter: 审核, 类型, then the customer.
        d->ComboBox1->setFocus();
        QTest::keyClick(d->ComboBox1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->ComboBox2);
        d->ComboBox2->setCurrentText("批发");
        QTest::keyClick(d->ComboBox2, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->Edit1);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
        QTest::keyClick(d->Edit3, Qt::Key_Return);
    });
    list->SB77->click();
    // Only the second sale is left, having paid 1000 of 1500, so it owes 500.
    EXPECT_EQ(column(list, "dh"), QStringList{"XSD20240310002"});
    EXPECT_EQ(totals(list), (QStringList{"1", "1500.00", "1500.00", "1000.00", "500.00"}));
}

TEST_F(DocumentListTest, PrintsAndExportsWhatTheGridShows)
{
    TDocumentList* list = open("N401");
    queryAll(list);
    const int hjje = list->dataSource()->columnOf("hjje");
    // Two clicks on the same title sort descending by amount: 2000, 1200.5, 900.
    list->DBGrid1->clickTitle(hjje);
    list->DBGrid1->clickTitle(hjje);
    EXPECT_EQ(column(list, "dh"), (QStringList{"CGD20240310001", "CGD20240312003", "CGD20240310002"}));
    list->SB88->click();
    EXPECT_EQ(dialogs->shown, QStringList{"TFdyPreview1"});
    const ReportDocument doc = layOut(*Fdycggl1);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + "采购入库单据");
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              (QStringList{"日期", "单号", "厂商", "合计数量", "合计金额", "欠款"}));
    const auto rows = doc.rows(0, BandType::Detail);
    ASSERT_EQ(rows.size(), 3);
    // Print rows follow the grid order and keep six of its columns.
    EXPECT_EQ(rows[0], (QStringList{"2024-03-10", "CGD20240310001", "甲厂", "2", "2000.00", "500.00"}));
    EXPECT_EQ(rows[2][1], "CGD20240310002");
    // The summary on the last page sums quantity, amount and owed over all three rows.
    EXPECT_EQ(doc.texts(doc.pageCount() - 1, BandType::Summary), (QStringList{"总计", "4", "4100.50", "1700.50"}));

    QString opened;
    Shell::setHandler([&](const QString& path) {
        opened = path;
        return true;
    });
    list->SB99->click();
    // The export hands its file to the shell handler, which here only records the path.
    EXPECT_TRUE(opened.endsWith(".xlsx")) << opened.toStdString();

    TDocumentList* sales = open("N406");
    sales->SB88->click();
    // The sales list prints through the same Fdycggl1 form, with its third column titled for
    // customers.
    EXPECT_EQ(layOut(*Fdycggl1).texts(0, BandType::ColumnHeader).value(2), "客户");
}

TEST_F(DocumentListTest, RefusalsOnAnEmptyOrClosedList)
{
    TDocumentList* list = open("N407");
    ASSERT_EQ(list->dataSource()->rowCount(), 0);
    const struct {
        QToolButton* button;
        const char* empty;
    } cases[] = {
        {list->SB44, "没有单据可反审，请先查询！"}, {list->SB55, "没有单据可查阅！"}, {list->SB66, "没有单据可删除！"}};
    // On an empty list, each refusal names its own action. A double click in the grid behaves as
    // SB55.
    for (const auto& c : cases) {
        c.button->click();
        EXPECT_EQ(msgs->lastText(), c.empty);
    }
    QTest::mouseDClick(list->DBGrid1->viewport(), Qt::LeftButton);
    EXPECT_EQ(msgs->lastText(), "没有单据可查阅！");
    // A closed dataset is a distinct state. Each of the five buttons reports it, and none opens a
    // dialog or a browser.
    list->dataset()->close();
    msgs->clear();
    for (QToolButton* b : {list->SB44, list->SB55, list->SB66, list->SB88, list->SB99}) b->click();
    EXPECT_EQ(msgs->texts(), QStringList(5, "数据表未打开，请先查询！"));
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_FALSE(main()->findChild<TDocumentBrowser*>());
}

TEST_F(DocumentListTest, UnapprovesTheCurrentPostedDocument)
{
    TDocumentList* list = open("N401");
    queryAll(list);
    const QStringList before = totals(list);
    // Counts tablesChanged emissions to check that one unapproval sends one notice.
    QSignalSpy changed(DM1.data(), &TDM1::tablesChanged);

    select(list, "CGD20240310001");
    // Answering No to the confirmation leaves the document's two cgfx rows in place.
    msgs->answer(false);
    list->SB44->click();
    EXPECT_EQ(msgs->lastText(), "确定要反审此单据么？");
    EXPECT_EQ(db().scalar("select count(*) from cgfx").toInt(), 2);

    msgs->answer(true);
    // N2 in the pop-up runs the same unapproval as SB44.
    EXPECT_TRUE(Keyboard::trigger(list->findChild<QAction*>("N2")));  // the pop-up's 反审核
    EXPECT_EQ(msgs->lastText(), "确定要反审此单据么？");
    EXPECT_EQ(list->dataset()->text("dh"), "CGD20240310001");
    EXPECT_EQ(list->dataset()->text("shbj"), "未审核");
    // Unapproving removes the stock rows of A and B and the document's payment rows. It marks the
    // row held in place and leaves the totals unchanged.
    EXPECT_EQ(db().scalar("select count(*) from kcfx where txm in ('A', 'B')").toInt(), 0);
    EXPECT_EQ(db().scalar("select count(*) from fkfx where dh = 'CGD20240310001'").toInt(), 0);
    EXPECT_EQ(totals(list), before);  // the row stays, totals as they were
    ASSERT_EQ(changed.size(), 1);
    // The single notice lists every table the unapproval touched.
    for (const char* t : {"cgglz", "kcfx", "cgfx", "fkfx"}) EXPECT_TRUE(changed[0][0].toStringList().contains(t)) << t;

    msgs->clear();
    list->SB44->click();
    // A second attempt on the same document is refused without a question.
    EXPECT_EQ(msgs->texts(), QStringList{"本单据已经反审！"});

    // A handset sold since its purchase: refused before any question.
    write(db(), {DocKind::Purchase, "CGD20240313001", {"E"}});
    write(db(), {DocKind::Sales, "XSD20240314001", {"E"}, "1300"});
    queryAll(list);
    select(list, "CGD20240313001");
    msgs->clear();
    list->SB44->click();
    // The check runs before the confirmation. It names the serial and the later sale, and the
    // document stays posted.
    EXPECT_EQ(msgs->texts(), QStringList{"串码E：本单之后该商品已有其他单据，不可反审！（单据XSD20240314001）"});
    EXPECT_EQ(list->dataset()->text("shbj"), "已审核");
}

TEST_F(DocumentListTest, DeletesAndTotalsTheRowsLeft)
{
    TDocumentList* list = open("N401");
    // The dialog filters on party text 甲 and queries through BitBtn1, leaving two rows.
    dialogs->modal.push_back([](QDialog* d) {
        typeText(static_cast<TFcxcg1*>(d)->Edit1, "甲");
        static_cast<TFcxcg1*>(d)->BitBtn1->click();
    });
    list->SB77->click();
    ASSERT_EQ(column(list, "dh"), (QStringList{"CGD20240312003", "CGD20240310001"}));

    // Escape in the purchase list asks to delete; Cancel keeps everything.
    select(list, "CGD20240312003");
    focusGrid(list);
    msgs->answer(false);
    // Escape in the purchase grid asks the delete question, and answering No keeps both rows.
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(msgs->lastText(), "确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！");
    EXPECT_EQ(list->dataSource()->rowCount(), 2);

    msgs->answer(true);
    list->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！");
    EXPECT_EQ(column(list, "dh"), QStringList{"CGD20240310001"});
    // Only CGD20240310001 remains: 2 units, 2000 due, 1500 paid, 500 owed.
    EXPECT_EQ(totals(list), (QStringList{"2", "2000.00", "2000.00", "1500.00", "500.00"}));
    EXPECT_EQ(db().scalar("select count(*) from cgglc where dh = 'CGD20240312003'").toInt(), 0);

    msgs->answer(true);
    EXPECT_TRUE(Keyboard::trigger(list->findChild<QAction*>("N1")));
    // N1 deletes as well. The three identical messages are the Escape, SB66 and N1 questions.
    EXPECT_EQ(msgs->texts(), QStringList(3, "确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！"));
    EXPECT_EQ(list->dataSource()->rowCount(), 0);
    EXPECT_EQ(totals(list), (QStringList{"0", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(db().scalar("select count(*) from cgfx").toInt(), 0);
    EXPECT_EQ(db().scalar("select count(*) from fkfx").toInt(), 0);  // its payment goes with it
    EXPECT_EQ(db().scalar("select count(*) from kcfx").toInt(), 0);  // undone first: out of stock again

    // Escape closes the other lists.
    TDocumentList* sales = open("N406");
    // In the sales list, the same key closes the window instead of deleting.
    QTest::keyClick(sales->DBGrid1, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(Fxsgl1);
}

TEST_F(DocumentListTest, PurchaseReturnPopupStaysOffItsAmountColumns)
{
    TDocumentList* list = open("N402");
    EXPECT_EQ(list->windowTitle(), "采购退货单据");
    // popupOn reports per column whether the pop-up applies. It holds for these columns but not
    // for the amount columns yhe, yte, ste and qk.
    for (const char* f : {"rq", "dh", "ghs", "hjsl", "hjje", "jsr", "shbj"})
        EXPECT_TRUE(list->popupOn(list->dataSource()->columnOf(f))) << f;
    for (const char* f : {"yhe", "yte", "ste", "qk"}) EXPECT_FALSE(list->popupOn(list->dataSource()->columnOf(f))) << f;
    // Opening the return list leaves the purchase list unopened.
    EXPECT_TRUE(Fcggl1 == nullptr);
}
