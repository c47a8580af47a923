#pragma once
#include "queries/DocumentLists.h"
#include "tools/GuiCondDialog.h"

class QCheckBox;

// The condition dialog of a document list: dates, approval state, (sales) business
// type, party, employee, number and "只显示欠款单据". It rewrites the rows and totals
// of the list that owns it.
class TDocumentCond : public TCondDialog {
    Q_OBJECT
public:
    TDocumentCond(DocKind kind, QWidget* parent);

    QComboBox* ComboBox1;            // 审核
    QComboBox* ComboBox2 = nullptr;  // 类型, sales only
    QLineEdit* Edit1;                // party
    QLineEdit* Edit2;                // employee
    QLineEdit* Edit3;                // number
    QCheckBox* CheckBox2;            // 只显示欠款单据

    DocumentLists::Filter filter() const;

protected:
    void query() override;

private:
    const DocumentKind& kind_;
};
