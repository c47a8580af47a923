/*
 * Collects the terms of a where clause and their bound values, then writes them into a dataset's
 * SQL text and parameters. Each helper appends one term and binds its value under a generated
 * name. add instead takes a ready term with parameters named by the caller.
 */
#include "data/Conditions.h"

#include "data/Database.h"
#include "data/Dataset.h"

QString Conditions::bind(const QVariant& value)
{
    // Names come from the count of parameters so far: the first value is :c0, the second :c1.
    const QString name = QStringLiteral("c%1").arg(params_.size());
    params_.insert(name, value);
    return u':' + name;
}

Conditions& Conditions::contains(const QString& column, const QString& text)
{
    // Declares backslash as the escape character, so a backslash-marked % or _ in the pattern from
    // likeContains matches literally.
    terms_ << column + QStringLiteral(" like ") + bind(likeContains(text)) + QStringLiteral(" escape '\\'");
    return *this;
}

Conditions& Conditions::equals(const QString& column, const QVariant& value)
{
    terms_ << column + QStringLiteral(" = ") + bind(value);
    return *this;
}

Conditions& Conditions::atLeast(const QString& column, const QVariant& value)
{
    terms_ << column + QStringLiteral(" >= ") + bind(value);
    return *this;
}

Conditions& Conditions::atMost(const QString& column, const QVariant& value)
{
    terms_ << column + QStringLiteral(" <= ") + bind(value);
    return *this;
}

Conditions& Conditions::add(const QString& condition, const QVariantMap& params)
{
    terms_ << condition;
    params_.insert(params);
    return *this;
}

QString Conditions::where() const
{
    return terms_.isEmpty() ? QString() : QStringLiteral("where ") + terms_.join(QStringLiteral(" and "));
}

QString Conditions::sql(const QString& select, const QString& order) const
{
    // With select "select * from kh" and one contains on mc, the result is "select * from kh",
    // then a new line, then "where mc like :c0 escape '\'".
    QStringList lines{select};
    if (!terms_.isEmpty()) lines << where();
    if (!order.isEmpty()) lines << order;
    return lines.join(u'\n');
}

void Conditions::applyTo(Dataset* ds, const QString& select, const QString& order) const
{
    ds->setSQL(sql(select, order));
    // Only the text and the parameters are set; the dataset is not opened here.
    for (auto it = params_.cbegin(); it != params_.cend(); ++it) ds->setParam(it.key(), it.value());
}
