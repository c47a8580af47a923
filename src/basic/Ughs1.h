/*
 * Declares the supplier list window, which fills in three TBasicList hooks: the editor, the
 * condition dialog and the print layout.
 */
#pragma once
#include "basic/GuiBasicList.h"

#include <QPointer>

// The 厂商 list.
class TFghs1 : public TBasicList {
    Q_OBJECT
public:
    explicit TFghs1(QWidget* parent = nullptr);

protected:
    void openEditor(Mode mode) override;
    void openConditions() override;
    TQuickRep<ListReport>* printLayout() const override;
};

extern QPointer<TFghs1> Fghs1;
