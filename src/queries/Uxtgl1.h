#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

// The "销售退货单据" list: sales returns to query, browse, un-approve, delete and print.
class TFxtgl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFxtgl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFxtgl1> Fxtgl1;
