/*
 * Declares the customer list window, with the same three TBasicList hooks that the supplier list
 * has.
 */
#pragma once
#include "basic/GuiBasicList.h"

#include <QPointer>

// The 客户 list.
class TFkh1 : public TBasicList {
    Q_OBJECT
public:
    explicit TFkh1(QWidget* parent = nullptr);

protected:
    void openEditor(Mode mode) override;
    void openConditions() override;
    TQuickRep<ListReport>* printLayout() const override;
};

extern QPointer<TFkh1> Fkh1;
