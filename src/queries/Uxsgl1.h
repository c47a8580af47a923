#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

// The "销售出库单据" list: sales documents to query, browse, un-approve, delete and print.
class TFxsgl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFxsgl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFxsgl1> Fxsgl1;
