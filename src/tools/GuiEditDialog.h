#pragma once
#include "tools/GuiForm.h"

#include <QPointer>
#include <QVariant>
#include <functional>

class Dataset;
class QComboBox;
class QLineEdit;

// An add and edit dialog on one row of a dataset: labelled fields bound to columns,
// the mode (Add or Edit), "保存" and "关闭".
// Saving checks the required fields and, when adding, that the key column stays unique;
// an add writes a new row and clears the fields for the next one, an edit writes the
// current row and closes.
class TEditDialog : public TFormDialog {
    Q_OBJECT
public:
    explicit TEditDialog(QWidget* parent = nullptr);

    // The dataset whose current row is edited, or to which new rows are appended.
    void setTarget(Dataset* target) { target_ = target; }
    Dataset* target() const { return target_; }
    // Add clears the fields; Edit fills them from the target's current row.
    void setMode(Mode mode, const QString& caption);

    void BitBtn1Click();

protected:
    QLineEdit* addEdit(const QString& name, const QString& label, const QString& column);
    QComboBox* addCombo(const QString& name, const QString& label, const QString& column, const QStringList& items);
    // After the fields: the buttons, Enter from field to field (the last saves), Escape.
    void finish();

    // Refuses a save while the field, trimmed, is empty.
    void require(QWidget* field, const QString& message);
    // Refuses an add while `taken` says the field's text is already in use.
    void unique(QLineEdit* field, std::function<bool(const QString&)> taken, const QString& message);

    // Hooks of the save, in order: before the checks, after the required fields.
    virtual void beforeChecks() {}
    virtual bool validate() { return true; }
    // What a field writes (trimmed text) and shows from a column.
    virtual QVariant valueOf(const QString& column, QWidget* field) const;
    virtual void showValue(const QString& column, QWidget* field, const QVariant& value);
    // The fields as a new add finds them (empty).
    virtual void clearFields();
    // The first field, unless a dialog says otherwise; also the focus after each add.
    QWidget* startField() const override;

    static QString textOf(QWidget* field);
    static void setTextOf(QWidget* field, const QString& text);

private:
    struct Binding {
        QString column;
        QWidget* field;
    };
    struct Rule {
        QWidget* field;
        QString message;
    };
    void write();

    QVector<Binding> fields_;
    QVector<Rule> required_;
    QLineEdit* uniqueField_ = nullptr;
    std::function<bool(const QString&)> taken_;
    QString uniqueMessage_;
    QPointer<Dataset> target_;
};

// A key filter made of a text rule: typing or pasting that would break it is dropped.
void filterKeys(QLineEdit* edit, std::function<bool(const QString&)> accepts);
