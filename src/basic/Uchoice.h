#pragma once
#include "basic/PartyChoice.h"
#include "basic/GuiPickDialog.h"
#include "tools/GuiChild.h"

#include <optional>

class Dataset;
class QLabel;
class QLineEdit;
class QPushButton;

// A choice dialog: the rows of one basic-data table narrowed by a typed part of the
// name; "选择" writes the current row's name into the caller's field and closes.
// The dialog's class only names its table and its add dialog.
class TFchoice : public TPickDialog {
    Q_OBJECT
public:
    // The caller's mode and the field that receives the chosen name.
    void setMode(ChoiceMode mode, QLineEdit* target);
    const ChoiceDialogInfo& info() const { return info_; }

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* xuan;
    QPushButton* xin;
    QPushButton* guan;

protected:
    TFchoice(ChoiceKind kind, QWidget* parent);
    // Runs the table's add dialog in mode Add, appending to `query`.
    virtual void runAddDialog(Dataset* query) = 0;

private:
    void FormShow() override;
    void Edit1Change();
    void xuanClick();

    const ChoiceDialogInfo& info_;
    std::optional<ChoiceMode> mode_;
};

// Opens a choice dialog modally for its caller; the chosen name is in `target` when
// this returns (unchanged when the user closed the dialog without choosing).
template <class T>
void openChoice(QPointer<T>& dialog, QWidget* owner, ChoiceMode mode, QLineEdit* target)
{
    showModal(dialog, owner, [&](T* d) { d->setMode(mode, target); });
}
