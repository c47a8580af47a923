#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

// The "采购退货单据" list: purchase returns to query, browse, un-approve, delete and print.
class TFctgl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFctgl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFctgl1> Fctgl1;
