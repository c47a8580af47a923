/*
 * Turns QLineEdits into amount fields and reads them with messages. filterKeys marks an edit with
 * two dynamic properties, amount and takes-minus, and attaches the PlainForms validator once. read
 * checks those marks and refuses a negative in a marked edit that does not take minus. Each
 * refusal shows a message and returns focus to the edit with its text selected. captionOf names
 * the field in messages from its buddy label, or from its object name. onLeave rewrites the text
 * only when focus really leaves the edit.
 */
#include "base/GuiAmountEdit.h"

#include "base/Amounts.h"
#include "base/EventHook.h"
#include "base/GuiMsg.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace AmountEdit {
namespace {

const char* const kAmount = "amountEdit";
const char* const kMinus = "amountMinus";

// Makes full-width forms plain as they arrive; judges nothing else.
class PlainForms : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = Amounts::plainForms(input);
        // Always Acceptable, so no keystroke is ever blocked; the input is only rewritten in
        // place.
        return Acceptable;
    }
};

void refuse(QLineEdit* edit, const QString& text)
{
    Msg::info(text);
    edit->setFocus();
    edit->selectAll();
}

}  // namespace

void filterKeys(QLineEdit* edit, bool minus)
{
    // Keys reach the edit as typed: an input method would only put full-width forms.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Checked before the property is set below, so a second call adds no second validator.
    if (!isAmountEdit(edit)) edit->setValidator(new PlainForms(edit));
    edit->setProperty(kAmount, true);
    edit->setProperty(kMinus, minus);
}

void filterKeysZeroWhenEmpty(QLineEdit* edit, bool minus)
{
    filterKeys(edit, minus);
    zeroWhenEmpty(edit);
}

void zeroWhenEmpty(QLineEdit* edit, const QString& zero)
{
    auto showZeroIfEmpty = [edit, zero] {
        if (!edit->text().trimmed().isEmpty()) return;
        edit->setText(zero);
        edit->selectAll();
    };
    // The edit is the context object, so the connection ends with the edit.
    QObject::connect(edit, &QLineEdit::textChanged, edit, showZeroIfEmpty);
    // An edit empty already would raise no change when set empty again.
    showZeroIfEmpty();
}

bool isAmountEdit(const QLineEdit* edit) { return edit->property(kAmount).toBool(); }
bool takesMinus(const QLineEdit* edit) { return edit->property(kMinus).toBool(); }

void onLeave(QLineEdit* edit, std::function<QString(const QString&)> rewrite)
{
    hookEvents(edit, [edit, rewrite = std::move(rewrite)](QEvent* e) {
        if (e->type() != QEvent::FocusOut) return false;
        // Switching windows or opening the edit's context menu is not leaving it.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) return false;
        const QString t = rewrite(edit->text());
        // Sets the text only when the rewrite differs, so an unchanged edit raises no textChanged.
        if (t != edit->text()) edit->setText(t);
        // Returns false, so the focus-out still reaches the edit.
        return false;
    });
}

QString notAnAmount(const QString& caption) { return caption + QStringLiteral("不是有效的金额！"); }

// "　　单价：" names the field 单价.
QString captionOf(QLineEdit* edit)
{
    for (const QLabel* l : edit->window()->findChildren<QLabel*>()) {
        if (l->buddy() != edit) continue;
        QString t = l->text().trimmed();
        while (t.endsWith(u':') || t.endsWith(u'：')) t.chop(1);
        const int mnemonic = t.indexOf(QStringLiteral("(&"));
        if (mnemonic > 0) t.truncate(mnemonic);
        // Ideographic spaces U+3000 are removed anywhere in the caption.
        return t.remove(QChar(0x3000)).trimmed();
    }
    return edit->objectName();
}

std::optional<Money> read(QLineEdit* edit, const QString& caption)
{
    const QString name = caption.isEmpty() ? captionOf(edit) : caption;
    const auto m = Amounts::read(edit->text());
    // An edit never passed to filterKeys accepts negatives. Text that is no amount is judged
    // before the limit, so an amount past the limit gets its own message.
    if (!m || (*m < Money() && isAmountEdit(edit) && !takesMinus(edit))) {
        refuse(edit, notAnAmount(name));
        return std::nullopt;
    }
    if (!Amounts::withinLimit(*m)) {
        refuse(edit, Amounts::overLimit(name));
        return std::nullopt;
    }
    return m;
}

bool readAll(std::initializer_list<QLineEdit*> edits)
{
    // Stops at the first refused edit, which now has focus; the edits after it are not read.
    for (QLineEdit* e : edits)
        if (!read(e)) return false;
    return true;
}

}  // namespace AmountEdit
