#pragma once
#include "finance/Finance.h"
#include "support/AppFixture.h"

// Documents and payments written straight into the tables.
namespace FinanceRows {

using Finance::Side;

// A header with hjje = due, no write-off, qk = due - paid.
inline void header(Side side, const QString& dh, const QString& rq, const QString& party, double due, double paid,
                   const QString& shbj = Finance::kApproved, const QString& jsr = QStringLiteral("张三"))
{
    const Finance::Twin& t = Finance::twin(side);
    DM1->ADOC1.exec(QStringLiteral("insert into %1 (dh, rq, kdrq, %2, hjsl, hjje, yhe, %3, %4, qk, jsr, bz, shbj, zhidan)"
                                   " values (:dh, :rq, :rq, :party, 1, :due, 0, :due, :paid, :qk, :jsr, '', :shbj, '')")
                        .arg(t.headerTable, t.party, t.due, t.paid),
                    {{"dh", dh}, {"rq", rq}, {"party", party}, {"due", due}, {"paid", paid}, {"qk", due - paid},
                     {"jsr", jsr}, {"shbj", shbj}});
}

inline void payment(Side side, const QString& dh, const QString& rq, const QString& party, double je,
                    const QString& shbj = Finance::kApproved, const QString& jsr = QStringLiteral("李四"),
                    const QString& bz = QString())
{
    const Finance::Twin& t = Finance::twin(side);
    DM1->ADOC1.exec(QStringLiteral("insert into %1 (rq, dh, %2, je, jsr, bz, shbj) values (:rq, :dh, :p, :je, :jsr, :bz, :s)")
                        .arg(t.paymentTable, t.party),
                    {{"rq", rq}, {"dh", dh}, {"p", party}, {"je", je}, {"jsr", jsr}, {"bz", bz}, {"s", shbj}});
}

// paid and qk of a document, as "paid/qk".
inline QString settled(Side side, const QString& dh)
{
    const Finance::Twin& t = Finance::twin(side);
    const RowSet rs = DM1->ADOC1.query(QStringLiteral("select %1, qk from %2 where dh = :dh").arg(t.paid, t.headerTable),
                                       {{"dh", dh}});
    if (rs.rows.isEmpty()) return QStringLiteral("none");
    return Money::fromVariant(rs.rows[0][0]).toPlainString() + u'/' + Money::fromVariant(rs.rows[0][1]).toPlainString();
}

inline QStringList column(const QString& sql, const QVariantMap& params = {})
{
    QStringList out;
    for (const auto& r : DM1->ADOC1.query(sql, params).rows) out << r[0].toString();
    return out;
}

}  // namespace FinanceRows

#include "tools/GuiListWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

static inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A logged-in main window with the finance windows at hand.
class FinanceWindowTest : public AppFixture {
protected:
    // Opens a window from its menu item.
    template <class T>
    T* openFrom(const char* menuItem, QPointer<T>& global)
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item(QString::fromLatin1(menuItem))));
        settle();
        return global.data();
    }
    // One column of a list as the grid shows it.
    static QStringList shown(const TListWindow* w, const QString& field)
    {
        QStringList out;
        const DataSource* s = w->dataSource();
        for (int r = 0; r < s->rowCount(); ++r) out << s->cellText(r, s->columnOf(field));
        return out;
    }
    static QColor textColour(const TListWindow* w, int row)
    {
        return w->dataSource()->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
    }
    static QColor background(const TListWindow* w, int row, const QString& field)
    {
        const DataSource* s = w->dataSource();
        return s->index(row, s->columnOf(field)).data(Qt::BackgroundRole).value<QColor>();
    }
    static void selectRow(const TListWindow* w, int row)
    {
        w->DBGrid1->setCurrentIndex(w->dataSource()->index(row, 0));
    }
    // Queues what the person does in the next modal dialog, which must be a T.
    template <class T>
    void inDialog(std::function<void(T*)> act)
    {
        dialogs->modal.push_back([act](QDialog* d) {
            auto* w = qobject_cast<T*>(d);
            ASSERT_TRUE(w) << d->metaObject()->className();
            act(w);
        });
    }
    // The control that has the focus in the window (also while a nested dialog ran).
    static QWidget* focused(QWidget* window) { return window->focusWidget(); }
};
