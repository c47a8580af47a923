#pragma once
#include "documents/DocumentKind.h"
#include "tools/GuiDocPicker.h"

#include <QPointer>

class TFdocument;

// The held documents of one kind, narrowed by party and date; "选择" hands the chosen
// one to its entry window, which then edits it in mode Edit.
class TFxzdoc : public TDocPicker {
    Q_OBJECT
public:
    // The entry window that receives the chosen document; its party text is the filter.
    void setTarget(TFdocument* window);

protected:
    TFxzdoc(DocKind kind, QWidget* parent);

private:
    void list() override;
    void take() override;

    const DocumentKind& kind_;
    QPointer<TFdocument> target_;
};

// F6 of an entry window: its kind's chooser, modal, filtered on the window's party.
void runHeldChooser(TFdocument* window);
