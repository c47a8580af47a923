#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

class Dataset;

// The where clause of a condition query: conditions joined by "and", every value
// a bound parameter.
class Conditions {
public:
    // column like '%text%' with the text's wildcards taken literally.
    Conditions& contains(const QString& column, const QString& text);
    Conditions& equals(const QString& column, const QVariant& value);
    Conditions& atLeast(const QString& column, const QVariant& value);
    Conditions& atMost(const QString& column, const QVariant& value);
    // Any other condition; its parameters are named by the caller.
    Conditions& add(const QString& condition, const QVariantMap& params = {});

    bool isEmpty() const { return terms_.isEmpty(); }
    // "where a and b", or an empty text without conditions.
    QString where() const;
    QVariantMap params() const { return params_; }
    // "select … where … order …" as lines.
    QString sql(const QString& select, const QString& order = {}) const;
    // Sets the dataset's text and parameters (it is not opened).
    void applyTo(Dataset* ds, const QString& select, const QString& order = {}) const;

private:
    QString bind(const QVariant& value);
    QStringList terms_;
    QVariantMap params_;
};
