#pragma once
#include "queries/GuiDocumentList.h"

#include <QPointer>

// The "采购单据" list: purchase documents to query, browse, un-approve, delete and print.
class TFcggl1 : public TDocumentList {
    Q_OBJECT
public:
    explicit TFcggl1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFcggl1> Fcggl1;
