/*
 * Declares the employee list window, which fills in the TBasicList editor, condition and print
 * layout hooks.
 */
#pragma once
#include "basic/GuiBasicList.h"

#include <QPointer>

// The employee list.
class TFyg1 : public TBasicList {
    Q_OBJECT
public:
    explicit TFyg1(QWidget* parent = nullptr);

protected:
    void openEditor(Mode mode) override;
    void openConditions() override;
    TQuickRep<ListReport>* printLayout() const override;
};

extern QPointer<TFyg1> Fyg1;
