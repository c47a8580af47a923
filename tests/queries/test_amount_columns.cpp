#include "support/AppFixture.h"

#include "StatsRows.h"
#include "base/GuiAmountEdit.h"
#include "base/Money.h"
#include "data/Dataset.h"
#include "tools/GuiCondDialog.h"
#include "tools/GuiListWindow.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QRegularExpression>
#include <QToolButton>
#include <functional>

namespace {

// Amounts the database holds with more than two decimals (rows written by an older
// program or an import) show to two in every list window of the menu, in their
// columns and in the totals under them; counts stay whole, factors keep their places.
class AmountColumns : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        addCg(db(), {.je = 1000.125});
        addCg(db(), {.je = 0.3333, .txm = "861000000000002"});
        addXs(db(), {.je = 1500.125, .cb = 1000.3333, .slt = 5.555, .jet = 0.015});
        addXs(db(), {.je = 20.005, .cb = 10.0049, .jsr = "张三", .txm = "861000000000002"});
        addKc(db(),
              {.jj = 1000.125, .kcje = 1000.125, .xjpf = 1200.3333, .xjls = 1500.005, .slt = 10.555, .jet = 0.015});
        addKc(db(), {.txm = "861000000000002", .jj = 0.005, .kcje = 0.0033});
    }

    // Runs a window that shows rows only when asked: its "统计" button, and the "统计"
    // or "查询" of the condition dialog that opens.
    void run(TListWindow* w)
    {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->text() != QStringLiteral("统计")) continue;
            const size_t queued = dialogs->modal.size();
            dialogs->modal.push_back([](QDialog* d) {
                if (auto* c = qobject_cast<TCondDialog*>(d)) c->BitBtn1->click();
            });
            b->click();
            settle();
            if (dialogs->modal.size() > queued) dialogs->modal.pop_back();  // it ran without one
        }
        msgs->records();
    }

    // Opens each list window of the query and finance menus in turn, runs it, and hands
    // it to `visit` with its menu item's name; closes it after.
    void eachList(const std::function<void(const QString&, TListWindow*)>& visit)
    {
        for (QAction* item : main()->findChildren<QAction*>()) {
            const QString name = item->objectName();
            if (item->menu() || item->isSeparator()) continue;
            if (!name.startsWith(QStringLiteral("N4")) && !name.startsWith(QStringLiteral("N6"))) continue;
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(Keyboard::trigger(item));
            settle();
            QMdiSubWindow* sub = main()->mdiArea()->activeSubWindow();
            auto* w = sub ? qobject_cast<TListWindow*>(sub->widget()) : nullptr;
            if (!w) continue;
            run(w);
            visit(name, w);
            for (QMdiSubWindow* s : main()->mdiArea()->subWindowList()) s->close();
            settle();
            msgs->records();
        }
    }

    // Checks the columns of two decimals and the totals under them; counts the cells
    // whose database value has more than two decimals.
    int check(TListWindow* w)
    {
        static const QRegularExpression twoPlaces(QStringLiteral("^-?\\d+\\.\\d\\d$"));
        const DataSource* s = w->dataSource();
        int rounded = 0;
        for (int c = 0; c < s->columnCount(); ++c) {
            if (s->columns()[c].decimals != 2) continue;
            SCOPED_TRACE(s->fieldAt(c).toStdString());
            Money sum;
            for (int r = 0; r < s->rowCount(); ++r) {
                const QVariant raw = s->data(s->index(r, c), Qt::EditRole);
                const QString text = s->cellText(r, c);
                if (raw.isNull()) continue;
                EXPECT_TRUE(twoPlaces.match(text).hasMatch()) << text.toStdString();
                EXPECT_EQ(text.toStdString(), Money::fromVariant(raw).toString().toStdString())
                    << raw.toString().toStdString();
                if (Money::fromVariant(raw) != Money::fromVariant(raw).roundedToCents()) ++rounded;
                sum += Money::fromVariant(raw);
            }
            const int panel = w->statusPanelFields().indexOf(s->fieldAt(c));
            if (panel < 0 || w->statusPanelText(panel).isEmpty()) continue;
            EXPECT_EQ(w->statusPanelText(panel).toStdString(), sum.toString().toStdString()) << "the total";
        }
        // A total under a column of whole numbers (a count) stays whole.
        for (int p = 0; p < w->statusPanelFields().size(); ++p) {
            const int c = s->columnOf(w->statusPanelFields()[p]);
            if (c < 0 || s->columns()[c].decimals == 2 || w->statusPanelText(p).isEmpty()) continue;
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+$")).match(w->statusPanelText(p)).hasMatch())
                << s->fieldAt(c).toStdString() << ' ' << w->statusPanelText(p).toStdString();
        }
        return rounded;
    }

    // The dialog that "修改…" opens on the current row shows each amount edit named
    // after a column of two decimals as that column does. Counts the edits checked.
    int checkEditor(TListWindow* w)
    {
        const DataSource* s = w->dataSource();
        if (s->rowCount() == 0) return 0;
        int checked = 0;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->text().startsWith(QStringLiteral("修改")) || !b->isVisible()) continue;
            const size_t queued = dialogs->modal.size();
            dialogs->modal.push_back([&](QDialog* d) {
                const int row = w->dataset()->recNo();
                for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
                    const int c = s->columnOf(e->objectName());
                    if (!AmountEdit::isAmountEdit(e) || c < 0 || s->columns()[c].decimals != 2) continue;
                    EXPECT_EQ(e->text().toStdString(), s->cellText(row, c).toStdString())
                        << e->objectName().toStdString();
                    ++checked;
                }
            });
            b->click();
            settle();
            if (dialogs->modal.size() > queued) dialogs->modal.pop_back();
        }
        return checked;
    }
};

TEST_F(AmountColumns, ShowTwoDecimalsInEveryListAndItsTotals)
{
    QStringList rounding, editors;
    eachList([&](const QString& name, TListWindow* w) {
        if (check(w) > 0) rounding << name;
        if (checkEditor(w) > 0) editors << name;
    });
    // The windows over the rows above: the detail tables, the statistics, the
    // commissions and the stock.
    EXPECT_EQ(rounding.join(u' ').toStdString(), "N403 N404 N408 N409 N410 N412 N413");
    EXPECT_EQ(editors.join(u' ').toStdString(), "N412");  // the stock row's price editor
}

// Totals past what their column shows (three handsets at the money limit) are shown
// whole in every list of the menu: smaller, never cut at their start.
TEST_F(AmountColumns, TotalsWiderThanTheirColumnShowWhole)
{
    constexpr double kLimit = 9999999999.99;
    for (const char* txm : {"862000000000001", "862000000000002", "862000000000003"}) {
        addCg(db(), {.je = kLimit, .txm = txm});
        addXs(db(), {.je = kLimit, .cb = kLimit, .txm = txm});
        addKc(db(), {.txm = txm, .jj = kLimit, .kcje = kLimit, .xjpf = kLimit, .xjls = kLimit});
    }
    int wide = 0;
    eachList([&](const QString&, TListWindow* w) {
        settle();
        auto* bar = w->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        for (QLabel* l : bar ? bar->findChildren<QLabel*>() : QList<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            const QFontMetrics fm(l->font());
            EXPECT_LE(fm.horizontalAdvance(l->text()) + fm.horizontalAdvance(u'x') / 2, l->contentsRect().width())
                << l->text().toStdString();
            if (l->font().pointSizeF() < bar->font().pointSizeF()) ++wide;
        }
    });
    EXPECT_GT(wide, 0);  // some totals were wider than their columns
}

}  // namespace
